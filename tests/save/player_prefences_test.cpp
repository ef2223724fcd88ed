/*
 * Compares the static preference calls with the contents of the store behind them, first with
 * m_Is_Enable on and then off. On, reads and writes reach the store; off, reads give fixed
 * answers, and writes and deletions leave the store as it was.
 */
#include "save/player_prefences.h"

#include "save_fixture.h"

namespace {

using save_test::SaveFixture;
using PlayerPrefencesTest = SaveFixture;

TEST_F(PlayerPrefencesTest, SwitchOnPassesReadsAndWritesThrough) {
  EXPECT_EQ(PlayerPrefences::GetInt("missing"), 0);
  EXPECT_EQ(PlayerPrefences::GetInt("missing", 7), 7);
  EXPECT_FLOAT_EQ(PlayerPrefences::GetFloat("missing"), 0.0f);
  EXPECT_FLOAT_EQ(PlayerPrefences::GetFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(PlayerPrefences::GetString("missing"), "");
  EXPECT_EQ(PlayerPrefences::GetString("missing", "x"), "x");

  PlayerPrefences::SetInt("i", 41);
  PlayerPrefences::SetFloat("f", 1.25f);
  PlayerPrefences::SetString("s", "text");
  EXPECT_TRUE(PlayerPrefences::HasKey("i"));
  EXPECT_EQ(Store().GetInt("i"), 41);
  EXPECT_FLOAT_EQ(Store().GetFloat("f"), 1.25f);
  EXPECT_EQ(Store().GetString("s"), "text");

  PlayerPrefences::DeleteKey("i");
  EXPECT_FALSE(Store().HasKey("i"));
  PlayerPrefences::DeleteAll();
  EXPECT_FALSE(Store().HasKey("s"));
}

TEST_F(PlayerPrefencesTest, SwitchOffAnswersFallbacksAndDropsWrites) {
  Store().SetInt("i", 5);
  Store().SetFloat("f", 3.0f);
  Store().SetString("s", "kept");
  PlayerPrefences::m_Is_Enable = false;

  // Neither the stored 5 nor the caller's fallback 9 gets through: with the switch off, numbers
  // answer -1 and text is empty.
  EXPECT_EQ(PlayerPrefences::GetInt("i"), -1);
  EXPECT_EQ(PlayerPrefences::GetInt("i", 9), -1);
  EXPECT_FLOAT_EQ(PlayerPrefences::GetFloat("f", 9.0f), -1.0f);
  EXPECT_EQ(PlayerPrefences::GetString("s", "d"), "");
  EXPECT_FALSE(PlayerPrefences::HasKey("i"));

  // The seeds were put in through Store() itself, so the checks below can tell a dropped write (5
  // stays, not 6) from one that got through.
  PlayerPrefences::SetInt("i", 6);
  PlayerPrefences::SetString("new", "x");
  PlayerPrefences::DeleteKey("f");
  PlayerPrefences::DeleteAll();

  EXPECT_EQ(Store().GetInt("i"), 5);
  EXPECT_FALSE(Store().HasKey("new"));
  EXPECT_TRUE(Store().HasKey("f"));
  EXPECT_EQ(Store().GetString("s"), "kept");
}

}  // namespace
