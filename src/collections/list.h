#pragma once
// The growable list: no storage until first used, then one slot more for every entry added when full.

#include <initializer_list>
#include <vector>

#include "collections/smart_collection.h"

namespace ArrayUtils {

template <class T>
class List : public ClassTypeSmartCollection<T> {
  using Base = ClassTypeSmartCollection<T>;

 public:
  static constexpr const char* classCode = "LIST";
  static constexpr const char* className = "List";
  static constexpr bool startFull = false;

  List() { Base::InitializeSmartCollection(startFull, classCode, className); }
  explicit List(int startingSize) { Base::InitializeSmartCollection(startingSize, startFull, classCode, className); }
  // A copy of the values; later changes to the caller's array do not reach the list.
  explicit List(const std::vector<T>& startingValues) {
    Base::InitializeSmartCollection(startingValues, startFull, classCode, className);
  }
  // List<int>{3} holds the single entry 3, while List<int>(3) is an empty list of starting size 3.
  List(std::initializer_list<T> startingValues) : List(std::vector<T>(startingValues)) {}
};

}  // namespace ArrayUtils
