/*
 * Puts flag operations on a grid whose companion type is bool. Calls with an index list are first
 * turned into a flat index by CanGetIndex and then take the same route as the flat calls, ending
 * in SetParallel or GetParallel. BooleanedMultiArray only supplies constructors that hand the
 * sizes to InitializeParallelMultiCollection.
 */
#pragma once
// A grid with a flag per cell, addressed by flat index or index list.

#include <vector>

#include "collections/parallel_multi_collection.h"

namespace ArrayUtils {

template <class T>
class ClassTypeBooleanedMultiCollection : public ClassTypeParallelMultiCollection<T, bool> {
  using Base = ClassTypeParallelMultiCollection<T, bool>;

 public:
  void Flag(int singleIndex) { FlagAs(true, singleIndex); }
  // Flag({2, 1}) lands here, but Flag({2}) picks the int overload, because a single braced number
  // initialises an int directly.
  void Flag(const std::vector<int>& indices) { FlagAs(true, indices); }
  void FlagAs(bool trueOrFalse, int singleIndex) { Base::SetParallel(singleIndex, trueOrFalse); }
  void FlagAs(bool trueOrFalse, const std::vector<int>& indices) {
    int single;
    // single has no value of its own before this call, so it is used only on success; a refused
    // list writes nothing.
    if (Base::CanGetIndex(indices, single)) FlagAs(trueOrFalse, single);
  }
  bool IsTrue(int index) const { return Base::GetParallel(index); }
  bool IsTrue(const std::vector<int>& indices) const {
    int single;
    return Base::CanGetIndex(indices, single) && IsTrue(single);
  }
  bool IsFalse(int index) const { return !IsTrue(index); }
  // Also true for a refused index list, so a true answer does not prove that the cell exists.
  bool IsFalse(const std::vector<int>& indices) const { return !IsTrue(indices); }

 protected:
  ClassTypeBooleanedMultiCollection() = default;
};

template <class T>
class BooleanedMultiArray : public ClassTypeBooleanedMultiCollection<T> {
 public:
  static constexpr const char* classCode = "BLMA";
  static constexpr const char* className = "Booleaned Multi-Dimensional Array";
  static constexpr bool startFull = true;

  explicit BooleanedMultiArray(const std::vector<int>& dimensions) {
    this->InitializeParallelMultiCollection(dimensions, startFull, classCode, className);
  }
  explicit BooleanedMultiArray(MathUtils::IntPair dimensions) {
    this->InitializeParallelMultiCollection(dimensions, startFull, classCode, className);
  }
  explicit BooleanedMultiArray(MathUtils::IntTrio dimensions) {
    this->InitializeParallelMultiCollection(dimensions, startFull, classCode, className);
  }
};

}  // namespace ArrayUtils
