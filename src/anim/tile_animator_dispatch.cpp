// The dispatcher: the hidden and missing tests, then the kind's routine (and the second routine of a
// two-routine kind) with the kind's arguments.
#include <fmt/format.h>

#include "anim/anim_routes.h"
#include "anim/tile_animator.h"
#include "app/core/debuger.h"
#include "runstate/run_state.h"
#include "track/smart_board.h"
#include "track/tile.h"

namespace {

// Handles the routines that RunClipFamily answers false for, so AnimateTile calls it second. Each
// case passes on only the arguments its routine takes. A new routine needs a case in exactly one
// of the two switches: with none it does nothing and logs nothing, and with one in both only the
// clip family's would run.
void RunRoutine(AnimRoutine routine, const AnimArgs& a, int animRowNum, int animTileNum) {
  using T = TileAnimator;
  switch (routine) {
    // A route may name no routine: the tile then keeps its place in the registry and is not posed.
    case AnimRoutine::None: break;
    case AnimRoutine::GroundRotation: T::GroundRotation(animRowNum, animTileNum); break;
    case AnimRoutine::MoveJumpTileAfter: T::MoveJumpTileAfter(animRowNum, animTileNum); break;
    case AnimRoutine::MoveJumpTileBefore: T::MoveJumpTileBefore(animRowNum, animTileNum); break;
    // MoveTile takes the amount ahead of the row and tile numbers, while MoveTile2 and MoveTile3
    // take it last, as the start number. All three are plain ints, so a swapped order would still
    // compile.
    case AnimRoutine::MoveTile: T::MoveTile(a.amount, animRowNum, animTileNum, a.flag); break;
    case AnimRoutine::MoveTile2: T::MoveTile2(a.x, a.y, a.z, animRowNum, animTileNum, a.amount); break;
    case AnimRoutine::MoveTile3: T::MoveTile3(a.x, a.y, a.z, animRowNum, animTileNum, a.amount); break;
    case AnimRoutine::RotateTile: T::RotateTile(animRowNum, animTileNum, a.angle); break;
    case AnimRoutine::SpinPickupAirBig: T::SpinPickupAirBig(animRowNum, animTileNum); break;
    case AnimRoutine::JumpTile: T::JumpTile(animRowNum, animTileNum); break;
    // The left and right jumps ignore the route's arguments: their wrappers fix offset 1 and loop
    // start 0 and differ only in the direction flag.
    case AnimRoutine::MoveJumpTileLeft: T::MoveJumpTileLeft(animRowNum, animTileNum); break;
    case AnimRoutine::MoveJumpTileRight: T::MoveJumpTileRight(animRowNum, animTileNum); break;
    case AnimRoutine::RiseRiser: T::RiseRiser(animRowNum, animTileNum); break;
    case AnimRoutine::RiseCrusher: T::RiseCrusher(animRowNum, animTileNum); break;
    case AnimRoutine::PoundHammer: T::PoundHammer(animRowNum, animTileNum); break;
    case AnimRoutine::SpinSlasher: T::SpinSlasher(animRowNum, animTileNum); break;
    case AnimRoutine::SpinSlasherMini: T::SpinSlasherMini(animRowNum, animTileNum); break;
    // Rollers and sliders both end in PacePacer. A roller passes roll true with offset 0, a slider
    // roll false with offset 0.0125, so a change to PacePacer affects both.
    case AnimRoutine::RollRoller: T::RollRoller(animRowNum, animTileNum); break;
    case AnimRoutine::SlideSlider: T::SlideSlider(animRowNum, animTileNum); break;
    case AnimRoutine::FloatFloater: T::FloatFloater(animRowNum, animTileNum); break;
    case AnimRoutine::RiseTower: T::RiseTower(animRowNum, animTileNum); break;
    case AnimRoutine::RiseBuilding: T::RiseBuilding(animRowNum, animTileNum); break;
    case AnimRoutine::RiseTree: T::RiseTree(animRowNum, animTileNum); break;
    case AnimRoutine::RisePalmTree: T::RisePalmTree(animRowNum, animTileNum); break;
    case AnimRoutine::RisePyramid: T::RisePyramid(animRowNum, animTileNum); break;
    case AnimRoutine::RisePillar: T::RisePillar(animRowNum, animTileNum); break;
    case AnimRoutine::FireLaser: T::FireLaser(animRowNum, animTileNum); break;
    case AnimRoutine::FireFloodLaser: T::FireFloodLaser(animRowNum, animTileNum); break;
    case AnimRoutine::MoveTesla: T::MoveTesla(animRowNum, animTileNum); break;
    case AnimRoutine::WaveSpotlight: T::WaveSpotlight(animRowNum, animTileNum); break;
    case AnimRoutine::SpinPickup: T::SpinPickup(animRowNum, animTileNum); break;
    case AnimRoutine::SpinPickup1: T::SpinPickup1(animRowNum, animTileNum); break;
    case AnimRoutine::CollectPickup: T::CollectPickup(animRowNum, animTileNum); break;
    case AnimRoutine::MoveMover: T::MoveMover(animRowNum, animTileNum); break;
    case AnimRoutine::FallFaller: T::FallFaller(animRowNum, animTileNum); break;
    case AnimRoutine::SpinTurbine: T::SpinTurbine(animRowNum, animTileNum); break;
    case AnimRoutine::RadioPulse: T::RadioPulse(animRowNum, animTileNum); break;
    case AnimRoutine::FireTurret: T::FireTurret(animRowNum, animTileNum); break;
    case AnimRoutine::MoveSwitcher: T::MoveSwitcher(animRowNum, animTileNum); break;
    // The numbered block line wrappers are bypassed here. The flag becomes showBlockAgain: true
    // shows the block again before the second stage, which is what the eighth wrapper passes.
    case AnimRoutine::BlockDownOneLine: T::DropBlockLine(animRowNum, animTileNum, a.flag); break;
    default: break;
  }
}

}  // namespace

namespace {

// The clip models, enemies, blocks, gates, lasers, swarms and pieces of single worlds. The two world-20
// arguments are read at every call.
// Answers false for a routine of another family.
bool RunClipFamily(AnimRoutine routine, const AnimArgs& a, int r, int t) {
  using T = TileAnimator;
  using R = AnimRoutine;
  // The far limit is settled once, before the switch, so cases must use this local and not a.dis1.
  // For example, with dis1 at 20 and a world-20 value of 12, world 20 gets 12 and any other world
  // gets 20; a route without the special value gets 20 everywhere.
  const float dis1 = (a.dis1InWorld20 && RunView::WorldNum() == 20) ? *a.dis1InWorld20 : a.dis1;
  switch (routine) {
    // The kind handed over is the route's resetKind, not the kind the tile is registered under.
    case R::AnimatorPlay: T::AnimatorPlay(r, t, dis1, a.dis2, a.dis3, a.dis4, a.clip, a.sound, a.resetKind); break;
    case R::AnimatorPlay2: T::AnimatorPlay2(r, t, dis1, a.dis2, a.dis3, a.dis4, a.clip, a.sound, a.resetKind); break;
    case R::AnimatorPlayShakeCamerastatic:
      T::AnimatorPlayShakeCamerastatic(r, t, dis1, a.dis2, a.dis3, a.dis4, a.clip, a.sound, a.resetKind);
      break;
    case R::AnimatorPlayCreatReset: T::AnimatorPlayCreatReset(r, t, dis1, a.dis2, a.dis3, a.dis4, a.clip, a.sound); break;
    case R::AnimatorDestroy: T::AnimatorDestroy(r, t, dis1, a.clip); break;
    case R::AnimatorPanda: T::AnimatorPanda(r, t); break;
    case R::AnimatorPendulum: T::AnimatorPendulum(r, t, a.flag); break;
    case R::AnimatorStakes: T::AnimatorStakes(r, t, a.flag); break;
    case R::AnimatorExtendTile: T::AnimatorExtendTile(r, t, dis1); break;
    // These two routines start no clip, so dis3 is left out and the third distance they take is
    // the reset distance, dis4. Passing dis3 would compile and reset the model at the wrong
    // distance.
    case R::NoAnimation: T::NoAnimation(r, t, dis1, a.dis2, a.dis4); break;
    case R::NotPlayAnimation: T::NotPlayAnimation(r, t, dis1, a.dis2, a.dis4); break;
    case R::AnimatorPlayParticle: T::AnimatorPlayParticle(r, t); break;
    case R::AnimatorPlayParticle2: T::AnimatorPlayParticle2(r, t, dis1, a.dis2, a.dis3, a.dis4, a.clip); break;
    case R::SpinGyroscope: T::SpinGyroscope(r, t); break;
    case R::EnemySkeleton: T::EnemySkeleton(r, t, dis1, a.dis2, a.dis3, a.dis4); break;
    case R::EnemyRotateFourBlock: T::EnemyRotateFourBlock(r, t); break;
    case R::EnemyRetroSnaker01: T::EnemyRetroSnaker01(r, t); break;
    case R::EnemyRetroSnaker02: T::EnemyRetroSnaker02(r, t); break;
    case R::EnemySnakerWallRight: T::EnemySnakerWallRight(r, t); break;
    case R::EnemySnakerFrontMove: T::EnemySnakerFrontMove(r, t); break;
    case R::EnemySnakerCoiled01: T::EnemySnakerCoiled01(r, t); break;
    case R::EnemySnakerLeftMove: T::EnemySnakerLeftMove(r, t); break;
    case R::EnemyVerticalCannon: T::EnemyVerticalCannon(r, t); break;
    case R::EnemyJumpLtoR: T::EnemyJumpLtoR(r, t); break;
    case R::EnemyJumpRtoL: T::EnemyJumpRtoL(r, t); break;
    case R::JumpFromL2: T::JumpFromL2(r, t); break;
    case R::JumpFromR2: T::JumpFromR2(r, t); break;
    case R::LeaningRiser: T::LeaningRiser(r, t); break;
    case R::EnemyMiracle: T::EnemyMiracle(r, t); break;
    case R::LeaningTower: T::LeaningTower(r, t); break;
    case R::CollapseTower: T::CollapseTower(r, t); break;
    case R::EnemyTower: T::EnemyTower(r, t); break;
    case R::EnemyTombstone: T::EnemyTombstone(r, t); break;
    case R::EnemyGhost: T::EnemyGhost(r, t); break;
    case R::EnemyGhostL: T::EnemyGhostL(r, t); break;
    case R::EnemyGhostR: T::EnemyGhostR(r, t); break;
    case R::FallHammerL: T::FallHammerL(r, t); break;
    case R::FallHammerR: T::FallHammerR(r, t); break;
    case R::EnemyUFO: T::EnemyUFO(r, t); break;
    case R::OneBlockInToOff: T::OneBlockInToOff(r, t); break;
    case R::OneBlockOffToInD: T::OneBlockOffToInD(r, t); break;
    case R::RiseShinto: T::RiseShinto(r, t); break;
    case R::FallShinto: T::FallShinto(r, t); break;
    case R::GroundFallFaller: T::GroundFallFaller(r, t); break;
    case R::RoadUp: T::RoadUp(r, t); break;
    case R::EnemyLaser: T::EnemyLaser(r, t); break;
    case R::EnemyLaserH: T::EnemyLaserH(r, t); break;
    // The swarm takes only the start and reset distances, so the world-20 choice of dis1 has no
    // effect on it.
    case R::EnemyBatSwarm: T::EnemyBatSwarm(r, t, a.dis3, a.dis4); break;
    case R::EnemyLv9TakeBack: T::EnemyLv9TakeBack(r, t); break;
    case R::ChristmasRollerAnim: T::ChristmasRollerAnim(r, t); break;
    // Here the flag means a move to the left and the amount is the move number; the shared
    // argument fields change meaning from routine to routine.
    case R::MoveLv42Monocycle: T::MoveLv42Monocycle(r, t, a.flag, a.amount); break;
    case R::DownLv42Clown: T::DownLv42Clown(r, t); break;
    case R::PlayLv42DoorAnimation: T::PlayLv42DoorAnimation(r, t); break;
    case R::AnimationLv44_Net: T::AnimationLv44_Net(r, t); break;
    // False means that nothing has run yet, which tells AnimateTile to try RunRoutine.
    // AnimRoutine::None also leaves this way.
    default: return false;
  }
  // True says that a case matched and its routine was called, not that the routine changed a pose.
  return true;
}

}  // namespace

// Called for one registered tile at a time. The order of the tests decides its fate: numbers
// outside the registry are ignored, a hidden cell waits, a missing or unused cell is queued for
// removal, and only a visible cell in use reaches its routines.
void TileAnimator::AnimateTile(int animRowNum, int animTileNum) {
  AnimatedTile* tile = TileOf(animRowNum, animTileNum);
  if (!tile) return;
  const MathUtils::IntTrio index = tile->index;
  SmartBoard* board = RunView::Board();
  // A missing board and an empty cell both end as null and are treated alike below. The board is
  // tested first because the cell lookup goes through it.
  Tile* cell = (board && board->IsNotNull(index)) ? board->Get(index) : nullptr;
  // A hidden tile is left alone, in use or not, and tested again next frame.
  if (cell && cell->IsHidden) return;
  if (!cell || !cell->IsInUse) {
    // The second field reads NULL when there is no cell. Otherwise the cell exists but is not in
    // use, so the text False can be fixed.
    Debuger::LogWarning(fmt::format("TLAN: Attempt to animate invalid Tile index {0}. Removing tile from animation loop ({1})",
                                    index.ToString(), cell ? fmt::format("InUse: {0}", "False") : std::string("NULL")));
    // Only the tile's number within its row is stored, without the row, so the entry has meaning
    // only during that row's pass.
    completedTiles.push_back(animTileNum);
    return;
  }
  // The route is looked up once, by the kind held now. If the first routine changes the tile's
  // kind, the second still comes from this route.
  const AnimRoute& route = anim_routes::Of(tile->animType);
  // Either routine may belong to either family: the poker tree plays its clip and then slides.
  if (!RunClipFamily(route.routine, route.args, animRowNum, animTileNum)) {
    RunRoutine(route.routine, route.args, animRowNum, animTileNum);
  }
  // The condition itself runs the second routine when it belongs to the clip family, so the test
  // for None must stay in front. For example, AnimatorPlay followed by SlideSlider: the first call
  // answers true and RunRoutine is skipped; the second answers false and RunRoutine does the
  // slide. Both routines read the same route.args.
  if (route.then != AnimRoutine::None && !RunClipFamily(route.then, route.args, animRowNum, animTileNum)) {
    RunRoutine(route.then, route.args, animRowNum, animTileNum);
  }
}
