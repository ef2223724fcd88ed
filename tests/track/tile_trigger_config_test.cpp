/*
 * Checks what LevelConstructor::DecideType writes into a tile for the codes of beans, laser
 * triggers and teleports. Each test passes numeric codes and reads back the tile's kind, addition
 * prefab and flags. The base fixture starts every test in world 1 with a fresh scene, and Play
 * moves to another world where a prefab depends on the theme in force.
 */
#include <gtest/gtest.h>

#include "track/level_constructor.h"
#include "track_fixture.h"

namespace track_test {
namespace {

using A = Tile::AnimType;
using N = PrefabName;
using PT = PrefabType;

TEST_F(TrackTest, BeansTakeTheirKindTemplateAndSoundByCode) {
  struct Case {
    int code;
    A kind;
    PrefabID addition;
    bool audio;
    bool altAudio;
    bool switchable;  // beans that do not say stay as the reset left them: fixed
  };
  // Kind, prefab and sound vary independently. Codes 247 and 307 share the BigBean kind but differ
  // in prefab and sound, while 492 and 508 give the same prefab. Codes 335 and 353 are tiles of
  // type Bean whose addition carries the Enemy prefab type.
  const Case cases[] = {
      {246, A::Null, {PT::Bean, N::EnemySmallBean}, true, false, true},
      {247, A::BigBean, {PT::Bean, N::EnemyBigBean}, true, false, true},
      {307, A::BigBean, {PT::Bean, N::BeanLv25Accelerate}, false, false, false},
      {335, A::BackwardQueryLv26shangpoLeft, {PT::Enemy, N::BackwardQueryLv26shangpoLeft}, false, false, false},
      {340, A::EnemyLv26FirePlace, {PT::Bean, N::EnemyLv26FirePlace}, false, false, false},
      {353, A::BeanLv28BasketballStandsLeft, {PT::Enemy, N::BeanLv28BasketballStandsLeft}, false, false, false},
      {406, A::BeanLv34GiftBox, {PT::Bean, N::BeanLv34GiftBox}, true, true, false},
      {492, A::Null, {PT::Bean, N::SimulationAirKillBall}, true, false, false},
      {508, A::Null, {PT::Bean, N::SimulationAirKillBall}, true, false, false},
      {545, A::EnemyLv46door2, {PT::Bean, N::EnemyLv46door2}, false, false, false},
      {627, A::Bean_603_Level50_PipeIn, {PT::Bean, N::Bean_603_Level50_PipeIn}, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Tile* t = LevelConstructor::DecideType(c.code, 0, 0, 0, 0, false);
    // A null tile ends the whole test here, before it is dereferenced, so the codes after it are
    // not tried.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->type, Tile::Type::Bean);
    EXPECT_EQ(t->animType, c.kind);
    EXPECT_TRUE(t->HasAddition);
    EXPECT_EQ(t->AdditionPrefabID, c.addition);
    EXPECT_EQ(t->HasAudio, c.audio);
    EXPECT_EQ(t->HasAltAudio, c.altAudio);
    EXPECT_EQ(t->IsAdditionSwitchable, c.switchable);
  }
}

TEST_F(TrackTest, BeanFlagsAndThemeVariants) {
  Tile* plate = LevelConstructor::DecideType(352, 0, 0, 0, 0, false);
  EXPECT_TRUE(plate->IsJump);
  EXPECT_TRUE(plate->IsSuperJump);
  EXPECT_FALSE(plate->IsDangerous);
  EXPECT_EQ(plate->AdditionPrefabID.prefabName, N::BeanLv28BouncePlate);
  // The theme picks the prefab when the code is decided, so Play has to come before DecideType.
  // Code 352 gives BeanLv28BouncePlate in world 1 and BeanLv44BouncePlate here.
  Play(44);  // theme 62
  EXPECT_EQ(LevelConstructor::DecideType(352, 0, 0, 0, 0, false)->AdditionPrefabID.prefabName,
            N::BeanLv44BouncePlate);
  Play(38);  // theme 51
  EXPECT_EQ(LevelConstructor::DecideType(367, 0, 0, 0, 0, false)->AdditionPrefabID.prefabName, N::BeanLv32Button);
  Play(1);
  EXPECT_EQ(LevelConstructor::DecideType(367, 0, 0, 0, 0, false)->AdditionPrefabID.prefabName, N::BeanLv28Button);

  // Unlike the beans in the table above, this one carries no addition, and its geometry is hidden.
  Tile* die = LevelConstructor::DecideType(366, 0, 0, 0, 0, false);
  EXPECT_FALSE(die->HasAddition);
  EXPECT_TRUE(die->IsGeoHidden);
  Tile* clown = LevelConstructor::DecideType(488, 0, 0, 0, 0, false);
  EXPECT_TRUE(clown->IsJump);
  EXPECT_TRUE(clown->IsGeoHidden);
  EXPECT_TRUE(clown->HasAudio);
  Tile* doubleJump = LevelConstructor::DecideType(585, 0, 0, 0, 0, false);
  EXPECT_TRUE(doubleJump->IsGeoHidden);
  EXPECT_TRUE(doubleJump->IsAdditionSwitchable);
  EXPECT_TRUE(LevelConstructor::DecideType(469, 0, 0, 0, 0, false)->IsJump);
  EXPECT_TRUE(LevelConstructor::DecideType(514, 0, 0, 0, 0, false)->IsSuperJump);
}

TEST_F(TrackTest, LaserTriggersAndTeleports) {
  Tile* red = LevelConstructor::DecideType(77, 0, 0, 0, 0, false);
  EXPECT_EQ(red->AdditionPrefabID, PrefabID(PT::LaserTrigger, N::TrrigerRedLaser));
  EXPECT_TRUE(red->HasAudio);
  EXPECT_TRUE(red->IsAdditionSwitchable);
  EXPECT_EQ(LevelConstructor::DecideType(78, 0, 0, 0, 0, false)->AdditionPrefabID.prefabName, N::TrrigerGreenLaser);

  Tile* start = LevelConstructor::DecideType(328, 0, 0, 0, 0, false);
  Tile* end = LevelConstructor::DecideType(333, 0, 0, 0, 0, false);
  EXPECT_EQ(start->AdditionPrefabID, PrefabID(PT::BackwardQuery, N::BackwardQueryLv26shunyiStart));
  EXPECT_EQ(end->AdditionPrefabID, PrefabID(PT::BackwardQuery, N::BackwardQueryLv26shunyiEnd));
  // Start and end share one kind, so among the fields checked here only the prefab name tells them
  // apart.
  for (Tile* t : {start, end}) {
    EXPECT_EQ(t->animType, A::BackwardQueryLv26shunyiStart);
    EXPECT_FALSE(t->HasAudio);
    EXPECT_FALSE(t->IsAdditionSwitchable);
  }
}

}  // namespace
}  // namespace track_test
