/*
 * Keeps a two-part flag (truth, special mark) for each cell by storing a Tri in the base's
 * parallel storage. A pair or trio is first turned into an index list, the list is resolved to a
 * single index, and that index reads or replaces one whole Tri. The first class holds this logic;
 * the concrete array at the end adds the constructors that initialise the base with its
 * dimensions. Neither class adds instance data of its own, so the cell state lives in the base.
 */
#pragma once
// A grid with a three-state flag per cell: false, true, or special with its own truth. Setters given a
// refused address change nothing; queries given one answer false (IsFalse and IsNormal included).

#include <vector>

#include "collections/parallel_multi_collection.h"
#include "util/math/int_pair.h"

namespace ArrayUtils {

template <class T>
class ClassTypeTrinitiedMultiCollection : public ClassTypeParallelMultiCollection<T, MathUtils::Tri> {
  using Base = ClassTypeParallelMultiCollection<T, MathUtils::Tri>;
  using Tri = MathUtils::Tri;
  using Pair = MathUtils::IntPair;
  using Trio = MathUtils::IntTrio;

 public:
  // (true, not special)
  void Flag(int singleIndex) { FlagAs(true, singleIndex); }
  void Flag(const std::vector<int>& indices) { FlagAs(true, indices); }
  // Pairs and trios go through the list form, so coordinates are checked and resolved in one place
  // for the three address kinds.
  void Flag(Pair p) { Flag(detail::PairList(p)); }
  void Flag(Trio t) { Flag(detail::TrioList(t)); }

  // (trueOrFalse, not special)
  void FlagAs(bool trueOrFalse, int singleIndex) { FlagAs(trueOrFalse, false, singleIndex); }
  void FlagAs(bool trueOrFalse, const std::vector<int>& indices) { FlagAs(trueOrFalse, false, indices); }
  void FlagAs(bool trueOrFalse, Pair p) { FlagAs(trueOrFalse, detail::PairList(p)); }
  void FlagAs(bool trueOrFalse, Trio t) { FlagAs(trueOrFalse, detail::TrioList(t)); }

  // (trueOrFalse, specialTrueOrNot)
  void FlagAs(bool trueOrFalse, bool specialTrueOrNot, int singleIndex) {
    // The one write to the storage, and it replaces both parts together. A plain setter therefore
    // also drops the special mark: after FlagSpecialTrue(4), FlagAs(true, 4) leaves cell 4 at
    // (true, false).
    Base::SetParallel(singleIndex, Tri(trueOrFalse, specialTrueOrNot));
  }
  void FlagAs(bool trueOrFalse, bool specialTrueOrNot, const std::vector<int>& indices) {
    // Has no value until CanGetIndex accepts the list, so it may be read only behind that test.
    int single;
    if (Base::CanGetIndex(indices, single)) FlagAs(trueOrFalse, specialTrueOrNot, single);
  }

  // Marks the cell special and keeps its truth.
  void FlagSpecialTrue(int singleIndex) { FlagSpecialTrueAs(true, singleIndex); }
  void FlagSpecialTrue(const std::vector<int>& indices) { FlagSpecialTrueAs(true, indices); }
  void FlagSpecialTrue(Pair p) { FlagSpecialTrue(detail::PairList(p)); }
  void FlagSpecialTrue(Trio t) { FlagSpecialTrue(detail::TrioList(t)); }

  // Sets or clears the special mark and keeps the truth.
  void FlagSpecialTrueAs(bool specialTrueOrFalse, int singleIndex) {
    // The truth is read back first because the write below replaces the whole Tri. A cell at
    // (false, false) becomes (false, true) here, and clearing the mark later restores (false,
    // false).
    FlagAs(IsTrue(singleIndex), specialTrueOrFalse, singleIndex);
  }
  void FlagSpecialTrueAs(bool specialTrueOrFalse, const std::vector<int>& indices) {
    int single;
    if (Base::CanGetIndex(indices, single)) FlagSpecialTrueAs(specialTrueOrFalse, single);
  }
  void FlagSpecialTrueAs(bool specialTrueOrFalse, Pair p) {
    FlagSpecialTrueAs(specialTrueOrFalse, detail::PairList(p));
  }
  void FlagSpecialTrueAs(bool specialTrueOrFalse, Trio t) {
    FlagSpecialTrueAs(specialTrueOrFalse, detail::TrioList(t));
  }

  // The single-index queries hand the index straight to GetParallel; the list, pair and trio forms
  // pass CanGetIndex first.
  bool IsTrue(int index) const { return Base::GetParallel(index).IsTrue(); }
  bool IsFalse(int index) const { return Base::GetParallel(index).IsFalse(); }
  bool IsSpecialTrue(int index) const { return Base::GetParallel(index).IsSpecialTrue(); }
  bool IsNormalTrue(int index) const { return Base::GetParallel(index).IsNormalTrue(); }
  bool IsNormal(int index) const { return Base::GetParallel(index).IsNormal(); }
  bool IsNotSpecialTrue(int index) const { return Base::GetParallel(index).IsNotSpecialTrue(); }
  bool IsNotNormalTrue(int index) const { return Base::GetParallel(index).IsNotNormalTrue(); }

  // The list queries differ only in the predicate they hand to Accepted, so a new query needs a
  // single-index form, an ...At wrapper and a line here.
  bool IsTrue(const std::vector<int>& indices) const { return Accepted(indices, &Self::IsTrueAt); }
  bool IsFalse(const std::vector<int>& indices) const { return Accepted(indices, &Self::IsFalseAt); }
  bool IsSpecialTrue(const std::vector<int>& indices) const { return Accepted(indices, &Self::IsSpecialTrueAt); }
  bool IsNormalTrue(const std::vector<int>& indices) const { return Accepted(indices, &Self::IsNormalTrueAt); }
  bool IsNormal(const std::vector<int>& indices) const { return Accepted(indices, &Self::IsNormalAt); }
  // Not the negation of IsSpecialTrue: for a refused list both answer false, so
  // !IsSpecialTrue(indices) would be true where this is false.
  bool IsNotSpecialTrue(const std::vector<int>& indices) const { return Accepted(indices, &Self::IsNotSpecialTrueAt); }
  bool IsNotNormalTrue(const std::vector<int>& indices) const { return Accepted(indices, &Self::IsNotNormalTrueAt); }

  bool IsTrue(Pair p) const { return IsTrue(detail::PairList(p)); }
  bool IsFalse(Pair p) const { return IsFalse(detail::PairList(p)); }
  bool IsSpecialTrue(Pair p) const { return IsSpecialTrue(detail::PairList(p)); }
  bool IsNormalTrue(Pair p) const { return IsNormalTrue(detail::PairList(p)); }
  bool IsNormal(Pair p) const { return IsNormal(detail::PairList(p)); }
  bool IsNotSpecialTrue(Pair p) const { return IsNotSpecialTrue(detail::PairList(p)); }
  bool IsNotNormalTrue(Pair p) const { return IsNotNormalTrue(detail::PairList(p)); }

  bool IsTrue(Trio t) const { return IsTrue(detail::TrioList(t)); }
  bool IsFalse(Trio t) const { return IsFalse(detail::TrioList(t)); }
  bool IsSpecialTrue(Trio t) const { return IsSpecialTrue(detail::TrioList(t)); }
  bool IsNormalTrue(Trio t) const { return IsNormalTrue(detail::TrioList(t)); }
  bool IsNormal(Trio t) const { return IsNormal(detail::TrioList(t)); }
  bool IsNotSpecialTrue(Trio t) const { return IsNotSpecialTrue(detail::TrioList(t)); }
  bool IsNotNormalTrue(Trio t) const { return IsNotNormalTrue(detail::TrioList(t)); }

 protected:
  // Protected and without any initialising, so a derived class has to call
  // InitializeParallelMultiCollection from its own constructor.
  ClassTypeTrinitiedMultiCollection() = default;

 private:
  using Self = ClassTypeTrinitiedMultiCollection;
  // The queries are overloaded by address kind, and Accepted needs a pointer to one exact
  // signature. These wrappers have a single overload each, so &Self::IsTrueAt is unambiguous
  // without a cast.
  bool IsTrueAt(int i) const { return IsTrue(i); }
  bool IsFalseAt(int i) const { return IsFalse(i); }
  bool IsSpecialTrueAt(int i) const { return IsSpecialTrue(i); }
  bool IsNormalTrueAt(int i) const { return IsNormalTrue(i); }
  bool IsNormalAt(int i) const { return IsNormal(i); }
  bool IsNotSpecialTrueAt(int i) const { return IsNotSpecialTrue(i); }
  bool IsNotNormalTrueAt(int i) const { return IsNotNormalTrue(i); }

  // A refused index list answers false for every query.
  bool Accepted(const std::vector<int>& indices, bool (Self::*query)(int) const) const {
    int single;
    // The order matters: && stops at a refused list, so the query never runs on an unset index.
    return Base::CanGetIndex(indices, single) && (this->*query)(single);
  }
};

template <class T>
class TrinitiedMultiArray : public ClassTypeTrinitiedMultiCollection<T> {
 public:
  static constexpr const char* classCode = "TRMA";
  static constexpr const char* className = "Trinitied Multi-Dimensional Array";
  static constexpr bool startFull = true;

  // Initialising in the constructor body means the base parts already exist. The this-> is
  // required because the method comes from a base that depends on T.
  explicit TrinitiedMultiArray(const std::vector<int>& dimensions) {
    this->InitializeParallelMultiCollection(dimensions, startFull, classCode, className);
  }
  explicit TrinitiedMultiArray(MathUtils::IntPair dimensions) {
    this->InitializeParallelMultiCollection(dimensions, startFull, classCode, className);
  }
  explicit TrinitiedMultiArray(MathUtils::IntTrio dimensions) {
    this->InitializeParallelMultiCollection(dimensions, startFull, classCode, className);
  }
};

}  // namespace ArrayUtils
