#pragma once
// CameraControl: the run camera. Only its shake is here so far, and the camera does not move yet: a shake
// is recorded (the last few, oldest first) for the camera to play once it exists, and for tests to read.

#include <cstddef>
#include <vector>

class CameraControl {
 public:
  struct Shake {
    float force = 0.0f;       // 0..1, already eased by the caller
    bool postEffect = false;  // also shakes the full-screen effects
  };
  static constexpr std::size_t MaxRecordedShakes = 16;

  static void ShakeCamera(float force, bool postEffect) {
    if (Shakes.size() >= MaxRecordedShakes) Shakes.erase(Shakes.begin());
    Shakes.push_back({force, postEffect});
  }
  static inline std::vector<Shake> Shakes;
};
