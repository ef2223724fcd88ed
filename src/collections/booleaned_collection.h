/*
 * Fixes the companion type of the two parallel collection bases to bool and puts flag wording on
 * top. Flag goes through FlagAs to the base's SetParallel, and IsFalse through IsTrue to
 * GetParallel, so no flag is stored here. BooleanedArray and BooleanedList add only constructors,
 * each of which runs InitializeParallelCollection with its own class's code, name and startFull.
 */
#pragma once
// Parallel collections whose companion is a flag: flag an entry, ask whether it is flagged. A companion
// index outside the companion list is reported by it ("SMCL", "Smart Collection"); a read answers false,
// so IsFalse answers true there, and a write is dropped.

#include <initializer_list>
#include <string>
#include <vector>

#include "collections/parallel_collection.h"

namespace ArrayUtils {

template <class T>
class ClassTypeBooleanedCollectionLight : public ClassTypeParallelCollectionLight<T, bool> {
  using Base = ClassTypeParallelCollectionLight<T, bool>;

 public:
  void Flag(int index) { FlagAs(true, index); }
  // The flag comes first, the index second.
  void FlagAs(bool trueOrFalse, int index) { Base::SetParallel(index, trueOrFalse); }
  bool IsTrue(int index) const { return Base::GetParallel(index); }
  bool IsFalse(int index) const { return !IsTrue(index); }

 protected:
  // Protected because it sets nothing up itself; the derived constructors do that by calling
  // InitializeParallelCollection.
  ClassTypeBooleanedCollectionLight() = default;
};

template <class T>
class ClassTypeBooleanedCollection : public ClassTypeParallelCollection<T, bool> {
  using Base = ClassTypeParallelCollection<T, bool>;

 public:
  using Base::Add;
  // Declaring this overload hides the base's Add overloads, hence the using declaration above. The
  // value and its flag go in together through AddBoth.
  void Add(const T& value, bool flag) { Base::AddBoth(value, flag); }

  void Flag(int index) { FlagAs(true, index); }
  // bool and int convert to each other silently, so swapped arguments still compile: FlagAs(2,
  // true) writes true at index 1.
  void FlagAs(bool trueOrFalse, int index) { Base::SetParallel(index, trueOrFalse); }
  bool IsTrue(int index) const { return Base::GetParallel(index); }
  bool IsFalse(int index) const { return !IsTrue(index); }

 protected:
  ClassTypeBooleanedCollection() = default;
};

template <class T>
class BooleanedArray : public ClassTypeBooleanedCollectionLight<T> {
 public:
  static constexpr const char* classCode = "BLAR";
  static constexpr const char* className = "Booleaned Array";
  static constexpr bool startFull = true;

  explicit BooleanedArray(int length) { this->InitializeParallelCollection(length, startFull, classCode, className); }
  explicit BooleanedArray(const std::vector<T>& startingValues) {
    this->InitializeParallelCollection(startingValues, startFull, classCode, className);
  }
  // Braces choose this overload: BooleanedArray<int>{3} passes 3 as a starting value, while
  // BooleanedArray<int>(3) passes it as the length.
  BooleanedArray(std::initializer_list<T> startingValues) : BooleanedArray(std::vector<T>(startingValues)) {}
};

template <class T>
class BooleanedList : public ClassTypeBooleanedCollection<T> {
 public:
  static constexpr const char* classCode = "BLLI";
  static constexpr const char* className = "Booleaned List";
  static constexpr bool startFull = false;

  BooleanedList() { this->InitializeParallelCollection(startFull, classCode, className); }
  explicit BooleanedList(int startingSize) {
    this->InitializeParallelCollection(startingSize, startFull, classCode, className);
  }
  explicit BooleanedList(const std::vector<T>& startingValues) {
    this->InitializeParallelCollection(startingValues, startFull, classCode, className);
  }
  BooleanedList(std::initializer_list<T> startingValues) : BooleanedList(std::vector<T>(startingValues)) {}
};

}  // namespace ArrayUtils
