#pragma once
// The name of a screenshot taken in the window (F12): "tilerunner-<stamp>-<millisecond>.png", or with "-2",
// "-3", ... before ".png" when a file of that name is already there.

#include <functional>
#include <string>

#include <fmt/format.h>

namespace engine::sdl {

inline std::string ScreenshotFileName(const std::string& stamp, int millisecond,
                                      const std::function<bool(const std::string&)>& taken) {
  const std::string base = fmt::format("tilerunner-{0}-{1:03}", stamp, millisecond);
  std::string name = base + ".png";
  for (int n = 2; taken(name) && n < 10000; ++n) name = fmt::format("{0}-{1}.png", base, n);
  return name;
}

}  // namespace engine::sdl
