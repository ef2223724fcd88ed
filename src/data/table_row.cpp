/*
 * Formats number cells as text; a float's shortest form fits well inside the 32-byte buffer.
 */
#include "data/table_row.h"

#include <charconv>

namespace data {

std::string CellText(int32_t value) { return std::to_string(value); }

std::string CellText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace data
