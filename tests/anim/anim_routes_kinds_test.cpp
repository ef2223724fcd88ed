// The routing table over all the animation kinds: which kinds run nothing, how many kinds each argument
// routine serves, the arguments of the clip triggers and windows, the fixed routines of the enemies and
// level pieces, the two-routine kinds in their order, and world 20's two arguments read at every frame
// through the dispatcher.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "anim/anim_routes.h"
#include "routine_fixture.h"
#include "track/tile_anim_type.h"

namespace anim_test {
namespace {

using R = AnimRoutine;

// The set names 26 kinds, Null and Save among them. With 467 kinds in all, the other 441 must each
// have a first routine.
TEST(AnimRoutesKinds, OnlyTheUnlistedKindsAndSaveRunNothing) {
  const std::set<A> idle = {
      A::SuperJumper, A::Wyrm, A::PickupFloater, A::Speeder, A::EnemeyLaserBlock, A::BigBean, A::EnemyLv20FlyCube,
      A::BackwardQueryLv26shangpoLeft, A::BackwardQueryLv26shangpoRight, A::EnemyLv28NetDie, A::BeanLv28BouncePlate,
      A::BeanLv28Net, A::EnemyLv32VerticalLever, A::BeanLv32Button, A::EnemyLv32HorizontalLever,
      A::BeanLv34Jump1Tile, A::BeanLv34FatherChristmaShow, A::BeanLv34FatherChristmaHide, A::EnemyLv37GunLun,
      A::BeanLv40ShowButton, A::BeanLv40HideButton, A::EnemyLv42Column, A::EnemyLv42FieryRings,
      A::BeanLv44ShootBall, A::Null, A::Save};
  // Stops the test when the number of kinds changes, so an added or removed kind shows up here
  // before the loop. The loop casts every number from 0 to 466 to a kind, so the numbering must
  // have no gaps.
  ASSERT_EQ(anim_types::Count, 467);
  for (int k = 0; k < anim_types::Count; ++k) {
    const auto kind = static_cast<A>(k);
    // Comparing two bools checks both directions: an idle kind that gains a routine fails, and so
    // does a working kind that loses its own.
    EXPECT_EQ(anim_routes::Of(kind).routine == R::None, idle.count(kind) == 1) << anim_types::Name(kind);
  }
}

// The 18 counts add up to 335 kinds. Moving a kind from one of these routines to another breaks
// two counts, so both numbers have to change together.
TEST(AnimRoutesKinds, EachArgumentRoutineServesItsListedNumberOfKinds) {
  std::map<R, int> kinds;
  // Only the first routine of a kind is tallied. EnemyPokerTreeSlider therefore counts under
  // AnimatorPlay, although SlideSlider runs for it as well.
  for (int k = 0; k < anim_types::Count; ++k) ++kinds[anim_routes::Of(static_cast<A>(k)).routine];
  const std::pair<R, int> expected[] = {
      {R::AnimatorPlay, 206}, {R::AnimatorPlay2, 51},        {R::EnemySkeleton, 29},
      {R::NoAnimation, 14},   {R::MoveTile, 5},              {R::MoveTile2, 4},
      {R::MoveTile3, 4},      {R::RotateTile, 4},            {R::AnimatorPlayCreatReset, 3},
      {R::AnimatorDestroy, 2}, {R::EnemyBatSwarm, 2},        {R::AnimatorPendulum, 2},
      {R::AnimatorStakes, 2}, {R::MoveLv42Monocycle, 2},     {R::AnimatorPlayParticle2, 2},
      {R::AnimatorExtendTile, 1}, {R::AnimatorPlayShakeCamerastatic, 1}, {R::NotPlayAnimation, 1},
  };
  // A routine that no kind reaches gets a fresh entry of 0 from the map, so it fails as a wrong
  // count and does not throw. The message gives the routine's number in the enum.
  for (const auto& [routine, count] : expected) EXPECT_EQ(kinds[routine], count) << static_cast<int>(routine);
}

// The four distances are in rows ahead of the ball, negative once the ball has passed. For
// EnemyBee the model is shown from 13 rows, the clip starts below 7 and the reset comes past -10;
// the dispatched test further down runs these numbers.
TEST(AnimRoutesKinds, ClipTriggersCarryTheirDistancesClipSoundAndResetKind) {
  struct Case {
    A kind;
    R routine;
    float dis1, dis2, dis3, dis4;
    std::string_view clip;
    bool sound;
    A reset;
  };
  // These two kinds are used here as values of the resetKind argument, which selects how the
  // routine resets the model. EnemyLv32Cannon as the value means hiding the model without moving
  // it, whichever kind the row belongs to.
  const A keep = A::TeslaSlider;
  const A inPlace = A::EnemyLv32Cannon;
  // One or more samples for each distinct set of arguments, not the full list of kinds. The
  // distances are whole numbers or 9.5, which a float holds exactly, so they can be compared
  // without a tolerance.
  const Case cases[] = {
      {A::EnemyBee, R::AnimatorPlay, 13, -5, 7, -10, "bee", false, keep},
      {A::EnemyGamePad, R::AnimatorPlay, 20, -13, 13, -5, "gamepad", true, keep},
      {A::EnemyPlane, R::AnimatorPlay, 20, -13, 13, -5, "plane", true, keep},
      {A::EnemyHalfround, R::AnimatorPlay, 20, -3, 9, -6, "anim1", false, keep},
      {A::TurnTileLeft2, R::AnimatorPlay, 18, -3, 4, -10, "left2", false, keep},
      {A::EnemyLv20Roller, R::AnimatorPlay, 20, -3, 9.5f, -15, "anim1", false, keep},
      {A::EnemyLv25DownLightning, R::AnimatorPlay, 15, -3, 10, -20, "anim1", false, keep},
      {A::EnemyPokerTreeSlider, R::AnimatorPlay, 20, -3, 10, -20, "anim1", false, keep},
      {A::EnemyLv25CubeDie, R::AnimatorPlay, 18, 0, 10, -15, "anim1", false, keep},
      {A::EnemyLv26DaDiShuLife, R::AnimatorPlay, 18, -3, 0, -20, "anim1", false, keep},
      {A::BeanLv28Button, R::AnimatorPlay, 18, -3, 0, -20, "anim1", false, keep},
      {A::BeanLv28BasketballStandsCenter, R::AnimatorPlay, 18, -3, 10, -15, "", false, keep},
      {A::EnemyLv30Door, R::AnimatorPlay, 18, -3, 10, -15, "anim1", true, keep},
      {A::EnemyLv32Door, R::AnimatorPlay, 18, -3, 10, -15, "anim1", true, inPlace},
      {A::EnemyLv42TrojanRight, R::AnimatorPlay, 18, -3, 8, -15, "anim1", false, inPlace},
      {A::Enemy_575_Level48hightDunRight, R::AnimatorPlay, 18, -3, 10, -15, "anim1", false, inPlace},
      {A::EnemyLv44Scoreboard06, R::AnimatorPlay, 18, -3, 6, -15, "anim6", false, keep},
      {A::Enemy_560_Level48ClubRight, R::AnimatorPlay, 18, -3, 8, -15, "anim3", false, keep},
      {A::Enemy_612_Level50_star, R::AnimatorPlay, 18, -3, 8, -15, "anim1", false, keep},
      {A::Enemy_655_Level52_Dianju_Right, R::AnimatorPlay, 18, -3, 12, -15, "Take 001", true, keep},
      {A::Enemy_669_Level52_Nanguaguai_Forword, R::AnimatorPlay, 18, -3, 10, -15, "Take 001", false, keep},
      {A::EnemyLv34AirStart, R::AnimatorPlay2, 18, -3, 8, -15, "anim1", false, keep},
      {A::EnemyLv44FlyRight, R::AnimatorPlay2, 18, -3, 8, -15, "anim1", false, keep},
      {A::EnemyLv34SmallCane, R::AnimatorPlay2, 18, -3, 10, -15, "anim1", false, keep},
      {A::BeanLv44_Hand, R::AnimatorPlay2, 18, -3, 5, -15, "anim1", false, keep},
      {A::BeanLv48Fly, R::AnimatorPlay2, 18, -3, 20, -15, "anim1", false, keep},
      {A::EnemyLv32Cannon, R::AnimatorPlayShakeCamerastatic, 18, -3, 7, -15, "anim1", true, inPlace},
      {A::EnemyLv32AirWheel, R::AnimatorPlayCreatReset, 18, -3, 10, -15, "anim1", false, keep},
  };
  // The checks are EXPECTs, so one run reports every wrong argument of every kind, each with the
  // kind's name.
  for (const Case& c : cases) {
    const AnimRoute& r = anim_routes::Of(c.kind);
    const std::string_view name = anim_types::Name(c.kind);
    EXPECT_EQ(r.routine, c.routine) << name;
    EXPECT_EQ(r.args.dis1, c.dis1) << name;
    EXPECT_EQ(r.args.dis2, c.dis2) << name;
    EXPECT_EQ(r.args.dis3, c.dis3) << name;
    EXPECT_EQ(r.args.dis4, c.dis4) << name;
    EXPECT_EQ(r.args.clip, c.clip) << name;
    EXPECT_EQ(r.args.sound, c.sound) << name;
    // The resetKind of AnimatorPlay2 and AnimatorPlayCreatReset rows is not compared, so the last
    // column of those six cases is a filler and states nothing about them.
    if (c.routine != R::AnimatorPlay2 && c.routine != R::AnimatorPlayCreatReset) {
      EXPECT_EQ(r.args.resetKind, c.reset) << name;
    }
  }
  // The kinds that hide their model where it stands are exactly the Part's twelve.
  std::set<A> inPlaceKinds;
  // Walks all the kinds, because the samples above could not show that no further kind has the
  // in-place value. The routine is tested first so that a resetKind held by a row of another
  // routine is left out.
  for (int k = 0; k < anim_types::Count; ++k) {
    const AnimRoute& r = anim_routes::Of(static_cast<A>(k));
    if ((r.routine == R::AnimatorPlay || r.routine == R::AnimatorPlayShakeCamerastatic) && r.args.resetKind == inPlace) {
      inPlaceKinds.insert(r.kind);
    }
  }
  // The cannon is the one kind here with the camera-shaking routine; the other eleven run
  // AnimatorPlay. The parentheses around the set keep the macro from splitting it at its commas.
  EXPECT_EQ(inPlaceKinds, (std::set<A>{A::EnemyLv32Door, A::EnemyLv32LightLeft, A::EnemyLv32LightRight,
                                       A::EnemyLv42TrojanLeft, A::EnemyLv42TrojanRight, A::Enemy_559_Level48sanjiaoLeft,
                                       A::Enemy_572_Level48lowDunLeft, A::Enemy_573_Level48lowDunRight,
                                       A::Enemy_574_Level48hightDunLeft, A::Enemy_575_Level48hightDunRight,
                                       A::Enemy_581_Level48sanjiaoRight, A::EnemyLv32Cannon}));
}

// The window runs from show down to min, and reset lies at or below min. EnemyWitchSoup has 15 to
// -5 with its reset at -8, while for Bean_604_Level50_PipeOut min and reset are both -5.
TEST(AnimRoutesKinds, WindowsCarryTheirShowPlayAndResetDistances) {
  struct Case {
    A kind;
    R routine;
    float show, min, play, reset;
  };
  // The play column has a meaning for the EnemySkeleton cases alone; the 0 in the NoAnimation and
  // NotPlayAnimation cases is a filler.
  const Case cases[] = {
      {A::EnemyWitchSoup, R::EnemySkeleton, 15, -5, 11, -8},
      {A::EnemySkeletonHand, R::EnemySkeleton, 15, -5, 5, -8},
      {A::EnemySkeletonR, R::EnemySkeleton, 19, -5, 18, -8},
      {A::EnemyGhostFormation2, R::EnemySkeleton, 22, -5, 20, -8},
      {A::EnemyPumpkinLantern, R::EnemySkeleton, 11, -5, 10, -8},
      {A::EnemyDoorClose, R::EnemySkeleton, 19, -5, 3, -8},
      {A::SnowMan3D, R::EnemySkeleton, 22, -5, 10, -10},
      {A::EnemyChrisCard_Reindeer, R::EnemySkeleton, 22, -5, 14, -10},
      {A::ChristmasTreeTo3D, R::EnemySkeleton, 15, -5, 14, -10},
      {A::CakeManToRight, R::EnemySkeleton, 22, -5, 12, -10},
      {A::JingleDoorRing, R::EnemySkeleton, 22, -5, 6, -14},
      {A::RotateChristmasTree, R::EnemySkeleton, 22, -5, 15, -10},
      {A::EnemyLv26FirePlace, R::NoAnimation, 18, -3, 0, -5},
      {A::EnemyLv34Snow, R::NoAnimation, 18, -3, 0, -15},
      {A::BeanJump10Tile, R::NoAnimation, 18, -3, 0, -10},
      {A::Bean_604_Level50_PipeOut, R::NoAnimation, 18, -5, 0, -5},
      {A::EnemyLv28Wall2, R::NotPlayAnimation, 18, -3, 0, -15},
  };
  for (const Case& c : cases) {
    const AnimRoute& r = anim_routes::Of(c.kind);
    const std::string_view name = anim_types::Name(c.kind);
    EXPECT_EQ(r.routine, c.routine) << name;
    EXPECT_EQ(r.args.dis1, c.show) << name;
    EXPECT_EQ(r.args.dis2, c.min) << name;
    // Limits the dis3 check to the routine whose cases give a real play distance, so the fillers
    // are not taken for expected values.
    if (c.routine == R::EnemySkeleton) {
      EXPECT_EQ(r.args.dis3, c.play) << name;
    }
    EXPECT_EQ(r.args.dis4, c.reset) << name;
  }
}

// Kind and routine names do not always match, so the pairs must be read as written.
// EnemySnakerWallLeft shares the WallRight routine, EnemySnakerRightMove shares LeftMove, and the
// red and green horizontal lasers share EnemyLaserH.
TEST(AnimRoutesKinds, EnemiesAndLevelPiecesReachTheirOwnRoutines) {
  const std::pair<A, R> cases[] = {
      {A::OneBlockInToOffD, R::OneBlockInToOff},       {A::OneBlockInToOff, R::OneBlockInToOff},
      {A::OneBlockOffToInD, R::OneBlockOffToInD},      {A::ShintoRise, R::RiseShinto},
      {A::ShintoFall, R::FallShinto},                  {A::EnemyLaser, R::EnemyLaser},
      {A::EnemyRedLaserH, R::EnemyLaserH},             {A::EnemyGreenLaserH, R::EnemyLaserH},
      {A::EnemyFloaterAirFallGround, R::GroundFallFaller}, {A::EnemyRotateFourBlock, R::EnemyRotateFourBlock},
      {A::EnemyLv9TakeBack, R::EnemyLv9TakeBack},      {A::EnemyRetroSnaker01, R::EnemyRetroSnaker01},
      {A::EnemyRetroSnaker02, R::EnemyRetroSnaker02},  {A::EnemySnakerWallRight, R::EnemySnakerWallRight},
      {A::EnemySnakerWallLeft, R::EnemySnakerWallRight}, {A::EnemySnakerFrontMove, R::EnemySnakerFrontMove},
      {A::EnemySnakerCoiled01, R::EnemySnakerCoiled01}, {A::EnemySnakerLeftMove, R::EnemySnakerLeftMove},
      {A::EnemySnakerRightMove, R::EnemySnakerLeftMove}, {A::EnemyVerticalCannon, R::EnemyVerticalCannon},
      {A::RoadUp, R::RoadUp},                          {A::Rotation, R::GroundRotation},
      {A::EnemyJumpFromL1, R::EnemyJumpLtoR},          {A::EnemyJumpFromR1, R::EnemyJumpRtoL},
      {A::EnemyJumpFromL2, R::JumpFromL2},             {A::EnemyJumpFromR2, R::JumpFromR2},
      {A::EnemyLeaningRiser, R::LeaningRiser},         {A::EnemyMiracle, R::EnemyMiracle},
      {A::EnemyLeaningTower, R::LeaningTower},         {A::EnemyCollapseTower, R::CollapseTower},
      {A::EnemyTower, R::EnemyTower},                  {A::EnemyFallHammerL, R::FallHammerL},
      {A::EnemyFallHammerR, R::FallHammerR},           {A::EnemyTombstone, R::EnemyTombstone},
      {A::EnemyGhost, R::EnemyGhost},                  {A::EnemyGhostL, R::EnemyGhostL},
      {A::EnemyGhostR, R::EnemyGhostR},                {A::EnemyUFO, R::EnemyUFO},
      {A::ChristmasManRoller, R::ChristmasRollerAnim}, {A::EnemyPanda, R::AnimatorPanda},
      {A::EnemyLv25Gyroscope, R::SpinGyroscope},       {A::BeanLv42ClownDown, R::DownLv42Clown},
      {A::EnemyLv42Door, R::PlayLv42DoorAnimation},    {A::BeanLv44_Net, R::AnimationLv44_Net},
      {A::ParticlesLv44Lihua, R::AnimatorPlayParticle}, {A::EnemyBatSwarm, R::EnemyBatSwarm},
      {A::Fireworks, R::EnemyBatSwarm},                {A::EnemyLv42MonocycleLeft, R::MoveLv42Monocycle},
  };
  // These kinds run a single routine. A second one in the then slot would also run in the frame,
  // so it has to be None.
  for (const auto& [kind, routine] : cases) {
    EXPECT_EQ(anim_routes::Of(kind).routine, routine) << anim_types::Name(kind);
    EXPECT_EQ(anim_routes::Of(kind).then, R::None) << anim_types::Name(kind);
  }
  // The routine alone does not settle how these kinds behave, so the arguments that tell them
  // apart are checked one by one from here on.
  EXPECT_EQ(anim_routes::Of(A::EnemyBatSwarm).args.dis3, 10.0f);
  EXPECT_EQ(anim_routes::Of(A::EnemyBatSwarm).args.dis4, -15.0f);
  EXPECT_EQ(anim_routes::Of(A::EnemyLv42MonocycleRight).args.amount, 2);
  // EnemyDestroyUp has a fixed distance of 8 in its row. For EnemyDestroyMove just the clip is
  // checked here, because its distance depends on the world and is tested through the dispatcher
  // below.
  EXPECT_EQ(anim_routes::Of(A::EnemyDestroyUp).args.dis1, 8.0f);
  EXPECT_EQ(anim_routes::Of(A::EnemyDestroyUp).args.clip, "up");
  EXPECT_EQ(anim_routes::Of(A::EnemyDestroyMove).args.clip, "move");
  EXPECT_EQ(anim_routes::Of(A::Enemy_647_Level52_lazhu).args.clip, "Take 001");
  EXPECT_EQ(anim_routes::Of(A::Bean_603_Level50_PipeIn).args.dis4, -5.0f);
}

// A row holds up to two routines, run in the order routine, then. Swapping the two slots would
// keep both routines but change which one acts first on the tile, so each slot is checked by
// itself.
TEST(AnimRoutesKinds, SlidingKindsSlideFirstAndThePokerTreePlaysFirst) {
  const std::pair<A, R> sliding[] = {
      {A::RiserSlider, R::RiseRiser},         {A::TowerSlider, R::RiseTower},   {A::BuildingSlider, R::RiseBuilding},
      {A::TeslaSlider, R::MoveTesla},         {A::TreeSlider, R::RiseTree},     {A::PalmTreeSlider, R::RisePalmTree},
      {A::PyramidSlider, R::RisePyramid},     {A::PillarSlider, R::RisePillar}, {A::LaserSlider, R::FireLaser},
      {A::FloodLaserSlider, R::FireFloodLaser}, {A::SpotlightSlider, R::WaveSpotlight},
      {A::PickupSlider, R::SpinPickup},       {A::StarSlider, R::SpinPickup1},  {A::TurbineSlider, R::SpinTurbine},
  };
  for (const auto& [kind, base] : sliding) {
    EXPECT_EQ(anim_routes::Of(kind).routine, R::SlideSlider) << anim_types::Name(kind);
    EXPECT_EQ(anim_routes::Of(kind).then, base) << anim_types::Name(kind);
  }
  // The reverse of the sliding kinds: the clip routine takes the first slot and the slide the
  // second. The distances and clip in the row belong to AnimatorPlay.
  EXPECT_EQ(anim_routes::Of(A::EnemyPokerTreeSlider).routine, R::AnimatorPlay);
  EXPECT_EQ(anim_routes::Of(A::EnemyPokerTreeSlider).then, R::SlideSlider);
  // The plain slider has no base routine to follow its slide.
  EXPECT_EQ(anim_routes::Of(A::Slider).then, R::None);
}

// Through the dispatcher: the kinds' arguments arrive, and world 20's two are read at every frame.
class DispatchedKindsTest : public RoutineTest {
 protected:
  // Places the ball d rows before the given row and then runs one frame. The ball has to be placed
  // first, since the frame computes the row distances from its position. Other rows shift along:
  // with d at 11.5, row kRow + 1 is 12.5 ahead.
  void FrameAt(float d, int row = kRow) {
    DistanceTo(row, d);
    Frame(kDt);
  }
};

// The world number is changed between frames while both tiles stay registered. Arguments fixed at
// registration or kept from an earlier frame would fail the second and the last check.
TEST_F(DispatchedKindsTest, TheExtendingTileAndTheMovingDestroyerReadWorld20AtEveryFrame) {
  GameManager::Record().worldNumStored = 20;
  Tile* extend = Registered(A::EnemyExtendTile, kRow, 1);
  Tile* destroy = Registered(A::EnemyDestroyMove, kRow + 1, 3);
  engine::Animation* extendClips = ClipModel(extend, {"Take 001"});
  engine::Animation* destroyClips = ClipModel(destroy, {"move"});
  FrameAt(11.5f);  // the destroyer's row is 12.5 ahead
  EXPECT_FALSE(destroyClips->IsPlaying()) << "world 20 starts it below 11";
  GameManager::Record().worldNumStored = 1;
  // The destroyer is now 12.4 rows ahead, still above world 20's 11 but below 13. The ball moved a
  // mere 0.1 rows, so the changed world is what starts the clip.
  FrameAt(11.4f);
  EXPECT_TRUE(destroyClips->IsPlaying("move")) << "elsewhere below 13, read again this frame";
  // 4.9 is above the 2.5 that holds outside world 20, so the extending tile must stay still.
  FrameAt(4.9f);
  EXPECT_FALSE(extendClips->IsPlaying()) << "elsewhere the extending tile waits for 2.5 rows";
  GameManager::Record().worldNumStored = 20;
  // Another step of 0.1 rows, with world 20 back in force: 4.8 is inside that world's longer
  // distance, though still well above 2.5.
  FrameAt(4.8f);
  EXPECT_TRUE(extendClips->IsPlaying("Take 001"));
}

// Three kinds stand on one row, so each frame gives them the same distance and any difference in
// what they do comes from their arguments.
TEST_F(DispatchedKindsTest, ClipKindsReachTheirRoutinesWithTheirArguments) {
  Tile* door = Registered(A::EnemyLv30Door, kRow, 0);
  Tile* trojan = Registered(A::EnemyLv42TrojanLeft, kRow, 2);
  Tile* bee = Registered(A::EnemyBee, kRow, 4);
  engine::Animation* doorClips = ClipModel(door, {"anim1"});
  engine::Animation* trojanClips = ClipModel(trojan, {"anim1"});
  engine::Animation* beeClips = ClipModel(bee, {"bee"});
  // 13.5 lies between the two show distances, 18 for the door and 13 for the bee.
  FrameAt(13.5f);
  EXPECT_TRUE(Shown(doorClips));
  EXPECT_FALSE(Shown(beeClips)) << "the bee is shown only within 13 rows";
  // Approaches in steps that pass the door's 10 first and the bee's 7 last. Several frames follow
  // the door's start, so a sound repeated on each frame would raise the count above 1.
  for (float d : {9.5f, 9.4f, 7.5f, 7.4f, 6.9f}) FrameAt(d);
  EXPECT_TRUE(doorClips->IsPlaying("anim1"));
  EXPECT_EQ(sounds, 1) << "the door's sound; the trojan and the bee have none";
  EXPECT_TRUE(trojanClips->IsPlaying("anim1"));
  EXPECT_TRUE(beeClips->IsPlaying("bee"));
  // Moves the model off the origin, so that hiding it in place can be told from putting it back at
  // zero.
  trojanClips->GetTransform()->SetLocalPosition(engine::Vector3(0.5f, 0.0f, 0.0f));
  // Past the reset distance of all three: -15 for the door and -10 for the bee, with the trojan
  // hidden by the same frame.
  FrameAt(-15.5f);
  EXPECT_FALSE(Shown(trojanClips));
  EXPECT_EQ(Where(trojanClips), engine::Vector3(0.5f, 0.0f, 0.0f)) << "hidden where it stands";
  EXPECT_EQ(Where(doorClips), engine::Vector3(0.0f, 0.0f, 0.0f));
  EXPECT_FALSE(Shown(beeClips));
}

// Both slots of the row must run in the same frame: the clip shows the first and the slider's
// position the second. Their order is checked in the table test above.
TEST_F(DispatchedKindsTest, ThePokerTreeSliderPlaysItsClipAndSlides) {
  Tile* t = Registered(A::EnemyPokerTreeSlider);
  engine::Animation* clips = ClipModel(t, {"anim1"});
  t->SliderTransform = Child(t, "slider");
  // Starts the slider well outside the range checked below, so the test can pass only if the slide
  // has moved it.
  t->SliderTransform->SetPosition(engine::Vector3(-7.0f, 0.0f, 0.0f));
  // 9 rows is below this kind's play distance of 10, so a single frame is enough to start the
  // clip.
  FrameAt(9.0f);
  EXPECT_TRUE(clips->IsPlaying("anim1"));
  // The slide must leave x between 0.5 and 4.5. The exact place depends on the slide's phase, so a
  // range is tested, widened by 1e-4 for float rounding.
  EXPECT_GE(t->SliderTransform->Position().x, 0.5f - 1e-4f);
  EXPECT_LE(t->SliderTransform->Position().x, 4.5f + 1e-4f);
}

}  // namespace
}  // namespace anim_test
