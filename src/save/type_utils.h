#pragma once
// Value conversion between the element kinds the typed preference entries store (int, float, text, bool and
// integer pairs), and their text forms. Conversion never throws: TryConvert answers nothing for a pair of
// kinds that does not convert (an integer pair and anything else, a float outside the int range, a text that
// is not a number or a flag), and Convert logs that and answers the target's default value.
//
// Fixed, locale-free text forms: numbers in decimal with "." for the point, flags "True" and "False" (read
// back in any letter case), pairs "x, y".

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "app/core/debuger.h"
#include "app/core/whole_number.h"
#include "collections/element_traits.h"
#include "save/number_format.h"
#include "util/math/int_pair.h"

namespace TypeUtils {

namespace detail {

inline std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

inline std::optional<bool> ParseFlag(std::string_view text) {
  std::string t = Trim(text);
  for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (t == "true") return true;
  if (t == "false") return false;
  return std::nullopt;
}

// Blanks (space, tab, line ends) around, one leading "+" skipped.
inline std::optional<int> ParseInt(std::string_view text) {
  static constexpr WholeNumber::Form kTyped{" \t\r\n", true, WholeNumber::Plus::Skipped};
  return WholeNumber::Int(text, kTyped);
}

inline std::optional<float> ParseFloat(std::string_view text) {
  const std::string t = Trim(text);
  if (t.empty()) return std::nullopt;
  float value = 0.0f;
  const char* begin = t.data() + (t[0] == '+' ? 1 : 0);
  auto [ptr, ec] = std::from_chars(begin, t.data() + t.size(), value);
  if (ec != std::errc() || ptr != t.data() + t.size()) return std::nullopt;
  return value;
}

// Nearest int with halves to the even neighbour; nothing outside the int range.
inline std::optional<int> RoundToInt(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double rounded = std::nearbyint(value);
  if (rounded >= 2147483648.0 || rounded < -2147483648.0) return std::nullopt;
  return static_cast<int>(rounded);
}

}  // namespace detail

template <class From, class To>
std::optional<To> TryConvert(const From& value) {
  using detail::ParseFlag;
  using detail::ParseFloat;
  using detail::ParseInt;
  if constexpr (std::is_same_v<From, To>) {
    return value;
  } else if constexpr (std::is_same_v<From, MathUtils::IntPair> || std::is_same_v<To, MathUtils::IntPair>) {
    return std::nullopt;
  } else if constexpr (std::is_same_v<To, std::string>) {
    if constexpr (std::is_same_v<From, bool>)
      return std::string(value ? "True" : "False");
    else if constexpr (std::is_same_v<From, float> || std::is_same_v<From, double>) {
      return save_format::FloatText(static_cast<float>(value));
    } else if constexpr (std::is_integral_v<From>)
      return std::to_string(value);
    else if constexpr (std::is_convertible_v<const From&, std::string_view>)
      return std::string(std::string_view(value));
    else
      return std::nullopt;
  } else if constexpr (std::is_convertible_v<const From&, std::string_view>) {
    const std::string_view text(value);
    if constexpr (std::is_same_v<To, bool>)
      return ParseFlag(text);
    else if constexpr (std::is_same_v<To, int>)
      return ParseInt(text);
    else if constexpr (std::is_same_v<To, float>)
      return ParseFloat(text);
    else
      return std::nullopt;
  } else if constexpr (std::is_same_v<To, bool> && std::is_arithmetic_v<From>) {
    return value != 0;
  } else if constexpr (std::is_same_v<To, int> && std::is_same_v<From, bool>) {
    return value ? 1 : 0;
  } else if constexpr (std::is_same_v<To, int> && std::is_floating_point_v<From>) {
    return detail::RoundToInt(static_cast<double>(value));
  } else if constexpr (std::is_same_v<To, float> && std::is_arithmetic_v<From>) {
    return static_cast<float>(value);
  } else if constexpr (std::is_same_v<To, int> && std::is_integral_v<From>) {
    if (value > static_cast<From>(2147483647) ||
        (std::is_signed_v<From> && value < static_cast<From>(-2147483647 - 1))) {
      return std::nullopt;
    }
    return static_cast<int>(value);
  } else {
    return std::nullopt;
  }
}

template <class From, class To>
To Convert(const From& value) {
  if (std::optional<To> converted = TryConvert<From, To>(value)) return *converted;
  Debuger::LogErrorFormat("TYUT: ERROR: Invalid conversion of the {0} value '{1}' to {2}.  Returning the default value",
                          ArrayUtils::TypeName<From>::Get(), ArrayUtils::ElementText(value),
                          ArrayUtils::TypeName<To>::Get());
  return To{};
}

template <class T>
std::string ToString(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
    return save_format::FloatText(static_cast<float>(value));
  } else if constexpr (std::is_same_v<T, int>) {
    return std::to_string(value);
  } else if constexpr (std::is_same_v<T, MathUtils::IntPair>) {
    return std::to_string(value.x) + ", " + std::to_string(value.y);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_pointer_v<T> && requires { std::string(value->Name()); }) {
    // Scene objects and components by their object's name.
    return value ? std::string(value->Name()) : std::string("null");
  } else {
    Debuger::LogErrorFormat(
        "TYUT: ERROR: Attempt to convert a value of type '{0}' to a string.   However, this specific type of value has "
        "not yet been configured for ToString()",
        ArrayUtils::TypeName<T>::Get());
    return {};
  }
}

}  // namespace TypeUtils
