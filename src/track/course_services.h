#pragma once
// What the tile rules ask of the ball's subsystem besides the ball's own fields (track/ball_tile_hooks.h):
// the run's ball, its object, particle bursts, the run's progress, the steering state a revive in place
// remembers, the snowman form, the shock wave and the revive snapshot's replay distance. The tile animations
// ask the same. The ball's subsystem implements CourseServices (ball/ball_track_hooks.cpp) and the shell's
// wiring installs it at start-up; so the track includes none of the ball's headers, and while nothing is installed
// each operation gives the answer written beside it. The functions below are the tiles' short way to ask.

#include "app/core/seam.h"
#include "track/prefab_name.h"

class BallTileHooks;
namespace engine {
class Transform;
}

class CourseServices : public Seam<CourseServices> {
 public:
  virtual ~CourseServices() = default;

  // ---- The ball ----
  // The ball of the run, or none; none.
  virtual BallTileHooks* TheBall() const { return nullptr; }
  // The ball's own object; none.
  virtual engine::Transform* BallTransform(BallTileHooks& ball) const { return nullptr; }
  // Turns the ball into its snowman form; nothing.
  virtual void EnterSnowMode(BallTileHooks& ball) const {}
  // The ball's shock wave, where the collapsing force breaks a model; nothing.
  virtual void ShowShockWave() const {}
  // A burst of particles at the ball; nothing.
  virtual void Detonate(PrefabName burst) const {}

  // ---- The run's progress and the revive in place ----
  // The share of the world behind the ball, for failure reports; 0.
  virtual float ProgressPercent() const { return 0.0f; }
  // Remembers reversed steering (true) or forgets it (false) for a revive in place; nothing.
  virtual void RememberReversedSteering(bool reversed) const {}
  // The distance ahead within which clip models start their clips over after a revive in place; 6.
  virtual int RestoreAnimDistance() const { return 6; }
};

namespace course_services {

inline BallTileHooks* TheBall() { return CourseServices::Current().TheBall(); }
inline engine::Transform* BallTransform(BallTileHooks& ball) { return CourseServices::Current().BallTransform(ball); }
inline void Detonate(PrefabName burst) { CourseServices::Current().Detonate(burst); }
inline float ProgressPercent() { return CourseServices::Current().ProgressPercent(); }
inline void RememberReversedSteering(bool reversed) { CourseServices::Current().RememberReversedSteering(reversed); }
inline void EnterSnowMode(BallTileHooks& ball) { CourseServices::Current().EnterSnowMode(ball); }
inline void ShowShockWave() { CourseServices::Current().ShowShockWave(); }
inline int RestoreAnimDistance() { return CourseServices::Current().RestoreAnimDistance(); }

}  // namespace course_services
