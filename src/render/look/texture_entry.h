#pragma once
// A downloaded texture file's entry, "path|width|height": the file's path relative to the downloaded-content
// folder and the picture's size in pixels. The entries come with downloaded content, so they are read
// defensively: a size that is not a whole number from 1 to kMaxSide is not used, and a path that is
// absolute or climbs out of the folder ("..") is refused, leaving the entry without a file.

#include <string>
#include <string_view>

struct TextureEntry {
  static constexpr int kMaxSide = 4096;

  std::string path;  // "" for none
  int width = 0;
  int height = 0;

  bool HasFile() const { return !path.empty(); }
  bool HasSize() const { return width > 0 && height > 0; }
};

// Reads one entry; an empty text gives a blank entry. What it refuses is logged once per call.
TextureEntry ParseTextureEntry(std::string_view text);

// Whether a relative path stays inside the folder it is appended to.
bool IsContainedRelativePath(std::string_view path);
