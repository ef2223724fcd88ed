// The run's screens in a real window (Xvfb, 720 x 1280), the whole game booted and world 1 entered: the
// overlay before the first touch with its ball panel open, the overlay paused, the checkpoint revive in its
// heart and its video layouts, the first-pass reward after its fly-in and the out-of-balls countdown. Frames
// are written to <build>/screens/results_*.png for a person to look at, and checked for the screens' cards.
// It runs in a process of its own (the run's state is class-wide).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/app_components.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "app/level/game_tools.h"
#include "anim/tile_animator.h"
#include "ball/finish_manager.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/platform/ad_network.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_template.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "save/records/progress_manager.h"
#include "save/records/prop_util.h"
#include "ui/home/login_view_module.h"
#include "ui/results/archive_point_resurrection_view_module.h"
#include "ui/results/main_view_module.h"
#include "support/window_game.h"
#include "support/real_track_sides.h"

namespace {

ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }
float Brightness(const engine::Color& c) { return (c.r + c.g + c.b) / 3.0f; }

class ResultsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    m_screens = std::filesystem::path(TR_BINARY_DIR) / "screens";
    std::filesystem::create_directories(m_screens);
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    testing_support::InstallAnimationSides();
    m_game = std::make_unique<window_game::WindowGame>(engine::DeviceFacts::Headless(TR_PACKAGE_DIR), 720, 1280);
    m_backend = &m_game->Backend();
    // No consent answered yet, as on a first start.
    engine::Prefs().DeleteKey(Advertisements::kConsentKey);
  }
  void TearDown() override {
    engine::AdNetwork::Reset();
    m_game.reset();
  }
  bool StepUntil(const std::function<bool()>& done, int maxFrames) { return m_game->StepUntil(done, maxFrames); }
  void Steps(int frames) { m_game->Steps(frames); }
  std::shared_ptr<engine::Texture> Capture(const std::string& name) {
    m_backend->Step();
    return m_game->Shot("results_" + name + ".png");
  }
  static void Click(const std::string& screen, const std::string& name) {
    engine::GameObject* root = Views().GetViewGameObject(screen);
    ASSERT_NE(root, nullptr) << screen;
    for (engine::Transform* t : root->GetTransform()->GetComponentsInChildren<engine::Transform>(false)) {
      if (t->GetGameObject()->Name() == name) {
        t->GetGameObject()->GetComponent<engine::UIButton>()->Click();
        return;
      }
    }
    FAIL() << name;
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
  void Reopen(const char* screen) {
    Views().CloseView(screen);
    Steps(2);
    Views().OpenView(screen);
  }

  std::filesystem::path m_screens;
  std::unique_ptr<window_game::WindowGame> m_game;
  engine::sdl::SdlBackend* m_backend = nullptr;
};

TEST_F(ResultsWindow, TheRunsScreensOverWorldOne) {
  if (!m_backend->Ok()) GTEST_SKIP() << "no OpenGL window";
  engine::UseTemplateScenes();
  ASSERT_TRUE(engine::Scene::Active()->Load(engine::kBootSceneName));
  ASSERT_TRUE(StepUntil([] { return Views().IsOpened(ViewsName::LoginViewModule); }, 60 * 15));
  Steps(30);
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(1, false, 0.3f, false));
  Steps(30);
  GameTools::EnterLevelInMenuImmediately(1);
  ASSERT_TRUE(StepUntil([] { return GameManager::isInitialized && GameInput::m_isListen; }, 60 * 5));
  Steps(20);
  const engine::Color card(0.11f, 0.13f, 0.24f, 1.0f);

  // Before the first touch, the ball panel opened by a tap on a ball icon.
  ASSERT_TRUE(Views().IsOpened(ViewsName::MainViewModule));
  Click(ViewsName::MainViewModule, "Icon_ball");
  Steps(30);
  auto before = Capture("overlay_panel");
  ASSERT_NE(before, nullptr);
  EXPECT_TRUE(Views().GetViewModule<MainViewModule>(ViewsName::MainViewModule)->mIsOpenChangeBall);

  // Paused: the dimmed run behind the continue and home buttons.
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_VIEWMODULE_GAMEPAUSE, true);
  Steps(10);
  auto paused = Capture("overlay_paused");
  ASSERT_NE(paused, nullptr);
  EXPECT_TRUE(Views().GetViewModule<MainViewModule>(ViewsName::MainViewModule)->PausePanelShown());
  EXPECT_GT(Share(*paused, engine::Color(0.36f, 0.4f, 0.52f, 1)), 0.005) << "the home button";
  Views().CloseAllView();

  // The checkpoint revive: with a heart, then with a video instead.
  FinishManager::ProgressPercentage = 46;
  ProgressManager::RecordRunResult(GameManager::WorldIndex(), 46, 5, 1);
  PropUtil::Set_Fuhuo(1);
  Views().OpenView(ViewsName::ArchivePointResurrectionViewModule);
  Steps(90);
  auto heart = Capture("revive_heart");
  ASSERT_NE(heart, nullptr);
  EXPECT_EQ(Views().GetViewModule<ArchivePointResurrectionViewModule>(ViewsName::ArchivePointResurrectionViewModule)->mButtonType,
            ArchivePointResurrectionViewModule::ButtonType::HAVEPROP);
  EXPECT_GT(Share(*heart, card), 0.05) << "the revive card";
  PropUtil::Set_Fuhuo(0);
  engine::AdNetwork::SetAnswer(engine::AdNetwork::Answer::Completed);
  engine::AdNetwork::Init("key", engine::AdNetwork::Unit::RewardedVideo);
  Reopen(ViewsName::ArchivePointResurrectionViewModule);
  Steps(90);
  Capture("revive_video");
  EXPECT_EQ(Views().GetViewModule<ArchivePointResurrectionViewModule>(ViewsName::ArchivePointResurrectionViewModule)->mButtonType,
            ArchivePointResurrectionViewModule::ButtonType::HAVEVIDEO);
  Views().CloseAllView();
  Steps(2);

  // The first-pass reward after its fly-in.
  ProgressManager::RecordRunResult(GameManager::WorldIndex(), 100, 60, 3);
  Views().OpenView(ViewsName::ResultDoubleRewardViewModule);
  Steps(120);
  auto reward = Capture("first_pass");
  ASSERT_NE(reward, nullptr);
  EXPECT_GT(Share(*reward, card), 0.05) << "the reward card";
  Views().CloseAllView();
  Steps(2);

  // Out of balls.
  Views().OpenView(ViewsName::ResultCountDownViewModule);
  Steps(30);
  auto countdown = Capture("countdown");
  ASSERT_NE(countdown, nullptr);
  EXPECT_GT(Share(*countdown, card), 0.05) << "the countdown card";
  EXPECT_LT(Brightness(countdown->GetPixel(360, 40)), 0.3f) << "the shared background darkens the rest";
  Views().CloseAllView();
}

}  // namespace
