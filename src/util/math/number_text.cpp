#include "util/math/number_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace number_text {

namespace {

std::string NonFinite(float value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

}  // namespace

std::string General(float value) {
  if (!std::isfinite(value)) return NonFinite(value);
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  if (ec != std::errc()) return "0";
  const std::string_view text(buffer, static_cast<size_t>(end - buffer));
  return text == "-0" ? std::string("0") : std::string(text);
}

std::string Fixed(float value, int decimals) {
  if (!std::isfinite(value)) return NonFinite(value);
  if (decimals < 0) decimals = 0;
  char buffer[128];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (ec != std::errc()) return "0";
  std::string text(buffer, end);
  // "-0.00" reads as a fault to a player; a value that rounds to zero has no sign.
  if (!text.empty() && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

std::string Pattern(float value, std::string_view pattern) {
  const auto point = pattern.find('.');
  int decimals = 0;
  if (point != std::string_view::npos) {
    for (size_t i = point + 1; i < pattern.size() && pattern[i] == '0'; ++i) ++decimals;
  }
  return Fixed(value, decimals);
}

std::string Int(long long value) { return std::to_string(value); }

}  // namespace number_text
