/*
 * Turns a camera distance into a fog amount from the shared static settings, and restores their
 * defaults.
 */
#include "engine/render/render_settings.h"

#include <algorithm>

namespace engine {

float RenderSettings::FogFactor(float distance) {
  if (!s_fog) return 0.0f;
  // Without a positive span the fog is a hard edge, so nothing divides by zero.
  if (s_fogEnd <= s_fogStart) return distance >= s_fogEnd ? 1.0f : 0.0f;
  return std::clamp((distance - s_fogStart) / (s_fogEnd - s_fogStart), 0.0f, 1.0f);
}

void RenderSettings::Reset() {
  s_fog = false;
  s_fogColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
  s_fogStart = 0.0f;
  s_fogEnd = 300.0f;
  s_ambient = Color(0.2f, 0.2f, 0.2f, 1.0f);
}

}  // namespace engine
