#pragma once
// What the trigger tiles and the tile animations need of the run they are played in: the run camera (its
// shakes, its clone-ball view, its floor and the rig the lasers aim at) and the touch steering (reversed or
// handed over to a scripted column change). The run installs its entries when it sets a run up
// (run/track_run_services.cpp); an entry left empty keeps the answer written beside it, so the track and the
// animations never include the run and a test can stand in for any entry.

#include <functional>

namespace engine {
class Transform;
}

struct TrackRunServices {
  // The entries in use.
  static TrackRunServices& Current() {
    static TrackRunServices services;
    return services;
  }
  // Empties every entry (tests).
  static void Reset() { Current() = TrackRunServices(); }

  // The run camera's views of the clone ball, numbered as the camera numbers them.
  enum class CameraState : int { Normal = 0, OpenDoubleBall = 1, CloseDoubleBall = 2 };

  // ---- Run camera ----
  // Shakes the camera (force 0..1, the full-screen effects too with postEffect); nothing.
  std::function<void(float force, bool postEffect)> shakeCamera;
  // Switches the camera's clone-ball view; nothing.
  std::function<void(CameraState state)> switchCameraState;
  // Sets the height of the camera's floor position (0 on the ground, -6 on the second floor) and moves the
  // run camera to that floor position; nothing.
  std::function<void(float z)> placeCameraAtFloor;
  // The rig that carries the run camera, which the lasers turn to face; none.
  std::function<engine::Transform*()> cameraGroup;

  // ---- Touch steering ----
  // Whether steering is mirrored, and its switch; false, nothing.
  std::function<bool()> isReverse;
  std::function<void(bool reversed)> setReverse;
  // The sideways position follows a scripted column change instead of the touch; nothing.
  std::function<void(bool on)> setInitiativeChangeX;

  // ---- The answers above for empty entries ----
  void ShakeCamera(float force, bool postEffect) const {
    if (shakeCamera) shakeCamera(force, postEffect);
  }
  void SwitchCameraState(CameraState state) const {
    if (switchCameraState) switchCameraState(state);
  }
  void PlaceCameraAtFloor(float z) const {
    if (placeCameraAtFloor) placeCameraAtFloor(z);
  }
  engine::Transform* CameraGroup() const { return cameraGroup ? cameraGroup() : nullptr; }
  bool IsReverse() const { return isReverse ? isReverse() : false; }
  void SetReverse(bool reversed) const {
    if (setReverse) setReverse(reversed);
  }
  void SetInitiativeChangeX(bool on) const {
    if (setInitiativeChangeX) setInitiativeChangeX(on);
  }
};
