#pragma once
// The size the game's portrait window opens at on a screen: 540 x 960 where that fits in nine tenths of
// the screen's usable height (the screen less its panels), otherwise 9:16 at nine tenths of that height,
// so that a short screen (768 pixels) still shows the whole window.

namespace engine::sdl {

struct WindowSize {
  int width = 0;
  int height = 0;
};

inline constexpr WindowSize kPreferredWindow{540, 960};  // pixels

// `usableHeight` and `screenHeight` in pixels; 0 or less when unknown (the preferred size is answered).
constexpr WindowSize WindowSizeForScreen(int usableHeight, int screenHeight) {
  if (usableHeight <= 0) usableHeight = screenHeight;
  if (usableHeight <= 0) return kPreferredWindow;
  if (screenHeight > 0 && usableHeight > screenHeight) usableHeight = screenHeight;
  // Whole steps of 16 rows keep the window exactly 9:16.
  const int steps = usableHeight * 9 / 10 / 16;
  if (steps * 16 >= kPreferredWindow.height) return kPreferredWindow;
  const int height = (steps < 1 ? 1 : steps) * 16;
  return {height / 16 * 9, height};
}

}  // namespace engine::sdl
