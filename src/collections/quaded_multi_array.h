/*
 * Keeps a truth bit and a special bit beside each grid value by using a Quad as the cell's
 * companion. Writers build a whole new Quad and store it in the companion list, so a writer that
 * changes one bit first reads the other back. Predicates read the companion and ask the Quad, and
 * the negating ones invert another predicate's answer. No state is held here beyond what the
 * parallel grid already has, and flagging leaves the cell's value alone.
 */
#pragma once
// A grid with a four-state flag per cell: normal false (the default), normal true, special true and
// special false. Every operation takes the cell as a flat index, an index list, a pair or a trio; the
// pair and trio forms go through the index list. Writers given a refused list change nothing; the six
// accessor predicates answer false for one and the eight negating predicates answer true.

#include <vector>

#include "collections/parallel_multi_collection.h"
#include "util/math/int_pair.h"

namespace ArrayUtils {

// Since writing a value resets the companion, a cell that needs both must get its value first and
// its flag second; in the other order the flag falls back to normal false.
template <class T>
class ClassTypeQuadedMultiCollection : public ClassTypeParallelMultiCollection<T, MathUtils::Quad> {
  using Base = ClassTypeParallelMultiCollection<T, MathUtils::Quad>;
  using Quad = MathUtils::Quad;
  using Pair = MathUtils::IntPair;
  using Trio = MathUtils::IntTrio;
  using Indices = std::vector<int>;

 public:
  // ---- writers: every one ends in FlagAs(truth, special) at a flat index ----------------------------

  void FlagAs(bool trueOrFalse, bool specialOrNormal, int singleIndex) {
    // Replaces both bits at once. Truth comes first and special second, and the compiler can't
    // catch a swap: (true, false) is normal true, (false, true) is special false. The index goes
    // straight to the companion list without passing the grid's indexer.
    Base::SetParallel(singleIndex, Quad(trueOrFalse, specialOrNormal));
  }
  // The list is resolved once and the flat form does the work; single has a meaning only when
  // CanGetIndex answers true, so the write stays behind that test.
  void FlagAs(bool trueOrFalse, bool specialOrNormal, const Indices& indices) {
    int single;
    if (Base::CanGetIndex(indices, single)) FlagAs(trueOrFalse, specialOrNormal, single);
  }
  void FlagAs(bool trueOrFalse, bool specialOrNormal, Pair p) {
    FlagAs(trueOrFalse, specialOrNormal, detail::PairList(p));
  }
  void FlagAs(bool trueOrFalse, bool specialOrNormal, Trio t) {
    FlagAs(trueOrFalse, specialOrNormal, detail::TrioList(t));
  }

  // The truth; the special flag stays as it was.
  void FlagAs(bool trueOrFalse, int singleIndex) { FlagAs(trueOrFalse, IsSpecial(singleIndex), singleIndex); }
  // Resolving the list before calling the flat form makes the read of the special bit and the
  // write hit the same cell, and a refused list stops before either happens.
  void FlagAs(bool trueOrFalse, const Indices& indices) {
    int single;
    if (Base::CanGetIndex(indices, single)) FlagAs(trueOrFalse, single);
  }
  void FlagAs(bool trueOrFalse, Pair p) { FlagAs(trueOrFalse, detail::PairList(p)); }
  void FlagAs(bool trueOrFalse, Trio t) { FlagAs(trueOrFalse, detail::TrioList(t)); }

  // The special flag; the truth stays as it was.
  void FlagSpecialAs(bool specialOrNormal, int singleIndex) {
    // The current truth is read while the arguments are evaluated, before the companion is
    // overwritten. Passing true turns normal false into special false and normal true into special
    // true.
    FlagAs(IsTrue(singleIndex), specialOrNormal, singleIndex);
  }
  void FlagSpecialAs(bool specialOrNormal, const Indices& indices) {
    int single;
    if (Base::CanGetIndex(indices, single)) FlagSpecialAs(specialOrNormal, single);
  }
  void FlagSpecialAs(bool specialOrNormal, Pair p) { FlagSpecialAs(specialOrNormal, detail::PairList(p)); }
  void FlagSpecialAs(bool specialOrNormal, Trio t) { FlagSpecialAs(specialOrNormal, detail::TrioList(t)); }
  // Sets the truth and keeps the special bit: normal false becomes normal true, while special
  // false becomes special true. Use FlagNormalTrue or FlagSpecialTrue when the result must not
  // depend on the earlier state.
  void Flag(int singleIndex) { FlagAs(true, singleIndex); }
  void Flag(const Indices& indices) { FlagAs(true, indices); }
  void Flag(Pair p) { Flag(detail::PairList(p)); }
  void Flag(Trio t) { Flag(detail::TrioList(t)); }

  // Sets the special bit and keeps the truth, so a cell in its default state ends as special
  // false, not special true.
  void FlagSpecial(int singleIndex) { FlagSpecialAs(true, singleIndex); }
  void FlagSpecial(const Indices& indices) { FlagSpecialAs(true, indices); }
  void FlagSpecial(Pair p) { FlagSpecial(detail::PairList(p)); }
  void FlagSpecial(Trio t) { FlagSpecial(detail::TrioList(t)); }

  // This and the three groups below fix both bits, so they need no read of the earlier state and
  // repeating a call changes nothing further.
  void FlagNormalTrue(int singleIndex) { FlagAs(true, false, singleIndex); }
  void FlagNormalTrue(const Indices& indices) { FlagAs(true, false, indices); }
  void FlagNormalTrue(Pair p) { FlagNormalTrue(detail::PairList(p)); }
  void FlagNormalTrue(Trio t) { FlagNormalTrue(detail::TrioList(t)); }

  void FlagNormalFalse(int singleIndex) { FlagAs(false, false, singleIndex); }
  void FlagNormalFalse(const Indices& indices) { FlagAs(false, false, indices); }
  void FlagNormalFalse(Pair p) { FlagNormalFalse(detail::PairList(p)); }
  void FlagNormalFalse(Trio t) { FlagNormalFalse(detail::TrioList(t)); }

  void FlagSpecialTrue(int singleIndex) { FlagAs(true, true, singleIndex); }
  void FlagSpecialTrue(const Indices& indices) { FlagAs(true, true, indices); }
  void FlagSpecialTrue(Pair p) { FlagSpecialTrue(detail::PairList(p)); }
  void FlagSpecialTrue(Trio t) { FlagSpecialTrue(detail::TrioList(t)); }

  void FlagSpecialFalse(int singleIndex) { FlagAs(false, true, singleIndex); }
  void FlagSpecialFalse(const Indices& indices) { FlagAs(false, true, indices); }
  void FlagSpecialFalse(Pair p) { FlagSpecialFalse(detail::PairList(p)); }
  void FlagSpecialFalse(Trio t) { FlagSpecialFalse(detail::TrioList(t)); }

  // ---- predicates ------------------------------------------------------------------------------------

  bool IsTrue(int index) const { return Base::GetParallel(index).IsTrue(); }
  // The && order matters: single is unset after a refusal, and the short circuit keeps it from
  // being read. The other list predicates rely on the same order.
  bool IsTrue(const Indices& indices) const {
    int single;
    return Base::CanGetIndex(indices, single) && IsTrue(single);
  }
  bool IsTrue(Pair p) const { return IsTrue(detail::PairList(p)); }
  bool IsTrue(Trio t) const { return IsTrue(detail::TrioList(t)); }

  bool IsSpecial(int index) const { return Base::GetParallel(index).IsSpecial(); }
  bool IsSpecial(const Indices& indices) const {
    int single;
    return Base::CanGetIndex(indices, single) && IsSpecial(single);
  }
  bool IsSpecial(Pair p) const { return IsSpecial(detail::PairList(p)); }
  bool IsSpecial(Trio t) const { return IsSpecial(detail::TrioList(t)); }

  bool IsNormalTrue(int index) const { return Base::GetParallel(index).IsNormalTrue(); }
  bool IsNormalTrue(const Indices& indices) const {
    int single;
    return Base::CanGetIndex(indices, single) && IsNormalTrue(single);
  }
  bool IsNormalTrue(Pair p) const { return IsNormalTrue(detail::PairList(p)); }
  bool IsNormalTrue(Trio t) const { return IsNormalTrue(detail::TrioList(t)); }

  // A flat index and an index list differ when out of range. The flat form reads the default
  // companion, which is normal false, and so answers true; a refused list answers false.
  bool IsNormalFalse(int index) const { return Base::GetParallel(index).IsNormalFalse(); }
  bool IsNormalFalse(const Indices& indices) const {
    int single;
    return Base::CanGetIndex(indices, single) && IsNormalFalse(single);
  }
  bool IsNormalFalse(Pair p) const { return IsNormalFalse(detail::PairList(p)); }
  bool IsNormalFalse(Trio t) const { return IsNormalFalse(detail::TrioList(t)); }

  bool IsSpecialTrue(int index) const { return Base::GetParallel(index).IsSpecialTrue(); }
  bool IsSpecialTrue(const Indices& indices) const {
    int single;
    return Base::CanGetIndex(indices, single) && IsSpecialTrue(single);
  }
  bool IsSpecialTrue(Pair p) const { return IsSpecialTrue(detail::PairList(p)); }
  bool IsSpecialTrue(Trio t) const { return IsSpecialTrue(detail::TrioList(t)); }

  bool IsSpecialFalse(int index) const { return Base::GetParallel(index).IsSpecialFalse(); }
  bool IsSpecialFalse(const Indices& indices) const {
    int single;
    return Base::CanGetIndex(indices, single) && IsSpecialFalse(single);
  }
  bool IsSpecialFalse(Pair p) const { return IsSpecialFalse(detail::PairList(p)); }
  bool IsSpecialFalse(Trio t) const { return IsSpecialFalse(detail::TrioList(t)); }

  // Looks at the truth bit alone, so it holds for normal false and special false alike;
  // IsNormalFalse is the narrower test.
  bool IsFalse(int index) const { return !IsTrue(index); }
  bool IsFalse(const Indices& indices) const { return !IsTrue(indices); }
  bool IsFalse(Pair p) const { return !IsTrue(p); }
  bool IsFalse(Trio t) const { return !IsTrue(t); }

  // Looks at the special bit alone, whatever the truth is.
  bool IsNormal(int index) const { return !IsSpecial(index); }
  bool IsNormal(const Indices& indices) const { return !IsSpecial(indices); }
  bool IsNormal(Pair p) const { return !IsSpecial(p); }
  bool IsNormal(Trio t) const { return !IsSpecial(t); }

  bool IsNotNormalTrue(int index) const { return !IsNormalTrue(index); }
  bool IsNotNormalTrue(const Indices& indices) const { return !IsNormalTrue(indices); }
  bool IsNotNormalTrue(Pair p) const { return !IsNormalTrue(p); }
  bool IsNotNormalTrue(Trio t) const { return !IsNormalTrue(t); }

  // For a refused list this answers true, and so does IsFalse; neither answer therefore proves
  // that the cell exists. Check the list through CanGetIndex or the indexer where that matters.
  bool IsNotNormalFalse(int index) const { return !IsNormalFalse(index); }
  bool IsNotNormalFalse(const Indices& indices) const { return !IsNormalFalse(indices); }
  bool IsNotNormalFalse(Pair p) const { return !IsNormalFalse(p); }
  bool IsNotNormalFalse(Trio t) const { return !IsNormalFalse(t); }

  bool IsNotSpecialTrue(int index) const { return !IsSpecialTrue(index); }
  bool IsNotSpecialTrue(const Indices& indices) const { return !IsSpecialTrue(indices); }
  bool IsNotSpecialTrue(Pair p) const { return !IsSpecialTrue(p); }
  bool IsNotSpecialTrue(Trio t) const { return !IsSpecialTrue(t); }

  bool IsNotSpecialFalse(int index) const { return !IsSpecialFalse(index); }
  bool IsNotSpecialFalse(const Indices& indices) const { return !IsSpecialFalse(indices); }
  bool IsNotSpecialFalse(Pair p) const { return !IsSpecialFalse(p); }
  bool IsNotSpecialFalse(Trio t) const { return !IsSpecialFalse(t); }

  // True for three of the four states: normal true, special true and also special false, whose
  // truth bit is off. It means "not in the default state", so it can't stand in for IsTrue.
  bool HasTrue(int index) const { return !IsNormalFalse(index); }
  bool HasTrue(const Indices& indices) const { return !IsNormalFalse(indices); }
  bool HasTrue(Pair p) const { return !IsNormalFalse(p); }
  bool HasTrue(Trio t) const { return !IsNormalFalse(t); }

  // The mirror of HasTrue: just special true fails it. Normal true and special false pass both
  // tests, normal false passes only this one, and special true passes only HasTrue.
  bool HasFalse(int index) const { return !IsSpecialTrue(index); }
  bool HasFalse(const Indices& indices) const { return !IsSpecialTrue(indices); }
  bool HasFalse(Pair p) const { return !IsSpecialTrue(p); }
  bool HasFalse(Trio t) const { return !IsSpecialTrue(t); }

 protected:
  // Leaves the grid without an indexer; the concrete class has to call
  // InitializeParallelMultiCollection in its own constructor.
  ClassTypeQuadedMultiCollection() = default;
};

// The concrete grid: it adds the identifying texts and the constructors that run the
// initialisation, and inherits the rest.
template <class T>
class QuadedMultiArray : public ClassTypeQuadedMultiCollection<T> {
 public:
  static constexpr const char* classCode = "QDMA";
  static constexpr const char* className = "Quaded Multi-Dimensional Array";
  // Reaches both the value list and the companion list, which have to agree on it so that their
  // slots stay matched.
  static constexpr bool startFull = true;

  explicit QuadedMultiArray(const std::vector<int>& dimensions) {
    // The base class depends on T, so the inherited method is found only through this-> or a
    // qualified name.
    this->InitializeParallelMultiCollection(dimensions, startFull, classCode, className);
  }
  // The pair and trio constructors reach the same initialisation as the list one, since their
  // overloads convert the dimensions to a list first.
  explicit QuadedMultiArray(MathUtils::IntPair dimensions) {
    this->InitializeParallelMultiCollection(dimensions, startFull, classCode, className);
  }
  explicit QuadedMultiArray(MathUtils::IntTrio dimensions) {
    this->InitializeParallelMultiCollection(dimensions, startFull, classCode, className);
  }
};

}  // namespace ArrayUtils
