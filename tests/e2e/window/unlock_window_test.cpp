// The unlocking screens in a real window (Xvfb, 720 x 1280), the whole game booted to its home screen: the
// unlock dialog with its clock in its diamond layout and in its token layout, the accumulate screen with its
// rules over it, the trial screen short of fragments and with enough, the tickets screen in two states and
// the fragment receipt. Frames are written to <build>/screens/unlock_*.png for a person to look at, and
// checked for the screens' cards. It runs in a process of its own (the game's state is class-wide).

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
#include "engine/ui/ui_template.h"
#include "render/look/material_manager.h"
#include "run/game_manager.h"
#include "save/records/prop_util.h"
#include "ui/home/level_information_data_module.h"
#include "ui/home/receive_unlock_frag_data_module.h"
#include "ui/home/tickets_use_up_view_module.h"
#include "ui/home/unlock_view_module.h"
#include "support/window_game.h"
#include "support/real_track_sides.h"

namespace {

ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }
EventSystem& Bus() { return Singleton<EventSystem>::GetSingleton(); }

class UnlockWindow : public ::testing::Test {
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
    engine::AdNetwork::Reset();
    MaterialManager::EndLerping();
    m_game.reset();
  }
  bool StepUntil(const std::function<bool()>& done, int maxFrames) { return m_game->StepUntil(done, maxFrames); }
  void Steps(int frames) { m_game->Steps(frames); }
  std::shared_ptr<engine::Texture> Capture(const std::string& name) {
    m_backend->Step();
    return m_game->Shot("unlock_" + name + ".png");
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
  // Captures a screen and checks that its card shows.
  void Shot(const std::string& name, double minCard = 0.05) {
    auto frame = Capture(name);
    ASSERT_NE(frame, nullptr) << name;
    EXPECT_GT(Share(*frame, engine::Color(0.11f, 0.13f, 0.24f, 1.0f)), minCard) << name << ": the card";
  }
  // Closes the unlocking screens that are open, so that the home screen stays behind the next one.
  void CloseAll() {
    for (const char* name : {ViewsName::UnlockViewModule, ViewsName::AccumulateUnlockViewModule,
                             ViewsName::ExperienceRuleViewModule, ViewsName::LevelInformationFlowViewModule,
                             ViewsName::TicketsUseUpViewModule, ViewsName::ReceiveUnlockLevelFragViewModule}) {
      if (Views().IsOpened(name)) Views().CloseView(name);
    }
    Steps(2);
  }

  std::filesystem::path m_screens;
  std::unique_ptr<window_game::WindowGame> m_game;
  engine::sdl::SdlBackend* m_backend = nullptr;
};

TEST_F(UnlockWindow, TheUnlockingScreensOverTheHomeScreen) {
  if (!m_backend->Ok()) GTEST_SKIP() << "no OpenGL window";
  engine::UseTemplateScenes();
  ASSERT_TRUE(engine::Scene::Active()->Load(engine::kBootSceneName));
  ASSERT_TRUE(StepUntil([] { return Views().IsOpened(ViewsName::LoginViewModule); }, 60 * 15));
  Steps(30);

  // The unlock dialog offline: its clock runs at once; world 50 sells for diamonds, world 53 for its goods.
  engine::DeviceFacts facts = engine::Device::Facts();
  facts.networkReachability = engine::NetworkReachability::NotReachable;
  engine::Device::Set(facts);
  Bus().DispatchEvent(LocalMessageType::CC_OPEN_UNLOCK_VIEW, 50);
  Steps(60 * 3);
  ASSERT_TRUE(Views().IsOpened(ViewsName::UnlockViewModule));
  EXPECT_TRUE(Views().GetViewModule<UnlockViewModule>(ViewsName::UnlockViewModule)->Widgets().Shown("unlock_clock"));
  Shot("clock_diamonds");
  CloseAll();
  Bus().DispatchEvent(LocalMessageType::CC_OPEN_UNLOCK_VIEW, 53);
  Steps(30);
  Shot("tokens");
  CloseAll();
  facts.networkReachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
  engine::Device::Set(facts);

  // The accumulate screen of world 49, and its rules over it.
  GameManager::SetEnterLevelNum(3);
  GameTools::EnterLevelInMenuByState(49);
  Steps(20);
  ASSERT_TRUE(Views().IsOpened(ViewsName::AccumulateUnlockViewModule));
  Shot("accumulate");
  Views().OpenView(ViewsName::ExperienceRuleViewModule);
  Steps(20);
  Shot("accumulate_rules");
  CloseAll();

  // The trial screen of world 46: short of fragments, then with enough.
  PropUtil::Level_Fragment(4);
  GameTools::EnterLevelInMenuByState(46);
  Steps(30);
  ASSERT_TRUE(Views().IsOpened(ViewsName::LevelInformationFlowViewModule));
  Shot("trial_short");
  CloseAll();
  PropUtil::Level_Fragment(12);
  GameTools::EnterLevelInMenuByState(46);
  Steps(60 * 3);
  Shot("trial_enough");
  CloseAll();

  // The tickets screen over a trial run's result: used up, and passed.
  GameManager::Record().worldNumStored = 47;
  TicketsUseUpViewModule::state = TicketsUseUpViewModule::EOpenState::USEUP;
  Views().OpenView(ViewsName::TicketsUseUpViewModule);
  Steps(30);
  Shot("tickets_used_up", 0.03);
  CloseAll();
  TicketsUseUpViewModule::state = TicketsUseUpViewModule::EOpenState::PASS;
  Views().OpenView(ViewsName::TicketsUseUpViewModule);
  Steps(30);
  Shot("tickets_passed", 0.03);
  CloseAll();

  // The receipt of a run's three fragments, with a video ready.
  engine::AdNetwork::SetAnswer(engine::AdNetwork::Answer::Completed);
  engine::AdNetwork::Init("key", engine::AdNetwork::Unit::RewardedVideo);
  for (int i = 0; i < 3; ++i) Bus().DispatchEvent(LocalMessageType::CC_PASS_LEVEL_FRAG_WALL);
  Views().OpenView(ViewsName::ReceiveUnlockLevelFragViewModule);
  Steps(60);
  auto receipt = Capture("receipt");
  ASSERT_NE(receipt, nullptr);
  CloseAll();
}

}  // namespace
