// A trial level's fragments earned on a real run (the whole game booted headless on a fresh store, world 1
// steered to its finish by the automatic player while the trial levels are locked): the run shows and passes
// its fragment walls, its first pass opens the first-pass screen and over it the fragment receipt, and the
// receipt's continue road credits the fragments and opens the first trial level's screen, which counts up to
// the new total.

#include <gtest/gtest.h>

#include <string>

#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "ball/finish_manager.h"
#include "engine/ui/ui_label.h"
#include "run/game_hud.h"
#include "run/game_manager.h"
#include "run/track_walls.h"
#include "save/records/prop_util.h"
#include "support/auto_player_game.h"
#include "support/run_driver.h"
#include "ui/home/level_information_data_module.h"
#include "ui/home/level_information_flow_view_module.h"
#include "ui/home/receive_unlock_frag_data_module.h"

namespace {

ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }

TEST(TrialFragmentsEndToEnd, AFirstPassPastFragmentWallsLeadsThroughTheReceiptToTheTrialScreen) {
  autoplay::GameSession game(engine::DeviceFacts::Headless(TR_PACKAGE_DIR));
  ASSERT_TRUE(game.Loaded());
  ASSERT_TRUE(game.StepUntil(autoplay::GameSession::HomeOpen, 60 * 10)) << "the home page never opened";
  auto& modules = Singleton<DataModuleManager>::GetSingleton();
  auto* frags = modules.GetDataModule<ReceiveUnlockFragDataModule>(DataNames::ReceiveUnlockLevelFragDataModule);
  auto* trials = modules.GetDataModule<LevelInformationDataModule>(DataNames::LevelInformationDataModule);
  ASSERT_NE(frags, nullptr);
  ASSERT_NE(trials, nullptr);
  PropUtil::Level_Fragment(1);  // one from before
  ASSERT_EQ(game.PlayFromHome(), "");
  ASSERT_TRUE(LevelInformationDataModule::showWall) << "world 1 shows fragment walls while a trial level is locked";
  const size_t walls = LevelFragManager::pos.size();
  ASSERT_GT(walls, 0u);
  {
    run_driver::Driver driver;
    ASSERT_TRUE(game.StepUntil([] { return GameManager::GameOver; }, 60 * 240))
        << "row " << Ball::TilePosition.y << ", " << FinishManager::ProgressPercentage << "%";
    ASSERT_TRUE(GameHud::worldJustCompleted) << "stopped at " << FinishManager::ProgressPercentage << "%";
    ASSERT_TRUE(game.StepUntil([] { return Views().IsOpened(ViewsName::ReceiveUnlockLevelFragViewModule); }, 60 * 3));
    driver.Lift();
    game.Steps(2);
  }
  EXPECT_TRUE(Views().IsOpened(ViewsName::ResultDoubleRewardViewModule)) << "the receipt lies over the first pass";
  size_t passed = 0;
  for (const auto& wall : LevelFragManager::pos) passed += wall.isPass ? 1 : 0;
  EXPECT_EQ(passed, walls) << "a finished run passed every wall";
  const int earned = frags->fragNum;
  EXPECT_EQ(earned, static_cast<int>(walls));
  EXPECT_EQ(PropUtil::Level_Fragment(), 1) << "nothing credited before the receipt";

  // No video is ready headless: the big button continues.
  ASSERT_EQ(game.Tap(ViewsName::ReceiveUnlockLevelFragViewModule, "btn_show_ad"), "");
  game.Steps(2);
  EXPECT_FALSE(Views().IsOpened(ViewsName::ReceiveUnlockLevelFragViewModule));
  ASSERT_TRUE(Views().IsOpened(ViewsName::LevelInformationFlowViewModule));
  EXPECT_EQ(trials->currentLevel, LevelInformationDataModule::levelSort.front().level);
  EXPECT_EQ(PropUtil::Level_Fragment(), 1 + earned);
  EXPECT_EQ(frags->fragNum, 0);
  auto* flow = Views().GetViewModule<LevelInformationFlowViewModule>(ViewsName::LevelInformationFlowViewModule);
  const int needed = trials->CurrentData().fragNum;
  const std::string start = flow->Widgets().Text("label_frag_num");
  EXPECT_EQ(start, std::to_string(1) + "/" + std::to_string(needed)) << "counting from the count before the run";
  game.Steps(60 * 3);
  EXPECT_EQ(flow->Widgets().Text("label_frag_num"), std::to_string(1 + earned) + "/" + std::to_string(needed));
}

}  // namespace
