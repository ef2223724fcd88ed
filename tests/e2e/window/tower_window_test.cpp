// The climbing tower and the recommended level in a real window (Xvfb, 720 x 1280), the whole game booted to
// its home page: the tower on floor 1 with its hand, a floor's mask filling with a reward due and its gift
// box, the tower with no health and its refill clock, the finished tower, the leave dialog of a tower run and
// the recommended-level pop-up. Frames are written to <build>/screens/tower_*.png for a person to look at, and
// checked for the page's card. It runs in a process of its own (it boots the game).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "anim/tile_animator.h"
#include "app/app_components.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_template.h"
#include "save/records/prop_util.h"
#include "support/real_track_sides.h"
#include "support/window_game.h"
#include "ui/home/climbing_tower.h"
#include "ui/results/level_reward_view_module.h"
#include "ui/shared/recommend_level_data_module.h"

namespace {

using Phase = ClimbingTowerDataModule::EPhase;
ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }

class TowerWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    m_screens = std::filesystem::path(TR_BINARY_DIR) / "screens";
    std::filesystem::create_directories(m_screens);
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    testing_support::InstallAnimationSides();
    m_game = std::make_unique<window_game::WindowGame>(engine::DeviceFacts::Headless(TR_PACKAGE_DIR), 720, 1280);
    m_backend = &m_game->Backend();
  }
  void TearDown() override {
    m_game.reset();
  }
  bool StepUntil(const std::function<bool()>& done, int maxFrames) { return m_game->StepUntil(done, maxFrames); }
  void Steps(int frames) { m_game->Steps(frames); }
  std::shared_ptr<engine::Texture> Capture(const std::string& name) {
    m_backend->Step();
    return m_game->Shot("tower_" + name + ".png");
  }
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
  void Reopen(const char* screen) {
    Views().CloseView(screen);
    Steps(2);
    Views().OpenView(screen);
    Steps(3);
  }

  std::filesystem::path m_screens;
  std::unique_ptr<window_game::WindowGame> m_game;
  engine::sdl::SdlBackend* m_backend = nullptr;
};

TEST_F(TowerWindow, TheTowerPageItsLeaveDialogAndTheRecommendedLevel) {
  if (!m_backend->Ok()) GTEST_SKIP() << "no OpenGL window";
  engine::UseTemplateScenes();
  ASSERT_TRUE(engine::Scene::Active()->Load(engine::kBootSceneName));
  ASSERT_TRUE(StepUntil([] { return Views().IsOpened(ViewsName::LoginViewModule); }, 60 * 15));
  Steps(30);
  auto* tower = Singleton<DataModuleManager>::GetSingleton().GetDataModule<ClimbingTowerDataModule>(DataNames::ClimbingTowerDataModule);
  ASSERT_NE(tower, nullptr);
  const engine::Color card(0.11f, 0.13f, 0.24f, 1.0f);

  Views().OpenView(ViewsName::ClimbingTowerViewModule);
  Steps(40);
  auto first = Capture("floor_1");
  ASSERT_NE(first, nullptr);
  EXPECT_GT(Share(*first, card), 0.15) << "the tower's card";

  // Floor 2 played past half way: its mask fills, then the gift box pays.
  Views().CloseView(ViewsName::ClimbingTowerViewModule);
  Steps(2);
  tower->CurrentLevelIndex(2);
  tower->SetPhase(70);
  Views().OpenView(ViewsName::ClimbingTowerViewModule);
  Steps(6);
  Capture("filling");
  ASSERT_TRUE(StepUntil([] { return Views().IsOpened(ViewsName::LevelRewardViewModule); }, 400));
  ASSERT_TRUE(Views().IsOpened(ViewsName::LevelRewardViewModule));
  Steps(30);
  Capture("gift_box");
  Views().CloseView(ViewsName::LevelRewardViewModule);
  Steps(30);

  // No health: the tower goes back to floor 1 and the refill clock runs.
  PropUtil::health(0);
  Reopen(ViewsName::ClimbingTowerViewModule);
  Steps(140);
  Capture("no_health");
  EXPECT_EQ(tower->CurrentLevelIndex(), 1);

  // The tower finished.
  PropUtil::health(5);
  tower->CurrentLevelIndex(7);
  Reopen(ViewsName::ClimbingTowerViewModule);
  Steps(20);
  Capture("finished");
  Views().CloseView(ViewsName::ClimbingTowerViewModule);
  Steps(2);
  tower->CurrentLevelIndex(1);

  // The leave dialog of a tower run, and the recommended-level pop-up.
  PropUtil::health(3);
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_OPEN_RETAIN_VIEW, ClimbTowerRetainViewModule::eOpenType::ClimbTower);
  Steps(10);
  Capture("leave_dialog");
  Views().CloseView(ViewsName::ClimbTowerRetainViewModule);
  Steps(2);
  RecommendLevelDataModule::SetRecommendLevel(13);
  Views().OpenView(ViewsName::RecommendLevelViewModule);
  Steps(10);
  auto recommended = Capture("recommended_level");
  ASSERT_NE(recommended, nullptr);
  EXPECT_GT(Share(*recommended, card), 0.1);
}

}  // namespace
