#pragma once
// Number-to-text and text-to-number rules shared by the math library. They never consult the C or C++
// locale, so a text written on one device reads the same on every other:
// - the general float form writes up to seven significant digits with a point as the decimal separator,
//   drops trailing zeros and switches to an exponent ("1e-07") only for very small or large values,
//   as printf's %.7g does; infinities are "Infinity" and "-Infinity", NaN is "NaN";
// - the fixed forms ("0.00" and the like) round to the stated number of decimals; a value that rounds
//   to zero is written without a minus sign.

#include <string>
#include <string_view>

namespace number_text {

// The general float form described above.
std::string General(float value);
// The value with exactly `decimals` digits after the point (none and no point when decimals is 0).
std::string Fixed(float value, int decimals);
// A pattern of the form "0", "0.0", "0.00", …: the count of zeros after the point gives the decimals.
std::string Pattern(float value, std::string_view pattern);
// Decimal digits with a leading "-" for negative values.
std::string Int(long long value);

}  // namespace number_text
