#pragma once
// Free helpers of the collections library.

#include <optional>
#include <string>
#include <vector>

namespace ArrayUtils {

// "NULL" for no array, "EMPTY" for an empty one, otherwise the numbers joined by ", ".
std::string IntArrayToString(const std::vector<int>* array);
inline std::string IntArrayToString(const std::vector<int>& array) { return IntArrayToString(&array); }

// The integers startingAt, startingAt + 1, ..., upTo (upper bound first); none when upTo < startingAt.
std::optional<std::vector<int>> CountOutArray(int upTo, int startingAt);

}  // namespace ArrayUtils
