// Pickups on the track: gems turn on their tile, crowns show and turn while their row is near, and a
// taken gem or crown flies into the ball and is scored in the frame it is found there.
#include <fmt/format.h>

#include <glm/geometric.hpp>

#include "anim/routine_subject.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "track/crown_lottery.h"
#include "track/tile_types.h"

using anim_routine::Subject;
using V3 = engine::Vector3;

namespace {

constexpr float kGemSpin = 20.0f;          // degrees per second
constexpr float kCrownSpin = 20.0f * 6.0f;  // degrees per second
constexpr float kArrivalRadius = 0.375f;

void Spin(engine::Transform* pickup, float degreesPerSecond) {
  pickup->Rotate(V3(0.0f, 1.0f, 0.0f), degreesPerSecond * engine::Time::DeltaTime(), engine::Space::Self);
}

void ReportMissingToSpin(const Subject& s) {
  Debuger::LogWarning(fmt::format(
      "TLAN: DEBUG: Unable to find Pickup to spin on tile {0} (anim tile index {1} with animation {2}, tile info {3})",
      s.cell->ToString(), s.tile->index.ToString(), anim_types::Name(s.tile->animType), tile_types::Name(s.cell->type)));
}

void ReportMissingToCollect(const Subject& s) {
  Debuger::LogWarning(fmt::format(
      "TLAN: DEBUG: Unable to find Pickup to collect on tile {0} (anim tile index {1} with animation {2}, tile type {3})",
      s.cell->ToString(), s.tile->index.ToString(), anim_types::Name(s.tile->animType), tile_types::Name(s.cell->type)));
}

void SetAdditionActive(const Subject& s, bool on) {
  if (s.cell->m_AdditionTransform) s.cell->m_AdditionTransform->GetGameObject()->SetActive(on);
}

}  // namespace

void TileAnimator::SpinPickup(int animRowNum, int animTileNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  if (!s.cell->PickupTransform) {
    ReportMissingToSpin(s);
    return;
  }
  Spin(s.cell->PickupTransform, kGemSpin);
}

void TileAnimator::SpinPickup1(int animRowNum, int animTileNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  if (s.cell->IsStarJumpSlider) {
    if (s.cell->direction == Direction::Left) {
      MoveJumpTileLeft(animRowNum, animTileNum);
    } else {
      MoveJumpTileRight(animRowNum, animTileNum);
    }
  }
  if (s.d >= 15.0f) return;
  if (s.d > -5.0f) {
    if (s.First()) SetAdditionActive(s, true);
    // Drawn crowns and boxes do not turn.
    if (CrownLottery::Current().DrawsCrowns()) return;
    if (!s.cell->PickupTransform) {
      ReportMissingToSpin(s);
      return;
    }
    Spin(s.cell->PickupTransform, kCrownSpin);
  } else if (s.d < -5.0f) {
    SetAdditionActive(s, false);
  }
}

void TileAnimator::CollectPickup(int animRowNum, int animTileNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  engine::Transform* pickup = s.cell->PickupTransform;
  if (!pickup) {
    ReportMissingToCollect(s);
    return;
  }
  const V3 target(BallPos.x, BallPos.y, BallPos.z + 0.5f);
  V3 p = pickup->Position();
  if (glm::distance(target, p) <= kArrivalRadius) {
    TileActs::Current().ScorePickup(*s.cell);
    s.Release();
    return;
  }
  Spin(pickup, kGemSpin);
  p = pickup->Position();
  // A tenth of the gap per frame while the pickup trails behind its row's middle; more the farther the
  // ball has dragged it past, the whole gap from 3 rows on.
  const float t = MathUtils::Clamp01(MathUtils::Max((p.y - s.row->RowPosMid) / 3.0f, 0.1f));
  pickup->SetPosition(p + (target - p) * t);
}
