#pragma once
// Arithmetic and comparison on a type parameter by its kind: integer, integer pair, float, text or
// boolean. Any other type is reported once when its adapter is made and then answers every operation
// with its default value, 0 or false. The numeric collections keep one to compute minimum, maximum, sum
// and average; the typed preference entries derive from it.
//
// Integer division never faults: a zero divider, or a float quotient that is not a number or does not fit
// an int, is logged and answers the default value.

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

#include "app/core/debuger.h"
#include "collections/element_traits.h"
#include "util/math/int_pair.h"

namespace TypeUtils {

template <class T>
class TypeInterface {
 public:
  enum class StoredType : int { Integer = 0, IntegerPair = 1, Float = 2, String = 3, Bool = 4, Null = 5 };

  TypeInterface() { StoreType(); }
  virtual ~TypeInterface() = default;

  StoredType storedType() const { return m_storedType; }

  T GetZeroValue() const {
    if constexpr (IsInteger)
      return 0;
    else if constexpr (IsPair)
      return MathUtils::IntPair(0, 0);
    else if constexpr (IsFloat)
      return 0.0f;
    else if constexpr (IsBool)
      return false;
    else
      return T{};
  }
  T GetOneValue() const {
    if constexpr (IsInteger)
      return 1;
    else if constexpr (IsPair)
      return MathUtils::IntPair(1, 1);
    else if constexpr (IsFloat)
      return 1.0f;
    else if constexpr (IsBool)
      return true;
    else
      return T{};
  }
  T GetSentinalValue() const {
    if constexpr (IsInteger)
      return -1;
    else if constexpr (IsPair)
      return MathUtils::IntPair(-1, -1);
    else if constexpr (IsFloat)
      return -1.0f;
    else
      return T{};
  }

  T AbsOf(const T& value) const {
    if constexpr (IsInteger)
      return value < 0 ? -value : value;
    else if constexpr (IsPair)
      return MathUtils::IntPair(std::abs(value.x), std::abs(value.y));
    else if constexpr (IsFloat)
      return value < 0 ? -value : value;
    else
      return T{};
  }

  T SumOf(const T& firstValue, const T& secondValue) const {
    if constexpr (IsInteger || IsFloat)
      return firstValue + secondValue;
    else if constexpr (IsPair)
      return MathUtils::IntPair(firstValue.x + secondValue.x, firstValue.y + secondValue.y);
    else if constexpr (IsString)
      return firstValue + secondValue;
    else if constexpr (IsBool)
      return firstValue && secondValue;
    else
      return T{};
  }

  // Integers truncate toward zero; floats follow float rules.
  T Divide(const T& dividee, const T& divider) const {
    if constexpr (IsInteger) {
      if (divider == 0) return DivisionByZero("Divide");
      return dividee / divider;
    } else if constexpr (IsPair) {
      if (divider.x == 0 || divider.y == 0) return DivisionByZero("Divide");
      return MathUtils::IntPair(dividee.x / divider.x, dividee.y / divider.y);
    } else if constexpr (IsFloat) {
      return dividee / divider;
    } else {
      return T{};
    }
  }

  // The float quotient converted back to T: integers to the nearest value, an exact half to the even
  // neighbour; a pair component by component.
  T DivideByInt(const T& dividee, int divider) const {
    if constexpr (IsInteger) {
      int result = 0;
      if (!NearestInt(DivideByIntAsFloat(dividee, divider), result)) return NotAnInt(dividee, divider);
      return result;
    } else if constexpr (IsPair) {
      int x = 0, y = 0;
      if (!NearestInt(static_cast<float>(dividee.x) / static_cast<float>(divider), x) ||
          !NearestInt(static_cast<float>(dividee.y) / static_cast<float>(divider), y)) {
        return NotAnInt(dividee, divider);
      }
      return MathUtils::IntPair(x, y);
    } else if constexpr (IsFloat) {
      return dividee / static_cast<float>(divider);
    } else if constexpr (IsString) {
      return "0";
    } else {
      return T{};
    }
  }

  float DivideByIntAsFloat(const T& dividee, int divider) const {
    if constexpr (IsInteger)
      return static_cast<float>(dividee) / static_cast<float>(divider);
    else if constexpr (IsPair)
      return static_cast<float>(dividee.x + dividee.y) / static_cast<float>(divider);
    else if constexpr (IsFloat)
      return dividee / static_cast<float>(divider);
    else
      return 0.0f;
  }

  // Strict comparisons: equal values are neither smaller nor larger. Pairs compare the sums of their
  // components, texts their lengths; booleans and unsupported kinds never compare.
  bool IsSmaller(const T& firstValue, const T& secondValue) const {
    if constexpr (IsInteger || IsFloat)
      return firstValue < secondValue;
    else if constexpr (IsPair)
      return firstValue.x + firstValue.y < secondValue.x + secondValue.y;
    else if constexpr (IsString)
      return firstValue.size() < secondValue.size();
    else
      return false;
  }
  bool IsLarger(const T& firstValue, const T& secondValue) const { return IsSmaller(secondValue, firstValue); }
  bool IsAbsSmaller(const T& firstValue, const T& secondValue) const {
    if constexpr (IsInteger || IsFloat)
      return IsSmaller(AbsOf(firstValue), AbsOf(secondValue));
    else if constexpr (IsPair) {
      return std::abs(firstValue.x) + std::abs(firstValue.y) < std::abs(secondValue.x) + std::abs(secondValue.y);
    } else if constexpr (IsString) {
      return firstValue.size() < secondValue.size();
    } else {
      return false;
    }
  }
  bool IsAbsLarger(const T& firstValue, const T& secondValue) const { return IsAbsSmaller(secondValue, firstValue); }

 protected:
  // For a derived adapter with its own report: it calls StoreType() from its own constructor, so that its
  // TryDebugError is the one that runs while the adapter is being made.
  struct DeferStoreType {};
  explicit TypeInterface(DeferStoreType) {}

  void StoreType() {
    if constexpr (IsFloat)
      m_storedType = StoredType::Float;
    else if constexpr (IsInteger)
      m_storedType = StoredType::Integer;
    else if constexpr (IsPair)
      m_storedType = StoredType::IntegerPair;
    else if constexpr (IsString)
      m_storedType = StoredType::String;
    else if constexpr (IsBool)
      m_storedType = StoredType::Bool;
    else {
      TryDebugError("create");
      m_storedType = StoredType::Null;
    }
  }

  virtual void TryDebugError(const std::string& debugAction) {
    Debuger::LogErrorFormat(
        "PCPM: ERROR: Attempt to {0} a NumericInterface of type '{1}'.   However, this specific type of NmericInterface "
        "which has not yet been configured",
        debugAction, ArrayUtils::TypeName<T>::Get());
  }

 private:
  static constexpr bool IsInteger = std::is_same_v<T, int>;
  static constexpr bool IsPair = std::is_same_v<T, MathUtils::IntPair>;
  static constexpr bool IsFloat = std::is_same_v<T, float>;
  static constexpr bool IsString = std::is_same_v<T, std::string>;
  static constexpr bool IsBool = std::is_same_v<T, bool>;

  static bool NearestInt(float quotient, int& result) {
    if (!std::isfinite(quotient)) return false;
    float rounded = std::nearbyint(quotient);
    // 2^31 is exactly representable; every float below it in magnitude fits an int.
    if (rounded >= 2147483648.0f || rounded < -2147483648.0f) return false;
    result = static_cast<int>(rounded);
    return true;
  }
  T DivisionByZero(const char* operation) const {
    Debuger::LogErrorFormat("PCPM: ERROR: Attempt to {0}() a NumericInterface of type '{1}' by 0.  Returning default value of {2}",
                            operation, ArrayUtils::TypeName<T>::Get(), ArrayUtils::DefaultText<T>());
    return T{};
  }
  T NotAnInt(const T& dividee, int divider) const {
    Debuger::LogErrorFormat(
        "PCPM: ERROR: Attempt to DivideByInt() a NumericInterface of type '{0}' with {1} / {2}, whose quotient is not "
        "an int.  Returning default value of {3}",
        ArrayUtils::TypeName<T>::Get(), ArrayUtils::ElementText(dividee), divider, ArrayUtils::DefaultText<T>());
    return T{};
  }

  StoredType m_storedType = StoredType::Null;
};

}  // namespace TypeUtils
