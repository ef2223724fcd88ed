#pragma once
// Whether SDL's video driver `driver` shows a window to a player. SDL falls back to its offscreen or dummy
// ("dummy", "evdev") driver when no real display answers (a dead or stale DISPLAY), and a window there is never
// seen: those count only when `requested` (SDL_VIDEODRIVER, a comma-separated list, any case) names them.

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace engine::sdl {

inline bool ShowsWindows(std::string_view driver, std::string_view requested) {
  const auto lower = [](std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
  };
  const std::string name = lower(driver);
  if (name.empty()) return false;
  if (name != "offscreen" && name != "dummy" && name != "evdev") return true;
  const std::string asked = lower(requested);
  for (size_t start = 0; start <= asked.size();) {
    const size_t end = std::min(asked.find(',', start), asked.size());
    if (std::string_view(asked).substr(start, end - start) == name) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace engine::sdl
