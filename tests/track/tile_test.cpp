/*
 * Checks how configuration inputs become a tile's flags, templates and animation kind, and which
 * of them a reset clears. Tiles come from the fixture's NewTile, Configure and Enemy, or are set
 * up by calling SetAttributes directly. Later calls such as ConfigureMovementLimits,
 * ConfigureAnimChild and MakeSuperRiser adjust a tile that is already configured, so they follow
 * that step. A tile in use is meant to be reset before it is configured again; otherwise
 * SetAttributes resets it itself and logs an error. The sound limiter's lists are static and
 * outlive single tiles.
 */
#include "track/tile.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "track_fixture.h"

namespace track_test {
namespace {

using T = Tile::Type;
using E = Tile::Edge;
using D = Tile::DangerType;
using A = Tile::AnimType;

TEST_F(TrackTest, NewTileTextFormAndCreationDefaults) {
  Tile* t = NewTile();
  EXPECT_EQ(t->ToString(), "Ground.TileX @ (0, 0)");
  EXPECT_EQ(t->SecondFloorVector3, engine::Vector3(0.0f, 0.0f, -6.0f));
  EXPECT_EQ(t->rangeRow, 4);
  // Creation defaults differ from the reset state: a reset leaves direction Null and edge 15, yet
  // a new tile also counts as reset.
  EXPECT_EQ(t->direction, Direction::Top);
  EXPECT_EQ(t->edge, E::Top);
  EXPECT_TRUE(t->IsReset());
}

TEST_F(TrackTest, ResetReturnsTheRunTimePartAndKeepsTheRest) {
  Tile* t = Enemy(D::Crusher, 9);
  // Values are set by hand so that cleared and kept fields both start away from their defaults;
  // otherwise a field that was never touched could pass as reset.
  t->PrefabID = PrefabID(PrefabType::Ground, PrefabName::TileO);
  t->IsAnimParent = true;
  t->IsTurret = true;
  t->HasChildGeosDisplayed = true;
  t->CrownIndex = 7;
  t->IsMobileTrigger = true;
  t->IsMoverAuto = true;
  EXPECT_TRUE(t->IsMobile());
  t->movedOffset = MathUtils::IntPair(1, 2);
  t->fakeDangerType = D::Null;
  t->isEat = true;
  t->GetGameObject()->SetActive(false);
  EXPECT_EQ(t->ToString(), "Ground.TileO @ (3, 2)");

  EXPECT_TRUE(t->ResetTile());
  EXPECT_FALSE(t->ResetTile()) << "a free tile has nothing to reset";
  EXPECT_EQ(t->direction, Direction::Null);
  EXPECT_EQ(static_cast<int>(t->edge), 15);
  EXPECT_EQ(static_cast<int>(t->dangerSpreadType), 15);
  EXPECT_FALSE(t->IsDangerous);
  EXPECT_TRUE(t->hasLimitedAudioPlay) << "the crusher's limiter flag survives a reset";
  EXPECT_FALSE(t->alternateAnim.Value());
  EXPECT_FALSE(t->IsMobile());
  EXPECT_EQ(t->movedOffset, MathUtils::IntPair(0, 0));
  EXPECT_FALSE(t->fakeDangerType.has_value());
  EXPECT_FALSE(t->isEat);
  EXPECT_TRUE(t->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(t->IsAnimParent);
  EXPECT_TRUE(t->IsTurret);
  EXPECT_TRUE(t->HasChildGeosDisplayed);
  EXPECT_EQ(t->CrownIndex, 7);
  EXPECT_EQ(t->TypeVal, 9) << "configuration inputs wait for the next use";
  // dangerType still says Crusher although IsDangerous is false, so after a reset the type alone
  // does not mean that the tile is dangerous.
  EXPECT_EQ(t->dangerType, D::Crusher);
}

TEST_F(TrackTest, SoundLimiterHasASlotForEveryDangerType) {
  Configure(T::Ground);
  EXPECT_TRUE(Tile::isAudioLimitInitialised);
  // The lists are indexed by the danger type's number, so 452 slots cover 0 to 451.
  EXPECT_EQ(Tile::currentPlayingAudioSources.size(), 452u);
  EXPECT_EQ(Tile::timePlayLasts.size(), 452u);
  // A mark in the last slot would be lost if the second Configure built the lists again.
  Tile::currentPlayingAudioSources[451] = 3;
  Configure(T::Ground);
  EXPECT_EQ(Tile::currentPlayingAudioSources[451], 3) << "created once per process";
}

TEST_F(TrackTest, EdgesAndTheirMirrors) {
  struct Case {
    E edge;
    bool flipped;
    E stored;
    bool top, bottom, left, right, hasEdge, isolated;
  };
  // Mirroring swaps left and right and leaves top and bottom alone: TopLeft flipped is stored as
  // TopRight, so the right flag is set and the left one is not. TopLeftRight is its own mirror.
  // All sets IsIsolated instead of the four side flags, and HasEdge stays false for it.
  const Case cases[] = {
      {E::TopLeft, true, E::TopRight, true, false, false, true, true, false},
      {E::TopLeft, false, E::TopLeft, true, false, true, false, true, false},
      {E::TopLeftRight, true, E::TopLeftRight, true, false, true, true, true, false},
      {E::TopBottomRight, true, E::TopBottomLeft, true, true, true, false, true, false},
      {E::BottomRight, true, E::BottomLeft, false, true, true, false, true, false},
      {E::LeftRight, false, E::LeftRight, false, false, true, true, true, false},
      {E::All, false, E::All, false, false, false, false, false, true},
      {E::Null, false, E::Null, false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(tile_types::Name(c.edge) + (c.flipped ? " flipped" : ""));
    Tile* t = Configure(T::Ground, D::Null, 1, Direction::Null, c.edge, c.flipped);
    EXPECT_EQ(t->edge, c.stored);
    EXPECT_EQ(t->HasTopEdge, c.top);
    EXPECT_EQ(t->HasBottomEdge, c.bottom);
    EXPECT_EQ(t->HasLeftEdge, c.left);
    EXPECT_EQ(t->HasRightEdge, c.right);
    EXPECT_EQ(t->HasEdge, c.hasEdge);
    EXPECT_EQ(t->IsIsolated, c.isolated);
  }
}

TEST_F(TrackTest, AnEdgeOutsideTheEnumerationIsLoggedAndSetsNoFlags) {
  testing_support::LogCapture log;
  // 20 matches no handled edge. Flipped is true so that the logged text shows the flag as well.
  Tile* t = Configure(T::Ground, D::Null, 1, Direction::Null, static_cast<E>(20), true);
  EXPECT_FALSE(t->HasEdge);
  EXPECT_FALSE(t->HasTopEdge || t->HasBottomEdge || t->HasLeftEdge || t->HasRightEdge);
  EXPECT_TRUE(log.Contains("TILE: ERROR: Tile.ConfigureEdge() encountered unhandled Tile.Edge type of 20 (Flipped: True, "
                           "Tile: Ground.TileX @ (3, 2)).  Check logic"));
}

TEST_F(TrackTest, MirroredTileFacesTheOtherWay) {
  EXPECT_EQ(Configure(T::Ground, D::Null, 27, Direction::Left, E::Null, true)->direction, Direction::Right);
  EXPECT_EQ(Configure(T::Ground, D::Null, 27, Direction::Left, E::Null, false)->direction, Direction::Left);
  EXPECT_EQ(Configure(T::Ground, D::Null, 1, Direction::Null, E::Null, true)->direction, Direction::Null);
}

TEST_F(TrackTest, TypeStepsOverrideTheLevelFileGround) {
  // The ground type passed in is Fragile0, but the Jump type replaces it, and IsFragile follows
  // the final value.
  Tile* jump = Configure(T::Jump, D::Null, 2, Direction::Null, E::Null, false, Tile::PickupType::Null,
                         Tile::GroundType::Fragile0);
  EXPECT_EQ(jump->groundType, Tile::GroundType::Jump);
  EXPECT_FALSE(jump->IsFragile);
  EXPECT_TRUE(jump->IsJump);
  EXPECT_TRUE(jump->IsGroundSwitchable);

  // A plain Ground type does not override, so the same Fragile0 takes effect here.
  Tile* fragile = Configure(T::Ground, D::Null, 3, Direction::Null, E::Null, false, Tile::PickupType::Null,
                            Tile::GroundType::Fragile0);
  EXPECT_TRUE(fragile->IsFragile);
  EXPECT_TRUE(fragile->IsGroundRecolorable);
  EXPECT_FALSE(fragile->CanHaveMiniPickup) << "a fragile tile in a section";

  Tile* slider = Configure(T::Ground, D::Null, 27, Direction::Left, E::Null, false, Tile::PickupType::Null,
                           Tile::GroundType::Standard, A::Slider);
  EXPECT_TRUE(slider->IsSlider);
  Tile* rotation = Configure(T::Ground, D::Null, 154, Direction::Null, E::Null, false, Tile::PickupType::Null,
                             Tile::GroundType::Standard, A::Rotation);
  EXPECT_TRUE(rotation->IsNeedRotation);
}

TEST_F(TrackTest, DangerousTileKeepsItsPickupTypeButGetsNoPickup) {
  Tile* t = Configure(T::Enemy, D::Crusher, 9, Direction::Null, E::Null, false, Tile::PickupType::Big);
  // The requested type is kept on a dangerous tile, so HasPickup and not pickupType tells whether
  // there is something to collect.
  EXPECT_EQ(t->pickupType, Tile::PickupType::Big);
  EXPECT_FALSE(t->HasPickup);
  Tile* gem = Configure(T::Ground, D::Null, 81, Direction::Null, E::Null, false, Tile::PickupType::Big);
  EXPECT_TRUE(gem->HasPickup);
  EXPECT_FALSE(gem->CanHaveMiniPickup);
  EXPECT_EQ(gem->AdditionPrefabID, PrefabID(PrefabType::Pickup, PrefabName::PickupBig));
  EXPECT_EQ(gem->animType, A::Pickup);
}

TEST_F(TrackTest, PickupKindsTakeTheirKindTemplateAndStar) {
  struct Case {
    Tile::PickupType pickup;
    int code;
    A kind;
    PrefabName name;
    bool star;
    bool slider;
    bool starJumpSlider;
  };
  // The kind alone does not identify a star: AirCrown shares PickupAirBig with AirBig and differs
  // in its crown template and HasStar. BigSlider and StarSlider set IsSlider, and among these rows
  // the plain Star is the one that sets IsStarJumpSlider.
  const Case cases[] = {
      {Tile::PickupType::BigFloater, 84, A::PickupFloater, PrefabName::PickupBig, false, false, false},
      {Tile::PickupType::BigSlider, 87, A::PickupSlider, PrefabName::PickupBig, false, true, false},
      {Tile::PickupType::Star, 265, A::Star, PrefabName::pickupCrown, true, false, true},
      {Tile::PickupType::StarSlider, 263, A::StarSlider, PrefabName::pickupCrown, true, true, false},
      {Tile::PickupType::AirBig, 520, A::PickupAirBig, PrefabName::PickupBig, false, false, false},
      {Tile::PickupType::AirCrown, 584, A::PickupAirBig, PrefabName::pickupCrown, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Tile* t = Configure(T::Ground, D::Null, c.code, Direction::Null, E::Null, false, c.pickup);
    EXPECT_EQ(t->animType, c.kind);
    EXPECT_EQ(t->AdditionPrefabID.prefabName, c.name);
    EXPECT_EQ(t->HasStar, c.star);
    EXPECT_EQ(t->IsSlider, c.slider);
    EXPECT_EQ(t->IsStarJumpSlider, c.starJumpSlider);
    EXPECT_EQ(t->Value, 1);
  }
}

TEST_F(TrackTest, MoversCarryTheirArrowAndTheLimiter) {
  Tile* mover = Configure(T::Mover, D::Null, 61, Direction::Top);
  EXPECT_TRUE(mover->IsMover);
  EXPECT_TRUE(mover->IsMobileTrigger);
  EXPECT_TRUE(mover->hasLimitedAudioPlay);
  EXPECT_EQ(mover->AdditionPrefabID, PrefabID(PrefabType::Arrow, PrefabName::ArrowMover));
  Tile* autoMover = Configure(T::MoverAuto, D::Null, 65, Direction::Top);
  EXPECT_TRUE(autoMover->IsMoverAuto);
  // An automatic mover carries its own flag, so code that tests IsMover alone passes over it.
  EXPECT_FALSE(autoMover->IsMover);
  EXPECT_EQ(autoMover->AdditionPrefabID, PrefabID(PrefabType::Arrow, PrefabName::ArrowMoverAuto));
}

TEST_F(TrackTest, MovementLimitsOnlyNarrow) {
  Tile* t = Configure(T::Enemy, D::Roller, 41, Direction::Left);
  // Cleared because a roller has its queues swapped, which the last part of this test covers.
  t->IsRoller = false;
  t->ConfigureMovementLimits(1, 4, 0, 3);
  // The left limit keeps the largest value and the right limit the smallest: (1, 4) then (2, 3)
  // gives 2 and 3, and the wider (0, 4) below changes nothing.
  t->ConfigureMovementLimits(2, 3, std::nullopt, 2);
  EXPECT_EQ(t->leftAnimLimit, 2);
  EXPECT_EQ(t->rightAnimLimit, 3);
  t->ConfigureMovementLimits(0, 4, 1, 1);
  EXPECT_EQ(t->leftAnimLimit, 2);
  EXPECT_EQ(t->rightAnimLimit, 3);

  Tile* unset = Configure(T::Ground);
  // Absent limits leave the field empty, and the first real value is taken as it is, with nothing
  // to narrow.
  unset->ConfigureMovementLimits(std::nullopt, std::nullopt, std::nullopt, std::nullopt);
  EXPECT_FALSE(unset->leftAnimLimit.has_value());
  unset->ConfigureMovementLimits(3, std::nullopt, std::nullopt, std::nullopt);
  EXPECT_EQ(unset->leftAnimLimit, 3);

  Tile* roller = Configure(T::Enemy, D::Roller, 41, Direction::Left);
  roller->ConfigureMovementLimits(0, 4, 1, 3);
  EXPECT_EQ(roller->leftAnimQueue, 3) << "a roller's queues are swapped";
  EXPECT_EQ(roller->rightAnimQueue, 1);
}

TEST_F(TrackTest, AnimParentsCountToTheFarthestChild) {
  Tile* parent = NewTile();
  parent->SetAttributes(parent->GetGameObject(), 0, 0, 0, 0, 0.5f, 0.5f, 0, 25, false, T::Enemy, Tile::GroundType::Standard,
                        Tile::PickupType::Null, D::RiserSlider, A::Null, Direction::Left, E::Null, std::nullopt);
  // The total is the farthest child, 4, not the number of children, 3, nor their sum, 8.
  for (int child : {3, 1, 4}) parent->ConfigureAnimParent(child);
  EXPECT_TRUE(parent->IsAnimParent);
  EXPECT_EQ(parent->animChildrenTotal, 4);
}

TEST_F(TrackTest, AnimChildrenTakeThePartKindOfTheirParent) {
  struct Case {
    A before;
    A after;
    bool skipped;
    bool alternate;
  };
  // RiserSlider, StarSlider and EnemyPokerTreeSlider lose the slide, so a RiserSlider child
  // becomes a Riser. Rollers keep their kind and switch to the alternate animation. BuildingSlider
  // and TeslaSlider keep theirs too, but the child is marked as skipped.
  const Case cases[] = {
      {A::RiserSlider, A::Riser, false, false},       {A::StarSlider, A::Star, false, false},
      {A::EnemyPokerTreeSlider, A::EnemyPokerTree, false, false},
      {A::Roller, A::Roller, false, true},            {A::ChristmasManRoller, A::ChristmasManRoller, false, true},
      {A::EnemyLeaningTower, A::EnemyLeaningTower, false, false},
      {A::BuildingSlider, A::BuildingSlider, true, false}, {A::TeslaSlider, A::TeslaSlider, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(anim_types::Name(c.before));
    Tile* t = Configure(T::Ground);
    t->animType = c.before;
    t->ConfigureAnimChild(1);
    EXPECT_EQ(t->animType, c.after);
    EXPECT_EQ(t->IsAnimSkipped, c.skipped);
    EXPECT_EQ(t->alternateAnim.Value(), c.alternate);
    EXPECT_TRUE(t->IsAnimChild);
    EXPECT_EQ(t->AnimParentTileNum, 1);
  }
}

TEST_F(TrackTest, SuperRisersBySizeAndTheme) {
  Play(15);  // theme 27 from row 0, theme 28 from row 134
  AtRow(134);
  Tile* t = Enemy(D::Riser, 21);
  testing_support::LogCapture log;
  t->MakeSuperRiser(5);
  EXPECT_EQ(t->AdditionPrefabID, PrefabID(PrefabType::Enemy, PrefabName::Lv15Riser));
  EXPECT_EQ(log.Count("TILE: ERROR: Received unhandled superRiserSize of 5"), 2u);
  // Calls on the same tile replace the earlier choice: size 2 selects PyramidMid with the
  // alternate value on, size 3 PyramidBig with the special one.
  t->MakeSuperRiser(2);
  EXPECT_EQ(t->AdditionPrefabID.prefabName, PrefabName::PyramidMid);
  EXPECT_TRUE(t->alternateAnim.Value());
  t->MakeSuperRiser(3);
  EXPECT_EQ(t->AdditionPrefabID.prefabName, PrefabName::PyramidBig);
  EXPECT_TRUE(t->alternateAnim.Special());
  // Hiding drops the addition and the animation, and the danger type falls back from Riser to
  // plain Danger rather than Null.
  t->HideRiser();
  EXPECT_FALSE(t->HasAddition);
  EXPECT_EQ(t->animType, A::Null);
  EXPECT_EQ(t->dangerType, D::Danger);
}

TEST_F(TrackTest, ReusingATileWithoutResetWarnsOnceAndTakesTheSecondConfiguration) {
  Tile* t = Enemy(D::Crusher, 9);
  testing_support::LogCapture log;
  // The tile from Enemy is still in use, so this call has to reset it and then apply its own
  // arguments: code 1 replaces 9, and index (1, 4, 0) replaces the old cell at row 3, column 2.
  t->SetAttributes(t->GetGameObject(), 10.0f, 1, 4, 0, 0.5f, 14.5f, 0.0f, 1, false, T::Ground,
                   Tile::GroundType::Standard, Tile::PickupType::Null, D::Null, A::Null, Direction::Null, E::Null,
                   std::nullopt);
  EXPECT_EQ(log.Count("TILE: ERROR: Attempting to reuse Tile script that had not been reset!  Resetting now: "), 1u);
  EXPECT_FALSE(t->IsDangerous);
  EXPECT_EQ(t->TypeVal, 1);
  EXPECT_EQ(t->Index, MathUtils::IntTrio(1, 4, 0));
  EXPECT_EQ(t->GetTransform()->Position(), engine::Vector3(0.5f, 14.5f, 0.0f));
  EXPECT_TRUE(t->IsInUse);
}

TEST_F(TrackTest, SettersChangeOnlyWhatTheySay) {
  Tile* t = Configure(T::Ground);
  t->SetAsDangerous(0.3f, std::nullopt, D::Heat);
  EXPECT_TRUE(t->IsDangerous);
  EXPECT_EQ(t->dangerType, D::Heat);
  EXPECT_FALSE(t->CanHaveMiniPickup);
  EXPECT_EQ(t->hitMarginX, 0.3f);
  t->SetAsFallen();
  EXPECT_TRUE(t->IsFallen);
  // Falling stores an explicit Null in fakeDangerType, which differs from the empty optional left
  // by a reset.
  EXPECT_EQ(t->fakeDangerType, D::Null);
  t->SetAsFragile();
  EXPECT_EQ(t->groundType, Tile::GroundType::Fragile0);
  t->HideRoot(true);
  EXPECT_TRUE(t->IsHidden);
  EXPECT_FALSE(t->GetGameObject()->ActiveSelf());
  t->HideRoot(false);
  EXPECT_TRUE(t->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(t->IsType({T::Air, T::Ground}));
  EXPECT_FALSE(t->IsType(T::Jump));
}

}  // namespace
}  // namespace track_test
