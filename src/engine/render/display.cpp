/*
 * Each setter here clamps its value, so a scale of 2 becomes 1, and raises the version even when
 * nothing changed.
 */
#include "engine/render/display.h"

#include <algorithm>

namespace engine {

void Display::SetRenderScale(float scale) {
  s_renderScale = std::clamp(scale, 0.25f, 1.0f);
  ++s_version;
}

void Display::SetVSyncCount(int count) {
  s_vsync = std::clamp(count, 0, 2);
  ++s_version;
}

void Display::Reset() {
  s_renderScale = 1.0f;
  s_vsync = 1;
  s_targetFrameRate = 60;
  s_sleep = false;
  ++s_version;
}

}  // namespace engine
