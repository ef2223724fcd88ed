#pragma once
// Small level-file texts for the tests: segments written in play order, printed as the map export prints
// them (the last row in play order on the top line), one layer per bucket.

#include <array>
#include <string>
#include <vector>

namespace track_test {

using CodeRow = std::array<int, 5>;
using Rows = std::vector<CodeRow>;

// A segment of `rows` rows of `code`, its first row (in play order) holding the start marker StartGround.
inline Rows SegmentOf(int rows, int code = 1) {
  Rows out(static_cast<size_t>(rows), CodeRow{code, code, code, code, code});
  if (!out.empty()) out[0][2] = 182;
  return out;
}

inline Rows Join(const std::vector<Rows>& segmentsInPlayOrder) {
  Rows out;
  for (const Rows& s : segmentsInPlayOrder) out.insert(out.end(), s.begin(), s.end());
  return out;
}

inline std::string LayerText(const Rows& playOrder) {
  std::string text = "[layer]\ntype=Tile Layer 1\ndata=\n";
  for (auto it = playOrder.rbegin(); it != playOrder.rend(); ++it) {
    for (int code : *it) text += std::to_string(code) + ",";
    text += "\n";
  }
  return text;
}

// A whole file: header, tileset and one layer per entry, each ended by an empty line.
inline std::string MapText(const std::vector<Rows>& layers) {
  std::string text = "[header]\nwidth=5\nheight=0\ntilewidth=64\ntileheight=64\norientation=orthogonal\n";
  text += "[tilesets]\ntileset=tiles.png,64,64,0,0\n";
  for (const Rows& layer : layers) text += LayerText(layer) + "\n";
  return text;
}

// A file of raw data lines (top line first) in one layer, for malformed rows.
inline std::string RawLayerText(const std::vector<std::string>& lines) {
  std::string text = "[header]\nwidth=5\n[tilesets]\ntileset=t\n[layer]\ntype=Tile Layer 1\ndata=\n";
  for (const std::string& l : lines) text += l + "\n";
  return text + "\n";
}

}  // namespace track_test
