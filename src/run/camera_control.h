#pragma once
// CameraControl: the run camera. Only what the tiles ask of it is here so far, and the camera does not move
// yet: shakes and view changes are recorded (shakes the last few, oldest first) for the camera to play once
// it exists, and for tests to read; the floor it looks at is kept.

#include <cstddef>
#include <vector>

#include "engine/math/types.h"

namespace engine {
class Transform;
}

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

  enum class CameraState : int {
    Normal = 0,
    OpenDoubleBall = 1,
    CloseDoubleBall = 2,
  };
  // The clone ball's views.
  static void SwitchCameraState(CameraState state) { States.push_back(state); }
  static inline std::vector<CameraState> States;

  // The camera's local position for the current floor: z -6 on the second floor, 0 on the ground.
  static inline engine::Vector3 SecondFloorPos{0.0f, 0.0f, 0.0f};
  // The main camera's transform; null while no run camera exists.
  static inline engine::Transform* MainCamera = nullptr;
  // The camera rig's root (the main camera's grandparent), which follows the ball; null while no run camera
  // exists. The turrets aim their lasers at it.
  static inline engine::Transform* mainCamGroup = nullptr;
};
