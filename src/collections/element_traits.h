#pragma once
// What an element type contributes to a collection: its name in messages, the text form of one entry,
// equality, and its default value. Nothing else about a collection depends on the element type.
//
// Customising an element type:
//  - name: specialise ArrayUtils::TypeName<T>; otherwise the qualified name is used with every scope
//    separator written as '+' (a record SegmentTracker::SegmentID is named "SegmentTracker+SegmentID");
//  - text: a member `ToString()`, a free `ToString(value)` found by argument lookup, or `operator<<`;
//    a record with none of them prints its type name; an enumeration prints its value's name from its
//    EnumTable, or its number when it has none;
//  - equality: `operator==`, or a member `Equals(other)`.

#include <charconv>
#include <cmath>
#include <concepts>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "util/math/enum_utils.h"

namespace ArrayUtils {

namespace detail {
// The demangled, qualified name of a type with "::" written as "+".
std::string QualifiedTypeName(const std::type_info& type);

template <class T>
struct IsOptional : std::false_type {};
template <class U>
struct IsOptional<std::optional<U>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};
}  // namespace detail

// The name of an element type in the collections' messages.
template <class T>
struct TypeName {
  static std::string Get() {
    if constexpr (std::is_pointer_v<T>) {
      return TypeName<std::remove_cv_t<std::remove_pointer_t<T>>>::Get();
    } else if constexpr (detail::IsSharedPtr<T>::value) {
      return TypeName<std::remove_cv_t<typename T::element_type>>::Get();
    } else if constexpr (detail::IsOptional<T>::value) {
      return "optional<" + TypeName<typename T::value_type>::Get() + ">";
    } else {
      return detail::QualifiedTypeName(typeid(T));
    }
  }
};
template <>
struct TypeName<int> {
  static std::string Get() { return "int"; }
};
template <>
struct TypeName<float> {
  static std::string Get() { return "float"; }
};
template <>
struct TypeName<double> {
  static std::string Get() { return "double"; }
};
template <>
struct TypeName<bool> {
  static std::string Get() { return "bool"; }
};
template <>
struct TypeName<std::string> {
  static std::string Get() { return "string"; }
};

namespace detail {
template <class T>
concept HasMemberToString = requires(const T& v) {
  { v.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
concept HasFreeToString = requires(const T& v) {
  { ToString(v) } -> std::convertible_to<std::string>;
};
// An enumeration whose values are named through its EnumTable.
template <class T>
concept HasEnumTable = std::is_enum_v<T> && requires {
  EnumTable<T>::entries;
};
template <class T>
concept Streamable = requires(std::ostream& out, const T& v) {
  out << v;
};
template <class T>
concept HasEqualityOperator = requires(const T& a, const T& b) {
  { a == b } -> std::convertible_to<bool>;
};
template <class T>
concept HasEqualsMember = requires(const T& a, const T& b) {
  { a.Equals(b) } -> std::convertible_to<bool>;
};

// The shortest decimal text that reads back as the same number (2.5, 0.1, 1e+20).
template <class F>
std::string FloatText(F value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}
}  // namespace detail

// The text form of one entry: numbers in decimal, flags "True" or "False", an optional or a reference by
// what it holds (empty text when it holds nothing), records by their own text form or else their type name.
template <class T>
std::string ElementText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_floating_point_v<T>) {
    return detail::FloatText(value);
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(value);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (detail::IsOptional<T>::value) {
    return value.has_value() ? ElementText(*value) : std::string();
  } else if constexpr (std::is_pointer_v<T> || detail::IsSharedPtr<T>::value) {
    return value ? ElementText(*value) : std::string();
  } else if constexpr (detail::HasMemberToString<T>) {
    return std::string(value.ToString());
  } else if constexpr (detail::HasFreeToString<T>) {
    return std::string(ToString(value));
  } else if constexpr (detail::HasEnumTable<T>) {
    return EnumUtils::ToString(value);
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (detail::Streamable<T>) {
    std::ostringstream out;
    out << value;
    return out.str();
  } else {
    return TypeName<T>::Get();
  }
}

// Equality of a stored entry with a probe: floats by value with a not-a-number equal to a not-a-number,
// references by identity, everything else by the type's own test.
template <class T>
bool ElementsEqual(const T& stored, const T& probe) {
  if constexpr (std::is_floating_point_v<T>) {
    return stored == probe || (std::isnan(stored) && std::isnan(probe));
  } else if constexpr (std::is_pointer_v<T> || detail::IsSharedPtr<T>::value) {
    return stored == probe;
  } else if constexpr (detail::HasEqualityOperator<T>) {
    return static_cast<bool>(stored == probe);
  } else {
    static_assert(detail::HasEqualsMember<T>, "a collection element needs operator== or Equals()");
    return static_cast<bool>(stored.Equals(probe));
  }
}

// The text of the element type's default value, as the index messages quote it.
template <class T>
std::string DefaultText() {
  return ElementText(T{});
}

}  // namespace ArrayUtils
