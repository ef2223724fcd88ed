#pragma once
// A collection with aggregate queries over its entries: minimum, maximum, smallest and largest by absolute
// value, sum and average. All arithmetic on the element type goes through a type adapter, made anew at
// every initialisation of the storage.

#include <memory>

#include "collections/smart_collection.h"
#include "collections/type_interface.h"

namespace ArrayUtils {

template <class T>
class ClassTypeSmartCollectionNumeric : public ClassTypeSmartCollection<T> {
  using Base = ClassTypeSmartCollection<T>;

 public:
  enum class Operation : int { Minimum = 0, Maximum = 1, Smallest = 2, Largest = 3 };

  // Without entries: the adapter's sentinel (-1, (-1, -1), -1.0, empty text or false).
  T GetMinimum() { return Get(Operation::Minimum); }
  T GetMaximum() { return Get(Operation::Maximum); }
  T GetSmallest() { return Get(Operation::Smallest); }
  T GetLargest() { return Get(Operation::Largest); }

  // Without entries: the adapter's zero. Texts are joined in storage order; flags give true only when all
  // entries are true.
  T GetSum() {
    if (Base::IsEmpty()) return Adapter().GetZeroValue();
    T result = Base::Slot(0);
    for (int i = 1; i <= Base::LastIndex(); ++i) result = Adapter().SumOf(result, Base::Slot(i));
    return result;
  }
  float GetAverage() {
    if (Base::IsEmpty()) return 0.0f;
    return Adapter().DivideByIntAsFloat(GetSum(), Base::Length());
  }
  // Truncated toward zero: 2.75 gives 2, -2.75 gives -2.
  int GetAverageAsInt() { return static_cast<int>(GetAverage()); }

  T AddAndGetMinimum(const T& valueToAdd) { return AddThen(valueToAdd, Operation::Minimum); }
  T AddAndGetMaximum(const T& valueToAdd) { return AddThen(valueToAdd, Operation::Maximum); }
  T AddAndGetSmallest(const T& valueToAdd) { return AddThen(valueToAdd, Operation::Smallest); }
  T AddAndGetLargest(const T& valueToAdd) { return AddThen(valueToAdd, Operation::Largest); }
  T AddAndGetSum(const T& valueToAdd) {
    Base::Add(valueToAdd);
    return GetSum();
  }
  float AddAndGetAverage(const T& valueToAdd) {
    Base::Add(valueToAdd);
    return GetAverage();
  }

 protected:
  ClassTypeSmartCollectionNumeric() = default;

  using Base::Get;

  void PreInitialize() override { typeInterface = std::make_unique<TypeUtils::TypeInterface<T>>(); }

  std::unique_ptr<TypeUtils::TypeInterface<T>> typeInterface;

 private:
  // A collection that has never initialised has no adapter yet; make one so it answers as an empty one.
  TypeUtils::TypeInterface<T>& Adapter() {
    if (!typeInterface) typeInterface = std::make_unique<TypeUtils::TypeInterface<T>>();
    return *typeInterface;
  }

  // The earliest entry wins among equals: the tests are strict.
  T Get(Operation goal) {
    if (Base::IsEmpty()) return Adapter().GetSentinalValue();
    T result = Base::Slot(0);
    for (int i = 1; i <= Base::LastIndex(); ++i) {
      const T& entry = Base::Slot(i);
      bool replace = false;
      switch (goal) {
        case Operation::Minimum:
          replace = Adapter().IsSmaller(entry, result);
          break;
        case Operation::Maximum:
          replace = Adapter().IsLarger(entry, result);
          break;
        case Operation::Smallest:
          replace = Adapter().IsAbsSmaller(entry, result);
          break;
        case Operation::Largest:
          replace = Adapter().IsAbsLarger(entry, result);
          break;
      }
      if (replace) result = entry;
    }
    return result;
  }
  T AddThen(const T& valueToAdd, Operation goal) {
    Base::Add(valueToAdd);
    return Get(goal);
  }
};

}  // namespace ArrayUtils
