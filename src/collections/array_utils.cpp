/*
 * Turns an int list into text and builds runs of consecutive integers.
 */
#include "collections/array_utils.h"

namespace ArrayUtils {

std::string IntArrayToString(const std::vector<int>* array) {
  if (!array) return "NULL";
  if (array->empty()) return "EMPTY";
  std::string text;
  for (size_t i = 0; i < array->size(); ++i) {
    if (i > 0) text += ", ";
    text += std::to_string((*array)[i]);
  }
  return text;
}

std::optional<std::vector<int>> CountOutArray(int upTo, int startingAt) {
  // Widened first because the int subtraction could overflow; both ends count, so 3 to 5 gives 5 -
  // 3 + 1 = 3 entries.
  long long count = static_cast<long long>(upTo) - startingAt + 1;
  if (count < 1) return std::nullopt;
  std::vector<int> out(static_cast<size_t>(count));
  for (size_t i = 0; i < out.size(); ++i) out[i] = startingAt + static_cast<int>(i);
  return out;
}

}  // namespace ArrayUtils
