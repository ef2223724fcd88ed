#pragma once
// The sliding window: a fixed capacity for its whole life. Until full an add appends; once full every add
// drops the oldest entry, moves the others one place toward the front and puts the new value last.

#include "collections/numeric_collection.h"

namespace ArrayUtils {

template <class T>
class Buffer : public ClassTypeSmartCollectionNumeric<T> {
  using Base = ClassTypeSmartCollectionNumeric<T>;

 public:
  static constexpr const char* classCode = "BUFF";
  static constexpr const char* className = "Buffer";
  static constexpr bool startFull = false;

  // The capacity, raised to 1 when smaller.
  explicit Buffer(int startingSize) { InitializeBuffer(startingSize); }

 protected:
  // For a derived class that calls InitializeBuffer itself.
  Buffer() = default;

  void InitializeBuffer(int startingSize) {
    Base::InitializeSmartCollection(startingSize, startFull, classCode, className);
  }

  // Asked only when full: slides every slot one place toward the front (the oldest entry is lost, the
  // last slot keeps its old value until the add overwrites it) and declines to grow.
  bool ShouldExtend() override {
    for (int i = 0; i + 1 < Base::size(); ++i) Base::Slot(i) = Base::Slot(i + 1);
    return false;
  }
};

}  // namespace ArrayUtils
