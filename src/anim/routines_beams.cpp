// Hazards made of particle effects: a laser beam switched on while the ball is near, a horizontal laser whose
// beam also turns to face the camera, and a swarm of bats or a burst of fireworks released once. Whether the
// ball is hit is the tile's danger; these only show the effects.
#include <cmath>

#include "anim/clip_steps.h"
#include "anim/tile_animator.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "track/tile.h"
#include "track/track_run_services.h"

namespace {

using anim_routine::Subject;

// Starts the beam once as the band is entered and switches it off as soon as it is left, either way; a ball
// brought back into the band (a revive) switches it on again.
bool SwitchBeam(Subject& s, float bandMax) {
  engine::ParticleSystem* effect = s.cell->AnimParticleSystem;
  if (!effect) {
    anim_routine::ReportMissing(s, "a particle system");
    return false;
  }
  engine::GameObject* object = effect->GetGameObject();
  const bool inBand = s.d > -1.0f && s.d < bandMax;
  if (inBand && !object->ActiveSelf()) {
    object->SetActive(true);
    effect->Play();
  } else if (!inBand && object->ActiveSelf()) {
    object->SetActive(false);
  }
  return inBand;
}

}  // namespace

void TileAnimator::EnemyLaser(int animRowNum, int animTileNum) {
  Subject s;
  if (s.Take(animRowNum, animTileNum)) SwitchBeam(s, 8.0f);
}

void TileAnimator::EnemyLaserH(int animRowNum, int animTileNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum) || !SwitchBeam(s, 10.0f)) return;
  engine::Transform* beam = s.cell->AltAnimTransform;
  if (!beam) {
    anim_routine::ReportMissing(s, "a beam part");
    return;
  }
  engine::Transform* camera = TrackRunServices::Current().CameraGroup();
  if (!camera) return;  // no run camera to face
  // Only the turn about the beam's local y follows the camera: the angle of the camera's offset in the
  // track's y-z plane, less half a turn.
  const engine::Vector3 c = camera->Position();
  const engine::Vector3 b = beam->Position();
  const float dy = c.y - b.y;
  const float dz = c.z - b.z;
  const float theta = (dy == 0.0f && dz == 0.0f) ? 0.0f : std::atan2(dz, dy) * 57.29578f;
  const engine::Vector3 e = beam->LocalEulerAngles();
  beam->SetLocalEulerAngles(engine::Vector3(e.x, theta - 180.0f, e.z));
}

void TileAnimator::EnemyBatSwarm(int animRowNum, int animTileNum, float playAnimDis, float resetAnimDis) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  const float d = s.d;
  engine::ParticleSystem* swarm = s.cell->TileParticle;
  if (d > resetAnimDis && d < playAnimDis) {
    // Released once per registration.
    if (s.row->FirstCheck(s.tileNum)) {
      if (swarm) {
        swarm->GetGameObject()->SetActive(true);
        swarm->Play();
      } else {
        anim_routine::ReportMissing(s, "a particle system");
      }
      s.Sound();
    }
  } else if (d < resetAnimDis && swarm) {
    swarm->Stop();
    swarm->GetGameObject()->SetActive(false);
  }
}
