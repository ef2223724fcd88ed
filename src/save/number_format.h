#pragma once
// Numeric format patterns for the text forms of persisted values, independent of the device's locale:
// "D<n>" (integer, at least n digits), "F<n>" (n decimals), "N<n>" (n decimals with "," thousands
// separators), and custom patterns of '0', '#', ',' and one '.' such as "0.0", "00" or "#,0.00".
// An empty pattern gives the plain text form. An unknown pattern gives the plain text form too.

#include <string>
#include <string_view>

namespace save_format {

// Plain text forms: integers in decimal, floats in their shortest round-trip form ("1.5", "40", "-0.25").
std::string IntText(long long value);
std::string FloatText(float value);

std::string FormatInt(long long value, std::string_view pattern);
std::string FormatFloat(double value, std::string_view pattern);

// Parses a whole decimal integer text (optional sign, digits only). False when the text is anything else
// or does not fit an int.
bool ParseInt(std::string_view text, int& out);

}  // namespace save_format
