// The in-place revive in a real window (Xvfb, 720 x 1280), the whole game booted and world 1 entered: the
// privilege panel, the super-heart panel, the "-2" fly-out half-way after a paid revive, and the super-heart
// offer shown when neither a privilege revive nor the hearts are left. Frames are
// written to <build>/screens/in_situ_*.png for a person to look at, and checked for the panels' colours.
// It runs in a process of its own (the run's state is class-wide).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "anim/tile_animator.h"
#include "app/app_components.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "app/level/game_tools.h"
#include "ball/finish_manager.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/device/device.h"
#include "engine/platform/ad_network.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_template.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "save/records/prop_util.h"
#include "ui/results/in_situ_resurrection_data_module.h"
#include "ui/results/in_situ_resurrection_view_module.h"
#include "support/window_game.h"
#include "support/real_track_sides.h"

namespace {

ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }

class InSituWindow : public ::testing::Test {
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
    return m_game->Shot("in_situ_" + name + ".png");
  }
  static InSituResurrectionViewModule* Screen() {
    return Views().GetViewModule<InSituResurrectionViewModule>(ViewsName::InSituResurrectionViewModule);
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

  std::filesystem::path m_screens;
  std::unique_ptr<window_game::WindowGame> m_game;
  engine::sdl::SdlBackend* m_backend = nullptr;
};

TEST_F(InSituWindow, BothPanelsAndTheFlyOutOverWorldOne) {
  if (!m_backend->Ok()) GTEST_SKIP() << "no OpenGL window";
  engine::UseTemplateScenes();
  ASSERT_TRUE(engine::Scene::Active()->Load(engine::kBootSceneName));
  ASSERT_TRUE(StepUntil([] { return Views().IsOpened(ViewsName::LoginViewModule); }, 60 * 15));
  Steps(30);
  GameTools::EnterLevelInMenuImmediately(1);
  ASSERT_TRUE(StepUntil([] { return GameManager::isInitialized && GameInput::m_isListen; }, 60 * 5));
  Steps(20);
  Views().CloseAllView();
  FinishManager::ProgressPercentage = 37;
  // The revive button's green, dark enough for its white caption to read.
  const engine::Color green(0.09f, 0.45f, 0.22f, 1.0f);
  const engine::Color pink(0.86f, 0.3f, 0.56f, 1.0f);

  // Two privilege revives left: the gold badge and the green revive button.
  InSituResurrectionDataModule::privilegeNum = 2;
  PropUtil::Super_Heart(5);
  Views().OpenView(ViewsName::InSituResurrectionViewModule);
  Steps(30);
  auto privilege = Capture("privilege");
  ASSERT_NE(privilege, nullptr);
  EXPECT_GT(Share(*privilege, green), 0.01) << "the privilege revive button";
  EXPECT_LT(Share(*privilege, pink), 0.002);
  Views().CloseView(ViewsName::InSituResurrectionViewModule);
  Steps(2);

  // No privilege left, one paid revive made: the super heart, the hearts held and the doubled price.
  InSituResurrectionDataModule::privilegeNum = 0;
  InSituResurrectionDataModule::reviveNum = 1;
  Views().OpenView(ViewsName::InSituResurrectionViewModule);
  Steps(30);
  auto hearts = Capture("super_hearts");
  ASSERT_NE(hearts, nullptr);
  EXPECT_GT(Share(*hearts, pink), 0.01) << "the super-heart revive button";
  EXPECT_LT(Share(*hearts, green), 0.002);
  ASSERT_TRUE(Screen());
  EXPECT_EQ(Screen()->Widgets().Text("super_heart_num"), "5");

  // Paid: the "-2" rises and fades. Its tweens run on real time, which a loaded machine makes jumpy, so
  // they are held half-way for the picture and then let go, before the run is rebuilt.
  Screen()->Widgets().Component<engine::UIButton>("btn")->Click();
  auto* fade = Screen()->Widgets().Tween<engine::TweenAlpha>("label_sub");
  auto* rise = Screen()->Widgets().Tween<engine::TweenPosition>("label_sub");
  ASSERT_NE(fade, nullptr);
  ASSERT_NE(rise, nullptr);
  for (engine::UITweener* tween : {static_cast<engine::UITweener*>(fade), static_cast<engine::UITweener*>(rise)}) {
    tween->SetEnabled(false);
    tween->SetTweenFactor(0.5f);
  }
  Steps(2);
  auto flyOut = Capture("fly_out");
  ASSERT_NE(flyOut, nullptr);
  EXPECT_TRUE(Views().IsOpened(ViewsName::InSituResurrectionViewModule)) << "the revive waits for the fly-out";
  EXPECT_EQ(PropUtil::Super_Heart(), 3);
  EXPECT_EQ(Screen()->Widgets().Text("super_heart_num"), "3") << "the hearts left while the price flies off";
  fade->SetEnabled(true);
  rise->SetEnabled(true);
  EXPECT_TRUE(StepUntil([] { return !Views().IsOpened(ViewsName::InSituResurrectionViewModule); }, 120));

  // Nothing left to pay with: the super-heart offer, its pink heart showing none held and its way out.
  Steps(10);
  Views().CloseAllView();
  PropUtil::Super_Heart(0);
  Views().OpenView(ViewsName::PurchaseSuperHeartViewModule);
  Steps(30);
  auto offer = Capture("super_heart_offer");
  ASSERT_NE(offer, nullptr);
  EXPECT_GT(Share(*offer, engine::Color(0.11f, 0.13f, 0.24f, 1.0f)), 0.2) << "the offer's card";
  EXPECT_LT(Share(*offer, green), 0.002) << "no revive button to press";
  Views().CloseView(ViewsName::PurchaseSuperHeartViewModule);
}

}  // namespace
