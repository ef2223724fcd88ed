// The result screens in a real window (Xvfb, 720 x 1280), the whole game booted and world 1 entered: the
// normal result with crowns and a new record, without cards (a tower run) and with them; the gift box of a
// result gift and of a tower floor with both panels; the welfare pop-up counting and ready; the next-level
// screen during its wipe. Frames are written to <build>/screens/result_screens_*.png for a person to look at,
// and checked for the screens' cards. It runs in a process of its own (the run's state is class-wide).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "anim/tile_animator.h"
#include "app/core/event_object.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "app/level/game_tools.h"
#include "engine/platform/ad_network.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/ui/ui_sprite.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "save/encode_config.h"
#include "save/records/progress_manager.h"
#include "support/real_track_sides.h"
#include "support/window_game.h"
#include "ui/home/world_node_script.h"
#include "ui/results/level_reward_view_module.h"
#include "ui/results/result_data_module.h"
#include "ui/results/result_level_view_module.h"
#include "ui/results/result_normal_view_module.h"
#include "ui/results/result_welfare_view_module.h"
#include "ui/shared/climbing_tower_data_module.h"

namespace {

ViewModuleManager& Views() { return window_game::WindowGame::Views(); }

class ResultScreensWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    testing_support::InstallAnimationSides();
  }
  void TearDown() override { engine::AdNetwork::Reset(); }
  bool StepUntil(const std::function<bool()>& done, int maxFrames) { return m_game.StepUntil(done, maxFrames); }
  void Steps(int frames) { m_game.Steps(frames); }
  std::shared_ptr<engine::Texture> Capture(const std::string& name) {
    Steps(1);
    return m_game.Shot("result_screens_" + name + ".png");
  }
  // The share of sampled pixels close to a colour.
  static double Share(const engine::Texture& frame, const engine::Color& colour) {
    int hit = 0, total = 0;
    for (int y = 0; y < frame.Height(); y += 4) {
      for (int x = 0; x < frame.Width(); x += 4) {
        const engine::Color c = frame.GetPixel(x, y);
        ++total;
        if (std::abs(c.r - colour.r) < 0.08f && std::abs(c.g - colour.g) < 0.08f && std::abs(c.b - colour.b) < 0.08f) ++hit;
      }
    }
    return total ? static_cast<double>(hit) / total : 0.0;
  }

  window_game::WindowGame m_game;
};

TEST_F(ResultScreensWindow, TheResultScreensOverWorldOne) {
  if (!m_game.Ok()) GTEST_SKIP() << "no OpenGL window";
  ASSERT_TRUE(m_game.Boot(60 * 15));
  Steps(30);
  GameTools::EnterLevelInMenuImmediately(1);
  ASSERT_TRUE(StepUntil([] { return GameManager::isInitialized && GameInput::m_isListen; }, 60 * 5));
  Steps(20);
  Views().CloseAllView();
  const engine::Color card(0.11f, 0.13f, 0.24f, 1.0f);
  auto* result = Singleton<DataModuleManager>::GetSingleton().GetDataModule<ResultDataModule>(DataNames::ResultDataModule);
  ASSERT_NE(result, nullptr);

  // A tower run: no cards, crowns and a new record over the bar.
  ClimbingTowerDataModule::IsClimbing = true;
  result->mLastMaxScore = 35;
  ProgressManager::RecordRunResult(GameManager::WorldIndex(), 72, 9, 3);
  Views().OpenView(ViewsName::ResultNormalViewModule);
  Views().CloseView(ViewsName::ClimbingTowerViewModule);
  Views().CloseView(ViewsName::ReceiveUnlockLevelFragViewModule);
  Steps(120);
  auto plain = Capture("normal_without_cards");
  ASSERT_NE(plain, nullptr);
  EXPECT_GT(Share(*plain, card), 0.05) << "the result card";
  Views().CloseAllView();
  ClimbingTowerDataModule::IsClimbing = false;
  Steps(2);

  // An ordinary run: the card list under the figures.
  engine::AdNetwork::SetAnswer(engine::AdNetwork::Answer::Completed);
  engine::AdNetwork::Init("key", engine::AdNetwork::Unit::RewardedVideo);
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "1");
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_CURRENT_RECOMMEND_LEVEL, "5");
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM, "6");
  Views().OpenView(ViewsName::ResultNormalViewModule);
  Views().CloseView(ViewsName::ReceiveUnlockLevelFragViewModule);
  Steps(120);
  auto cards = Capture("normal_with_cards");
  ASSERT_NE(cards, nullptr);
  auto* normal = Views().GetViewModule<ResultNormalViewModule>(ViewsName::ResultNormalViewModule);
  EXPECT_GE(normal->CardOrder().size(), 3u);
  Views().CloseAllView();
  Steps(2);

  // The gift box of a result gift, opened.
  auto& bus = Singleton<EventSystem>::GetSingleton();
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_RECOMMEND_LEVEL_REWARD_NUM, "1");
  bus.DispatchEvent(LocalMessageType::CC_OPEN_LEVEL_REWARD_VIEW, OpenLevelRewardMessage(LevelRewardViewModule::EOpenType::Level));
  Views().OpenView(ViewsName::LevelRewardViewModule);
  Steps(200);
  auto gift = Capture("gift_box_result");
  ASSERT_NE(gift, nullptr);
  EXPECT_TRUE(Views().GetViewModule<LevelRewardViewModule>(ViewsName::LevelRewardViewModule)->Widgets().Shown("btn_go"));
  Views().CloseAllView();
  Steps(2);

  // The gift box of a tower floor paying both rows.
  auto* tower = Singleton<DataModuleManager>::GetSingleton().GetDataModule<ClimbingTowerDataModule>(DataNames::ClimbingTowerDataModule);
  ASSERT_NE(tower, nullptr);
  tower->CurrentLevelIndex(3);
  ClimbingTowerDataModule::StorePhase(ClimbingTowerDataModule::EPhase::Reward_Double);
  bus.DispatchEvent(LocalMessageType::CC_OPEN_LEVEL_REWARD_VIEW, OpenLevelRewardMessage(LevelRewardViewModule::EOpenType::ClimbTower, 3));
  Views().OpenView(ViewsName::LevelRewardViewModule);
  Steps(200);
  auto floor = Capture("gift_box_tower");
  ASSERT_NE(floor, nullptr);
  const auto& w = Views().GetViewModule<LevelRewardViewModule>(ViewsName::LevelRewardViewModule)->Widgets();
  EXPECT_TRUE(w.Shown("percent50"));
  EXPECT_TRUE(w.Shown("percent100"));
  Views().CloseAllView();
  Steps(2);

  // The welfare pop-up counting, then ready.
  Views().OpenView(ViewsName::ResultWelfareViewModule);
  const auto& welfare = Views().GetViewModule<ResultWelfareViewModule>(ViewsName::ResultWelfareViewModule)->Widgets();
  ASSERT_TRUE(StepUntil([&welfare] {
    auto* fore = welfare.Component<engine::UIBasicSprite>("fore");
    return fore && fore->FillAmount() > 0.3f;
  }, 60 * 5));
  Capture("welfare_counting");
  ASSERT_TRUE(StepUntil([&welfare] { return welfare.Shown("btn_get"); }, 60 * 10));
  Steps(10);
  auto ready = Capture("welfare_ready");
  ASSERT_NE(ready, nullptr);
  EXPECT_TRUE(Views().GetViewModule<ResultWelfareViewModule>(ViewsName::ResultWelfareViewModule)->Widgets().Shown("btn_get"));
  Views().CloseAllView();
  Steps(2);

  // The next-level screen in the middle of its wipe.
  Views().OpenView(ViewsName::ResultLevelViewModule);
  bus.DispatchEvent(LocalMessageType::CC_ON_RESULT_REWARD);
  auto* next = Views().GetViewModule<ResultLevelViewModule>(ViewsName::ResultLevelViewModule);
  ASSERT_TRUE(StepUntil([next] { return next->mDisplayGrid && next->mDisplayGrid->Amount() < 0.6f; }, 60 * 3));
  auto wipe = Capture("next_level_wipe");
  ASSERT_NE(wipe, nullptr);
  EXPECT_GT(Share(*wipe, card), 0.05) << "the picture's frame";
  Views().CloseAllView();
}

}  // namespace
