/*
 * Turns numbers into text by pattern and parses whole integers back. The formatters try the
 * pattern as a letter with an optional precision, then as a custom digit pattern, and finally fall
 * back to the plain text form. Both pattern kinds end in Fixed, except the integer "D" form, which
 * pads the digits itself so that no conversion to double is involved.
 */
#include "save/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "app/core/whole_number.h"

namespace save_format {
namespace {

// A comma follows a digit when the count of digits still to come is a positive multiple of three:
// 1234567 becomes 1,234,567.
std::string Grouped(const std::string& digits) {
  std::string out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    out += digits[i];
    const size_t left = n - i - 1;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return out;
}

// Fixed notation with `decimals` digits after the point, rounded half away from zero.
std::string Fixed(double value, int decimals, int minIntegerDigits, bool group) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  const double scale = std::pow(10.0, decimals);
  // Rounding happens on the scaled magnitude and the sign is added at the end: 1.25 with one
  // decimal scales to 12.5, rounds to 13 and prints as 1.3.
  double scaled = std::round(std::fabs(value) * scale);
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.0f", scaled);
  std::string digits = buffer;
  while (static_cast<int>(digits.size()) < decimals + 1) digits.insert(digits.begin(), '0');
  // The padding above leaves at least one digit before the point: 0.05 with two decimals gives
  // "5", padded to "005", split into "0" and "05".
  std::string integer = digits.substr(0, digits.size() - decimals);
  const std::string fraction = digits.substr(digits.size() - decimals);
  // Drop leading zeros down to the pattern's minimum count of integer digits.
  while (static_cast<int>(integer.size()) > minIntegerDigits && integer.size() > 1 && integer[0] == '0') {
    integer.erase(integer.begin());
  }
  // A pattern without '0' before the point shows no integer zero, so "#.00" prints 0.5 as ".50".
  if (minIntegerDigits == 0 && integer == "0") integer.clear();
  while (static_cast<int>(integer.size()) < minIntegerDigits) integer.insert(integer.begin(), '0');
  if (group) integer = Grouped(integer);
  std::string out = integer;
  if (decimals > 0) out += "." + fraction;
  // Pattern "#" with value 0 has lost every digit by now; it still prints "0".
  if (out.empty()) out.push_back('0');
  // Tested after rounding, so -0.001 with two decimals prints "0.00" without a minus sign.
  const bool allZero = scaled == 0.0;
  if (value < 0 && !allZero) out.insert(out.begin(), '-');
  return out;
}

// Accepts D, F or N in either case, with an optional precision from 0 to 99. The whole tail must
// be a number, so "F2" passes and "F2x" does not.
bool StandardPattern(std::string_view pattern, char& letter, int& precision, bool& hasPrecision) {
  if (pattern.empty()) return false;
  letter = static_cast<char>(std::toupper(static_cast<unsigned char>(pattern[0])));
  if (letter != 'D' && letter != 'F' && letter != 'N') return false;
  hasPrecision = pattern.size() > 1;
  precision = 0;
  if (hasPrecision) {
    const auto* begin = pattern.data() + 1;
    const auto* end = pattern.data() + pattern.size();
    auto [ptr, ec] = std::from_chars(begin, end, precision);
    if (ec != std::errc() || ptr != end || precision < 0 || precision > 99) return false;
  }
  return true;
}

// Counts the zeros on each side of the point: "#,0.00" gives one integer digit, two decimals and
// grouping, so 1234.5 prints as "1,234.50". A second point, a '#' after the point or any other
// character rejects the pattern.
bool CustomPattern(std::string_view pattern, int& decimals, int& minInteger, bool& group) {
  decimals = 0;
  minInteger = 0;
  group = false;
  bool afterPoint = false;
  for (char c : pattern) {
    if (c == '.') {
      if (afterPoint) return false;
      afterPoint = true;
    } else if (c == '0') {
      afterPoint ? ++decimals : ++minInteger;
    } else if (c == '#') {
      if (afterPoint) return false;
    } else if (c == ',') {
      if (!afterPoint) group = true;
    } else {
      return false;
    }
  }
  return !pattern.empty();
}

}  // namespace

std::string IntText(long long value) { return std::to_string(value); }

std::string FloatText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[64];
  // Without a format argument, to_chars writes the shortest text that reads back as the same
  // float, whatever the locale.
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc()) return "0";
  std::string out(buffer, ptr);
  // Round-trip output may use an exponent for very large or small values; keep it as it is, with the
  // sign of the exponent written out the way players' save texts already show it ("1E+20").
  if (auto e = out.find('e'); e != std::string::npos) {
    std::string mantissa = out.substr(0, e);
    std::string exponent = out.substr(e + 1);
    if (!exponent.empty() && exponent[0] != '-' && exponent[0] != '+') exponent = "+" + exponent;
    out = mantissa + "E" + exponent;
  }
  return out;
}

std::string FormatInt(long long value, std::string_view pattern) {
  char letter = 0;
  int precision = 0;
  bool hasPrecision = false;
  if (StandardPattern(pattern, letter, precision, hasPrecision)) {
    if (letter == 'D') {
      // Negating as unsigned keeps the lowest long long representable. With "D3", -5 becomes "005"
      // and then "-005"; the sign is not counted in the width.
      std::string digits =
          std::to_string(value < 0 ? -static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value));
      while (static_cast<int>(digits.size()) < precision) digits.insert(digits.begin(), '0');
      return value < 0 ? "-" + digits : digits;
    }
    return Fixed(static_cast<double>(value), hasPrecision ? precision : 2, 1, letter == 'N');
  }
  int decimals = 0, minInteger = 0;
  bool group = false;
  if (CustomPattern(pattern, decimals, minInteger, group)) {
    return Fixed(static_cast<double>(value), decimals, minInteger, group);
  }
  return IntText(value);
}

std::string FormatFloat(double value, std::string_view pattern) {
  char letter = 0;
  int precision = 0;
  bool hasPrecision = false;
  // "D" applies to integers only; here it also fails the custom pattern and ends as plain text.
  if (StandardPattern(pattern, letter, precision, hasPrecision) && letter != 'D') {
    return Fixed(value, hasPrecision ? precision : 2, 1, letter == 'N');
  }
  int decimals = 0, minInteger = 0;
  bool group = false;
  if (CustomPattern(pattern, decimals, minInteger, group)) return Fixed(value, decimals, minInteger, group);
  // Narrowing to float gives the short form: 0.1f widened to double prints as "0.1", not with the
  // extra digits of the double.
  return FloatText(static_cast<float>(value));
}

bool ParseInt(std::string_view text, int& out) {
  // On failure `out` keeps its previous value.
  const std::optional<int> value = WholeNumber::Int(text, WholeNumber::kPlusSkipped);
  if (value) out = *value;
  return value.has_value();
}

}  // namespace save_format
