/*
 * Turns a "path|width|height" text into a TextureEntry, checking the path and the size separately.
 * ParseTextureEntry starts from a blank entry and fills in only what passes, so a bad size still
 * leaves a usable path and a refused path still leaves the size. Callers therefore test HasFile
 * and HasSize independently.
 */
#include "render/look/texture_entry.h"

#include <charconv>

#include <fmt/format.h>

#include "app/core/debuger.h"

namespace {

// A side length: the whole field a decimal number from 1 to kMaxSide, else 0.
int Side(std::string_view field) {
  int value = 0;
  const char* end = field.data() + field.size();
  const auto [ptr, ec] = std::from_chars(field.data(), end, value);
  // ptr must reach the end, so "512px" is refused; an empty or overflowing field sets ec.
  if (ec != std::errc() || ptr != end || value < 1 || value > TextureEntry::kMaxSide) return 0;
  return value;
}

}  // namespace

bool IsContainedRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
  if (path.size() >= 2 && path[1] == ':') return false;  // a drive letter
  size_t start = 0;
  // Using <= lets the last segment be checked too, so "a/.." is caught.
  while (start <= path.size()) {
    size_t end = path.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = path.size();
    // Only a whole segment counts: "a..b" passes.
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  // An embedded NUL would cut the path short wherever it is read as a C string.
  return path.find('\0') == std::string_view::npos;
}

TextureEntry ParseTextureEntry(std::string_view text) {
  TextureEntry entry;
  if (text.empty()) return entry;
  const size_t a = text.find('|');
  const std::string_view path = text.substr(0, a);
  if (IsContainedRelativePath(path)) {
    entry.path = std::string(path);
  } else if (!path.empty()) {
    Debuger::LogFaultWarning(fmt::format("MTMN: the texture file \"{0}\" lies outside the downloaded content; it is not read", path));
  }
  // Without a first separator there is no second to look for, and the whole text was taken as the
  // path.
  const size_t b = a == std::string_view::npos ? std::string_view::npos : text.find('|', a + 1);
  if (b == std::string_view::npos) {
    Debuger::LogFaultWarning(fmt::format("MTMN: the texture entry \"{0}\" has no width and height", text));
    return entry;
  }
  const int width = Side(text.substr(a + 1, b - a - 1));
  const size_t c = text.find('|', b + 1);  // fields after the third are not read
  const int height = Side(text.substr(b + 1, c == std::string_view::npos ? std::string_view::npos : c - b - 1));
  // Width and height are stored together or not at all, so "a.png|512|0" keeps both at 0.
  if (width == 0 || height == 0) {
    Debuger::LogFaultWarning(fmt::format("MTMN: the texture entry \"{0}\" needs a width and a height of 1 to {1} pixels",
                                    text, TextureEntry::kMaxSide));
    return entry;
  }
  entry.width = width;
  entry.height = height;
  return entry;
}
