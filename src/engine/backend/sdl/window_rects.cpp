/*
 * Asks X directly about the window through the handles SDL gives out, for its true size and for
 * copying parts of the back buffer to the front. Available must have answered true before Show
 * does anything, since it fills in the display and drawable that Show uses.
 */
#include "engine/backend/sdl/window_rects.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <epoxy/glx.h>

namespace engine::sdl {

bool WindowSystemSize(SDL_Window* window, int& width, int& height) {
  if (!window) return false;
  SDL_SysWMinfo info;
  // SDL fills the structure only when the caller's version is set first.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display) return false;
  ::Window root = 0;
  int x = 0, y = 0;
  unsigned int w = 0, h = 0, border = 0, depth = 0;
  // The outputs are written only after this succeeds with a nonzero size, so a caller's values
  // survive a false answer.
  if (!XGetGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &w, &h, &border, &depth)) return false;
  if (w == 0 || h == 0) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

struct WindowRects::Impl {
  Display* display = nullptr;
  GLXDrawable drawable = 0;
  bool available = false;
};

WindowRects::WindowRects() : m_impl(std::make_unique<Impl>()) {}
WindowRects::~WindowRects() = default;

bool WindowRects::Available() {
  Impl& d = *m_impl;
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  if (!window) return false;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display) return false;
  const GLXDrawable drawable = glXGetCurrentDrawable();
  if (!drawable) return false;
  // The extension is looked up again only when the display or drawable changes.
  if (d.display != info.info.x11.display || d.drawable != drawable) {
    d.display = info.info.x11.display;
    d.drawable = drawable;
    d.available = epoxy_has_glx_extension(d.display, DefaultScreen(d.display), "GLX_MESA_copy_sub_buffer");
  }
  return d.available;
}

void WindowRects::Show(int x, int y, int width, int height) {
  Impl& d = *m_impl;
  if (!d.available || width <= 0 || height <= 0) return;
  glXCopySubBufferMESA(d.display, d.drawable, x, y, width, height);
}

}  // namespace engine::sdl
