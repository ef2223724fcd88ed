// The end-of-run router's choice of the next screen: completed levels, the checkpoint revive's limits and
// its distance rule at the boundary, the in-place revive and its price, and the tower mode.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/framework/views_name.h"
#include "run/end_game_tools.h"
#include "support/log_capture.h"

namespace {

using Facts = EndGameTools::Facts;
using Screens = std::vector<std::string>;

// A failed run with a checkpoint reached at 40 per cent and revives left.
Facts FailedNearCheckpoint() {
  Facts f;
  f.hasCheckpoint = true;
  f.archivePointCanShow = true;
  f.checkpointProgress = 0.40f;
  f.progressPercentage = 45;
  f.hasInSitu = true;
  f.superHearts = 5;
  f.inSituCost = 2;
  return f;
}

TEST(EndGameRouter, ACompletedLevelOpensTheRewardScreenTheFirstTimeAndTheResultAfter) {
  Facts f;
  f.worldJustCompleted = true;
  EXPECT_EQ(EndGameTools::Choose(f).screens, Screens{ViewsName::ResultDoubleRewardViewModule});
  f.firstPassTaken = true;
  EXPECT_EQ(EndGameTools::Choose(f).screens, Screens{ViewsName::ResultNormalViewModule});
  f.halloweenLevel = true;
  EXPECT_TRUE(EndGameTools::Choose(f).unlockLevel);
}

TEST(EndGameRouter, TheCheckpointReviveIsOfferedWithinTenPointsOfTheCheckpoint) {
  struct Case {
    int progress;
    std::string screen;
  } cases[] = {
      {49, ViewsName::ArchivePointResurrectionViewModule},
      {50, ViewsName::InSituResurrectionViewModule},
      {60, ViewsName::InSituResurrectionViewModule},
  };
  for (const Case& c : cases) {
    Facts f = FailedNearCheckpoint();
    f.progressPercentage = c.progress;
    EXPECT_EQ(EndGameTools::Choose(f).screens, Screens{c.screen}) << c.progress;
  }
}

TEST(EndGameRouter, TheReviveLimitHoldsUnlessLifted) {
  Facts f = FailedNearCheckpoint();
  f.archivingTime = 6;
  EXPECT_EQ(EndGameTools::Choose(f).screens, Screens{ViewsName::InSituResurrectionViewModule});
  f.notArchiving = true;
  f.archivingTime = 40;
  EXPECT_EQ(EndGameTools::Choose(f).screens, Screens{ViewsName::ArchivePointResurrectionViewModule});
}

TEST(EndGameRouter, TheInPlaceReviveNeedsItsPriceOrThePrivilege) {
  Facts f = FailedNearCheckpoint();
  f.hasCheckpoint = false;
  f.superHearts = 1;
  // Super hearts are not sold: an offer to buy them is no revive the player can take.
  EXPECT_EQ(EndGameTools::Choose(f).screens, Screens{ViewsName::ResultNormalViewModule});
  f.inSituPrivilege = true;
  EXPECT_EQ(EndGameTools::Choose(f).screens, Screens{ViewsName::InSituResurrectionViewModule});
  f.hasInSitu = false;
  EXPECT_EQ(EndGameTools::Choose(f).screens, Screens{ViewsName::ResultNormalViewModule});
}

// A death far past the checkpoint without the super hearts for a revive in place (81 per cent, none held):
// the checkpoint's revive is offered, never the revive that cannot be paid; without revives left, the
// result.
TEST(EndGameRouter, AnUnpaidReviveInPlaceGivesWayToTheCheckpointRevive) {
  Facts f = FailedNearCheckpoint();
  f.progressPercentage = 81;
  f.superHearts = 0;
  EXPECT_EQ(EndGameTools::Choose(f).screens, Screens{ViewsName::ArchivePointResurrectionViewModule});
  f.superHearts = 2;
  EXPECT_EQ(EndGameTools::Choose(f).screens, Screens{ViewsName::InSituResurrectionViewModule}) << "paid: the revive in place";
  f.superHearts = 0;
  f.archivingTime = 6;
  EXPECT_EQ(EndGameTools::Choose(f).screens, Screens{ViewsName::ResultNormalViewModule});
}

TEST(EndGameRouter, TheTowerNeverOffersTheCheckpointAndOpensItsScreenWithoutHealth) {
  Facts f = FailedNearCheckpoint();
  f.climbing = true;
  EXPECT_EQ(EndGameTools::Choose(f).screens, Screens{ViewsName::InSituResurrectionViewModule});
  f.hasInSitu = false;
  f.towerHealth = 0;
  EXPECT_EQ(EndGameTools::Choose(f).screens,
            (Screens{ViewsName::ResultNormalViewModule, ViewsName::ClimbingTowerViewModule}));
  Facts done;
  done.worldJustCompleted = done.climbing = true;
  EXPECT_EQ(EndGameTools::Choose(done).towerDialogTextId, EndGameTools::TowerNoRewardTextId);
  done.towerHasReward = true;
  EXPECT_EQ(EndGameTools::Choose(done).towerDialogTextId, EndGameTools::TowerRewardTextId);
}

TEST(EndGameRouter, AnUnreadableReviveLimitIsSixWithAMessage) {
  testing_support::LogCapture log;
  EXPECT_EQ(EndGameTools::ParseMaxRevives("3"), 3);
  EXPECT_EQ(EndGameTools::ParseMaxRevives("many"), 6);
  EXPECT_EQ(EndGameTools::ParseMaxRevives(""), 6);
  EXPECT_TRUE(log.Contains("archiving cloud parse Error = "));
}

}  // namespace
