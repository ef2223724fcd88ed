// Whether the tile under the ball kills it, and which tiles are safe to land on.

#include <cmath>
#include <fmt/format.h>

#include "app/core/debuger.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "runstate/run_state.h"
#include "track/ball_tile_hooks.h"
#include "track/course_services.h"
#include "track/tile.h"
#include "track/tile_kill_group.h"
#include "track/tile_val.h"

namespace {

using D = Tile::DangerType;
using G = KillGroup;

constexpr float kSecondFloorBallHeight = -6.5f;  // the ball's z on the second floor; higher is smaller
constexpr float kFallDownSafeHeight = -2.5f;     // a ball falling from the second floor is safe above this
constexpr float kBridgeHalfWidth = 0.3f;         // sideways distance at which the ball is off the bridge

// With no ball present the state reads as Rolling, so the second-floor rules below treat a missing
// ball as one that is not jumping.
BallState CurrentBallState() { return course_services::TheBall() ? course_services::TheBall()->state : BallState::Rolling; }

bool Is(int typeVal, TileVal code) { return typeVal == static_cast<int>(code); }

}  // namespace

// The first kind that is set decides, in the order fake, second-floor, own. A dangerous tile
// covered by a harmless one has a fake kind of Null and so answers false, even though its own
// dangerType is still set.
bool Tile::CanKillBall() const {
  if (fakeDangerType) return *fakeDangerType != DangerType::Null;
  if (secondDangerType) return *secondDangerType != SecondDangerType::Null;
  return dangerType != DangerType::Null;
}

// Last step of a hit that a kill rule has already decided on. It can change the tile, because a
// switchable beam is switched here, so call it only once the rule's other conditions hold. A
// slider with a moving part can still turn the hit down when that part is further sideways from
// the ball than EnemyRollerHitMargin.
bool Tile::ConfirmHit(const engine::Vector3& ballPos) {
  if (IsBeamSwitchable) SwitchBeam();
  if (IsSlider && AnimTransform) return std::fabs(AnimTransform->Position().x - ballPos.x) <= EnemyRollerHitMargin;
  return true;
}

// Works in two stages: the kill group gives a verdict for the lower floor, then the ball's height
// decides whether that verdict or the tile's second-floor rule counts. dangerTypeUsed is filled
// before any return, so the caller can read it whatever the answer.
bool Tile::ShouldKillBall(bool ballJumping, engine::Vector3 ballPos, DangerType& dangerTypeUsed) {
  dangerTypeUsed = fakeDangerType.value_or(dangerType);
  if (IsHidden) {
    IsFallen = true;
    return false;
  }
  const bool J = ballJumping;
  {
    bool verdict = false;
    const auto confirm = [&] { return ConfirmHit(ballPos); };
    // Distance is measured along y, the direction of travel. A missing part counts as not close,
    // so no hit follows from it.
    const auto closeAhead = [&](const engine::Transform* part) {
      return part && std::fabs(part->Position().y - ballPos.y) <= EnemyHitMarginDepth;
    };
    const auto groundRule = [&] { return J ? false : confirm(); };
    const auto breakableRule = [&] { return J ? false : (BallTileHooks::breakEnable ? false : confirm()); };
    // Stores the rule on the tile and gives false for the lower floor. The height check further
    // down reads the stored rule in this same call, so the group switch must run before it.
    const auto secondFloorRule = [&](SecondDangerType rule) {
      secondDangerType = rule;
      return false;
    };
    switch (kill_groups::Of(dangerTypeUsed)) {
      case G::Ground: verdict = groundRule(); break;
      case G::Always: verdict = confirm(); break;
      case G::SecondFloorUnlessJumping:
        verdict = IsSecondFloor ? secondFloorRule(SecondDangerType::NotJumpToDeath) : groundRule();
        break;
      case G::SecondFloorRoll: verdict = IsSecondFloor ? secondFloorRule(SecondDangerType::RollOnDeath) : confirm(); break;
      case G::Tall: verdict = !J ? confirm() : (closeAhead(m_GeoTransform) ? confirm() : false); break;
      case G::Pillar: {
        // These two codes turn the usual rule round: a jumping ball is hit and a rolling one
        // passes.
        if (Is(TypeVal, TileVal::EnemyPillar4) || Is(TypeVal, TileVal::EnemyPillar3Safe)) {
          verdict = J ? confirm() : false;
        } else {
          // The tile's own kind is tested here, not dangerTypeUsed, so a fake kind does not alter
          // this exemption. A rolling ball on a PillarSafe tile passes unless the tile has one of
          // the three codes below, which go to confirm whether the ball jumps or not.
          const bool ownSafe = dangerType == D::PillarSafe || dangerType == D::PillarSafeSlider;
          const bool alwaysCode = Is(TypeVal, TileVal::EnemyPillar3) || Is(TypeVal, TileVal::EnemyPillar4Safe) ||
                                  Is(TypeVal, TileVal::EnemyPillarLaser);
          verdict = ((!J && !ownSafe) || alwaysCode) ? confirm() : false;
        }
        break;
      }
      case G::Air: verdict = J ? confirm() : false; break;
      case G::Breakable: verdict = breakableRule(); break;
      case G::Plain: {
        bool hit = false;
        if (!J) {
          // The margin along the track is tried first, and the sideways one only when there is no
          // hitMarginY. With neither margin, or without a root, a rolling ball counts as hit
          // anywhere on the tile.
          if (RootTransform && hitMarginY) {
            hit = std::fabs(RootTransform->Position().y - ballPos.y) <= *hitMarginY;
          } else if (RootTransform && hitMarginX) {
            hit = std::fabs(RootTransform->Position().x - ballPos.x) <= *hitMarginX;
          } else {
            hit = true;
          }
        }
        const bool plane = AdditionPrefabID.prefabName == PrefabName::EnemyPlane;
        // The laser code and the plane prefab skip the margins and the jump test, so they reach
        // confirm for a jumping ball too.
        verdict = (Is(TypeVal, TileVal::EnemyPillarLaser) || hit || plane) ? confirm() : false;
        break;
      }
      case G::SecondFloorJump:
        verdict = IsSecondFloor ? secondFloorRule(SecondDangerType::JumpToDeath) : (J ? confirm() : false);
        break;
      case G::Floater: verdict = (J && closeAhead(m_GeoTransform)) ? confirm() : false; break;
      // Both kinds must agree: the group comes from dangerTypeUsed, the second test from the
      // tile's own kind. A tile that is a Crusher only through its fake kind does not kill.
      case G::Crusher: verdict = (!J && dangerType == D::Crusher) ? confirm() : false; break;
      case G::Bridge:
        if (!RootTransform) return ReportKillTestFailure(0, "RootTransform is missing", dangerTypeUsed);
        // Measured from the bridge's centre: a ball 0.2 to the side is still on it, one 0.35 to
        // the side is off and goes to confirm.
        verdict = std::fabs(BallTileHooks::Position.x - RootTransform->LocalPosition().x) >= kBridgeHalfWidth ? confirm()
                                                                                                     : false;
        break;
      case G::BreakableTwoFloors:
        verdict = IsSecondFloor ? secondFloorRule(SecondDangerType::NotJumpToDeath) : breakableRule();
        break;
      case G::AirFloaterThatLands:
        // Only this code makes the tile fall; other tiles of the group just stop being airborne.
        if (Is(TypeVal, TileVal::EnemyFloaterAirFallGround)) {
          IsFallen = true;
        } else {
          IsAirbourne = false;
        }
        verdict = false;
        break;
      case G::GoneWhenReached:
        IsFallen = true;
        verdict = false;
        break;
      case G::Harmless: verdict = false; break;
      case G::OpenableWall: verdict = IsShootBall ? false : confirm(); break;
      case G::Roller:
        if (IsSecondFloor) {
          verdict = secondFloorRule(SecondDangerType::NotJumpToDeath);
        } else {
          // A missing moving part means no hit here, whereas RollingFigure reports it as a
          // failure.
          verdict = (!J && AnimTransform &&
                     std::fabs(AnimTransform->Position().x - ballPos.x) <= EnemyRollerHitMargin)
                        ? confirm()
                        : false;
        }
        break;
      case G::RollingFigure:
        if (J) {
          verdict = false;
        } else {
          // This return leaves before the height check, so the answer is false on both floors.
          if (!AnimTransform) return ReportKillTestFailure(0, "AnimTransform is missing", dangerTypeUsed);
          verdict = std::fabs(AnimTransform->Position().x - ballPos.x) <= EnemyRollerHitMargin ? confirm() : false;
        }
        break;
      case G::OpenableDoor: verdict = IsShootBall ? false : groundRule(); break;
      case G::NotAnEnemy:
        // The flag is shared with ReportKillTestFailure, so a tile logs one problem at most,
        // whichever comes first.
        if (!killTestErrorLogged) {
          killTestErrorLogged = true;
          const std::string objectName = GetGameObject() ? GetGameObject()->Name() : std::string();
          Debuger::LogError(fmt::format(
              "Error CEH_UAT - attempt to check enemy hit against non-enemy tile {0} of type {1} and "
              "anim/enemyType {2}",
              objectName, PrefabID.ToString(), anim_types::Name(animType)));
        }
        verdict = false;
        break;
    }

    // The second floor: a ball up there is judged by the tile's second-floor rule only.
    const float ballZ = BallTileHooks::Position.z;
    const BallState ballState = CurrentBallState();
    bool answer = verdict;
    // Height grows towards smaller z: a ball at -7 is on the second floor, one at -6 is not.
    if (ballZ <= kSecondFloorBallHeight) {
      // Without a second-floor rule the tile cannot kill a ball up there, even if the verdict
      // above was true.
      if (!secondDangerType) {
        answer = false;
      } else {
        switch (*secondDangerType) {
          case SecondDangerType::Null: answer = verdict; break;
          case SecondDangerType::RollOnDeath: answer = true; break;
          case SecondDangerType::JumpToDeath: answer = ballState == BallState::SecondJumping; break;
          case SecondDangerType::NotJumpToDeath: answer = ballState != BallState::SecondJumping; break;
        }
      }
    } else if (IsSecondFloor && !J) {
      // A ball that is below the second floor and not jumping marks the second-floor tile as
      // fallen; the verdict itself stays as it was.
      IsFallen = true;
    }
    // While the ball drops from the second floor a kill counts only near the ground: at z -4 the
    // answer is false, at z -2 it is whatever was decided above.
    if (ballState == BallState::SecondFloorFallDown) return answer && ballZ > kFallDownSafeHeight;
    return answer;
  }
}

// Returns false in every case so that a kill rule can return it directly, which makes a missing
// part harmless to the ball.
bool Tile::ReportKillTestFailure(int step, const char* what, DangerType dangerTypeUsed) {
  if (killTestErrorLogged) return false;
  killTestErrorLogged = true;
  Debuger::LogError(fmt::format(
      "===>Tile.ShouldKillBall==>{0}==>AnimTransformNull:{1}==>GeoTransformNull:{2}=>RootTransformNull{3}"
      "==>dangerType:{4}==>worldNum:{5}:percent:{6}==>ifBallKilled:{7}==>{8}",
      step, AnimTransform == nullptr, m_GeoTransform == nullptr, RootTransform == nullptr,
      danger_types::Name(dangerTypeUsed), RunView::WorldNum(), course_services::ProgressPercent(),
      RunView::DebugBallKilled(), what));
  return false;
}

bool Tile::IsSafe() const {
  if (type == Type::Jump) return true;
  if (IsMobileTrigger && IsMover) return true;
  return HasPickup && pickupType != PickupType::StarFloater && pickupType != PickupType::BigFloater;
}

// The order matters: Ground type wins even on a dangerous tile, and the danger kind then decides
// before the fragile and slider tests are reached.
bool Tile::IsMaybeSafe() const {
  if (type == Type::Ground) return true;
  if (IsDangerous) return dangerType == DangerType::CrusherSafe || dangerType == DangerType::FloaterGround;
  if (IsFragile) return groundType == GroundType::FragileChecker || groundType == GroundType::FragileRow;
  return IsSlider;
}
