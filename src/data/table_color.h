#pragma once
// Colours in the tables are eight hexadecimal digits, two per channel: red, green, blue, alpha.

#include <string_view>

#include "engine/math/types.h"

namespace data {

// Reads "RRGGBBAA" (either letter case) into components 0..1 (each pair / 255). False, and `color` left
// unchanged, for any other text, a shorter one included.
bool ParseTableColor(std::string_view text, engine::Color& color);

}  // namespace data
