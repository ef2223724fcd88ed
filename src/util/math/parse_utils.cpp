/*
 * Turns text into an int or float in two stages. The public functions deal with missing or empty
 * text and the out value, then pass the rest to a reader that strips white space, checks the sign
 * and needs std::from_chars to use up the whole text. The nullable forms take the same path, while
 * the whole-number forms go straight to WholeNumber.
 */
#include "util/math/parse_utils.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "app/core/whole_number.h"

namespace {

std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string_view TrimWhiteSpace(std::string_view text) {
  // std::isspace is undefined for negative values, which a plain char above 0x7F can be, hence the
  // cast.
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The number part after white space is removed: a sign and then what from_chars reads, nothing more.
std::optional<int> ReadInt(std::string_view text) {
  text = TrimWhiteSpace(text);
  const bool plusSign = !text.empty() && text.front() == '+';
  if (plusSign) text.remove_prefix(1);
  // from_chars takes a leading "-" but no "+", so the plus is removed by hand. Without the last
  // test "+-5" would then be read as -5.
  if (text.empty() || text.front() == '+' || (plusSign && text.front() == '-')) return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly at the first character it can't use, so "12a" is caught only by the
  // end test. 2147483648 is caught by ec.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> ReadFloat(std::string_view text) {
  text = TrimWhiteSpace(text);
  const bool plusSign = !text.empty() && text.front() == '+';
  if (plusSign) text.remove_prefix(1);
  if (text.empty() || text.front() == '+' || (plusSign && text.front() == '-')) return std::nullopt;
  // Only digits, a point, a sign and an exponent may appear; this keeps out "inf", "nan" and hex forms.
  for (char c : text) {
    // This checks characters, not their order: "1-2" passes here and is refused below, because
    // from_chars stops at the "-".
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) {
      return std::nullopt;
    }
  }
  float value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

bool ParseUtils::CanParseToInt(std::optional<std::string_view> intString, bool trimString, int* returnInt) {
  // Set first, so that both early returns leave -1. With trimString, "  " ends here as -1; without
  // it the same text reaches ReadInt and gives 0.
  if (returnInt) *returnInt = -1;
  if (!intString) return false;
  const std::string_view text = trimString ? TrimSpaces(*intString) : *intString;
  if (text.empty()) return false;
  const auto value = ReadInt(text);
  if (returnInt) *returnInt = value.value_or(0);
  return value.has_value();
}

std::optional<int> ParseUtils::ParseToNullableInt(std::optional<std::string_view> intString, bool trimString) {
  int value = 0;
  // The -1 or 0 left by a refusal is dropped, so a parsed "-1" can't be mistaken for one.
  if (!CanParseToInt(intString, trimString, &value)) return std::nullopt;
  return value;
}

std::optional<int> ParseUtils::ParseWholeInt(std::string_view text) { return WholeNumber::Int(text); }

std::optional<int64_t> ParseUtils::ParseWholeLong(std::string_view text) { return WholeNumber::Long(text); }

bool ParseUtils::CanParseToFloat(std::optional<std::string_view> floatString, bool trimString, float* returnFloat) {
  if (returnFloat) *returnFloat = -1;
  if (!floatString) return false;
  const std::string_view text = trimString ? TrimSpaces(*floatString) : *floatString;
  if (text.empty()) return false;
  const auto value = ReadFloat(text);
  if (returnFloat) *returnFloat = value.value_or(0.0f);
  return value.has_value();
}

std::optional<float> ParseUtils::ParseToNullableFloat(std::optional<std::string_view> floatString, bool trimString) {
  float value = 0;
  if (!CanParseToFloat(floatString, trimString, &value)) return std::nullopt;
  return value;
}
