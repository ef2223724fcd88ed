#pragma once
// The fixed-length array: made full at once, every slot an entry. It has no adding operation; its length
// changes only by the base's removals, clearing, Extend and FillWith.

#include <initializer_list>
#include <vector>

#include "collections/smart_collection_light.h"

namespace ArrayUtils {

template <class T>
class Array : public ClassTypeSmartCollectionLight<T> {
  using Base = ClassTypeSmartCollectionLight<T>;

 public:
  static constexpr const char* classCode = "ARAY";
  static constexpr const char* className = "Array";
  static constexpr bool startFull = true;

  // `length` default entries, at least one.
  explicit Array(int length) { Base::InitializeSmartCollection(length, startFull, classCode, className); }
  // A copy of the values, at least one entry.
  explicit Array(const std::vector<T>& startingValues) {
    Base::InitializeSmartCollection(startingValues, startFull, classCode, className);
  }
  // Array<int>{3} holds the single entry 3, while Array<int>(3) holds three default entries.
  Array(std::initializer_list<T> startingValues) : Array(std::vector<T>(startingValues)) {}

 protected:
  // For a derived class that runs a base initialisation of its own. Until then the array has no class
  // code or name and behaves as an empty list of starting size 1.
  Array() = default;
};

}  // namespace ArrayUtils
