/*
 * Checks whether a tile kills the ball, and what the check leaves behind on the tile. A table
 * gives each danger type a kill group, and ShouldKillBall combines that group with the tile's
 * code, its parts and margins, and the ball's position and state. The fixture puts a ball into the
 * game record and the tile at the origin, so ball coordinates double as distances from the tile.
 * Most verdicts come from one table of cases, run as separate tests after a single change to the
 * tile. The remaining tests cover side effects, logging that happens once per use of a tile, and
 * the queries about deadly and safe tiles.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "ball/ball.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "support/log_capture.h"
#include "track/tile_kill_group.h"
#include "track/tile_val.h"
#include "track_fixture.h"

namespace track_test {
namespace {

using D = Tile::DangerType;
using S = Ball::State;
using SD = Tile::SecondDangerType;

// The table is indexed by the danger type's value, so row i must hold type i. A new danger type
// needs a row at its own position; one added elsewhere shifts the rows after it and fails here.
TEST(KillGroupTableTest, EveryDangerTypeHasExactlyOneRowInValueOrder) {
  const auto table = kill_groups::Table();
  ASSERT_EQ(table.size(), static_cast<size_t>(danger_types::Count));
  std::set<int> seen;
  for (size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(static_cast<size_t>(table[i].danger), i);
    EXPECT_TRUE(seen.insert(static_cast<int>(table[i].danger)).second);
    EXPECT_GE(static_cast<int>(table[i].group), 1);
    // The groups run from 1 to 22, so adding a group means raising this bound.
    EXPECT_LE(static_cast<int>(table[i].group), 22);
  }
  EXPECT_EQ(kill_groups::Of(D::Null), KillGroup::NotAnEnemy);
  // Values above and below the enumeration both give NotAnEnemy, so a lookup with a bad value must
  // not index the table.
  EXPECT_EQ(kill_groups::Of(static_cast<D>(9999)), KillGroup::NotAnEnemy);
  EXPECT_EQ(kill_groups::Of(static_cast<D>(-1)), KillGroup::NotAnEnemy);
}

// The tile stands at the origin; its ground geometry and its moving part are children placed by the case.
class KillRulesTest : public TrackTest {
 protected:
  void SetUp() override {
    TrackTest::SetUp();
    m_ball = engine::GameObject::Create("Ball")->AddComponent<Ball>();
    // The base set-up has to run first; after it the record points at this test's own ball, whose
    // state the cases change.
    GameManager::Record().ball = m_ball;
    Ball::breakEnable = false;
    Ball::Position = engine::Vector3(0.0f, 0.0f, -0.5f);
  }
  void TearDown() override {
    // The record is cleared before the base tear-down so that it does not keep pointing at this
    // test's ball. The break flag and the position are static and would otherwise carry over into
    // other tests.
    GameManager::Record().ball = nullptr;
    Ball::breakEnable = false;
    Ball::Position = engine::Vector3(2.5f, 0.0f, -0.5f);
    TrackTest::TearDown();
  }
  Tile* Hazard(D danger, int code = 9) {
    Tile* t = Enemy(danger, code);
    // The tile is moved after it has been configured, which puts it at the origin whatever cell
    // Enemy gave it.
    t->RootTransform->SetPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    return t;
  }
  // Creates a child of the tile's root and returns its transform. The tile does not know about the
  // part until the caller stores it in a field such as m_GeoTransform or AnimTransform.
  static engine::Transform* Part(Tile* t, const char* name, engine::Vector3 at) {
    engine::Transform* part = engine::GameObject::Create(name, t->RootTransform)->GetTransform();
    part->SetPosition(at);
    return part;
  }
  // The position is written to the static field and also passed as an argument, so both sources
  // agree. The danger type reported through the last argument is dropped; a test that needs it
  // calls ShouldKillBall itself.
  bool Kills(Tile* t, bool jumping, engine::Vector3 ballPos) {
    Ball::Position = ballPos;
    D used = D::Danger;
    return t->ShouldKillBall(jumping, ballPos, used);
  }
  Ball* m_ball = nullptr;
};

// A row picks exactly one of these, so a case that needs two changes together needs a new
// enumerator.
enum class Setup {
  None,
  GeoAhead,        // ground geometry at y 0
  AnimAside,       // moving part at x 0
  Slider,          // a slider whose moving part is at x 0
  MarginY,         // hitMarginY 0.3 and a wide hitMarginX
  MarginX,         // hitMarginX 0.3
  Plane,           // an EnemyPlane addition
  Opened,          // IsShootBall
  SecondFloor,     // a second-floor tile
  BreakPower,      // Ball::breakEnable
};

// The jumping flag is passed to the check while the state is stored on the ball. They are separate
// inputs, so a row has to keep them in step, for example true with Jumping or SecondJumping.
struct KillCase {
  const char* name;
  D danger;
  int code;
  Setup setup;
  bool jumping;
  engine::Vector3 ball;
  S state;
  bool kills;
};

// Height grows towards negative z: -0.5 is a ball on the tile, and -6.5 one on the second floor.
constexpr engine::Vector3 kOnTile{0.0f, 0.0f, -0.5f};
constexpr engine::Vector3 kUp{0.0f, 0.0f, -6.5f};

const KillCase kKillCases[] = {
    {"ground hazard, rolling", D::Riser, 9, Setup::None, false, kOnTile, S::Rolling, true},
    {"ground hazard, jumping", D::Riser, 9, Setup::None, true, kOnTile, S::Jumping, false},
    {"always, jumping", D::ShintoSafe, 9, Setup::None, true, kOnTile, S::Jumping, true},
    {"slider 0.5 aside", D::Riser, 9, Setup::Slider, false, {0.5f, 0.0f, -0.5f}, S::Rolling, true},
    {"slider 0.51 aside", D::Riser, 9, Setup::Slider, false, {0.51f, 0.0f, -0.5f}, S::Rolling, false},
    {"tall, jumping 0.2 ahead", D::TallTree, 9, Setup::GeoAhead, true, {0.0f, 0.2f, -0.5f}, S::Jumping, true},
    {"tall, jumping 0.21 ahead", D::TallTree, 9, Setup::GeoAhead, true, {0.0f, 0.21f, -0.5f}, S::Jumping, false},
    {"tall, jumping without geometry", D::TallTree, 9, Setup::None, true, kOnTile, S::Jumping, false},
    {"tall, rolling far", D::TallTree, 9, Setup::GeoAhead, false, {0.0f, 0.9f, -0.5f}, S::Rolling, true},
    {"pillar 4, jumping", D::Pillar, 144, Setup::None, true, kOnTile, S::Jumping, true},
    {"pillar 4, rolling", D::Pillar, 144, Setup::None, false, kOnTile, S::Rolling, false},
    {"pillar 4 safe, jumping", D::Pillar, 148, Setup::None, true, kOnTile, S::Jumping, true},
    {"pillar 4 safe, rolling", D::Pillar, 148, Setup::None, false, kOnTile, S::Rolling, true},
    {"pillar, rolling", D::Pillar, 9, Setup::None, false, kOnTile, S::Rolling, true},
    {"pillar, jumping", D::Pillar, 9, Setup::None, true, kOnTile, S::Jumping, false},
    {"safe pillar, rolling", D::PillarSafe, 9, Setup::None, false, kOnTile, S::Rolling, false},
    {"air, jumping", D::EnemyBee, 9, Setup::None, true, kOnTile, S::Jumping, true},
    {"air, rolling", D::EnemyBee, 9, Setup::None, false, kOnTile, S::Rolling, false},
    {"breakable, rolling", D::EnemyDestroy1Left, 9, Setup::None, false, kOnTile, S::Rolling, true},
    {"breakable, break power", D::EnemyDestroy1Left, 9, Setup::BreakPower, false, kOnTile, S::Rolling, false},
    {"plain, margin y 0.3, 0.3 ahead", D::Danger, 9, Setup::MarginY, false, {0.0f, 0.3f, -0.5f}, S::Rolling, true},
    {"plain, margin y 0.3, 0.31 ahead", D::Danger, 9, Setup::MarginY, false, {0.0f, 0.31f, -0.5f}, S::Rolling,
     false},
    {"plain, margin x 0.3, 0.31 aside", D::Danger, 9, Setup::MarginX, false, {0.31f, 0.0f, -0.5f}, S::Rolling,
     false},
    {"plain, no margins, rolling", D::Danger, 9, Setup::None, false, {0.9f, 0.9f, -0.5f}, S::Rolling, true},
    {"plain, jumping", D::Danger, 9, Setup::None, true, kOnTile, S::Jumping, false},
    {"plain, pillar laser code, jumping", D::Danger, 149, Setup::None, true, kOnTile, S::Jumping, true},
    {"plain, plane addition, jumping", D::Danger, 9, Setup::Plane, true, kOnTile, S::Jumping, true},
    {"floater, jumping close", D::FloaterAir, 9, Setup::GeoAhead, true, {0.0f, 0.2f, -0.5f}, S::Jumping, true},
    {"floater, rolling", D::FloaterAir, 9, Setup::GeoAhead, false, kOnTile, S::Rolling, false},
    {"crusher, rolling", D::Crusher, 9, Setup::None, false, kOnTile, S::Rolling, true},
    {"crusher, jumping", D::Crusher, 9, Setup::None, true, kOnTile, S::Jumping, false},
    {"safe crusher, rolling", D::CrusherSafe, 9, Setup::None, false, kOnTile, S::Rolling, false},
    {"bridge, 0.3 aside", D::EnemyLv25Brigde, 9, Setup::None, false, {0.3f, 0.0f, -0.5f}, S::Rolling, true},
    {"bridge, 0.29 aside", D::EnemyLv25Brigde, 9, Setup::None, false, {0.29f, 0.0f, -0.5f}, S::Rolling, false},
    {"bridge, 0.3 aside jumping", D::EnemyLv25Brigde, 9, Setup::None, true, {0.3f, 0.0f, -0.5f}, S::Jumping, true},
    {"harmless", D::EnemyLv9TakeBack, 9, Setup::None, false, kOnTile, S::Rolling, false},
    {"openable wall, shut, jumping", D::EnemyLv28Wall2, 9, Setup::None, true, kOnTile, S::Jumping, true},
    {"openable wall, opened", D::EnemyLv28Wall2, 9, Setup::Opened, true, kOnTile, S::Jumping, false},
    {"roller, 0.5 aside", D::Roller, 9, Setup::AnimAside, false, {0.5f, 0.0f, -0.5f}, S::Rolling, true},
    {"roller, 0.51 aside", D::Roller, 9, Setup::AnimAside, false, {0.51f, 0.0f, -0.5f}, S::Rolling, false},
    {"roller, jumping", D::Roller, 9, Setup::AnimAside, true, kOnTile, S::Jumping, false},
    {"rolling figure, close", D::ChristmasManRoller, 9, Setup::AnimAside, false, kOnTile, S::Rolling, true},
    {"openable door, shut, rolling", D::EnemyLv32Door, 9, Setup::None, false, kOnTile, S::Rolling, true},
    {"openable door, shut, jumping", D::EnemyLv32Door, 9, Setup::None, true, kOnTile, S::Jumping, false},
    {"openable door, opened", D::EnemyLv32Door, 9, Setup::Opened, false, kOnTile, S::Rolling, false},
    // The second floor.
    {"up there without a rule", D::Riser, 9, Setup::None, false, kUp, S::SecondFloorRolling, false},
    {"unless jumping, up, rolling", D::SecondHeat, 9, Setup::SecondFloor, false, kUp, S::SecondFloorRolling, true},
    {"unless jumping, up, jumping", D::SecondHeat, 9, Setup::SecondFloor, true, kUp, S::SecondJumping, false},
    {"unless jumping, below", D::SecondHeat, 9, Setup::None, false, kOnTile, S::Rolling, true},
    {"roll, up, jumping", D::Enemy_629_Level52_Dapao, 9, Setup::SecondFloor, true, kUp, S::SecondJumping, true},
    {"jump, up, jumping", D::Enemy_641_Level52_Kulou1, 9, Setup::SecondFloor, true, kUp, S::SecondJumping, true},
    {"jump, up, rolling", D::Enemy_641_Level52_Kulou1, 9, Setup::SecondFloor, false, kUp, S::SecondFloorRolling,
     false},
    {"breakable two floors, up", D::EnemyDestroy3, 9, Setup::SecondFloor, false, kUp, S::SecondFloorRolling, true},
    {"roller, up", D::Roller, 9, Setup::SecondFloor, false, kUp, S::SecondFloorRolling, true},
    {"falling down at -3", D::Riser, 9, Setup::None, false, {0.0f, 0.0f, -3.0f}, S::SecondFloorFallDown, false},
    {"falling down at -2", D::Riser, 9, Setup::None, false, {0.0f, 0.0f, -2.0f}, S::SecondFloorFallDown, true},
};

// Each row runs with a fresh fixture, so marks that the check leaves on a tile or ball cannot
// reach the next row.
class KillRuleCases : public KillRulesTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillRuleCases, Verdict) {
  const KillCase& c = GetParam();
  Tile* t = Hazard(c.danger, c.code);
  switch (c.setup) {
    case Setup::None: break;
    // The part is stored directly and Display is not called. Tall hazards and floaters measure the
    // distance to it, and the row without geometry shows that a jumping ball then survives.
    case Setup::GeoAhead: t->m_GeoTransform = Part(t, "geo", {0.0f, 0.0f, 0.0f}); break;
    case Setup::AnimAside: t->AnimTransform = Part(t, "anim", {0.0f, 0.0f, 0.0f}); break;
    case Setup::Slider:
      // Both lines are needed: the flag asks for the sideways test, and the moving part supplies
      // the x it measures from.
      t->IsSlider = true;
      t->AnimTransform = Part(t, "anim", {0.0f, 0.0f, 0.0f});
      break;
    case Setup::MarginY:
      // The ball is level with the tile in x, well inside a margin of 5, so the y distance alone
      // decides: 0.3 kills and 0.31 does not.
      t->hitMarginX = 5.0f;
      t->hitMarginY = 0.3f;
      break;
    case Setup::MarginX: t->hitMarginX = 0.3f; break;
    // Replaces the addition chosen during configuration. The danger type stays Danger, which
    // spares a jumping ball, so the kill in this row comes from the addition's name.
    case Setup::Plane: t->AdditionPrefabID = PrefabID(PrefabType::Enemy, PrefabName::EnemyPlane); break;
    case Setup::Opened: t->IsShootBall = true; break;
    case Setup::SecondFloor: t->IsSecondFloor = true; break;
    case Setup::BreakPower: Ball::breakEnable = true; break;
  }
  // The state separates the floors: the same tile can spare a ball that rolls on the second floor
  // and kill one that rolls below.
  m_ball->state = c.state;
  EXPECT_EQ(Kills(t, c.jumping, c.ball), c.kills);
}

// Googletest accepts only letters, digits and underscores in these names, so other characters
// become underscores: "slider 0.5 aside" turns into slider_0_5_aside. Two rows must still differ
// after that replacement.
INSTANTIATE_TEST_SUITE_P(Groups, KillRuleCases, ::testing::ValuesIn(kKillCases),
                         [](const ::testing::TestParamInfo<KillCase>& row) {
                           std::string n;
                           for (const char* c = row.param.name; *c; ++c) {
                             // The cast is needed because isalnum is undefined for negative
                             // values, which a plain char can hold.
                             n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           }
                           return n;
                         });

TEST_F(KillRulesTest, AHiddenTileNeverKillsAndFalls) {
  Tile* t = Hazard(D::Riser);
  t->fakeDangerType = D::Crusher;
  t->IsHidden = true;
  // The tile's own type is Riser and this starts as Danger, so a result of Crusher can only come
  // from the fake type.
  D used = D::Danger;
  EXPECT_FALSE(t->ShouldKillBall(false, kOnTile, used));
  EXPECT_EQ(used, D::Crusher) << "the fake danger type is reported";
  EXPECT_TRUE(t->IsFallen);
}

TEST_F(KillRulesTest, TheTestLeavesItsMarksOnTheTile) {
  // The code makes the difference for this danger type: with its own tile value the tile is marked
  // as fallen, while with code 9 below it merely stops being airborne.
  Tile* lands = Hazard(D::EnemyFloaterAirFallGround, static_cast<int>(TileVal::EnemyFloaterAirFallGround));
  EXPECT_FALSE(Kills(lands, true, kOnTile));
  EXPECT_TRUE(lands->IsFallen);

  Tile* floats = Hazard(D::EnemyFloaterAirFallGround, 9);
  floats->IsAirbourne = true;
  EXPECT_FALSE(Kills(floats, true, kOnTile));
  EXPECT_FALSE(floats->IsAirbourne);
  EXPECT_FALSE(floats->IsFallen);

  // Here a rolling ball sets the tile falling, and the verdict is still that it does not kill.
  Tile* gone = Hazard(D::EnemyLv37Forward1Tile);
  EXPECT_FALSE(Kills(gone, false, kOnTile));
  EXPECT_TRUE(gone->IsFallen);

  Tile* upstairs = Hazard(D::SecondHeat);
  upstairs->IsSecondFloor = true;
  EXPECT_FALSE(Kills(upstairs, false, kOnTile)) << "a ball below a second-floor hazard is not hit";
  // The check itself fills in this rule from the danger type; the test did not set it. The table
  // shows the same danger type killing a ball below when the tile is not on the second floor.
  EXPECT_EQ(upstairs->secondDangerType, SD::NotJumpToDeath);
  EXPECT_TRUE(upstairs->IsFallen) << "a second-floor tile over a rolling ball below falls";

  Tile* beam = Hazard(D::Riser);
  beam->IsBeamSwitchable = true;
  engine::Transform* beams = Part(beam, "beam", {0.0f, 0.0f, 0.0f});
  // Part hangs the new object from the tile's root, so it has to be moved under the beam object,
  // where the sequence looks for its frames.
  Part(beam, "beam0", {0.0f, 0.0f, 0.0f})->SetParent(beams);
  Part(beam, "beam1", {0.0f, 0.0f, 0.0f})->SetParent(beams);
  // The sequence is built from the children beam0 and beam1 and starts at index 0, so one
  // confirmed hit moves it to 1.
  beam->tileBeamSwitch = FrameAnim::SequenceAuto(beams, "beam");
  ASSERT_EQ(beam->tileBeamSwitch.GetCurrentIndex(), 0);
  EXPECT_TRUE(Kills(beam, false, kOnTile));
  EXPECT_EQ(beam->tileBeamSwitch.GetCurrentIndex(), 1) << "a confirmed hit switches the beam";
}

TEST_F(KillRulesTest, ANonEnemyLogsOncePerUseAndStillKillsByItsSecondFloorRule) {
  testing_support::LogCapture log;
  Tile* t = Hazard(D::Null);
  // Two checks of the same tile must leave one message, since a check may run again and again
  // while the ball is near.
  EXPECT_FALSE(Kills(t, false, kOnTile));
  EXPECT_FALSE(Kills(t, false, kOnTile));
  EXPECT_EQ(log.Count("Error CEH_UAT - attempt to check enemy hit against non-enemy tile Root of type "
                      "Ground.TileX and anim/enemyType Null"),
            1);
  // The group of Null does not kill, but a second-floor rule is judged separately. With the ball
  // rolling up there, RollOnDeath turns the verdict into a kill.
  t->secondDangerType = SD::RollOnDeath;
  m_ball->state = S::SecondFloorRolling;
  EXPECT_TRUE(Kills(t, false, kUp));

  // Resetting the tile and giving it new attributes starts a new use of the same object and rearms
  // the message. The total becomes 2, one for each use.
  t->ResetTile();
  t->SetAttributes(t->GetGameObject(), 0.0f, 0, 3, 2, 0.0f, 0.0f, 0.0f, 9, false, Tile::Type::Enemy,
                   Tile::GroundType::Standard, Tile::PickupType::Null, D::Null, Tile::AnimType::Null,
                   Direction::Null, Tile::Edge::Null, std::nullopt);
  Kills(t, false, kOnTile);
  EXPECT_EQ(log.Count("Error CEH_UAT"), 2) << "a new use of the tile logs again";
}

TEST_F(KillRulesTest, AMissingMovingPartIsLoggedOnceAndDoesNotKill) {
  testing_support::LogCapture log;
  // The world number is part of the expected message, where it appears as worldNum:7.
  GameManager::Record().worldNumStored = 7;
  // This roller is judged by the distance to its moving part, and none is set here. The check
  // reports the missing part and answers that the tile does not kill.
  Tile* t = Hazard(D::ChristmasManRoller);
  EXPECT_FALSE(Kills(t, false, kOnTile));
  EXPECT_FALSE(Kills(t, false, kOnTile));
  EXPECT_EQ(log.Count("===>Tile.ShouldKillBall==>0==>AnimTransformNull:true==>GeoTransformNull:true=>"
                      "RootTransformNullfalse==>dangerType:ChristmasManRoller==>worldNum:7:percent:0==>"
                      "ifBallKilled:false==>"),
            1);
}

struct CanKillCase {
  const char* name;
  D danger;
  // An empty optional means that nothing was set, which differs from a set Null. A fake type of
  // Null makes a Riser harmless, while an empty one leaves the Riser's own danger in force.
  std::optional<D> fake;
  // The same distinction holds here: an empty rule falls through to the tile's own danger, while a
  // rule of Null switches it off.
  std::optional<SD> second;
  bool can;
};

TEST_F(KillRulesTest, CanKillPrefersTheFakeThenTheSecondFloorRule) {
  const CanKillCase cases[] = {
      {"own danger", D::Riser, std::nullopt, std::nullopt, true},
      {"no danger", D::Null, std::nullopt, std::nullopt, false},
      {"fallen", D::Riser, D::Null, std::nullopt, false},
      {"covered by a hazard", D::Null, D::Riser, SD::Null, true},
      {"second-floor rule only", D::Null, std::nullopt, SD::JumpToDeath, true},
      {"second-floor rule cleared", D::Riser, std::nullopt, SD::Null, false},
  };
  for (const CanKillCase& c : cases) {
    SCOPED_TRACE(c.name);
    Tile* t = Hazard(c.danger);
    // Both values are written after configuration, replacing whatever it stored. When both are
    // present the fake type wins, as in the row with a fake Riser and a second-floor rule of Null,
    // which can kill.
    t->fakeDangerType = c.fake;
    t->secondDangerType = c.second;
    EXPECT_EQ(t->CanKillBall(), c.can);
  }
}

TEST_F(KillRulesTest, SafeAndMaybeSafeLandings) {
  using T = Tile::Type;
  using P = Tile::PickupType;
  using GT = Tile::GroundType;
  struct Case {
    const char* name;
    T type;
    D danger;
    P pickup;
    GT ground;
    bool safe;
    bool maybe;
  };
  // No row is both safe and maybe safe. A gem over air makes the tile safe unless it is a floating
  // one, a Mover is safe while a MoverAuto is neither, and among the fragile grounds the checker
  // kind counts as maybe safe while Fragile0 does not.
  const Case cases[] = {
      {"plain ground", T::Ground, D::Null, P::Null, GT::Standard, false, true},
      {"jump", T::Jump, D::Null, P::Null, GT::Standard, true, false},
      {"gem on air", T::Air, D::Null, P::Big, GT::Standard, true, false},
      {"floating gem on air", T::Air, D::Null, P::BigFloater, GT::Standard, false, false},
      {"floating crown on air", T::Air, D::Null, P::StarFloater, GT::Standard, false, false},
      {"mover", T::Mover, D::Null, P::Null, GT::Standard, true, false},
      {"auto mover", T::MoverAuto, D::Null, P::Null, GT::Standard, false, false},
      {"safe crusher", T::Enemy, D::CrusherSafe, P::Null, GT::Standard, false, true},
      {"ground floater", T::Enemy, D::FloaterGround, P::Null, GT::Standard, false, true},
      {"crusher", T::Enemy, D::Crusher, P::Null, GT::Standard, false, false},
      {"checker fragile", T::Air, D::Null, P::Null, GT::FragileChecker, false, true},
      {"plain fragile", T::Air, D::Null, P::Null, GT::Fragile0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The code, direction and edge are the same in all rows, so the answers depend on the type,
    // danger, pickup and ground alone.
    Tile* t = Configure(c.type, c.danger, 9, Direction::Top, Tile::Edge::Null, false, c.pickup, c.ground);
    EXPECT_EQ(t->IsSafe(), c.safe);
    EXPECT_EQ(t->IsMaybeSafe(), c.maybe);
  }
}

}  // namespace
}  // namespace track_test
