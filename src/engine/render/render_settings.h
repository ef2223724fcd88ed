#pragma once
// The scene-wide look: linear fog and the ambient colour. Shaders read them through the engine's uniforms
// (engine/render/shader.h). Fog is linear by distance from the camera: none before `fogStartDistance`,
// full `fogColor` from `fogEndDistance` on.

#include "engine/math/types.h"

namespace engine {

class RenderSettings {
 public:
  static bool Fog() { return s_fog; }
  static void SetFog(bool on) { s_fog = on; }
  static const Color& FogColor() { return s_fogColor; }
  static void SetFogColor(const Color& c) { s_fogColor = c; }
  static float FogStartDistance() { return s_fogStart; }
  static void SetFogStartDistance(float d) { s_fogStart = d; }
  static float FogEndDistance() { return s_fogEnd; }
  static void SetFogEndDistance(float d) { s_fogEnd = d; }
  static const Color& AmbientLight() { return s_ambient; }
  static void SetAmbientLight(const Color& c) { s_ambient = c; }
  // The fog a shader sees at a distance: 0 before the start, 1 from the end on (0 with fog off).
  static float FogFactor(float distance);
  static void Reset();

 private:
  static inline bool s_fog = false;
  static inline Color s_fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  static inline float s_fogStart = 0.0f;
  static inline float s_fogEnd = 300.0f;
  static inline Color s_ambient{0.2f, 0.2f, 0.2f, 1.0f};
};

}  // namespace engine
