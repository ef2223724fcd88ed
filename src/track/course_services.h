#pragma once
// What the tile rules ask of the ball's subsystem besides the ball's own fields (track/ball_tile_hooks.h):
// the run's ball, its object, particle bursts, the run's progress, the steering state a revive in place
// remembers, the snowman form, the shock wave and the revive snapshot's replay distance. The tile animations
// ask the same. Declared here so that the track includes none of the ball's headers; the ball's subsystem
// defines them (ball/ball_track_hooks.cpp).

#include "render/prefab_name.h"

class BallTileHooks;
namespace engine {
class Transform;
}

namespace course_services {

// The ball of the run, or none.
BallTileHooks* TheBall();
// The ball's own object; none without one.
engine::Transform* BallTransform(BallTileHooks& ball);
// A burst of particles at the ball (ParticleManager).
void Detonate(PrefabName burst);
// The share of the world behind the ball (FinishManager), for failure reports.
float ProgressPercent();
// Remembers reversed steering (true) or forgets it (false) for a revive in place.
void RememberReversedSteering(bool reversed);
// Turns the ball into its snowman form.
void EnterSnowMode(BallTileHooks& ball);
// The ball's shock wave, where the collapsing force breaks a model.
void ShowShockWave();
// The distance ahead within which clip models start their clips over after a revive in place (the revive
// snapshot's ArchivingInSituData::restoreAnimDistance).
int RestoreAnimDistance();

}  // namespace course_services
