// The helpers the routines share: the distance cycle, sound pan and volume, the camera shake, the break
// test, the reset of a clip model and the combination test.
#include <cmath>

#include "anim/tile_animator.h"
#include "engine/render/animation.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "track/ball_tile_hooks.h"
#include "track/course_services.h"
#include "track/tile.h"
#include "track/track_run_services.h"
#include "util/math/math_utils.h"
#include "util/scene/float_anim.h"

// Turns a row's distance and a tile's position into cycle, pan, volume and shake values, and
// carries out a break. Row and CellOf resolve the numbers the routines pass in, and a failed
// lookup ends in 0 or in no action. CheckBreak ties the pieces together: it latches the cell's
// isBroken, plays the effects and calls ShakeCamera without a row, so that shake is not weakened
// by distance.
void TileAnimator::ResetAnimation(engine::Animation* anim, AnimType animType) {
  if (!anim) return;
  engine::GameObject* model = anim->GetGameObject();
  if (animType != AnimType::EnemyLv32Cannon) model->GetTransform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
  model->SetActive(false);
}

bool TileAnimator::AnimsCanCombine(AnimType firstTestType, AnimType secondTestType, AnimType firstTargetType,
                                   AnimType secondTargetType) {
  return (firstTestType == firstTargetType && secondTestType == secondTargetType) ||
         (firstTestType == secondTargetType && secondTestType == firstTargetType);
}

float TileAnimator::GetDistanceCycle(int animRowNum, float period, float animOffset) {
  AnimatedRow* row = Row(animRowNum);
  if (!row || period == 0.0f) return 0.0f;
  // One full cycle spans two periods of rows, and the result grows as the distance falls. With
  // period 10 and no offset, distance 5 gives h = 0.25 and 0.75, while distance -5 gives h = -0.25
  // and 0.25.
  const float x = (row->Distance() - period * animOffset) / period;
  const float h = x * 0.5f;
  return h < 0.0f ? -std::fmod(h, 1.0f) : 1.0f - std::fmod(h, 1.0f);
}

float TileAnimator::GetPan(int animRowNum, int animTileNum, float panRange) {
  Tile* cell = CellOf(animRowNum, animTileNum);
  if (!cell || !cell->AnimTransform || panRange == 0.0f) return 0.0f;
  const float diff = cell->AnimTransform->Position().x - BallPos.x;
  return MathUtils::Clamp(diff / panRange, -1.0f, 1.0f);
}

float TileAnimator::GetVolume(int, int, float distance, float distanceMin, float distanceMax) {
  return MathUtils::ToPercent01(distance, distanceMax, distanceMin);
}

void TileAnimator::ShakeCamera(float shakeForceMax, std::optional<int> animRowNum, bool postEffect) {
  float force = shakeForceMax;
  if (animRowNum) {
    AnimatedRow* row = Row(*animRowNum);
    if (!row) return;
    // The force fades linearly: 0.5 becomes 0.25 at 10 rows, and from 20 rows on nothing is left
    // to shake.
    force *= 1.0f - std::fabs(row->Distance()) / 20.0f;
  }
  if (force > 0.0f) TrackRunServices::Current().ShakeCamera(FloatAnim::Smooth(force, true, false), postEffect);
}

void TileAnimator::CheckBreak(int animRowNum, int animTileNum, bool particle, bool sound) {
  AnimatedRow* row = Row(animRowNum);
  if (!row) return;
  const float d = row->Distance();
  if (d < -1.0f || d > 0.0f) return;
  Tile* cell = CellOf(animRowNum, animTileNum);
  // The flag lets the effects below run once, although the tile stays in the one-row window for
  // several frames.
  if (!cell || cell->TileIndex() != BallTileHooks::TilePosition.x || !BallTileHooks::breakEnable || cell->isBroken) return;
  cell->isBroken = true;
  if (cell->newAnimTrasFromAnimation) cell->newAnimTrasFromAnimation->GetGameObject()->SetActive(false);
  if (particle && cell->TileParticle) {
    cell->TileParticle->GetGameObject()->SetActive(true);
    cell->TileParticle->Play();
  }
  if (sound) TileActs::Current().PlaySound(*cell);
  course_services::ShowShockWave();
  ShakeCamera(0.5f, std::nullopt, false);
}
