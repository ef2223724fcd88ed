#pragma once
// Showing rectangles of the window's back buffer without swapping it, where the window system offers it
// (X with GLX_MESA_copy_sub_buffer): the back buffer keeps what was drawn, so the next frame can draw over
// it in part. Kept apart from the drawing device so that the X headers stay out of it.

#include <memory>

namespace engine::sdl {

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
