/*
 * Checks how configuring an enemy tile turns its danger type into an animation kind, an addition
 * template and a set of flags. The result can also depend on the tile's code, its direction, a
 * coin draw and the switches of the theme in force, and the tests vary these in turn. Play picks
 * the world and AtRow the row within it, so both must come before Enemy, which does the
 * configuring. Coins fixes the outcome of the draw and restarts the m_draws count. Two tests edit
 * a theme in place, and they restore it from a copy because the level data is shared.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/log_capture.h"
#include "track/tile_enemy_rules.h"
#include "track_fixture.h"

namespace track_test {
namespace {

using D = Tile::DangerType;
using A = Tile::AnimType;
using N = PrefabName;

// Each unresolved name becomes a failure of its own, so one run shows the whole list; an empty
// list passes.
TEST(EnemyRulesTest, EveryOwnNameLinkExistsInItsTargetEnumeration) {
  const std::vector<std::string> missing = enemy_rules::UnresolvedOwnNames();
  for (const std::string& m : missing) ADD_FAILURE() << m;
}

TEST_F(TrackTest, OwnNameHazardsGoBySpellingNotByNumber) {
  // The danger type, the animation kind and the template share one spelling across three
  // enumerations. Comparing by name keeps the link right even where the enumerations give that
  // spelling different numbers.
  Tile* t = Enemy(D::EnemyRedLaserH, 55);
  EXPECT_EQ(t->animType, A::EnemyRedLaserH);
  EXPECT_EQ(t->AdditionPrefabID, PrefabID(PrefabType::Enemy, N::EnemyRedLaserH));
  EXPECT_FALSE(t->HasAudio);
  EXPECT_TRUE(t->IsDangerous);
  EXPECT_TRUE(t->IsAdditionSwitchable);

  Tile* turret = Enemy(D::Turret, 121, Direction::Top);
  EXPECT_TRUE(turret->IsTurret);
  EXPECT_TRUE(turret->HasAltAudio);
  EXPECT_TRUE(turret->IsDangerHeatSpreader);
  EXPECT_EQ(turret->dangerSpreadType, Tile::DangerSpreadType::Connected);
  EXPECT_EQ(turret->dangerSpreadLength, 1);

  // Not every enemy type is a hazard: this one clears the dangerous flag and acts as a super jump
  // instead.
  Tile* pan = Enemy(D::EnemyLv37Pan, 425);
  EXPECT_FALSE(pan->IsDangerous);
  EXPECT_TRUE(pan->IsJump);
  EXPECT_TRUE(pan->IsSuperJump);
}

TEST_F(TrackTest, HazardsWithoutAnAdditionShowNone) {
  for (D d : {D::EnemyExtendFictitious, D::SimulationJumpTitle}) {
    Tile* t = Enemy(d, 269);
    EXPECT_FALSE(t->HasAddition) << danger_types::Name(d);
    EXPECT_TRUE(t->IsGeoHidden);
  }
  // The simulation jump flag is checked with code 315, not with the 269 used in the loop above.
  EXPECT_TRUE(Enemy(D::SimulationJumpTitle, 315)->IsSimulationJump);
}

TEST_F(TrackTest, UnknownDangerTypesAreLoggedAndStayDangerous) {
  testing_support::LogCapture log;
  for (D d : {D::Wyrm, D::Turbine, D::BeanLv28Button, D::Null}) {
    // Clearing the log on each pass makes every type produce its own message.
    log.Clear();
    Tile* t = Enemy(d, 9);
    EXPECT_TRUE(log.Contains("Error CEN_UET - unexpected enemyType of " + std::string(danger_types::Name(d)) +
                             " for enemy tile Root"));
    // A type without a rule keeps its dangerous and audio flags on, and its addition key stays at
    // the default value.
    EXPECT_TRUE(t->IsDangerous);
    EXPECT_TRUE(t->HasAudio);
    EXPECT_EQ(t->AdditionPrefabID, PrefabID()) << "no template is set";
  }
}

TEST_F(TrackTest, HazardsChosenByTheCode) {
  struct Case {
    D danger;
    int code;
    A kind;
    N name;
    std::optional<int> additionOffset;
  };
  // The same danger type gives different results by code. TurretOffset shifts its addition by -1
  // for code 127 and by 1 for 133, but sets no offset for 126 or 135. The scoreboard switches to
  // its 04 animation at 517, while 514 and 520 keep the plain one.
  const Case cases[] = {
      {D::TurretOffset, 127, A::Turret, N::Turret, -1},
      {D::TurretOffset, 133, A::Turret, N::Turret, 1},
      {D::TurretOffset, 126, A::Turret, N::Turret, std::nullopt},
      {D::TurretOffset, 135, A::Turret, N::Turret, std::nullopt},
      {D::TurnTile, 282, A::TurnTileCenter, N::TurnTile, std::nullopt},
      {D::TurnTile, 286, A::TurnTileLeft2, N::TurnTile, std::nullopt},
      {D::TurnTile, 287, A::Null, N::TurnTile, std::nullopt},
      {D::EnemyLv44Scoreboard, 514, A::EnemyLv44Scoreboard, N::EnemyLv44Scoreboard, std::nullopt},
      {D::EnemyLv44Scoreboard, 517, A::EnemyLv44Scoreboard04, N::EnemyLv44Scoreboard, std::nullopt},
      {D::EnemyLv44Scoreboard, 520, A::EnemyLv44Scoreboard, N::EnemyLv44Scoreboard, std::nullopt},
      {D::SuperJumper, 255, A::SuperJumper, N::SuperJumper, std::nullopt},
      {D::SuperJumperFictitious, 331, A::SuperJumper, N::SuperJumperFictitious, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Tile* t = Enemy(c.danger, c.code);
    EXPECT_EQ(t->animType, c.kind);
    EXPECT_EQ(t->AdditionPrefabID, PrefabID(PrefabType::Enemy, c.name));
    // An empty optional means that no offset was set, which is not the same as an offset of 0.
    EXPECT_EQ(t->AdditionOffset, c.additionOffset);
  }
  // Code 287 gives a turning tile no animation kind, as the table shows, and hides its ground
  // geometry too.
  EXPECT_TRUE(Enemy(D::TurnTile, 287)->IsGeoHidden);
  EXPECT_FALSE(Enemy(D::SuperJumper, 255)->IsDangerous);
}

// A hazard configured while a given world plays the theme in force at a row.
struct WorldCase {
  int world;
  int row;
  D danger;
  Direction direction;
  A kind;
  N name;
};

TEST_F(TrackTest, HazardVariantsByThemeAndSwitch) {
  // One danger type can appear under several worlds to show the theme at work. Binary gives a
  // hammer in world 1, a slasher in world 3 and a slasher with its own template in world 15.
  // EnemyJumpFromR1 is listed for world 40, which has a special template, and for world 1, which
  // shows the ordinary one.
  const WorldCase cases[] = {
      // world 1 row 0: theme 1 (H)
      {1, 0, D::Riser, Direction::Null, A::Riser, N::Riser},
      {1, 0, D::RiserSlider, Direction::Null, A::RiserSlider, N::Riser},
      {1, 0, D::Binary, Direction::Left, A::BinaryHammer, N::Pounder},
      {1, 0, D::TallTree, Direction::Null, A::Tree, N::TreeTall},
      {1, 0, D::Roller, Direction::Left, A::Roller, N::Roller},
      {1, 0, D::Laser, Direction::Null, A::Laser, N::Laser},
      {1, 0, D::ShintoSafe, Direction::Null, A::ShintoRise, N::Shinto},
      // world 2 row 0: theme 2 (H); row 123: theme 5 (WGH)
      {2, 0, D::ShintoUnsafe, Direction::Null, A::ShintoFall, N::Lv10Shinto},
      {2, 123, D::TallTreeSlider, Direction::Null, A::TowerSlider, N::Tower},
      // world 3 row 153: theme 6 (S)
      {3, 153, D::Binary, Direction::Left, A::BinarySlasher, N::Slasher},
      {3, 153, D::BinaryMini, Direction::Left, A::BinarySlasherMini, N::BinaryMini},
      // world 6 row 0: theme 8 (SBLF)
      {6, 0, D::TallTree, Direction::Null, A::Building, N::Building},
      {6, 0, D::Spotlight, Direction::Null, A::Spotlight, N::FloodLight},
      {6, 0, D::LaserSlider, Direction::Null, A::FloodLaserSlider, N::FloodLaser},
      // world 7 row 0: theme 10 (PSBAER): teslas before buildings
      {7, 0, D::TallTree, Direction::Null, A::Tesla, N::TeslaTower},
      // world 9 row 0: theme 15 (YPSBA)
      {9, 0, D::Riser, Direction::Null, A::Pyramid, N::PyramidSmall},
      {9, 0, D::FloaterGround, Direction::Null, A::Floater, N::LV9_Floater},
      {9, 0, D::Pillar, Direction::Null, A::Pillar, N::Lv9Pillar},
      {9, 0, D::PillarLaser, Direction::Null, A::Pillar, N::Lv9PillarLaser},
      // world 10 row 0: theme 18 (PSBA)
      {10, 0, D::Crusher, Direction::Null, A::Crusher, N::Lv10Crusher},
      {10, 0, D::EnemyLeaningGeneralCube3, Direction::Null, A::LeaningGeneralCube3, N::Lv10PillarLaser},
      {10, 0, D::Switcher, Direction::Left, A::Switcher, N::Lv10Pillar},
      {10, 0, D::EnemyLv9TakeBack, Direction::Null, A::EnemyLv9TakeBack, N::EnemyLv10TakeBack},
      // world 15 row 0: theme 27 (S)
      {15, 0, D::Binary, Direction::Left, A::BinarySlasher, N::Lv15Slasher},
      {15, 0, D::RadioTower, Direction::Null, A::RadioTower, N::Lv15Bigtree},
      {15, 0, D::Roller, Direction::Left, A::Roller, N::ChristmasManRoller},
      // world 17 row 0: theme 30 (S)
      {17, 0, D::Laser, Direction::Null, A::Laser, N::LV17Laser},
      // world 30 row 0: theme 47 (S)
      {30, 0, D::EnemySkeletonHand, Direction::Null, A::EnemySkeletonHand, N::EnemyLv30SkeletonHand},
      // world 21 row 0: theme 38 (S)
      {21, 0, D::EnemyBee, Direction::Null, A::EnemyBee, N::EnemyLv20FlyCube},
      {21, 0, D::EnemyDestroy3, Direction::Null, A::EnemyDestroyUp, N::EnemyLv20CubeDes},
      // world 40 row 0: theme 58 (GS)
      {40, 0, D::EnemyJumpFromR1, Direction::Null, A::EnemyJumpFromR1, N::EnemyLv40DownJumpFromR1},
      {1, 0, D::EnemyJumpFromR1, Direction::Null, A::EnemyJumpFromR1, N::EnemyJumpRtoL1},
      {1, 0, D::EnemyJumpFromL1, Direction::Null, A::EnemyJumpFromL1, N::EnemyJumpLtoR1},
      // world 48 row 0: theme 69 (S)
      {48, 0, D::Roller, Direction::Left, A::Roller, N::Enemy_579_Level48ClockRight},
  };
  for (const WorldCase& c : cases) {
    SCOPED_TRACE("world " + std::to_string(c.world) + " row " + std::to_string(c.row) + " " +
                 std::string(danger_types::Name(c.danger)));
    // The world comes first because the row picks a theme among that world's themes. Both are set
    // on each pass, since the previous case's choice would otherwise stay in force.
    Play(c.world);
    AtRow(c.row);
    // The code is 9 throughout, so differences between the cases come from the theme, the danger
    // type and the direction.
    Tile* t = Enemy(c.danger, 9, c.direction);
    EXPECT_EQ(t->animType, c.kind);
    EXPECT_EQ(t->AdditionPrefabID, PrefabID(PrefabType::Enemy, c.name));
  }
}

TEST_F(TrackTest, TemplatesFollowTheCurrentThemeAndSwitchesTheGeneratingOne) {
  Play(3);  // 3:0 TH, 6:153 S
  // This moves the generating theme on to the one that starts at row 153, while the current theme
  // stays at the first. The slasher below therefore has to come from the generating theme.
  LevelDesigner::TryChangeGeneratingTheme(153);
  Tile* t = Enemy(D::Binary, 105, Direction::Left);
  EXPECT_EQ(t->animType, A::BinarySlasher) << "the generating theme's switch";
  Play(15);  // 27:0 S, 28:134 S
  // Called for its effect on the current theme; the result is not used.
  LevelDesigner::ShouldRecolorWorld(134);
  EXPECT_EQ(Enemy(D::Roller, 41, Direction::Left)->AdditionPrefabID.prefabName, N::ChristmasManRoller);
  Play(10);  // 18:0, 19:138, 21:274 ...; 20 and 21 both take the Lv10 crusher
  // The row lies far beyond the theme starts listed above, so generation runs ahead while the
  // current theme is still the first one.
  LevelDesigner::TryChangeGeneratingTheme(10000);
  EXPECT_EQ(Enemy(D::Crusher, 9)->AdditionPrefabID.prefabName, N::Lv10Crusher) << "the look still shows theme 18";
}

TEST_F(TrackTest, TreesDrawOneCoinAndTheChristmasThemesOverrideIt) {
  Play(8);
  AtRow(103);  // theme 12 (TPHA)
  Coins(true);
  // Heads gives the first small tree with the normal animation. Tails, further down, gives the
  // second tree and sets both marks of the alternate animation.
  Tile* heads = Enemy(D::Riser, 21);
  EXPECT_EQ(m_draws, 1);
  EXPECT_EQ(heads->AdditionPrefabID.prefabName, N::Lv8TreeSmall1);
  EXPECT_EQ(heads->animType, A::Tree);
  EXPECT_FALSE(heads->alternateAnim.Value());
  Coins(false);
  Tile* tails = Enemy(D::RiserSlider, 25);
  EXPECT_EQ(tails->AdditionPrefabID.prefabName, N::Lv8TreeSmall2);
  EXPECT_EQ(tails->animType, A::TreeSlider);
  EXPECT_TRUE(tails->alternateAnim.Value());
  EXPECT_TRUE(tails->alternateAnim.Special());
  EXPECT_TRUE(tails->IsSlider);

  Play(50);
  AtRow(179);  // theme 33 (TS)
  Coins(true);
  Tile* override = Enemy(D::Riser, 21);
  // The count is 1 and not 3 because the Coins call above restarted it. Skipping the draw when its
  // result is overridden would shift the results of later draws in a seeded run.
  EXPECT_EQ(m_draws, 1) << "the coin is drawn even though its result is overridden";
  EXPECT_EQ(override->AdditionPrefabID.prefabName, N::Lv8TreeSmall2);
  EXPECT_TRUE(override->alternateAnim.Special());

  Play(18);
  AtRow(472);  // theme 33 (TYS): trees win over pyramids
  // This theme allows both trees and pyramids for a Riser, so the order in which the rules are
  // tried decides the outcome.
  Coins(false);
  EXPECT_EQ(Enemy(D::Riser, 21)->animType, A::Tree);
}

TEST_F(TrackTest, NoCoinIsDrawnWhereNoRuleAsks) {
  Coins(true);
  // The returned tiles are ignored here; what counts is that configuring these three leaves the
  // draw counter at 0.
  Enemy(D::Riser, 21);       // world 1: no trees
  Enemy(D::Binary, 105);     // hammers only
  Enemy(D::Crusher, 9);
  EXPECT_EQ(m_draws, 0);
  // A tombstone does ask for a coin, which shows that the counter is live and the zero above means
  // something.
  Enemy(D::EnemyTombstone, 189);
  EXPECT_EQ(m_draws, 1);
}

TEST_F(TrackTest, BinaryFacingAndOffsets) {
  Tile* right = Enemy(D::Binary, 106, Direction::Right);
  EXPECT_TRUE(right->alternateAnim.Value());
  EXPECT_FALSE(right->alternateAnim.Special());
  // The reach of the danger shrinks with the variant: 2 for a plain Binary, 1 for one with an
  // offset and 0 for the mini one with an offset.
  EXPECT_EQ(right->dangerSpreadLength, 2);
  EXPECT_FALSE(right->AdditionOffset.has_value());
  Tile* offsetRight = Enemy(D::BinaryOffset, 114, Direction::Right);
  // The offset has the opposite sign to the facing: a hazard facing right shifts by -1, one facing
  // left by 1.
  EXPECT_EQ(offsetRight->AdditionOffset, -1);
  EXPECT_EQ(offsetRight->hitMarginY, 0.125f);
  EXPECT_EQ(offsetRight->dangerSpreadLength, 1);
  Tile* offsetLeft = Enemy(D::BinaryOffset, 113, Direction::Left);
  EXPECT_EQ(offsetLeft->AdditionOffset, 1);
  EXPECT_FALSE(offsetLeft->alternateAnim.Value());
  EXPECT_EQ(Enemy(D::BinaryMiniOffset, 109, Direction::Left)->dangerSpreadLength, 0);
}

TEST_F(TrackTest, BinaryWithoutHammerOrSlasherSwitchIsLoggedAndHammers) {
  // This is a reference into the shared level data, so the edit below changes the real theme until
  // the copy is written back.
  LevelDesigner::Theme& theme = LevelDesigner::CurrentWorldTheme().themes.front();
  const LevelDesigner::Theme saved = theme;
  theme.GenerateHammers = false;
  testing_support::LogCapture log;
  Tile* t = Enemy(D::Binary, 105, Direction::Left);
  // Restored before the checks, so the theme is whole again whatever they report.
  theme = saved;
  // With neither switch on there is no right answer, so the rule logs the problem and falls back
  // to the hammer.
  EXPECT_EQ(t->animType, A::BinaryHammer);
  EXPECT_TRUE(log.Contains("TILE: ERROR: Unable to determine Binary type for Enemy Binary "));
  EXPECT_TRUE(log.Contains("based on LevelDesigner values - check LevelDesigner BinaryMode type values"));
}

TEST_F(TrackTest, TowersComeBeforeTeslas) {
  LevelDesigner::Theme& theme = LevelDesigner::CurrentWorldTheme().themes.front();
  const LevelDesigner::Theme saved = theme;
  // With both switches on, the result shows which rule is tried first.
  theme.GenerateTowers = true;
  theme.GenerateTeslas = true;
  Tile* t = Enemy(D::TallTree, 29);
  theme = saved;
  EXPECT_EQ(t->animType, A::Tower);
  EXPECT_FALSE(t->HasAltAudio);
}

}  // namespace
}  // namespace track_test
