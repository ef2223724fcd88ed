// Pickups: whether the ball can take a tile's gem or crown now, the collect animation or the score at once,
// and scoring exactly once per tile. A moved pickup is collected on the tile it came from.

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "engine/log.h"
#include "runstate/run_state.h"
#include "track/ball_tile_hooks.h"
#include "track/course_services.h"
#include "track/geometry_pools.h"
#include "track/smart_board.h"
#include "track/tile.h"
#include "track/tile_animation_registry.h"
#include "track/track_run_services.h"

namespace {

using A = Tile::AnimType;

constexpr float kHighestGroundPickup = -1.0f;  // a ball higher than this (smaller z) takes no ground pickup

}  // namespace

bool Tile::CanPickup(bool ballIsRolling, bool ballIsJumping) const {
  // On the second floor the ball's own state decides, and both flags passed in are ignored.
  if (IsSecondFloor) return course_services::TheBall() && course_services::TheBall()->state == BallState::SecondFloorRolling;
  // Tested before the height limit, so a big air pickup can be taken at any height while jumping.
  if (animType == A::PickupAirBig) return ballIsJumping;
  if (BallTileHooks::Position.z < kHighestGroundPickup) return false;
  if (ballIsRolling && (type == Type::Ground || type == Type::Jump)) return true;
  if (ballIsJumping) return type == Type::Air || animType == A::PickupFloater;
  return false;
}

// The result tells whether the tile has been scored, not whether this call did it. A fallen tile
// that was never scored gives false and can no longer be collected.
bool Tile::TryPickup(bool ballIsRolling, bool ballIsJumping, engine::Transform* target) {
  if (IsScored || IsFallen) return IsScored;
  if (HasPickup) {
    if (CanPickup(ballIsRolling, ballIsJumping)) Pickup(target);
  } else if (HasFakePickup) {
    // A tile at row 5, column 3 with a moved offset of (1, 0) looks for its pickup at row 5,
    // column 2.
    const MathUtils::IntTrio sourceIndex(Index.x, Index.y - movedOffset.y, Index.z - movedOffset.x);
    Tile* source = RunView::Board() ? RunView::Board()->Get(sourceIndex) : nullptr;
    // A zero offset leads back to this tile; the second test stops it from calling itself without
    // end.
    if (source && source != this) {
      // Copying the result lets later calls return early here too.
      IsScored = source->TryPickup(ballIsRolling, ballIsJumping, target);
      engine::LogInfo(fmt::format("{0} {1} {2}", Index.ToString(), sourceIndex.ToString(), IsScored));
    }
  }
  return IsScored;
}

void Tile::Pickup(engine::Transform* target) {
  (void)target;
  if (IsJump || IsFragile) {
    ScorePickup();
    return;
  }
  switch (animType) {
    // The animation is changed and nothing is scored in this call, so IsScored stays false for
    // now.
    case A::Pickup: TileAnimationRegistry::Current().Alter(Index, A::PickupCollect); return;
    case A::Star: TileAnimationRegistry::Current().Alter(Index, A::StarCollect); return;
    case A::Jump:
    case A::MoveJumpLeft:
    case A::MoveJumpRight:
    case A::PickupSlider:
    case A::StarSlider:
    case A::Faller:
    case A::GroundTileLeft:
    case A::GroundTileRight:
    case A::GroundTileBefore:
    case A::GroundTileAfter: ScorePickup(); return;
    default:
      Debuger::LogError(fmt::format("TILE: ERROR: Unhandled Pickup case for tile.AnimType of {0}",
                                    anim_types::Name(animType)));
      // An unexpected animation is logged, but the player still gets the score.
      ScorePickup();
      return;
  }
}

void Tile::ScorePickup() {
  // Several paths lead here, and this check keeps the score from being applied twice.
  if (IsScored) return;
  TrackRunServices::Current().ApplyScoreFor(pickupType, CrownIndex);
  if (m_AdditionTransform) {
    GeometryPools::Current().HoldGeo(m_AdditionTransform, true);
  }
  IsScored = true;
  IsAdditionDisplayed = false;
}
