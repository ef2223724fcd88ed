/*
 * Decodes a table's colour text: HexDigit values each character, its -1 fails the parse, and each
 * pair becomes one channel.
 */
#include "data/table_color.h"

namespace data {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool ParseTableColor(std::string_view text, engine::Color& color) {
  if (text.size() != 8) return false;
  float channels[4];
  for (int i = 0; i < 4; ++i) {
    const int high = HexDigit(text[2 * i]);
    const int low = HexDigit(text[2 * i + 1]);
    if (high < 0 || low < 0) return false;
    channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  // Reached only once all four pairs decode; "FF800000" gives 1, 128/255, 0, 0.
  color = engine::Color(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

}  // namespace data
