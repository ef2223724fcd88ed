// World 1 played on simulated time from a fresh store: the home page's Play, the run, its end and the
// screen that follows, through the game's own roads (level entry, the object-set switch, "GameState", the
// run controller, the end-of-run router), with touches and keys arriving through the engine's input.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/app_components.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "app/level/scene_switcher.h"
#include "app/states/game_app.h"
#include "ball/ball.h"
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
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_template.h"
#include "run/game_hud.h"
#include "run/game_manager.h"
#include "ui/home/login_view_module.h"
#include "save/player_prefences.h"
#include "save/records/progress_manager.h"
#include "ui/results/result_normal_view_module.h"
#include "support/log_capture.h"
#include "support/run_driver.h"

namespace {

ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }

// Each test boots the whole game to its home page and then moves it on only by stepping the
// backend, so nothing happens between two Step calls. Helpers that use ASSERT leave only
// themselves on failure: the calling test is marked failed but runs on.
class RunEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetPrefs hands back the store it replaces. It is kept so that TearDown can restore it, while
    // the test saves into an empty store in memory.
    m_previous = engine::SetPrefs(engine::MakeMemoryPrefStore());
    engine::Device::Set(engine::DeviceFacts::Headless(TR_PACKAGE_DIR));
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    engine::Time::Reset();
    engine::RegisterRenderComponents();
    engine::RegisterUIComponents();
    RegisterAppComponents();
    engine::UseTemplateScenes();
    ASSERT_TRUE(m_scene.Load(engine::kBootSceneName));
    engine::HeadlessSettings settings;
    // The fixed step turns frame counts into game time: 60 steps are one second, so a limit of 60
    // * 10 is ten simulated seconds.
    settings.frameTime = 1.0f / 60.0f;
    m_backend = std::make_unique<engine::HeadlessBackend>(m_scene, settings);
    // The loading run ends on the home page.
    ASSERT_TRUE(StepUntil([] { return Views().IsOpened(ViewsName::LoginViewModule); }, 60 * 10));
  }
  // The backend was built on the scene, so it goes before the scene is cleared. The former
  // preferences come back last, so that anything saved during the clearing still lands in the
  // test's own store.
  void TearDown() override {
    engine::Input::SetFrameHook(nullptr);
    m_backend.reset();
    m_scene.Clear();
    engine::SetPrefs(std::move(m_previous));
  }

  // The condition is checked before each step, so one that already holds costs no frame. With
  // maxFrames 2 it is checked up to three times: before the first step, before the second and
  // after the second.
  bool StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      m_backend->Step();
    }
    // The last step may be the one that met the condition; without this check it would count as a
    // timeout.
    return done();
  }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) m_backend->Step();
  }

  // A tap on a widget of an open screen, where the UI camera shows it.
  void Tap(const std::string& screen, const std::string& name) {
    ASSERT_TRUE(Views().IsOpened(screen)) << screen;
    engine::GameObject* widget = FindUnder(Views().GetViewGameObject(screen), name);
    ASSERT_NE(widget, nullptr) << name;
    engine::UICamera* camera = engine::UICamera::Main();
    ASSERT_NE(camera, nullptr);
    const engine::Vector2 at = camera->WorldToScreenPoint(widget->GetTransform()->Position());
    // Press and release go in separate frames at the same point, so the game sees the touch held
    // for one frame even if the widget moves meanwhile.
    engine::Input::Inject(engine::InputEvent::TouchDown(0, at));
    m_backend->Step();
    engine::Input::Inject(engine::InputEvent::TouchUp(0, at));
    m_backend->Step();
  }
  // Answers the first active object of that name, the root included, or null when the root is null
  // or nothing matches; Tap turns that null into a failure.
  static engine::GameObject* FindUnder(engine::GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (engine::Transform* t : root->GetTransform()->GetComponentsInChildren<engine::Transform>(false)) {
      if (t->GetGameObject()->Name() == name && t->GetGameObject()->ActiveInHierarchy()) return t->GetGameObject();
    }
    return nullptr;
  }
  static bool ResultOpen() {
    return Views().IsOpened(ViewsName::ResultNormalViewModule) || Views().IsOpened(ViewsName::ResultDoubleRewardViewModule);
  }
  // GameStarted alone does not rule out a run that has already ended, hence the GameOver test
  // beside it.
  static bool RunLive() { return GameManager::isInitialized && RunView::GameStarted() && !GameManager::GameOver; }
  // Into world 1 from the home screen, up to the run waiting for its first press: world 1 brought into
  // view on the carousel once the home screen takes taps again, then its card tapped.
  void PlayFromHome() {
    for (int i = 0; i < 60; ++i) m_backend->Step();
    Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY,
                                                         MoveInfo(1, false, 0.3f, false));
    Tap(ViewsName::LoginViewModule, "LevelButton");
    // Both flags are needed: the run must be built and must also be listening, or the first press
    // a test sends could be lost.
    ASSERT_TRUE(StepUntil([] { return GameManager::isInitialized && GameInput::m_isListen; }, 60 * 3));
    ASSERT_EQ(GameManager::WorldNum(), 1);
    ASSERT_TRUE(Singleton<GameApp>::GetSingleton().Equals(std::string(StatesNames::Game)));
  }

  // Bound when the fixture is constructed, before SetUp runs, so an active scene must already
  // exist by then.
  engine::Scene& m_scene = *engine::Scene::Active();
  std::unique_ptr<engine::HeadlessBackend> m_backend;
  std::unique_ptr<engine::PrefStore> m_previous;
};

TEST_F(RunEndToEnd, WorldOneSteeredToTheFinishSavesAHundredPerCentThenPlayAgainThenHome) {
  PlayFromHome();
  {
    // The driver lives only in this block, so it is gone before the result screen's buttons are
    // tapped.
    run_driver::Driver driver;
    ASSERT_TRUE(StepUntil([] { return RunView::GameStarted(); }, 60));
    EXPECT_TRUE(Views().IsOpened(ViewsName::MainViewModule));
    ASSERT_TRUE(StepUntil([] { return GameManager::GameOver; }, 60 * 240))
        << "row " << Ball::TilePosition.y << ", " << FinishManager::ProgressPercentage << "%";
    // GameOver is set by a finish and by a death alike; this flag tells the two apart.
    EXPECT_TRUE(GameHud::worldJustCompleted) << "stopped at " << FinishManager::ProgressPercentage << "% on row "
                                             << Ball::TilePosition.y << ", end " << static_cast<int>(GameManager::LastRun.end)
                                             << " danger " << GameManager::LastRun.danger;
    // A finish opens the result at once: the first completion under the double-reward screen's name.
    ASSERT_TRUE(StepUntil(ResultOpen, 2));
    EXPECT_TRUE(Views().IsOpened(ViewsName::ResultDoubleRewardViewModule));
    // ProgressManager counts worlds from 0, while GameManager::WorldNum gives 1 for the same
    // world.
    EXPECT_EQ(ProgressManager::GetLastProgress(0), 100);
    // Without a column change the finish would say nothing about steering.
    EXPECT_GT(driver.ColumnChanges(), 0);
    driver.Lift();
    Steps(2);
  }

  // Play again from the normal result: a clean second run in place on the same objects, nothing of the first
  // left over.
  const int objectsAfterFirst = m_scene.ObjectCount();
  // The screens are swapped by hand, because the first completion opened the double-reward one and
  // the restart button tapped below is looked up on the normal result.
  Views().CloseView(ViewsName::ResultDoubleRewardViewModule);
  Views().OpenView(ViewsName::ResultNormalViewModule);
  // The run's level fragments are shown over the result first.
  Views().CloseView(ViewsName::ReceiveUnlockLevelFragViewModule);
  Tap(ViewsName::ResultNormalViewModule, "btn_restart");
  // GameOver is still true from the finished run, so waiting for it to clear keeps the first run's
  // leftover flags from passing as the second run's.
  ASSERT_TRUE(StepUntil([] { return GameManager::isInitialized && !GameManager::GameOver && GameInput::m_isListen; }, 60));
  EXPECT_FALSE(ResultOpen());
  EXPECT_FALSE(RunView::GameStarted());
  EXPECT_EQ(GameManager::GemsThisGame, 0);
  EXPECT_EQ(FinishManager::ProgressPercentage, 0);
  EXPECT_LE(Ball::TilePosition.y, GameManager::StartingRowOffset);
  // The limit leaves room for 50 extra objects: with 1000 counted after the first run, 1050 pass
  // and 1051 fail.
  EXPECT_LE(m_scene.ObjectCount(), objectsAfterFirst + 50) << "the second run's objects come back from the pools";

  // Home: back to the menu set and the home page.
  Views().OpenView(ViewsName::ResultNormalViewModule);
  Views().CloseView(ViewsName::ReceiveUnlockLevelFragViewModule);
  Tap(ViewsName::ResultNormalViewModule, "sprite_menu");
  ASSERT_TRUE(StepUntil([] { return Singleton<GameApp>::GetSingleton().Equals(std::string(StatesNames::Menu)); }, 60 * 2));
  ASSERT_TRUE(StepUntil([] { return Views().IsOpened(ViewsName::LoginViewModule); }, 60 * 5));
  EXPECT_FALSE(Views().IsOpened(ViewsName::LoadingViewModule));
  EXPECT_EQ(engine::GameObject::Find("GameManager"), nullptr);
  EXPECT_EQ(SceneSwitcher::currentScene, SceneSwitcher::SceneEnum::Menu);
}

TEST_F(RunEndToEnd, AnUnsteeredRunDiesSavesAndIsRoutedToTheResultAfterTheDelay) {
  PlayFromHome();
  // The run still needs its first press, which comes from the driver; false turns off only the
  // steering.
  run_driver::Driver driver(false);
  ASSERT_TRUE(StepUntil([] { return RunView::GameStarted(); }, 60));
  ASSERT_TRUE(StepUntil([] { return GameManager::GameOver; }, 60 * 120));
  EXPECT_FALSE(GameHud::worldJustCompleted);
  const int diedAt = FinishManager::ProgressPercentage;
  EXPECT_LT(diedAt, 100);
  // The router waits out the death delay.
  Steps(60);
  // One second after the death no result may be open yet; a result or the checkpoint offer must
  // then appear within the next second.
  EXPECT_FALSE(ResultOpen());
  ASSERT_TRUE(StepUntil([] {
    return ResultOpen() || Views().IsOpened(ViewsName::ArchivePointResurrectionViewModule);
  }, 60));
  // Whether the offer appears depends on how the run ended, so the test takes both roads and
  // expects the same normal result.
  if (Views().IsOpened(ViewsName::ArchivePointResurrectionViewModule)) Tap(ViewsName::ArchivePointResurrectionViewModule, "return");
  EXPECT_TRUE(Views().IsOpened(ViewsName::ResultNormalViewModule));
  // On a fresh store the first run's per cent becomes the saved one, so it must equal the value
  // read at the moment of death.
  EXPECT_EQ(ProgressManager::GetLastProgress(0), diedAt);
}

TEST_F(RunEndToEnd, ARunSteeredByKeysOnly) {
  PlayFromHome();
  engine::Input::Inject(engine::InputEvent::KeyDown(engine::KeyCode::Space));
  m_backend->Step();
  engine::Input::Inject(engine::InputEvent::KeyUp(engine::KeyCode::Space));
  ASSERT_TRUE(StepUntil([] { return RunView::GameStarted(); }, 10));
  // Left twice: the ball's target moves two columns to the left of the centre.
  for (int i = 0; i < 2; ++i) {
    // Down and up get a frame each, so the loop makes two separate presses and not one long one.
    engine::Input::Inject(engine::InputEvent::KeyDown(engine::KeyCode::Left));
    m_backend->Step();
    engine::Input::Inject(engine::InputEvent::KeyUp(engine::KeyCode::Left));
    m_backend->Step();
  }
  Steps(40);
  // Nothing here dodges obstacles, so the ball may already be dead; its position then says nothing
  // about the keys.
  if (RunLive()) {
    // The cast drops the fraction, so an x of 0.5 counts as column 0. Two presses left from the
    // centre column 2 lead there, and the later press right leads to 1.
    EXPECT_EQ(static_cast<int>(Ball::Position.x), 0) << Ball::Position.x;
  }
  engine::Input::Inject(engine::InputEvent::KeyDown(engine::KeyCode::Right));
  m_backend->Step();
  engine::Input::Inject(engine::InputEvent::KeyUp(engine::KeyCode::Right));
  Steps(40);
  if (RunLive()) {
    EXPECT_EQ(static_cast<int>(Ball::Position.x), 1) << Ball::Position.x;
  }
  // Checked outside the guards, since a ball that died on the way must also have left the starting
  // rows.
  EXPECT_GT(Ball::TilePosition.y, GameManager::StartingRowOffset) << "the ball rolls";
}

TEST_F(RunEndToEnd, AWorldWithoutLevelFilesIsRefusedWithAMessageAndTheMenuComesBack) {
  // Created before the world is requested, so that the refusal's message is caught.
  testing_support::LogCapture log;
  GameManager::SetWorldNum(99);
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_REFRESH_COMEONWORLD, 99);
  // The home screen's loading overlay covers the first second of game time.
  ASSERT_TRUE(StepUntil([] { return Views().IsOpened(ViewsName::ToastViewModule); }, 60 * 3));
  EXPECT_TRUE(log.Contains("World 99 cannot be played"));
  EXPECT_FALSE(GameManager::isInitialized);
  ASSERT_TRUE(StepUntil([] { return Singleton<GameApp>::GetSingleton().Equals(std::string(StatesNames::Menu)); }, 60 * 2));
  EXPECT_EQ(engine::GameObject::Find("GameManager"), nullptr);
}

TEST_F(RunEndToEnd, AFinishOfAPassedLevelShowsItsCardsAndNextLeadsOnToWorldTwo) {
  PlayFromHome();
  // World 1 counted as passed before, after the home screen has chosen it.
  PlayerPrefences::SetInt("Pass_Level1", 1);
  {
    run_driver::Driver driver;
    ASSERT_TRUE(StepUntil([] { return RunView::GameStarted(); }, 60));
    ASSERT_TRUE(StepUntil([] { return GameManager::GameOver; }, 60 * 240));
    ASSERT_TRUE(GameHud::worldJustCompleted) << "stopped at " << FinishManager::ProgressPercentage << "%";
    ASSERT_TRUE(StepUntil(ResultOpen, 2));
    driver.Lift();
    Steps(2);
  }
  // The first test's finish opened the double-reward screen; here the Pass_Level1 entry set
  // beforehand leads to the normal one.
  ASSERT_TRUE(Views().IsOpened(ViewsName::ResultNormalViewModule)) << "a level passed before gets the normal result";
  auto result = std::dynamic_pointer_cast<ResultNormalViewModule>(Views().GetViewModule(ViewsName::ResultNormalViewModule));
  // The cast gives null if the view is of another type, so this must hold before the result is
  // used.
  ASSERT_TRUE(result);
  EXPECT_GE(result->CardOrder().size(), 2u) << "the offer cards";
  EXPECT_EQ(result->Widgets().Text("label_percent_num"), "100");
  Views().CloseView(ViewsName::ReceiveUnlockLevelFragViewModule);
  Tap(ViewsName::ResultNormalViewModule, "btn_next");
  ASSERT_TRUE(StepUntil([] { return Views().IsOpened(ViewsName::ResultLevelViewModule); }, 5)) << "the next-level screen";
  // No further tap is sent: the next-level screen leads on by itself. The world number is part of
  // the condition because the other flags could still be those of world 1's run.
  ASSERT_TRUE(StepUntil([] { return GameManager::WorldNum() == 2 && GameManager::isInitialized && GameInput::m_isListen; },
                        60 * 10));
  EXPECT_FALSE(ResultOpen());
}

}  // namespace
