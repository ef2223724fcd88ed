// tr_close_window PID [SECONDS]: closes the window of process PID on $DISPLAY as a desktop's close button does,
// by sending it the window system's delete request (WM_DELETE_WINDOW). It waits up to SECONDS (default 30) for
// the window to appear. Exit 0 once the request is sent, 1 when no such window came, 2 on bad arguments.
// Tests use it to end a game in a window the way a player does, with no window manager on the test display.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

// The top-level window that carries the process id the window system was told (_NET_WM_PID), or 0.
::Window FindWindowOf(Display* display, unsigned long pid) {
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
  if (pidAtom == None) return 0;
  ::Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
  ::Window found = 0;
  for (unsigned int i = 0; i < count && !found; ++i) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                           &data) == Success &&
        data && format == 32 && items == 1 && *reinterpret_cast<unsigned long*>(data) == pid) {
      found = children[i];
    }
    if (data) XFree(data);
  }
  if (children) XFree(children);
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: tr_close_window PID [SECONDS]\n");
    return 2;
  }
  char* end = nullptr;
  const unsigned long pid = std::strtoul(argv[1], &end, 10);
  if (!end || *end || pid == 0) {
    std::fprintf(stderr, "tr_close_window: not a process id: %s\n", argv[1]);
    return 2;
  }
  const int seconds = argc == 3 ? std::atoi(argv[2]) : 30;
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "tr_close_window: cannot open the display\n");
    return 1;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  ::Window window = 0;
  while (!(window = FindWindowOf(display, pid)) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (!window) {
    std::fprintf(stderr, "tr_close_window: no window of process %lu came within %d s\n", pid, seconds);
    XCloseDisplay(display);
    return 1;
  }
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
  XCloseDisplay(display);
  return 0;
}
