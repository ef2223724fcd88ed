#pragma once
// Showing rectangles of the window's back buffer without swapping it, where the window system offers it
// (X with GLX_MESA_copy_sub_buffer): the back buffer keeps what was drawn, so the next frame can draw over
// it in part. Kept apart from the drawing device so that the X headers stay out of it.

#include <memory>

struct SDL_Window;

namespace engine::sdl {

// The window's size in pixels as the window system has it now (X: the server's geometry of the window),
// false where it cannot be asked (not X). It can differ from SDL's own idea of the size: SDL takes a
// full-screen request as done at once, while the window changes only when a window manager carries it out
// (and never without one), and an outside resize reaches SDL only with its event. Drawing and showing
// rectangles by a size the window does not have makes X refuse the copy and end the program.
bool WindowSystemSize(SDL_Window* window, int& width, int& height);

class WindowRects {
 public:
  WindowRects();
  ~WindowRects();
  // Whether the current GL window can be shown by rectangles (looked up once per window drawable).
  bool Available();
  // Shows the back buffer's rectangle (window pixels, origin bottom left) in the window.
  void Show(int x, int y, int width, int height);

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace engine::sdl
