#pragma once
// Lines of text drawn over the frame for debug screens. Lines are set by key and stay until removed;
// they are drawn in the order their keys were first set, top left, white on a dark band.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DebugOverlay {
 public:
  static void SetLine(std::string_view key, std::string text);
  static void RemoveLine(std::string_view key);
  static void Clear();
  static bool Visible() { return s_visible; }
  static void SetVisible(bool visible) { s_visible = visible; }
  // The lines to draw, in order.
  static std::vector<std::string> Lines();

 private:
  static inline bool s_visible = true;
};

}  // namespace engine
