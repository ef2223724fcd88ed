// The run controller's rules on a real run of world 1 (the whole game booted headless on a fresh store, the
// run started by a press): which kills and falls are ignored, what absorbs them, what each pickup scores,
// restarting in place against reloading, leaving during the fade, and the app's pause.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "app/app_components.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "app/level/game_tools.h"
#include "app/run_report.h"
#include "app/states/game_app.h"
#include "ball/archiving_cushion.h"
#include "ball/ball.h"
#include "ball/crown_random.h"
#include "ball/finish_manager.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/time/time.h"
#include "engine/ui/ui_template.h"
#include "run/game_hud.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "save/records/props_shield.h"
#include "track/ball_tile_hooks.h"
#include "ui/results/main_view_module.h"
#include "ui/results/result_normal_view_module.h"

namespace {

ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }
using DangerType = GameManager::DangerType;
using PickupType = GameManager::PickupType;

class RunRules : public ::testing::Test {
 protected:
  void SetUp() override {
    m_previous = engine::SetPrefs(engine::MakeMemoryPrefStore());
    engine::Device::Set(engine::DeviceFacts::Headless(TR_PACKAGE_DIR));
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    engine::Time::Reset();
    engine::RegisterRenderComponents();
    engine::RegisterUIComponents();
    RegisterAppComponents();
    engine::UseTemplateScenes();
    ASSERT_TRUE(engine::Scene::Active()->Load(engine::kBootSceneName));
    engine::HeadlessSettings settings;
    settings.frameTime = 1.0f / 60.0f;
    m_backend = std::make_unique<engine::HeadlessBackend>(*engine::Scene::Active(), settings);
    ASSERT_TRUE(StepUntil([] { return Views().IsOpened(ViewsName::LoginViewModule); }, 60 * 10));
    GameTools::EnterLevelInMenuByState(1);
    ASSERT_TRUE(StepUntil([] { return GameManager::isInitialized && GameInput::m_isListen; }, 60 * 3));
  }
  void TearDown() override {
    m_backend.reset();
    engine::Scene::Active()->Clear();
    engine::SetPrefs(std::move(m_previous));
  }
  bool StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      m_backend->Step();
    }
    return done();
  }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) m_backend->Step();
  }
  // The first press, as a finger in the middle of the screen.
  void Press() {
    const engine::Vector2 at(engine::Device::ScreenWidth() / 2.0f, engine::Device::ScreenHeight() / 2.0f);
    engine::Input::Inject(engine::InputEvent::TouchDown(0, at));
    m_backend->Step();
    engine::Input::Inject(engine::InputEvent::TouchUp(0, at));
    m_backend->Step();
    ASSERT_TRUE(RunView::GameStarted());
  }

  std::unique_ptr<engine::HeadlessBackend> m_backend;
  std::unique_ptr<engine::PrefStore> m_previous;
};

TEST_F(RunRules, APressBeforeTheRunListensOrWhileAStartScreenHoldsItStartsNothing) {
  GameManager::PausedStart = true;
  const engine::Vector2 at(engine::Device::ScreenWidth() / 2.0f, engine::Device::ScreenHeight() / 2.0f);
  engine::Input::Inject(engine::InputEvent::TouchDown(0, at));
  Steps(2);
  engine::Input::Inject(engine::InputEvent::TouchUp(0, at));
  Steps(2);
  EXPECT_FALSE(RunView::GameStarted());
  GameManager::PausedStart = false;
  Press();
  // A press while playing only tests the HUD's buttons and cancels a pending rebuild.
  GameManager::endGame = true;
  GameManager::OnPress();
  EXPECT_FALSE(GameManager::endGame);
  EXPECT_TRUE(RunView::GameStarted());
}

TEST_F(RunRules, KillsAndFallsAreIgnoredWhileDeathsAreSuspended) {
  Press();
  struct Case {
    const char* name;
    std::function<void()> suspend;
    std::function<void()> lift;
    bool fallsToo;
  };
  const Case cases[] = {
      {"the immortal switch", [] { GameManager::Not_Death = true; }, [] { GameManager::Not_Death = false; }, true},
      {"a column change", [] { BallTileHooks::GameNotDeath = true; }, [] { BallTileHooks::GameNotDeath = false; }, true},
      {"a second-floor jump", [] { RunView::TheBall()->state = Ball::State::SecondFloorJumping; },
       [] { RunView::TheBall()->state = Ball::State::Rolling; }, false},
      {"the revive cushion after a revive",
       [] {
         GameManager::m_archivingCushion->OnStart(3.0f);
         GameManager::Record().archivingType = EArchivingType::ArchivingPoint;
       },
       [] {
         GameManager::m_archivingCushion->Refresh();
         GameManager::Record().archivingType = EArchivingType::None;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.suspend();
    GameManager::KillBall(DangerType::TallTree, false);
    EXPECT_FALSE(GameManager::GameOver);
    if (c.fallsToo) {
      GameManager::FallToDeath(false);
      EXPECT_FALSE(GameManager::GameOver);
    }
    c.lift();
  }
  // The cushion of a run that was not revived does not hold a fall.
  GameManager::m_archivingCushion->OnStart(3.0f);
  GameManager::FallToDeath(false);
  EXPECT_TRUE(GameManager::GameOver);
  EXPECT_EQ(GameManager::LastRun.end, GameManager::RunEnd::Fell);
  EXPECT_TRUE(GameManager::worldNeedsClearing);
}

TEST_F(RunRules, AnInventoryShieldAbsorbsKillsWhileItFiresAndTheNextOneAfterKills) {
  Press();
  PropsShield::UseShieldFree();
  ASSERT_TRUE(PropsShield::IsUseingShield());
  GameManager::KillBall(DangerType::TallTree, false);
  EXPECT_FALSE(GameManager::GameOver) << "the shield took the hit";
  // While it blinks (half a second) it holds the hits that follow; then it is spent.
  Steps(10);
  GameManager::KillBall(DangerType::TallTree, false);
  EXPECT_FALSE(GameManager::GameOver);
  Steps(30);
  ASSERT_FALSE(GameManager::GameOver);
  EXPECT_FALSE(PropsShield::IsUseingShield());
  GameManager::KillBall(DangerType::TallTree, false);
  EXPECT_TRUE(GameManager::GameOver);
  EXPECT_EQ(GameManager::LastRun.end, GameManager::RunEnd::Killed);
  EXPECT_EQ(GameManager::LastRun.danger, static_cast<int>(DangerType::TallTree));
}

TEST_F(RunRules, EachPickupScoresByItsKind) {
  Press();
  GameManager::ApplyScoreFor(PickupType::Big, 0);
  GameManager::ApplyScoreFor(PickupType::Big, 0);
  EXPECT_EQ(GameManager::GemsThisGame, 2);
  EXPECT_EQ(GameManager::CrownsThisGame, 0);
  if (CrownRandom::getCrownRandomEanble()) {
    // The drawn pool: slots 0 to 2 crowns, 3 and 4 boxes, the rest nothing.
    CrownRandom::RunPool.Reset();
    GameManager::ApplyScoreFor(PickupType::Star, 0);
    EXPECT_EQ(GameManager::CrownsThisGame, 1);
    GameManager::ApplyScoreFor(PickupType::Star, 3);
    EXPECT_EQ(GameManager::BallThisGame + GameManager::ShieldThisGame + (PropsShield::IsUseingShield() ? 1 : 0), 1);
    GameManager::ApplyScoreFor(PickupType::Star, 7);
    EXPECT_EQ(GameManager::CrownsThisGame, 1);
  } else {
    // Without the lottery a crown counts at once, and the HUD's crown counter is left as it is.
    GameManager::ApplyScoreFor(PickupType::Star, 0);
    GameManager::ApplyScoreFor(PickupType::AirCrown, 0);
    EXPECT_EQ(GameManager::CrownsThisGame, 2);
    EXPECT_EQ(GameManager::BallThisGame, 0);
  }
  EXPECT_EQ(GameManager::GemsThisGame, 2) << "crown kinds are not gems";
}

TEST_F(RunRules, ARestartHeldByAStartScreenIsInPlaceAndAnyOtherReloadsTheRunSet) {
  engine::Handle<engine::GameObject> first(engine::GameObject::Find("GameManager"));
  ASSERT_TRUE(first);
  // Held by a start screen: in place at once, even though a reload was asked.
  GameManager::PausedStart = true;
  GameManager::Restart(true);
  EXPECT_TRUE(GameManager::isInitialized);
  EXPECT_FALSE(GameManager::PausedStart) << "the new set-up clears it";
  Steps(2);
  EXPECT_TRUE(first);
  // The same level again: in place.
  GameManager::Restart(false);
  EXPECT_TRUE(GameManager::isInitialized);
  Steps(2);
  EXPECT_TRUE(first);
  // A reload: the run set is built again, and the new scene start sets the run up.
  GameManager::Restart(true);
  EXPECT_FALSE(GameManager::isInitialized);
  ASSERT_TRUE(StepUntil([] { return GameManager::isInitialized; }, 10));
  EXPECT_FALSE(first);
  EXPECT_NE(engine::GameObject::Find("GameManager"), nullptr);
  EXPECT_TRUE(Singleton<GameApp>::GetSingleton().Equals(std::string(StatesNames::Game)));
}

TEST_F(RunRules, LeavingFadesTheOverlayInBeforeTheWorldIsTakenBack) {
  Press();
  Steps(30);
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_GAME_ESC);
  EXPECT_TRUE(Views().IsOpened(ViewsName::TopViewModule));
  // During the 0.4 s fade the run's objects are still there.
  Steps(12);
  EXPECT_NE(engine::GameObject::Find("GameManager"), nullptr);
  EXPECT_FALSE(GameManager::worldNeedsClearing);
  ASSERT_TRUE(StepUntil([] { return GameManager::worldNeedsClearing; }, 30));
  // The fade is over: the world is taken back and the overlay closes at the end of that frame.
  ASSERT_TRUE(StepUntil([] { return !Views().IsOpened(ViewsName::TopViewModule); }, 3));
  ASSERT_TRUE(StepUntil([] { return Singleton<GameApp>::GetSingleton().Equals(std::string(StatesNames::Menu)); }, 10));
  EXPECT_EQ(engine::GameObject::Find("GameManager"), nullptr);
}

// A run left from the pause by its Home button ends as left, where the ball stood, and the exit summary
// says so instead of a run still rolling.
TEST_F(RunRules, ARunLeftFromThePauseIsReportedAsLeft) {
  Press();
  Steps(60);
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_VIEWMODULE_GAMEPAUSE, true);
  Steps(2);
  ASSERT_TRUE(GameManager::GamePaused);
  const int row = RunView::BallRowNum();
  auto* overlay = Views().GetViewModule<MainViewModule>(ViewsName::MainViewModule);
  ASSERT_NE(overlay, nullptr);
  overlay->OnClickHome();
  ASSERT_TRUE(StepUntil([] { return Singleton<GameApp>::GetSingleton().Equals(std::string(StatesNames::Menu)); }, 60));
  EXPECT_EQ(GameManager::LastRun.end, GameManager::RunEnd::Left);
  EXPECT_EQ(GameManager::LastRun.row, row);
  std::string report;
  for (const std::string& line : DescribeRun()) report += line + "\n";
  EXPECT_NE(report.find(fmt::format("world 1, the player left the run on row {0} at", row)), std::string::npos) << report;
  EXPECT_EQ(report.find("still rolling"), std::string::npos) << report;
}

TEST_F(RunRules, TheLoadingOverlayClosedOffScreenAnimatesNothingDuringTheRun) {
  Press();
  ASSERT_TRUE(StepUntil([] { return !Views().IsOpened(ViewsName::TopViewModule); }, 60));
  engine::GameObject* overlay = Views().GetViewGameObject(ViewsName::TopViewModule);
  ASSERT_NE(overlay, nullptr) << "the overlay's tree is kept while closed";
  engine::Transform* found = overlay->GetTransform()->Find("Loading/LoadingBall");
  ASSERT_NE(found, nullptr);
  engine::GameObject* ball = found->GetGameObject();
  const engine::Vector3 before = ball->GetTransform()->LocalPosition();
  Steps(20);
  EXPECT_FALSE(ball->ActiveInHierarchy()) << "the indicator stops with the overlay closed";
  EXPECT_EQ(ball->GetTransform()->LocalPosition(), before) << "its bounce tween still moves it";
}

TEST_F(RunRules, SwitchingAwayPausesOnceAndComingBackLeavesThePauseToThePlayer) {
  Press();
  GameManager* run = GameManager::thisScript;
  ASSERT_NE(run, nullptr);
  run->OnApplicationPause(true);
  EXPECT_TRUE(GameManager::GamePaused);
  auto* overlay = Views().GetViewModule<MainViewModule>(ViewsName::MainViewModule);
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->PausePanelShown());
  const int row = Ball::TilePosition.y;
  run->OnApplicationFocus(true);
  run->OnApplicationPause(false);
  Steps(30);
  EXPECT_TRUE(GameManager::GamePaused);
  EXPECT_EQ(Ball::TilePosition.y, row) << "the paused ball stands still";
  // Continue: the 2.75 s countdown, then the run goes on.
  GameHud::Resume();
  Steps(60);
  EXPECT_TRUE(GameManager::GamePaused);
  EXPECT_FALSE(overlay->CountdownText().empty());
  ASSERT_TRUE(StepUntil([] { return !GameManager::GamePaused; }, 60 * 3));
  Steps(30);
  EXPECT_GT(Ball::TilePosition.y, row);
}

}  // namespace
