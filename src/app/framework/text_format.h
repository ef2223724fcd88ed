#pragma once
// Fills the numbered places "{0}", "{1}", ... of an interface text with argument texts. A place may carry a
// format after a colon ("{0:D2}"); the argument text is used as it is, so callers pad numbers themselves.
// A place without an argument is left as written.

#include <string>
#include <string_view>
#include <vector>

std::string FormatText(std::string_view pattern, const std::vector<std::string>& args);

// A whole number written with at least `digits` digits ("05", "125").
std::string PadNumber(long long value, int digits);
