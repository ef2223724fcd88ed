// Revives, the back key and the walls on a real run of world 1 (the whole game booted headless on a fresh
// store, steered by the automatic player): the in-place snapshot and when it is kept, a checkpoint rebuild
// and an in-place rebuild (the ball, the board, the hidden wall, the revive count, the pause until the press,
// the second floor, the reversed steering), the clips around the ball put back at the in-place snapshot's
// times (on world 10, whose towers play theirs as the ball comes), the run going on from a checkpoint to the
// finish, Escape pausing and leaving, and the fragment and tower walls along the track.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>


#include "anim/tile_animator.h"
#include "app/app_components.h"
#include "app/core/event_object.h"
#include "app/core/event_observer.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "app/level/game_tools.h"
#include "ball/archiving_controller.h"
#include "ball/archiving_cushion.h"
#include "ball/archiving_data.h"
#include "ball/ball.h"
#include "ball/finish_manager.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/platform/ad_network.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/animation.h"
#include "engine/render/render_components.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/time/time.h"
#include "engine/ui/ui_box_collider.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_template.h"
#include "run/camera_control.h"
#include "run/collect_managers.h"
#include "run/debug_panel.h"
#include "run/game_hud.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "run/game_manager_shell.h"
#include "run/track_walls.h"
#include "save/records/debug_config.h"
#include "save/records/diamond_crown_util.h"
#include "save/records/player_profiler.h"
#include "save/records/progress_manager.h"
#include "save/records/prop_util.h"
#include "support/auto_player_game.h"
#include "support/log_capture.h"
#include "support/run_driver.h"
#include "track/level_designer.h"
#include "track/smart_board.h"
#include "track/tile.h"
#include "ui/home/login_view_module.h"
#include "util/scene/transform_utils.h"
#include "ui/home/logo_view.h"
#include "ui/results/archive_point_resurrection_data_module.h"
#include "support/run_override.h"
#include "support/process_reset.h"
#include "support/real_track_sides.h"

namespace {

ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }

class Revives : public ::testing::Test {
 protected:
  void SetUp() override {
    // What an earlier case of the same program left behind is forgotten first.
    ProcessReset::Everything();
    m_previous = engine::SetPrefs(engine::MakeMemoryPrefStore());
    BeforeBoot();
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
  // What the fresh store holds before the game boots on it.
  virtual void BeforeBoot() {}
  void TearDown() override {
    m_driver.reset();
    testing_support::RunOverride::Get().canShowFragWall = nullptr;
    testing_support::RunOverride::Get().isClimbing = nullptr;
    testing_support::RunOverride::Get().towerRewardReceived = nullptr;
    GameManager::Not_Death = false;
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
  void Drive() {
    m_driver = std::make_unique<run_driver::Driver>();
    ASSERT_TRUE(StepUntil([] { return RunView::GameStarted(); }, 60));
  }
  const ArchivingController& Archiving() { return *GameManager::m_archivingController; }
  // Plays on until the first checkpoint has been reached.
  void PastTheFirstCheckpoint() {
    Drive();
    ASSERT_TRUE(StepUntil([this] { return Archiving().m_currentArchivingData != nullptr || GameManager::GameOver; }, 60 * 60));
    ASSERT_FALSE(GameManager::GameOver);
    Steps(20);
  }
  // The death the router routes: a kill, then the game-over delay.
  void DieAndWaitForTheRouter() {
    // The finger comes up: the revived run starts with a new press.
    if (m_driver) {
      m_driver->Lift();
      Steps(2);
      m_driver.reset();
    }
    GameManager::KillBall(GameManager::DangerType::TallTree, false);
    ASSERT_TRUE(GameManager::GameOver);
    ASSERT_TRUE(StepUntil([] { return GameManager::gameOverTimeElapsed; }, 60 * 3));
    Steps(2);
  }
  // What a revive screen does: the kind, then the run ends through the revive.
  void Revive(EArchivingType kind) {
    Views().CloseView(ViewsName::ArchivePointResurrectionViewModule);
    Views().CloseView(ViewsName::InSituResurrectionViewModule);
    GameManager::Record().archivingType = kind;
    GameManager::ArchivingEndGame(true);
  }
  // Taps the named button of an open screen.
  void Tap(const std::string& screen, const std::string& name) {
    engine::GameObject* root = Views().GetViewGameObject(screen);
    ASSERT_NE(root, nullptr) << screen;
    for (engine::Transform* t : root->GetTransform()->GetComponentsInChildren<engine::Transform>(false)) {
      if (t->GetGameObject()->Name() != name) continue;
      auto* button = t->GetGameObject()->GetComponent<engine::UIButton>();
      ASSERT_NE(button, nullptr) << name;
      button->Click();
      return;
    }
    FAIL() << "no shown widget " << name << " on " << screen;
  }
  // Whether the named widget of an open screen is shown.
  bool WidgetShown(const std::string& screen, const std::string& name) {
    engine::GameObject* root = Views().GetViewGameObject(screen);
    if (!root) return false;
    for (engine::Transform* t : root->GetTransform()->GetComponentsInChildren<engine::Transform>(true)) {
      if (t->GetGameObject()->Name() == name) return t->GetGameObject()->ActiveInHierarchy();
    }
    return false;
  }
  void PressBack() {
    engine::Input::Inject(engine::InputEvent::KeyDown(engine::KeyCode::Back));
    m_backend->Step();
    engine::Input::Inject(engine::InputEvent::KeyUp(engine::KeyCode::Back));
    m_backend->Step();
  }

  std::unique_ptr<engine::HeadlessBackend> m_backend;
  std::unique_ptr<engine::PrefStore> m_previous;
  std::unique_ptr<run_driver::Driver> m_driver;
};

TEST_F(Revives, TheInPlaceSnapshotWaitsForTheFirstCheckpointAndFollowsOnlyTheBallsTile) {
  Drive();
  ASSERT_LT(FinishManager::ProgressPercentage, 10);
  Steps(30);
  EXPECT_EQ(Archiving().m_archivingInSituData, nullptr) << "below 10 per cent and before any checkpoint";
  ASSERT_TRUE(StepUntil([this] { return Archiving().m_archivingInSituData != nullptr || GameManager::GameOver; }, 60 * 60));
  ASSERT_FALSE(GameManager::GameOver);
  EXPECT_TRUE(Archiving().m_currentArchivingData != nullptr || FinishManager::ProgressPercentage >= 10);
  // Within one tile the record is not taken again; on the next tile it is.
  ArchivingInSituData& snapshot = *GameManager::m_archivingController->m_archivingInSituData;
  snapshot.m_time = -1.0f;
  GameManager::UpdateArchivingInSituData();
  EXPECT_FLOAT_EQ(snapshot.m_time, -1.0f);
  const float tileY = snapshot.m_position.y;
  ASSERT_TRUE(StepUntil([&] { return snapshot.m_position.y != tileY || GameManager::GameOver; }, 60 * 5));
  EXPECT_NE(snapshot.m_time, -1.0f);
  EXPECT_EQ(snapshot.m_rowNumber, RunView::BallTilePosition().y);
}

// The first checkpoint wall's approach lines play once as the ball comes within 8 rows, and grow to their full
// width before the ball reaches the wall; they are not started over at every row of the approach.
TEST_F(Revives, TheFirstCheckpointsLinesPlayOnceThroughTheApproach) {
  Drive();
  ASSERT_FALSE(ArchivingController::m_objects.empty());
  engine::GameObject* wall = ArchivingController::m_objects.front().Get();
  ASSERT_NE(wall, nullptr);
  engine::Transform* line = TransformUtils::FindChild(wall->GetTransform(), "line (1)");
  ASSERT_NE(line, nullptr);
  auto* tween = line->GetGameObject()->GetComponent<engine::TweenScale>();
  ASSERT_NE(tween, nullptr);
  float last = tween->TweenFactor();
  int restarts = 0;
  ASSERT_TRUE(StepUntil([&] {
    const float now = tween->TweenFactor();
    if (now < last) ++restarts;
    last = now;
    return Archiving().m_currentArchivingData != nullptr || GameManager::GameOver;
  }, 60 * 60));
  ASSERT_FALSE(GameManager::GameOver);
  EXPECT_EQ(restarts, 0) << "the approach lines were started over as the ball came";
  EXPECT_FLOAT_EQ(last, 1.0f) << "the lines stand at their full width when the ball reaches the wall";
}

// A drag on a screen open before the run's first press belongs to that screen: the first press on the track
// still puts the ball's target on the track's centre, as a first press does.
TEST_F(Revives, ADragOnTheShopBeforeTheFirstPressLeavesThatPressOnTheCentre) {
  ASSERT_FALSE(RunView::GameStarted());
  Views().OpenView(ViewsName::ShoppingViewModule);
  Steps(2);
  ASSERT_TRUE(Views().IsOpened(ViewsName::ShoppingViewModule));
  const float w = static_cast<float>(engine::Device::ScreenWidth());
  const float h = static_cast<float>(engine::Device::ScreenHeight());
  engine::Input::Inject(engine::InputEvent::TouchDown(0, {w * 0.2f, h * 0.5f}));
  Steps(1);
  for (int i = 1; i <= 10; ++i) {
    engine::Input::Inject(engine::InputEvent::TouchMove(0, {w * (0.2f + 0.06f * static_cast<float>(i)), h * 0.5f}));
    Steps(1);
  }
  engine::Input::Inject(engine::InputEvent::TouchUp(0, {w * 0.8f, h * 0.5f}));
  Steps(1);
  Views().CloseView(ViewsName::ShoppingViewModule);
  Steps(2);
  ASSERT_FALSE(RunView::GameStarted()) << "the drag on the shop started nothing";

  const engine::Vector2 track(w * 0.4f, h * 0.5f);
  engine::Input::Inject(engine::InputEvent::TouchDown(0, track));
  Steps(1);
  engine::Input::Inject(engine::InputEvent::TouchMove(0, track));
  Steps(1);
  ASSERT_TRUE(RunView::GameStarted());
  ASSERT_NE(RunView::TheBall(), nullptr);
  EXPECT_NEAR(RunView::TheBall()->currentTargetXPos, 2.5f, 1e-3f) << "the first press steers to the centre";
  engine::Input::Inject(engine::InputEvent::TouchUp(0, track));
  Steps(1);
}

TEST_F(Revives, ACheckpointReviveRebuildsAtTheCheckpointAndTheRunGoesOnToTheFinish) {
  PastTheFirstCheckpoint();
  const ArchivingData checkpoint = *Archiving().m_currentArchivingData;
  const int reached = Archiving().m_currentArchivingIndex;
  // The player holds a heart: the checkpoint revive screen takes it and rebuilds the run there.
  PropUtil::Set_Fuhuo(1);
  DieAndWaitForTheRouter();
  ASSERT_TRUE(Views().IsOpened(ViewsName::ArchivePointResurrectionViewModule));
  Tap(ViewsName::ArchivePointResurrectionViewModule, "play");
  ASSERT_TRUE(StepUntil([] { return !Views().IsOpened(ViewsName::ArchivePointResurrectionViewModule); }, 60 * 2))
      << "the heart's fly-out, then the revive";
  EXPECT_EQ(PropUtil::Get_Fuhuo(), 0);
  EXPECT_EQ(RunView::ArchivingType(), EArchivingType::ArchivingPoint);

  EXPECT_TRUE(GameManager::isInitialized);
  EXPECT_FALSE(RunView::GameStarted());
  EXPECT_FALSE(GameManager::GameOver);
  EXPECT_EQ(GameManager::m_Archiving_Time, 1);
  EXPECT_TRUE(GameManager::archivingPointBeforePress);
  EXPECT_FLOAT_EQ(Ball::Position.x, checkpoint.m_position.x);
  EXPECT_FLOAT_EQ(Ball::Position.y, checkpoint.m_position.y);
  EXPECT_FLOAT_EQ(Ball::Position.z, Ball::startingHeight());
  // The board is built from three rows before the checkpoint's row.
  EXPECT_TRUE(RunView::Board()->IsValid(checkpoint.m_rowNumber - 3, 2));
  EXPECT_TRUE(RunView::Board()->IsValid(checkpoint.m_rowNumber, 2));
  // The wall of the checkpoint the run restarts from is hidden; the later ones stand.
  ASSERT_GT(ArchivingController::m_objects.size(), static_cast<size_t>(reached + 1));
  EXPECT_FALSE(ArchivingController::m_objects[static_cast<size_t>(reached)]->ActiveSelf());
  EXPECT_TRUE(ArchivingController::m_objects[static_cast<size_t>(reached + 1)]->ActiveSelf());
  EXPECT_EQ(GameHud::ProgressText(), std::to_string(static_cast<int>(std::floor(checkpoint.m_progress * 100.0f))) + "%");
  // Half a second on, the overlay is back without the shield, the ball switch and the return button.
  ASSERT_TRUE(StepUntil([] { return Views().IsOpened(ViewsName::MainViewModule); }, 60));
  EXPECT_FALSE(WidgetShown(ViewsName::MainViewModule, "ShieldButton"));
  EXPECT_FALSE(WidgetShown(ViewsName::MainViewModule, "SwitchBall"));
  EXPECT_FALSE(WidgetShown(ViewsName::MainViewModule, "ReturnSprite"));

  // The press (the automatic player's) starts it with the cushion open; then on to the finish.
  m_driver = std::make_unique<run_driver::Driver>();
  ASSERT_TRUE(StepUntil([] { return RunView::GameStarted(); }, 60 * 2));
  EXPECT_TRUE(GameManager::m_archivingCushion->IsOpen);
  GameManager::KillBall(GameManager::DangerType::TallTree, false);
  EXPECT_FALSE(GameManager::GameOver) << "the cushion holds a kill";
  ASSERT_TRUE(StepUntil([] { return GameManager::GameOver; }, 60 * 120));
  EXPECT_TRUE(GameHud::worldJustCompleted);
  EXPECT_EQ(FinishManager::ProgressPercentage, 100);
}

// A checkpoint revive goes on with the gems and crowns the run had when it reached the checkpoint: the ones
// taken before it stay counted, the ones after it come back on the rebuilt track and count once, so the
// finish's count is this run's and the stored best agrees with it.
TEST_F(Revives, ACheckpointReviveGoesOnWithTheGemsTheRunHadAtTheCheckpoint) {
  Drive();
  // Three gems taken before the first checkpoint (the automatic player keeps to the safest column, not to
  // the gems), then on to it.
  for (int i = 0; i < 3; ++i) GameManager::ApplyScoreFor(GameManager::PickupType::Big, 0);
  ASSERT_TRUE(StepUntil([this] { return Archiving().m_currentArchivingData != nullptr || GameManager::GameOver; }, 60 * 60));
  ASSERT_FALSE(GameManager::GameOver);
  const int gemsThere = GameManager::GemsThisGame;
  const int crownsThere = GameManager::CrownsThisGame;
  ASSERT_GE(gemsThere, 3);
  // On past the checkpoint, two more, then the death and the revive there.
  Steps(30);
  for (int i = 0; i < 2; ++i) GameManager::ApplyScoreFor(GameManager::PickupType::Big, 0);
  ASSERT_FALSE(GameManager::GameOver);
  const int gemsAtDeath = GameManager::GemsThisGame;
  ASSERT_GE(gemsAtDeath, gemsThere + 2);
  DieAndWaitForTheRouter();
  Revive(EArchivingType::ArchivingPoint);
  ASSERT_TRUE(StepUntil([] { return GameManager::isInitialized && GameInput::m_isListen && !GameManager::GameOver; }, 60 * 3));
  EXPECT_EQ(GameManager::GemsThisGame, gemsThere);
  EXPECT_EQ(GameManager::CrownsThisGame, crownsThere);
  // To the finish: no gem is counted twice.
  Drive();
  GameManager::Not_Death = true;
  ASSERT_TRUE(StepUntil([] { return GameManager::GameOver; }, 60 * 120));
  ASSERT_EQ(FinishManager::ProgressPercentage, 100);
  EXPECT_LE(GameManager::GemsThisGame, Singleton<DiamondCrownUtil>::GetSingleton().GetDiamondsByWorld(1));
  ASSERT_TRUE(StepUntil([] { return GameManager::gameOverTimeElapsed; }, 60 * 5));
  Steps(5);
  // The stored best is the better of the death's count and the finish's: the revived run's gems are not
  // added to the death's.
  EXPECT_EQ(ProgressManager::GetGems(GameManager::WorldIndex()), std::max(gemsAtDeath, GameManager::GemsThisGame));
  EXPECT_EQ(GameManager::LastRun.gems, GameManager::GemsThisGame);
}

TEST_F(Revives, AnInPlaceReviveStandsStillUntilThePressAndKeepsTheReversedSteering) {
  PastTheFirstCheckpoint();
  ASSERT_TRUE(StepUntil([this] { return Archiving().m_archivingInSituData != nullptr; }, 60 * 10));
  const ArchivingInSituData snapshot = *Archiving().m_archivingInSituData;
  // Reversed steering the revived ball had: remembered, put back once.
  ArchivingInSituData::AddState(EBallState::reverse);
  GameInput::m_IsReverse = false;
  DieAndWaitForTheRouter();
  Revive(EArchivingType::InSitu);

  EXPECT_EQ(GameManager::m_Archiving_Time, 0) << "an in-place revive is not a checkpoint revive";
  EXPECT_FLOAT_EQ(Ball::Position.y, snapshot.m_position.y);
  EXPECT_FLOAT_EQ(Ball::Position.x, snapshot.m_position.x);
  EXPECT_TRUE(GameManager::archivingInSituBeforePress);
  EXPECT_TRUE(TileAnimator::restoreAnimInSitu || !GameManager::isInitialized);
  EXPECT_TRUE(GameInput::m_IsReverse) << "flipped once by the revive";
  Steps(3);
  EXPECT_TRUE(GameManager::GamePaused) << "the world stands still until the press";
  const float y = Ball::Position.y;
  Steps(60);
  EXPECT_FLOAT_EQ(Ball::Position.y, y);
  EXPECT_FALSE(RunView::GameStarted());
  GameInput::m_IsReverse = false;
  ArchivingInSituData::stateList.clear();

  m_driver = std::make_unique<run_driver::Driver>();
  ASSERT_TRUE(StepUntil([] { return RunView::GameStarted(); }, 60 * 2));
  EXPECT_FALSE(GameManager::GamePaused);
  EXPECT_FALSE(GameManager::archivingInSituBeforePress);
  EXPECT_TRUE(GameManager::m_archivingCushion->IsOpen);
  Steps(30);
  EXPECT_GT(Ball::Position.y, y) << "rolling again";
  // The revived run's overlay is up again: the back key pauses it.
  EXPECT_TRUE(Views().IsOpened(ViewsName::MainViewModule));
  PressBack();
  EXPECT_TRUE(GameManager::GamePaused);
}

TEST_F(Revives, ASecondFloorInPlaceRevivePutsTheBallAndTheCameraUpstairs) {
  PastTheFirstCheckpoint();
  ASSERT_TRUE(StepUntil([this] { return Archiving().m_archivingInSituData != nullptr; }, 60 * 10));
  DieAndWaitForTheRouter();
  GameManager::m_archivingController->m_archivingInSituData->m_floor = EFloor::Two;
  Revive(EArchivingType::InSitu);
  EXPECT_FLOAT_EQ(Ball::Position.z, -6.5f);
  ASSERT_NE(CameraControl::MainCamera, nullptr);
  EXPECT_FLOAT_EQ(CameraControl::MainCamera->LocalPosition().z, -6.0f);
}

TEST_F(Revives, DecliningTheReviveOpensTheResultAndPlayAgainIsAFreshRun) {
  PastTheFirstCheckpoint();
  DieAndWaitForTheRouter();
  ASSERT_TRUE(Views().IsOpened(ViewsName::ArchivePointResurrectionViewModule));
  // The back key declines the checkpoint revive as its "No thanks" does.
  PressBack();
  EXPECT_FALSE(Views().IsOpened(ViewsName::ArchivePointResurrectionViewModule));
  EXPECT_TRUE(Views().IsOpened(ViewsName::ResultNormalViewModule));
  GameManager::endGame = true;
  Steps(2);
  EXPECT_TRUE(GameManager::isInitialized);
  EXPECT_EQ(GameManager::m_Archiving_Time, 0);
  EXPECT_EQ(RunView::ArchivingType(), EArchivingType::None);
  EXPECT_EQ(GameManager::m_archivingController->m_currentArchivingData, nullptr);
}

TEST_F(Revives, TheBackKeyWaitsWhileARevivePaysAndLeavesTheResultForTheHomePage) {
  PastTheFirstCheckpoint();
  DieAndWaitForTheRouter();
  ASSERT_TRUE(Views().IsOpened(ViewsName::ArchivePointResurrectionViewModule));
  // A paid revive playing its animation holds the back key off.
  ArchivePointResurrectionDataModule::canPhysicisReturn = false;
  PressBack();
  EXPECT_TRUE(Views().IsOpened(ViewsName::ArchivePointResurrectionViewModule));
  EXPECT_FALSE(Views().IsOpened(ViewsName::ResultNormalViewModule));
  ArchivePointResurrectionDataModule::canPhysicisReturn = true;
  PressBack();
  ASSERT_TRUE(Views().IsOpened(ViewsName::ResultNormalViewModule));

  // On the result the back key tells the result screens it closes them, then leaves for the home page.
  int closes = 0;
  struct Counter : EventObserver {
    int* count;
    explicit Counter(int* c) : count(c) {}
    void HandleEvent(const EventObject& e) override {
      if (e.Is(LocalMessageType::CC_CLOSE_RESULT_BY_PHYSICALRETURN)) ++*count;
    }
  } counter(&closes);
  Singleton<EventSystem>::GetSingleton().SubscribeEvent(LocalMessageType::CC_CLOSE_RESULT_BY_PHYSICALRETURN, &counter);
  PressBack();
  Singleton<EventSystem>::GetSingleton().UnSubscribeEvent(LocalMessageType::CC_CLOSE_RESULT_BY_PHYSICALRETURN, &counter);
  EXPECT_EQ(closes, 1);
  ASSERT_TRUE(StepUntil([] { return Views().IsOpened(ViewsName::LoginViewModule); }, 60 * 5));
  EXPECT_FALSE(GameManager::isInitialized);
}

TEST_F(Revives, EscapePausesALiveRunAndPressedAgainLeavesForTheHomePage) {
  // Ignored while the run is being built: the key is heard from the run's first screens on.
  Drive();
  Steps(10);
  PressBack();
  ASSERT_TRUE(GameManager::GamePaused);
  PressBack();
  ASSERT_TRUE(StepUntil([] { return Views().IsOpened(ViewsName::LoginViewModule); }, 60 * 5));
  EXPECT_FALSE(GameManager::isInitialized);
}

// The home page reached from a paused run answers the finger again, whichever way the pause was left: the
// back key a second time, or the pause overlay's HOME button. A real touch on the Levels tab, through the
// interface camera, must open the level list.
// The consent question answered before: nothing lies over the home page but what the run left there.
class PauseBackKey : public Revives {
 protected:
  void BeforeBoot() override { engine::Prefs().SetInt("UserConsent", 1); }
};

TEST_F(PauseBackKey, TheHomePageLeftToFromAPauseAnswersATapOnItsTabs) {
  struct Case {
    const char* name;
    bool byBackKey;
    bool afterAResult;  // the run is the result's play-again after a death
  };
  const Case cases[] = {
      {"HOME button", false, false},
      {"second back key", true, false},
      {"second back key, in the play-again after a result", true, true},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool byBackKey = c.byBackKey;
    if (!first) {
      GameTools::EnterLevelInMenuByState(1);
      ASSERT_TRUE(StepUntil([] { return GameManager::isInitialized && GameInput::m_isListen; }, 60 * 5));
    }
    first = false;
    if (c.afterAResult) {
      // The first tutorial is behind the player already: the play-again starts at a press.
      PlayerProfiler::OnTutorial();
      Drive();
      Steps(20);
      DieAndWaitForTheRouter();
      ASSERT_TRUE(StepUntil([] { return Views().IsOpened(ViewsName::ResultNormalViewModule); }, 60 * 6));
      Steps(180);
      Tap(ViewsName::ResultNormalViewModule, "btn_play");
      ASSERT_TRUE(StepUntil([] { return GameManager::isInitialized && GameInput::m_isListen && !GameManager::GameOver && !RunView::GameStarted(); }, 60 * 10));
      Steps(30);
    }
    Drive();
    Steps(20);
    PressBack();
    ASSERT_TRUE(GameManager::GamePaused);
    Steps(90);
    m_driver->Lift();
    Steps(2);
    m_driver.reset();
    if (byBackKey) {
      PressBack();
    } else {
      Tap(ViewsName::MainViewModule, "HomeSprite");
    }
    ASSERT_TRUE(StepUntil([] {
      return Views().IsOpened(ViewsName::LoginViewModule) && !Views().IsOpened(ViewsName::TopViewModule) &&
             !Views().IsOpened(ViewsName::ProcessViewModule);
    }, 60 * 10));
    Steps(60);
    engine::GameObject* tab = engine::GameObject::Find("LevelListButton");
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(engine::UICamera::Main(), nullptr);
    const engine::Vector2 at = engine::UICamera::Main()->WorldToScreenPoint(tab->GetTransform()->Position());
    engine::Input::Inject(engine::InputEvent::TouchDown(1, at));
    Steps(1);
    engine::Input::Inject(engine::InputEvent::TouchUp(1, at));
    Steps(1);
    engine::UIHit hit;
    const bool hitSomething = engine::UICamera::Main()->Raycast(at, hit);
    EXPECT_TRUE(StepUntil([] { return Views().IsOpened(ViewsName::LevelListViewModule); }, 60 * 2))
        << "the Levels tab opened nothing; the finger lands on "
        << (hitSomething ? hit.object->Name() : std::string("nothing"));
    Views().CloseView(ViewsName::LevelListViewModule);
    Steps(30);
  }
}

// The player walk's route home: world 1 played to its first finish, Quit on the first-pass reward (its
// questions answered "no") and on to world 2, a death there, Play again, paused and left by a second back
// key. The home screen comes back on world 2's card, the world of the run, and once it takes touches again
// a real touch on each tab opens its page.
TEST_F(PauseBackKey, WorldTwoLeftFromAPauseAfterWorldOnesFinishComesHomeToItsCardWhereEveryTabOpens) {
  // Videos are ready (the desktop's answer), as in the walk's window: the first-pass reward offers its
  // doubling and Quit.
  engine::AdNetwork::SetAnswer(engine::AdNetwork::Answer::Desktop);
  struct ResetAds {
    ~ResetAds() { engine::AdNetwork::Reset(); }
  } resetAds;
  PlayerProfiler::OnTutorial();
  GameManager::Not_Death = true;
  Drive();
  ASSERT_TRUE(StepUntil([] { return GameManager::GameOver; }, 60 * 200));
  GameManager::Not_Death = false;
  m_driver->Lift();
  Steps(2);
  m_driver.reset();
  ASSERT_EQ(FinishManager::ProgressPercentage, 100);
  ASSERT_TRUE(StepUntil([] { return Views().IsOpened(ViewsName::ResultDoubleRewardViewModule); }, 60 * 20));
  if (StepUntil([] { return Views().IsOpened(ViewsName::ReceiveUnlockLevelFragViewModule); }, 60)) {
    PressBack();
    ASSERT_TRUE(StepUntil([] { return !Views().IsOpened(ViewsName::ReceiveUnlockLevelFragViewModule); }, 60 * 3));
  }
  Steps(240);  // the counts fly in
  Tap(ViewsName::ResultDoubleRewardViewModule, "btn_quit");
  auto runWaiting = [] {
    return GameManager::isInitialized && GameInput::m_isListen && !GameManager::GameOver && !RunView::GameStarted();
  };
  // The quit question, then perhaps the rating question: "no" to each, and world 2 waits for its press.
  for (int frame = 0; frame < 60 * 20 && !(runWaiting() && GameManager::WorldNum() == 2); ++frame) {
    if (Views().IsOpened(ViewsName::DialogViewModule)) {
      Steps(30);
      Tap(ViewsName::DialogViewModule, "noButton");
    }
    Steps(1);
  }
  ASSERT_TRUE(runWaiting() && GameManager::WorldNum() == 2) << "on to world 2";
  Drive();
  Steps(20);
  DieAndWaitForTheRouter();
  ASSERT_TRUE(StepUntil([] { return Views().IsOpened(ViewsName::ResultNormalViewModule); }, 60 * 6));
  Steps(180);
  Tap(ViewsName::ResultNormalViewModule, "btn_play");
  ASSERT_TRUE(StepUntil(runWaiting, 60 * 10));
  Steps(30);
  Drive();
  Steps(20);
  PressBack();
  ASSERT_TRUE(GameManager::GamePaused);
  Steps(90);
  m_driver->Lift();
  Steps(2);
  m_driver.reset();
  PressBack();
  ASSERT_TRUE(StepUntil([] {
    return Views().IsOpened(ViewsName::LoginViewModule) && !Views().IsOpened(ViewsName::TopViewModule) &&
           !Views().IsOpened(ViewsName::ProcessViewModule);
  }, 60 * 10));
  auto* home = Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
  ASSERT_NE(home, nullptr);
  const int worldTwo = home->getIndexByLevelNumber(2);
  EXPECT_EQ(home->m_currentKey, worldTwo) << "the home screen shows the run's world";
  struct Tab {
    const char* button;
    const char* screen;
  };
  for (const Tab& tab : {Tab{"LevelListButton", ViewsName::LevelListViewModule}, Tab{"ShoppingButton", ViewsName::ShoppingViewModule},
                         Tab{"SettingButton", ViewsName::SettingsViewModule}, Tab{"LevelSetButton", ViewsName::LevelSetViewModule}}) {
    SCOPED_TRACE(tab.button);
    engine::GameObject* button = engine::GameObject::Find(tab.button);
    ASSERT_NE(button, nullptr);
    // The home screen takes touches 0.6 s after it opens.
    ASSERT_TRUE(StepUntil([button] {
      auto* collider = button->GetComponent<engine::UIBoxCollider>();
      return collider && collider->IsActiveAndEnabled();
    }, 60 * 2)) << "the tab never takes a touch";
    const engine::Vector2 at = engine::UICamera::Main()->WorldToScreenPoint(button->GetTransform()->Position());
    engine::Input::Inject(engine::InputEvent::TouchDown(1, at));
    Steps(1);
    engine::Input::Inject(engine::InputEvent::TouchUp(1, at));
    ASSERT_TRUE(StepUntil([&tab] { return Views().IsOpened(tab.screen); }, 30)) << "the tab opened nothing";
    EXPECT_EQ(home->m_currentKey, 0) << "its page opens on the logo page, in view";
    // Back to world 2's card for the next tab.
    Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::Home);
    Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(worldTwo, false, 0.3f, false));
    Steps(2);
    EXPECT_FALSE(Views().IsOpened(tab.screen));
  }
}

TEST_F(Revives, EachFragmentWallFiresOnceAndTheTowerWallStandsOnlyWhileTheFloorsRewardIsOpen) {
  testing_support::RunOverride::Get().canShowFragWall = [] { return true; };
  int passed = 0;
  struct Counter : EventObserver {
    int* count;
    explicit Counter(int* c) : count(c) {}
    void HandleEvent(const EventObject& e) override {
      if (e.Is(LocalMessageType::CC_PASS_LEVEL_FRAG_WALL)) ++*count;
    }
  } counter(&passed);
  Singleton<EventSystem>::GetSingleton().SubscribeEvent(LocalMessageType::CC_PASS_LEVEL_FRAG_WALL, &counter);
  GameManager::endGame = true;
  Steps(2);
  ASSERT_NE(GameManager::levelFragManager, nullptr);
  const size_t walls = LevelFragManager::pos.size();
  ASSERT_GE(walls, 2u);
  const float length = static_cast<float>(LevelDesigner::WorldLength());
  EXPECT_FLOAT_EQ(LevelFragManager::pos[0].pos, std::trunc(GameManager::levelFragManager->mProgress[0] * length) + 0.5f);
  ASSERT_NE(LevelFragManager::wallGo[0].Get(), nullptr) << "the fragment wall's template";
  GameManager::Not_Death = true;
  Drive();
  ASSERT_TRUE(StepUntil([] { return LevelFragManager::pos.back().isPass || GameManager::GameOver; }, 60 * 120));
  EXPECT_EQ(passed, static_cast<int>(walls));
  // The last wall stays the next one, but its passed mark keeps it from firing again.
  EXPECT_EQ(GameManager::levelFragManager->mProgressIndex, static_cast<int>(walls) - 1);
  EXPECT_FALSE(GameManager::levelFragManager->IsLevelWall(0.0f, LevelFragManager::pos.back().pos, 0.0f));
  Steps(120);
  EXPECT_EQ(passed, static_cast<int>(walls));
  Singleton<EventSystem>::GetSingleton().UnSubscribeEvent(LocalMessageType::CC_PASS_LEVEL_FRAG_WALL, &counter);

  // The tower: one wall at half the floor while its reward is open, none once it is received.
  testing_support::RunOverride::Get().canShowFragWall = nullptr;
  testing_support::RunOverride::Get().isClimbing = [] { return true; };
  bool received = false;
  testing_support::RunOverride::Get().towerRewardReceived = [&received] { return received; };
  ClimbingTowerWallManager tower;
  tower.CreateLevelFragWall();
  ASSERT_EQ(ClimbingTowerWallManager::wallData.size(), 1u);
  EXPECT_FLOAT_EQ(ClimbingTowerWallManager::wallData[0].pos, std::trunc(0.5f * length) + 0.5f);
  received = true;
  tower.CreateLevelFragWall();
  EXPECT_TRUE(ClimbingTowerWallManager::wallData.empty());
  EXPECT_FALSE(tower.IsClimbingTowerWall(0.0f, std::trunc(0.5f * length) + 0.5f, 0.0f));
}

TEST_F(Revives, NoCollectibleShowsWhileTheEventIsOff) {
  auto& view = User::Collect::CollectViewManager::GetInstance();
  EXPECT_TRUE(view.mLevelCollectData.empty());
  EXPECT_EQ(engine::GameObject::Find("ParentCollectObject"), nullptr);
  EXPECT_EQ(view.IsEatCollect(Ball::Position.x, Ball::Position.y, Ball::Position.z), -1);
}

TEST_F(Revives, TheDebugPanelShowsWhileRoleDebugIsOnAndItsButtonsAct) {
  EXPECT_EQ(DebugPanel::m_root.Get(), nullptr) << "off by default";
  DebugConfig::RoleDebug = true;
  GameManager::endGame = true;
  ASSERT_TRUE(StepUntil([] { return DebugPanel::m_root.Get() != nullptr; }, 60 * 2));
  auto label = [](const char* name) {
    for (auto* l : DebugPanel::m_root->GetTransform()->GetComponentsInChildren<engine::UILabel>(true)) {
      if (l->GetGameObject()->Name() == name) return l->Text();
    }
    return std::string("<none>");
  };
  EXPECT_EQ(label("ImmortalButtonLabel"), "打开不死模式");
  DebugPanel::ToggleImmortal();
  EXPECT_TRUE(GameManager::Not_Death);
  EXPECT_EQ(label("ImmortalButtonLabel"), "关闭不死模式");
  DebugPanel::ToggleImmortal();
  DebugPanel::ToggleUnlimitedRevives();
  EXPECT_TRUE(GameManager::Not_Archiving);
  EXPECT_EQ(label("ReviveButtonLabel"), "关闭无限复活");
  DebugPanel::ToggleUnlimitedRevives();
  GameManager::sGUIShowText = 2;
  Steps(1);
  EXPECT_EQ(label("Banner"), "掉落!!!!!!");
  GameManager::sGUIShowText = 0;
  DebugPanel::DieNow();
  EXPECT_FALSE(GameManager::GameOver) << "a run not started does not die";
  Drive();
  DebugPanel::DieNow();
  EXPECT_TRUE(GameManager::GameOver);
  DebugConfig::RoleDebug = false;
  DebugPanel::Remove();
}

// The clip under way of a tile near the ball (else its last clip) and its time.
struct TileClip {
  int row = 0;
  int column = 0;
  std::string name;
  float time = 0.0f;
  float length = 0.0f;
  bool playing = false;
};
std::optional<TileClip> ClipOf(int row, int column) {
  SmartBoard* board = RunView::Board();
  Tile* tile = board && board->IsValid(row, column) ? board->Get(row, column) : nullptr;
  if (!tile || !tile->newAnimTrasFromAnimation) return std::nullopt;
  std::optional<TileClip> found;
  for (engine::AnimationState* state : tile->newAnimTrasFromAnimation->States()) {
    if (!found || !found->playing || state->IsPlaying()) {
      found = TileClip{row, column, state->Name(), state->Time(), state->Length(), state->IsPlaying()};
    }
  }
  return found;
}
// The time of a tile's clip of that name, or nothing.
std::optional<float> ClipTime(int row, int column, const std::string& name) {
  SmartBoard* board = RunView::Board();
  Tile* tile = board && board->IsValid(row, column) ? board->Get(row, column) : nullptr;
  engine::AnimationState* state = tile && tile->newAnimTrasFromAnimation ? tile->newAnimTrasFromAnimation->GetState(name) : nullptr;
  return state ? std::optional<float>(state->Time()) : std::nullopt;
}
// A clip caught part-way through among the rows the in-place snapshot keeps (one behind the ball to five
// ahead).
std::optional<TileClip> ClipUnderWay() {
  const int row = RunView::BallTilePosition().y;
  for (int r = row - 1; r < row - 1 + ArchivingInSituData::saveRowNum; ++r) {
    for (int c = 0; c < ArchivingInSituData::columns; ++c) {
      const std::optional<TileClip> clip = ClipOf(r, c);
      if (clip && clip->playing && clip->time > 0.05f && clip->time < clip->length - 0.05f) return clip;
    }
  }
  return std::nullopt;
}

// World 1 holds no clip under way near the ball before its end; world 10's towers play theirs as the ball
// comes, so its run is the fixture. The run's tiles bind their rigs, as in the game.
TEST_F(Revives, AnInPlaceRevivePutsTheClipsAroundTheBallBackAtTheirSnapshotTimes) {
  testing_support::InstallAnimationSides();
  PlayerProfiler::OnTutorial();
  autoplay::GameSession::UsePlainSkin();
  GameManagerShell::EndGame(10);
  ASSERT_TRUE(StepUntil([] { return GameManager::isInitialized && GameInput::m_isListen && !GameManager::GameOver; }, 60 * 5));
  ASSERT_EQ(GameManager::WorldNum(), 10);
  m_driver = std::make_unique<run_driver::Driver>();
  ASSERT_TRUE(StepUntil([] { return RunView::GameStarted(); }, 60 * 3));
  // On until a clip is under way while the in-place snapshot is kept; the snapshot is taken there.
  std::optional<TileClip> caught;
  ArchivingInSituData* snapshot = nullptr;
  for (int frame = 0; frame < 60 * 90 && !caught && !GameManager::GameOver; ++frame) {
    m_backend->Step();
    snapshot = GameManager::m_archivingController->m_archivingInSituData.get();
    if (!snapshot || !ClipUnderWay()) continue;
    snapshot->m_position = engine::Vector3(-1.0f, -1.0f, -1.0f);
    GameManager::UpdateArchivingInSituData();
    if (snapshot->m_position.x < 0.0f) continue;  // the ball was not on safe ground this frame
    caught = ClipUnderWay();
  }
  ASSERT_TRUE(caught) << "no clip under way beside a snapshot in world 10; the run: over " << GameManager::GameOver
                      << " at row " << RunView::BallTilePosition().y << ", snapshot " << (snapshot != nullptr);
  ASSERT_FALSE(GameManager::GameOver);
  const int firstRow = static_cast<int>(std::floor(snapshot->m_position.y)) - 1;
  const float kept = snapshot->m_animationTime[static_cast<size_t>(caught->row - firstRow)][static_cast<size_t>(caught->column)];
  EXPECT_FLOAT_EQ(kept, caught->time) << "the snapshot keeps the clip's time at row " << caught->row;

  // The death: the snapshot stands still, the world's clips play on through the death's delay.
  GameManager::KillBall(GameManager::DangerType::TallTree, false);
  ASSERT_TRUE(GameManager::GameOver);
  const ArchivingInSituData taken = *snapshot;
  m_driver->Lift();
  Steps(2);
  m_driver.reset();
  ASSERT_TRUE(StepUntil([] { return GameManager::gameOverTimeElapsed; }, 60 * 3));
  Steps(2);
  const std::optional<float> movedOn = ClipTime(caught->row, caught->column, caught->name);
  EXPECT_TRUE(!movedOn || std::abs(*movedOn - kept) > 0.05f) << "the clip has moved on before the revive";

  Revive(EArchivingType::InSitu);
  ASSERT_TRUE(GameManager::archivingInSituBeforePress);
  ASSERT_EQ(RunView::BallTilePosition().y, taken.m_rowNumber);
  // Through the first animation pass (the one that replays farther clips from their start) and the pause
  // one frame later, the clips of the snapshot's rows stand at its times, give or take that one frame.
  Steps(5);
  ASSERT_TRUE(GameManager::GamePaused);
  int restored = 0;
  for (int i = 0; i < ArchivingInSituData::saveRowNum; ++i) {
    for (int j = 0; j < ArchivingInSituData::columns; ++j) {
      const float saved = taken.m_animationTime[static_cast<size_t>(i)][static_cast<size_t>(j)];
      if (std::abs(saved) < 1e-4f) continue;
      const int row = taken.m_rowNumber - 1 + i;
      const std::optional<TileClip> clip = ClipOf(row, j);
      ASSERT_TRUE(clip) << "no clip at row " << row << ", column " << j << " after the revive";
      EXPECT_NEAR(clip->time, saved, 1.0f / 60.0f + 1e-3f) << "row " << row << ", column " << j << ", " << clip->name;
      ++restored;
    }
  }
  EXPECT_GE(restored, 1);
  const std::optional<float> held = ClipTime(caught->row, caught->column, caught->name);
  ASSERT_TRUE(held);
  EXPECT_NEAR(*held, kept, 1.0f / 60.0f + 1e-3f) << "the clip caught part-way through, " << caught->name;

  // The press, once the revived run listens: the clip goes on from its time, not from its start.
  ASSERT_TRUE(StepUntil([] { return GameInput::m_isListen; }, 60));
  EXPECT_NEAR(*ClipTime(caught->row, caught->column, caught->name), kept, 1.0f / 60.0f + 1e-3f) << "held until the press";
  m_driver = std::make_unique<run_driver::Driver>();
  ASSERT_TRUE(StepUntil([] { return RunView::GameStarted(); }, 60 * 2));
  std::optional<float> wentOn;
  for (int frame = 0; frame < 30 && !wentOn; ++frame) {
    m_backend->Step();
    const std::optional<TileClip> clip = ClipOf(caught->row, caught->column);
    if (clip && clip->playing && clip->name == caught->name) wentOn = clip->time;
  }
  ASSERT_TRUE(wentOn) << caught->name << " never played again after the press";
  EXPECT_GE(*wentOn, kept - 1e-3f) << caught->name << " started again from its beginning";
}

}  // namespace
