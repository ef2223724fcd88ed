/*
 * Keeps debug lines as key and text pairs in a vector searched from the front, so insertion order
 * is drawing order. Hiding the overlay only makes Lines return nothing; stored lines stay and can
 * still be changed.
 */
#include "engine/render/debug_overlay.h"

#include <utility>

namespace engine {

namespace {
std::vector<std::pair<std::string, std::string>>& Store() {
  static std::vector<std::pair<std::string, std::string>> lines;
  return lines;
}
}  // namespace

void DebugOverlay::SetLine(std::string_view key, std::string text) {
  for (auto& [k, t] : Store()) {
    if (k == key) {
      // Replaced in place, so the line keeps its position.
      t = std::move(text);
      return;
    }
  }
  Store().emplace_back(std::string(key), std::move(text));
}

void DebugOverlay::RemoveLine(std::string_view key) {
  auto& s = Store();
  for (auto it = s.begin(); it != s.end(); ++it) {
    if (it->first == key) {
      s.erase(it);
      return;
    }
  }
}

void DebugOverlay::Clear() { Store().clear(); }

std::vector<std::string> DebugOverlay::Lines() {
  std::vector<std::string> out;
  if (!s_visible) return out;
  for (const auto& [k, t] : Store()) out.push_back(t);
  return out;
}

}  // namespace engine
