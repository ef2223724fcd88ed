#pragma once
// What the X server shows in a window, read back for the window tests: the pixels the player sees, which
// can differ from the frame the game drew when the window and the drawing disagree on the window's size.
// Kept apart so that the X headers' macros stay out of the tests.

#include <vector>

#include "engine/math/types.h"

struct SDL_Window;

namespace player_walk {

// The window's size and its pixels (top row first); empty where the window is not an X window.
struct WindowPicture {
  int width = 0, height = 0;
  std::vector<engine::Color> pixels;
  engine::Color At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

WindowPicture ReadWindow(SDL_Window* window);

}  // namespace player_walk
