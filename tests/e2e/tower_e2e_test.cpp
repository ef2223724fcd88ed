// A climb of the tower on simulated time from a fresh store: floor 1 started from the tower page in the menu,
// a run steered past half way that then dies, the run's result recording it on the floor, the tower page
// filling the floor's mask and opening the gift box, the reward reaching the inventory, and the hand
// pointing at the same floor again, through the game's own roads.

#include <gtest/gtest.h>

#include <string>

#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "ball/finish_manager.h"
#include "run/game_manager.h"
#include "save/records/progress_manager.h"
#include "save/records/prop_util.h"
#include "support/auto_player_game.h"
#include "support/auto_player_run.h"
#include "ui/home/climbing_tower.h"
#include "ui/results/level_reward_view_module.h"

namespace {

using Phase = ClimbingTowerDataModule::EPhase;

std::string OpenScreens() {
  std::string open;
  for (const char* name : {ViewsName::ResultNormalViewModule, ViewsName::InSituResurrectionViewModule, ViewsName::DialogViewModule,
                           ViewsName::DialogYesViewModule, ViewsName::ClimbTowerRetainViewModule,
                           ViewsName::ClimbingTowerViewModule, ViewsName::ArchivePointResurrectionViewModule}) {
    if (autoplay::Views().IsOpened(name)) open += std::string(name) + " ";
  }
  return open;
}

TEST(TowerEndToEnd, AHalfWayRunOnFloorOnePaysTheHalfWayRewardAndTheHandPointsAtTheFloorAgain) {
  autoplay::GameSession game(engine::DeviceFacts::Headless(TR_PACKAGE_DIR));
  ASSERT_TRUE(game.Loaded());
  ASSERT_TRUE(game.StepUntil(autoplay::GameSession::HomeOpen, 60 * 10));
  game.Steps(60);
  auto* tower = Singleton<DataModuleManager>::GetSingleton().GetDataModule<ClimbingTowerDataModule>(DataNames::ClimbingTowerDataModule);
  ASSERT_NE(tower, nullptr);
  ASSERT_EQ(tower->CurrentLevelIndex(), 1);
  ASSERT_EQ(PropUtil::health(), 5);
  const int floorLevel = tower->Level();
  const int fragmentsBefore = PropUtil::Role_Fragment();

  autoplay::Views().OpenView(ViewsName::ClimbingTowerViewModule);
  game.Steps(5);
  ASSERT_EQ(game.Tap(ViewsName::ClimbingTowerViewModule, "texture_level_1"), "");
  ASSERT_TRUE(ClimbingTowerDataModule::IsClimbing);
  ASSERT_TRUE(game.StepUntil(autoplay::GameSession::RunWaiting, 60 * 5)) << "the floor's run never waited for its press";
  ASSERT_EQ(GameManager::WorldNum(), floorLevel);

  {
    autoplay::RunPlayer player;
    ASSERT_TRUE(game.StepUntil([] { return RunView::GameStarted(); }, 60 * 3));
    ASSERT_TRUE(game.StepUntil([] { return FinishManager::ProgressPercentage >= 55 || GameManager::GameOver; }, 60 * 120));
    ASSERT_FALSE(GameManager::GameOver) << "the steered run died before half way";
  }
  // Unsteered from here: the ball runs straight on until it falls.
  ASSERT_TRUE(game.StepUntil([] { return GameManager::GameOver; }, 60 * 120)) << "the unsteered run never died";
  EXPECT_EQ(PropUtil::health(), 4) << "a tower death costs one health";
  ASSERT_TRUE(game.StepUntil([] { return !OpenScreens().empty(); }, 60 * 5)) << "nothing followed the death";
  // Whatever the router offers first (a revive while super hearts or privileges last, the tower's leave
  // dialog), the player declines it and goes to the result.
  for (int i = 0; i < 4 && !autoplay::Views().IsOpened(ViewsName::ResultNormalViewModule); ++i) {
    if (autoplay::Views().IsOpened(ViewsName::ClimbTowerRetainViewModule)) {
      ASSERT_EQ(game.Tap(ViewsName::ClimbTowerRetainViewModule, "play"), "");
    } else if (autoplay::Views().IsOpened(ViewsName::InSituResurrectionViewModule)) {
      // Its decline: in a tower run it asks whether to leave the tower.
      bool declined = false;
      for (const char* name : {"NoThanksButton", "close", "btn_close"}) {
        if (!declined && game.Tap(ViewsName::InSituResurrectionViewModule, name).empty()) declined = true;
      }
      ASSERT_TRUE(declined) << "the in-place revive has no decline button";
    }
    game.Steps(30);
  }
  ASSERT_TRUE(autoplay::Views().IsOpened(ViewsName::ResultNormalViewModule)) << OpenScreens();
  EXPECT_EQ(tower->CurrentLevelMaxProgress(), ProgressManager::GetLastProgress(floorLevel - 1));
  ASSERT_TRUE(autoplay::Views().IsOpened(ViewsName::ClimbingTowerViewModule)) << "a reward is due: the page opens";
  ASSERT_TRUE(game.StepUntil([] { return autoplay::Views().IsOpened(ViewsName::LevelRewardViewModule); }, 60 * 3))
      << "the mask fills, then the gift box opens";
  EXPECT_EQ(PropUtil::Role_Fragment(), fragmentsBefore + tower->mRewardDic.at(1).rewards[0].roleFrag);
  EXPECT_EQ(tower->CurrentPhase(), Phase::Play);
  EXPECT_EQ(tower->CurrentLevelIndex(), 1) << "the floor stays until it is finished";
  game.Steps(60);  // the button shows when the reward block has grown in
  ASSERT_EQ(game.Tap(ViewsName::LevelRewardViewModule, "btn_go"), "");
  auto* page = autoplay::Views().GetViewModule<ClimbingTowerViewModule>(ViewsName::ClimbingTowerViewModule);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->Widgets().Shown("hand_parent"));
  EXPECT_EQ(page->Widgets().Get("hand_parent")->GetTransform()->LocalPosition(), tower->handPos[0]);
  ClimbingTowerDataModule::IsClimbing = false;
}

}  // namespace
