// The binding of a displayed tile's rig: the kinds' rows, the common tail, record kinds with and without
// their record, tiles without an addition and bindings abandoned for a missing part.
#include "anim/tile_rigs.h"
#include "anim/ball_skin_tier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "anim_fixture.h"
#include "support/log_capture.h"
#include "track/tile_animation_registry.h"
#include "track/tile_pool.h"
#include "util/scene/transform_utils.h"
#include "support/real_track_sides.h"

namespace anim_test {
namespace {

using V3 = engine::Vector3;

// Binds rigs built by hand. A test takes a tile from Displayed, hangs parts on its addition with
// Under, giving them the names the binding looks for, and then calls CreateAnimator, whose effects
// on transforms, flags and TileAnimator's rows are checked. Tests that loop reuse one cell, so
// they end a pass with ResetTile and begin the next by forgetting TileAnimator.
class BindingTest : public AnimTest {
 protected:
  static constexpr int kRow = 10;
  void SetUp() override {
    AnimTest::SetUp();
    // Install hands back the registry it replaces, so this one call both clears the registry and
    // saves what TearDown has to restore.
    m_previous = TileAnimationRegistry::Install(nullptr);
    testing_support::InstallAnimationSides();
  }
  void TearDown() override {
    TileAnimationRegistry::Install(m_previous);
    AnimTest::TearDown();
  }
  // The board tile at (kRow, column) of a kind, with an empty addition under it.
  Tile* Displayed(A kind, int column = 2, Direction dir = Direction::Null) {
    // The same column gives the same cell again, which is why a tile has to be reset before it is
    // displayed a second time in one test.
    Tile* t = Cell(kRow, column);
    t->animType = kind;
    t->direction = dir;
    t->m_AdditionTransform = Child(t, "addition");
    t->m_GeoTransform = Child(t, "ground");
    return t;
  }
  engine::Transform* Under(engine::Transform* parent, const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->GetTransform()->SetParent(parent, false);
    return object->GetTransform();
  }
  bool Registered(Tile* t) {
    // The search covers all rows and compares Index, not the tile's address. An entry left by an
    // earlier pass on the same cell would therefore also count as registered.
    for (const auto& row : TileAnimator::animatedRows) {
      for (const auto& tile : row.animatedTiles) {
        if (tile.index == t->Index) return true;
      }
    }
    return false;
  }
  const TileAnimationRegistry* m_previous = nullptr;
};

TEST_F(BindingTest, TheMainPartRestsAtZeroTurnedExceptAPyramidsWhichKeepsItsPose) {
  // Both outcomes run through the same body: the riser and the crusher have their part's pose
  // replaced, the pyramid keeps its own.
  for (A kind : {A::Riser, A::Pyramid, A::Crusher}) {
    // Drops the rows filled by the previous kind. Without this, Registered could find the old
    // entry of the reused cell and pass although the new binding had failed.
    ProcessReset::Forget<TileAnimator>();
    Tile* t = Displayed(kind);
    // One set of parts serves the three kinds, so that no binding is abandoned for a missing part.
    engine::Transform* anim = Under(t->m_AdditionTransform, "anim");
    Under(t->m_AdditionTransform, "altAnim");
    Under(t->m_AdditionTransform, "shadow");
    Under(anim, "part1");
    // A pose away from zero makes a kept position distinguishable from a reset one.
    anim->SetLocalPosition(V3(0.3f, 0.2f, 0.1f));
    anim->SetLocalEulerAngles(V3(0.0f, 40.0f, 0.0f));
    t->CreateAnimator();
    ASSERT_EQ(t->AnimTransform, anim) << anim_types::Name(kind);
    EXPECT_TRUE(t->IsAnimated);
    EXPECT_TRUE(Registered(t));
    if (kind == A::Pyramid) {
      EXPECT_EQ(anim->LocalPosition(), V3(0.3f, 0.2f, 0.1f)) << "the pyramid keeps its part's place";
    } else {
      EXPECT_EQ(anim->LocalPosition(), V3(0.0f, 0.0f, 0.0f)) << anim_types::Name(kind);
      // 270 is how a turn of -90 degrees about x reads back.
      EXPECT_NEAR(anim->EulerAngles().x, 270.0f, 1e-3f) << anim_types::Name(kind);
    }
    t->ResetTile();
    // The same cell is displayed again in the next pass, so it is marked as in use by hand after
    // the reset.
    t->IsInUse = true;
  }
}

TEST_F(BindingTest, SlidersTakeTheirGroundAndRollersTheirDirection) {
  const struct {
    Direction dir;
    bool alternate;
  } cases[] = {{Direction::Right, true}, {Direction::Left, false}, {Direction::Top, false}};
  for (const auto& c : cases) {
    ProcessReset::Forget<TileAnimator>();
    Tile* t = Displayed(A::Roller, 2, c.dir);
    t->IsSlider = true;
    // The flag starts at the opposite of the expected value, so the binding has to write it for
    // false as well as for true. Facing right, for example, it starts false and must end true.
    t->alternateAnim.Value(!c.alternate);
    Under(t->m_AdditionTransform, "anim");
    t->CreateAnimator();
    // The tile is a roller and a slider at once and has an \"anim\" part, yet the slider's
    // transform must be the ground.
    EXPECT_EQ(t->SliderTransform, t->m_GeoTransform) << "a slider moves its ground, not the roller's part";
    EXPECT_EQ(t->alternateAnim.IsTrue(), c.alternate) << Directions::Name(c.dir);
    // The entry in the animator's rows carries its own altAnim, which must agree with the tile's.
    // Row 0, item 0 is this tile because the rows were forgotten at the start of the pass.
    EXPECT_EQ(TileAnimator::animatedRows[0].Item(0)->altAnim.IsTrue(), c.alternate);
    t->ResetTile();
    t->IsInUse = true;
  }
}

TEST_F(BindingTest, AnAirborneTilesShadowIsHidden) {
  for (bool airborne : {false, true}) {
    ProcessReset::Forget<TileAnimator>();
    Tile* t = Displayed(A::Crusher);
    t->IsAirbourne = airborne;
    engine::Transform* shadow = Under(t->m_AdditionTransform, "shadow");
    t->CreateAnimator();
    // A hidden part is moved away along x, below hideCheckDistance, and is recognised by that
    // position. Comparing with the flag checks both directions: the shadow of a tile on the ground
    // must not have been moved there.
    EXPECT_EQ(shadow->LocalPosition().x < TransformUtils::hideCheckDistance, airborne);
    t->ResetTile();
    t->IsInUse = true;
  }
}

TEST_F(BindingTest, ASafePillarLeavesItsGapEmpty) {
  Tile* t = Displayed(A::Pillar);
  t->dangerType = Tile::DangerType::PillarSafe;
  // The value has a fraction, yet the parts checked below land on whole slots.
  t->animValue = 2.7f;
  Under(t->m_AdditionTransform, "anim");
  std::vector<engine::Transform*> parts;
  for (const char* name : {"part0", "part1", "part2", "part3", "part4"}) parts.push_back(Under(t->m_AdditionTransform, name));
  t->CreateAnimator();
  // Slots run downwards, one unit apart, so a part at y = -3 is in slot 3.
  auto slotOf = [](engine::Transform* p) { return -p->LocalPosition().y; };
  EXPECT_FLOAT_EQ(slotOf(parts[0]), 0.0f);
  EXPECT_LT(parts[1]->LocalPosition().x, TransformUtils::hideCheckDistance) << "the gap's part is hidden";
  // The last part moves up to the slot after the gap and pushes the others down by one. From top
  // to bottom the order is part0 in slot 0, nothing in slot 1, part4 in 2, part2 in 3 and part3 in
  // 4.
  EXPECT_FLOAT_EQ(slotOf(parts[4]), 2.0f);
  EXPECT_FLOAT_EQ(slotOf(parts[2]), 3.0f);
  EXPECT_FLOAT_EQ(slotOf(parts[3]), 4.0f);
  EXPECT_FLOAT_EQ(parts[0]->LocalPosition().z, -0.02f);
}

TEST_F(BindingTest, AnOrdinaryPillarHidesItsLastPart) {
  Tile* t = Displayed(A::Pillar);
  Under(t->m_AdditionTransform, "anim");
  std::vector<engine::Transform*> parts;
  for (const char* name : {"part0", "part1", "part2"}) parts.push_back(Under(t->m_AdditionTransform, name));
  t->CreateAnimator();
  // Without a gap, a part's number is its slot: part1 lies one unit down. The spare last part,
  // which fills the slot below the gap in a safe pillar, has no place here and is hidden.
  EXPECT_FLOAT_EQ(parts[1]->LocalPosition().y, -1.0f);
  EXPECT_LT(parts[2]->LocalPosition().x, TransformUtils::hideCheckDistance);
}

TEST_F(BindingTest, ATurretPointsItsBarrelSidewaysAndKeepsItFacingTop) {
  for (Direction dir : {Direction::Top, Direction::Right}) {
    ProcessReset::Forget<TileAnimator>();
    Tile* t = Displayed(A::Turret, 2, dir);
    engine::Transform* barrel = Under(t->m_AdditionTransform, "anim");
    // The 15 degrees are a marker: facing top they must survive the binding, facing right they
    // must give way to 90.
    barrel->SetEulerAngles(V3(0.0f, 0.0f, 15.0f));
    // The laser hangs under the barrel, not directly under the addition, and is still found as the
    // alternate part.
    engine::Transform* laser = Under(barrel, "laser");
    t->turret_laser_z_scale = 3.0f;
    t->CreateAnimator();
    EXPECT_NEAR(barrel->EulerAngles().z, dir == Direction::Top ? 15.0f : 90.0f, 1e-3f) << Directions::Name(dir);
    EXPECT_EQ(t->AltAnimTransform, laser);
    // The tile's laser length goes into the z scale alone; x and y stay at 1.
    EXPECT_EQ(laser->LocalScale(), V3(1.0f, 1.0f, 3.0f));
    t->ResetTile();
    t->IsInUse = true;
  }
}

// A bean spring's particles stay on only under a ball skin built for the high tier; its back-facing kind
// turns its addition whatever the tier.
TEST_F(BindingTest, ABeanSpringKeepsItsParticlesOnlyUnderAHighTierSkin) {
  using Q = DeviceQualityChecker::Quality;
  struct SkinTier final : BallSkinTier {
    Q quality = Q::Low;
    Q Quality() const override { return quality; }
  } tier;
  // Install receives the address of a local object, so Reset must run before the test returns. The
  // checks in between are EXPECTs, which do not leave the function early.
  BallSkinTier::Install(&tier);
  // The path is the chain of child names from the addition down to the particles, and turnX is the
  // turn about x that the addition must have after binding.
  const struct {
    A kind;
    std::vector<const char*> path;
    float turnX;
  } kinds[] = {{A::BeanJump10Tile, {"state01", "jiduan", "lizi"}, 0.0f},
               {A::BeanBack6Tile, {"state01", "level_30_fantanban", "tx_back", "lizi"}, -90.0f}};
  for (const auto& k : kinds) {
    for (Q quality : {Q::Pour, Q::Low, Q::High}) {
      SCOPED_TRACE(testing::Message() << anim_types::Name(k.kind) << " tier " << static_cast<int>(quality));
      ProcessReset::Forget<TileAnimator>();
      tier.quality = quality;
      Tile* t = Displayed(k.kind);
      engine::Transform* part = t->m_AdditionTransform;
      // Every name is hung under the one before it, so after the loop part is the particles' own
      // transform.
      for (const char* name : k.path) part = Under(part, name);
      t->CreateAnimator();
      EXPECT_EQ(part->GetGameObject()->ActiveSelf(), quality == Q::High);
      // The remainder folds the difference into -180 to 180 degrees. A turn of -90 may read back
      // as 270; 270 minus -90 is 360, which folds to 0.
      EXPECT_NEAR(std::remainder(t->m_AdditionTransform->EulerAngles().x - k.turnX, 360.0f), 0.0f, 1e-3f);
      t->ResetTile();
      t->IsInUse = true;
    }
  }
  BallSkinTier::Reset();
}

TEST_F(BindingTest, AnUnexpectedKindIsLoggedAndStillRegistered) {
  // The addition is present, so the logged line comes from the kind itself and not from a missing
  // addition.
  Tile* t = Displayed(A::Jump);
  testing_support::LogCapture log;
  t->CreateAnimator();
  EXPECT_TRUE(log.Contains("TILE: ERROR: Unexpected AnimType of Jump for tile " + t->ToString() +
                           " - please extend function CreateAnimator to allow for Jump type Animations"));
  EXPECT_TRUE(Registered(t));
  EXPECT_TRUE(t->IsAnimated);
}

TEST_F(BindingTest, ARecordKindTakesItsRecordAndWithoutOneOnlySkipsTheRecordSteps) {
  Tile* t = Displayed(A::EnemyLv26Owl);
  // The 90 degrees show whether the record steps ran: they set the turn about x to 0, as the
  // second half proves, so an unchanged 90 means they were skipped.
  t->m_AdditionTransform->SetEulerAngles(V3(90.0f, 0.0f, 0.0f));
  testing_support::LogCapture log;
  t->CreateAnimator();
  EXPECT_TRUE(Registered(t)) << "registered without its record";
  EXPECT_EQ(t->m_tilePool, nullptr);
  EXPECT_NEAR(t->m_AdditionTransform->EulerAngles().x, 90.0f, 1e-3f) << "the record steps were skipped";
  EXPECT_TRUE(log.Lines().empty()) << "silently";
  t->ResetTile();
  t->IsInUse = true;

  t = Displayed(A::EnemyLv26Owl);
  auto record = std::make_shared<TilePool>();
  // The animation sits on an object outside the tile, so the binding can get it from the record
  // but not by searching the tile's children.
  record->newAnimTrasFromAnimation = engine::GameObject::Create("part1")->AddComponent<engine::Animation>();
  // Records are looked up by the addition's transform, so the entry is made after Displayed has
  // set the addition and before CreateAnimator asks for it.
  TilePool::additionDic[t->m_AdditionTransform] = record;
  t->m_AdditionTransform->SetEulerAngles(V3(90.0f, 0.0f, 0.0f));
  t->CreateAnimator();
  EXPECT_EQ(t->m_tilePool, record);
  EXPECT_EQ(t->newAnimTrasFromAnimation, record->newAnimTrasFromAnimation);
  EXPECT_NEAR(t->m_AdditionTransform->EulerAngles().x, 0.0f, 1e-3f);
}

TEST_F(BindingTest, ATileWithoutAnAdditionStillMarksAndRegisters) {
  struct Case {
    A kind;
    bool logged;
  };
  // The riser and the door report the missing addition. The other three kinds bind without one and
  // stay silent.
  for (const Case& c : {Case{A::Riser, true}, Case{A::EnemyLv26Door, true}, Case{A::Rotation, false},
                        Case{A::MoveJumpLeft, false}, Case{A::GroundTileLeft, false}}) {
    ProcessReset::Forget<TileAnimator>();
    Tile* t = Displayed(c.kind);
    t->m_AdditionTransform = nullptr;
    // The door stands in column 2 and marks its neighbour in column 3. Clearing the neighbour
    // first makes sure that the flag found later was set by this binding.
    Cell(kRow, 3)->IsDangerous = false;
    testing_support::LogCapture log;
    t->CreateAnimator();
    EXPECT_TRUE(Registered(t)) << anim_types::Name(c.kind);
    EXPECT_EQ(log.Count("has no addition to bind"), c.logged ? 1u : 0u) << anim_types::Name(c.kind);
    if (c.kind == A::EnemyLv26Door) { EXPECT_TRUE(Cell(kRow, 3)->IsDangerous) << "its marks still run"; }
    t->ResetTile();
    t->IsInUse = true;
  }
}

TEST_F(BindingTest, AMissingRigPartAbandonsTheBindingWithOneLine) {
  struct Case {
    A kind;
    const char* missing;
  };
  // The addition is there but empty, so the kind's own rig lacks what it needs. The text is the
  // part's description in the log, which need not be a transform's name.
  const Case cases[] = {{A::Tesla, "anim"}, {A::PalmTree, "ten palm parts"}, {A::Riser, "parts"}, {A::Star, "pickup"}};
  for (const Case& c : cases) {
    ProcessReset::Forget<TileAnimator>();
    Tile* t = Displayed(c.kind);
    testing_support::LogCapture log;
    t->CreateAnimator();
    // A missing part stops the binding before the common tail, so the tile is neither registered
    // nor marked as animated. A missing addition, by contrast, still lets the tail run.
    EXPECT_FALSE(Registered(t)) << anim_types::Name(c.kind);
    EXPECT_FALSE(t->IsAnimated);
    EXPECT_EQ(log.Count("TLAN: ERROR: Unable to bind the animation of tile"), 1u);
    EXPECT_TRUE(log.Contains(std::string(c.missing) + " is missing")) << anim_types::Name(c.kind);
    t->ResetTile();
    t->IsInUse = true;
  }
}

TEST_F(BindingTest, AStarShowsItsCrownOrItsBox) {
  Tile* t = Displayed(A::Star);
  t->HasStar = true;
  engine::Transform* pickup = Under(t->m_AdditionTransform, "pickup");
  engine::Transform* crown = Under(pickup, "crownpart");
  engine::Transform* box = Under(pickup, "boxpart");
  // The crown starts switched off, so finding it active afterwards shows that the binding switched
  // it on.
  crown->GetGameObject()->SetActive(false);
  t->CreateAnimator();
  EXPECT_EQ(t->PickupTransform, pickup);
  EXPECT_TRUE(crown->GetGameObject()->ActiveSelf()) << "the crowns of this world are not drawn";
  EXPECT_FALSE(box->GetGameObject()->ActiveSelf());
}

TEST_F(BindingTest, ResettingATileEmptiesItsRigAndGivesItItsOwnRoot) {
  Tile* t = Displayed(A::Switcher);
  engine::Transform* a = Under(t->m_AdditionTransform, "x");
  engine::Transform* b = Under(a, "y");
  Under(b, "anim");
  engine::Transform* addition = t->m_AdditionTransform;
  t->CreateAnimator();
  // The part lies at addition/x/y/anim, so three steps up lead from \"anim\" over y and x to the
  // addition.
  EXPECT_EQ(t->RootTransform, addition) << "three levels above the switcher's part";
  t->ResetTile();
  // After a reset the root falls back to the tile's own transform and is not left null, unlike the
  // main part.
  EXPECT_EQ(t->RootTransform, t->GetTransform());
  EXPECT_EQ(t->AnimTransform, nullptr);
  EXPECT_TRUE(t->AnimPartTransforms.empty());
  EXPECT_EQ(t->m_tilePool, nullptr);
}

TEST(RigTable, EveryKindHasExactlyOneRow) {
  std::set<int> listed;
  for (const TileRigRow& row : tile_rigs::Rows()) {
    // insert reports false for a kind that is already in the set, which exposes a second row for
    // it.
    EXPECT_TRUE(listed.insert(static_cast<int>(row.kind)).second) << "twice: " << anim_types::Name(row.kind);
    // Default is the answer for a kind without a row, so a row that names it would make the two
    // cases indistinguishable.
    EXPECT_NE(row.rig, TileRig::Default) << anim_types::Name(row.kind);
  }
  int defaults = 0;
  for (int k = 0; k < anim_types::Count - 1; ++k) {
    const auto kind = static_cast<A>(k);
    if (tile_rigs::Of(kind) == TileRig::Default) ++defaults;
    // The comparison works both ways: a kind without a row must answer Default, and a listed kind
    // must not.
    EXPECT_EQ(tile_rigs::Of(kind) == TileRig::Default, listed.count(k) == 0) << anim_types::Name(kind);
  }
  // The number is fixed on purpose of the check: adding a kind without a row, or giving a row to a
  // kind that had none, changes it and requires an update here.
  EXPECT_EQ(defaults, 327) << "the kinds that take the addition's record";
  // Having no row is not enough for Default: Null and 900 answer Unexpected, so they are not taken
  // for kinds that use the addition's record.
  EXPECT_EQ(tile_rigs::Of(A::Null), TileRig::Unexpected);
  EXPECT_EQ(tile_rigs::Of(static_cast<A>(900)), TileRig::Unexpected);
}

}  // namespace
}  // namespace anim_test
