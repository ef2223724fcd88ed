#pragma once
// ParseUtils: reads a 32-bit int or float from a text, by fixed rules that do not depend on the device's
// locale: white space before and after, an optional leading "+" or "-", decimal digits, and for floats a
// point as the decimal separator and an optional exponent ("2.5", "-1e3"). Group separators, "inf" and
// "nan" are refused, and so is a float text beyond the float range.
//
// A refused text answers false with the out value −1 (missing or empty text) or 0 (a text that is no
// number); the nullable forms answer no value. trimString removes spaces (U+0020 only) from both ends
// before the empty test.
//
// The whole-number forms read the decimal texts the game writes itself (counts, levels, tick counts in
// the saved values and tables): an optional "-" and digits, nothing else: no white space, no "+". Any
// other text, the empty one included, answers no value.

#include <cstdint>
#include <optional>
#include <string_view>

class ParseUtils {
 public:
  static bool CanParseToInt(std::optional<std::string_view> intString, int* returnInt) {
    return CanParseToInt(intString, true, returnInt);
  }
  static bool CanParseToInt(std::optional<std::string_view> intString, bool trimString, int* returnInt);
  static bool CannotParseToInt(std::optional<std::string_view> intString, int* returnInt) {
    return !CanParseToInt(intString, true, returnInt);
  }
  static bool CannotParseToInt(std::optional<std::string_view> intString, bool trimString, int* returnInt) {
    return !CanParseToInt(intString, trimString, returnInt);
  }
  static std::optional<int> ParseToNullableInt(std::optional<std::string_view> intString, bool trimString = true);

  static std::optional<int> ParseWholeInt(std::string_view text);
  static std::optional<int64_t> ParseWholeLong(std::string_view text);

  static bool CanParseToFloat(std::optional<std::string_view> floatString, float* returnFloat) {
    return CanParseToFloat(floatString, true, returnFloat);
  }
  static bool CanParseToFloat(std::optional<std::string_view> floatString, bool trimString, float* returnFloat);
  static bool CannotParseToFloat(std::optional<std::string_view> floatString, float* returnFloat) {
    return !CanParseToFloat(floatString, true, returnFloat);
  }
  static bool CannotParseToFloat(std::optional<std::string_view> floatString, bool trimString, float* returnFloat) {
    return !CanParseToFloat(floatString, trimString, returnFloat);
  }
  static std::optional<float> ParseToNullableFloat(std::optional<std::string_view> floatString, bool trimString = true);
};
