// The layers' order of src/ as tests/layout/layers.txt writes it down, and where a path under src/ stands in
// it: what the include check and the library check both hold the source tree to.
#pragma once

#include <cstddef>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace layout {

struct Layer {
  std::vector<std::string> folders;  // paths under src/: a folder, or a file name without its extension
  std::string why;
};

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The layers of an order's text, lowest first. Each line that names a layer is "folders: why"; a line that
// begins with a space goes on with the reason above it; '#' lines and blank lines are comments. A line that
// fits none of these is named in `faults` as "line N: what".
inline std::vector<Layer> ParseLayers(std::string_view text, std::vector<std::string>& faults) {
  std::vector<Layer> layers;
  std::istringstream in{std::string(text)};
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == ' ') {
      const std::size_t start = line.find_first_not_of(' ');
      if (layers.empty()) {
        faults.push_back("line " + std::to_string(n) + ": goes on with a reason before any layer");
      } else if (start != std::string::npos) {
        layers.back().why += " " + line.substr(start);
      }
      continue;
    }
    const std::size_t colon = line.find(':');
    Layer layer;
    std::istringstream names(line.substr(0, colon));
    for (std::string folder; names >> folder;) layer.folders.push_back(folder);
    if (colon == std::string::npos || layer.folders.empty()) {
      faults.push_back("line " + std::to_string(n) + ": a layer is \"folders: why\"");
      continue;
    }
    const std::size_t start = line.find_first_not_of(' ', colon + 1);
    if (start != std::string::npos) layer.why = line.substr(start);
    layers.push_back(std::move(layer));
  }
  return layers;
}

inline std::string LayersFile() { return std::string(TR_SOURCE_DIR) + "/tests/layout/layers.txt"; }

// The source tree's order, read once.
inline const std::vector<Layer>& Layers() {
  static const std::vector<Layer> layers = [] {
    std::vector<std::string> faults;
    return ParseLayers(ReadText(LayersFile()), faults);
  }();
  return layers;
}

inline bool Covers(std::string_view prefix, std::string_view path) {
  if (path.substr(0, prefix.size()) != prefix) return false;
  return path.size() == prefix.size() || path[prefix.size()] == '/' || path[prefix.size()] == '.';
}

// The layer of a path under src/: the one whose longest folder covers it.
inline std::optional<int> LayerOf(const std::vector<Layer>& layers, std::string_view path) {
  std::optional<int> layer;
  std::size_t longest = 0;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    for (const std::string& folder : layers[i].folders) {
      if (Covers(folder, path) && folder.size() >= longest) {
        longest = folder.size();
        layer = static_cast<int>(i);
      }
    }
  }
  return layer;
}

inline std::string Folders(const std::vector<Layer>& layers, int layer) {
  std::string text;
  for (const std::string& folder : layers[static_cast<std::size_t>(layer)].folders) {
    text += (text.empty() ? "" : ", ") + folder;
  }
  return text;
}

}  // namespace layout
