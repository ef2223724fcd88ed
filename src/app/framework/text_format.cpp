/*
 * Fills the places in one pass from left to right; inserted arguments are not scanned again, so
 * braces inside them stay as they are.
 */
#include "app/framework/text_format.h"

#include <cstdio>

std::string FormatText(std::string_view pattern, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(pattern.size());
  size_t i = 0;
  while (i < pattern.size()) {
    if (pattern[i] == '{') {
      const size_t close = pattern.find('}', i);
      if (close != std::string_view::npos) {
        std::string_view inside = pattern.substr(i + 1, close - i - 1);
        const size_t colon = inside.find(':');
        std::string_view number = inside.substr(0, colon);
        // At most three digits count as a place number, so index stays below 1000.
        bool digits = !number.empty() && number.size() < 4;
        size_t index = 0;
        for (char c : number) {
          if (c < '0' || c > '9') digits = false;
          index = index * 10 + static_cast<size_t>(c - '0');
        }
        if (digits && index < args.size()) {
          out += args[index];
          i = close + 1;
          continue;
        }
      }
    }
    // An unfilled brace is copied alone and the scan goes on right after it: "{{0}" with the
    // argument "x" gives "{x".
    out += pattern[i++];
  }
  return out;
}

std::string PadNumber(long long value, int digits) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%0*lld", digits, value);
  return buffer;
}
