#pragma once
// What the tiles and the tile animations ask of the run they are played in: the run controller (the ball
// killed, dropped or scoring a pickup), the run camera (its shakes, its clone-ball view, its floor and the
// rig the lasers aim at) and the touch steering (reversed or handed over to a scripted column change). The
// run implements it and installs its side when it sets a run up (run/track_run_services.cpp); until then,
// and in a test that installs nothing, each operation gives the answer written beside it. A test stands in
// for the run by installing its own implementation.

#include "app/core/seam.h"
#include "track/tile_types.h"

namespace engine {
class Transform;
}

class TrackRunServices : public Seam<TrackRunServices> {
 public:
  // The run camera's views of the clone ball, numbered as the camera numbers them.
  enum class CameraState : int { Normal = 0, OpenDoubleBall = 1, CloseDoubleBall = 2 };

  virtual ~TrackRunServices() = default;

  // ---- Run controller ----
  // Kills the ball by a hazard (not the clone unless isClone); nothing.
  virtual void KillBall(tile_types::DangerType killingDangerType, bool isClone) const {}
  // The ball falls off the track and dies; nothing.
  virtual void FallToDeath(bool isClone) const {}
  // A pickup is scored: a crown kind fills its crown slot, every other kind adds a gem and a point; nothing.
  virtual void ApplyScoreFor(tile_types::PickupType pickupType, int crownIndex) const {}
  // The board appended the world's End segment of worldEndLength rows; the track now has worldLength rows;
  // nothing.
  virtual void SetWorldEnd(int worldEndLength, int worldLength) const {}

  // ---- Run camera ----
  // Shakes the camera (force 0..1, the full-screen effects too with postEffect); nothing.
  virtual void ShakeCamera(float force, bool postEffect) const {}
  // Switches the camera's clone-ball view; nothing.
  virtual void SwitchCameraState(CameraState state) const {}
  // Sets the height of the camera's floor position (0 on the ground, -6 on the second floor) and moves the
  // run camera to that floor position; nothing.
  virtual void PlaceCameraAtFloor(float z) const {}
  // The rig that carries the run camera, which the lasers turn to face; none.
  virtual engine::Transform* CameraGroup() const { return nullptr; }

  // ---- Touch steering ----
  // Whether steering is mirrored, and its switch; false, nothing.
  virtual bool IsReverse() const { return false; }
  virtual void SetReverse(bool reversed) const {}
  // The sideways position follows a scripted column change instead of the touch; nothing.
  virtual void SetInitiativeChangeX(bool on) const {}
};
