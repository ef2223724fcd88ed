// Revives in a real window (Xvfb, 720 x 1280), the whole game booted: world 1 steered past its first
// checkpoint, a death, the checkpoint revive screen and the run rebuilt at the checkpoint, a second death
// offered the in-place revive and its "Continue here", the revived run standing still until the press, a
// third death declined to the result and Play again, and Escape pausing the new run and, pressed again,
// leaving for the home page; and, booted again, a death past the first checkpoint revived there and the
// run going on from it to the finish. Frames are written to <build>/screens/revive_*.png for a person to
// look at. A process of its own (the run's state is class-wide).

#include <gtest/gtest.h>

#include <fmt/format.h>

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
#include "ball/archiving_controller.h"
#include "ball/archiving_cushion.h"
#include "ball/archiving_data.h"
#include "ball/ball.h"
#include "ball/finish_manager.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_template.h"
#include "run/back_key.h"
#include "run/game_hud.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "save/encode_config.h"
#include "save/records/player_profiler.h"
#include "save/records/prop_util.h"
#include "support/run_driver.h"
#include "support/window_game.h"
#include "ui/results/archive_point_resurrection_data_module.h"
#include "support/real_track_sides.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }

class ReviveWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    m_screens = std::filesystem::path(TR_BINARY_DIR) / "screens";
    std::filesystem::create_directories(m_screens);
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    // Each boot starts with no finger down, whatever the last test's boot left held.
    engine::Input::Reset();
    testing_support::InstallAnimationSides();
    m_game = std::make_unique<window_game::WindowGame>(engine::DeviceFacts::Headless(TR_PACKAGE_DIR), kWidth, kHeight);
    m_backend = &m_game->Backend();
    // No consent answered yet, as on a first start.
    engine::Prefs().DeleteKey(Advertisements::kConsentKey);
  }
  void TearDown() override {
    m_driver.reset();
    engine::Input::SetFrameHook(nullptr);
    m_game.reset();
  }
  bool StepUntil(const std::function<bool()>& done, int maxFrames) { return m_game->StepUntil(done, maxFrames); }
  void Steps(int frames) { m_game->Steps(frames); }
  void Capture(const std::string& name) {
    m_backend->Step();
    engine::ScreenCapture::CaptureToFile((m_screens / ("revive_" + name + ".png")).string());
    m_backend->Step();
  }
  void TapWidget(const std::string& screen, const std::string& name) {
    engine::GameObject* root = Views().GetViewGameObject(screen);
    ASSERT_NE(root, nullptr) << screen;
    engine::GameObject* widget = nullptr;
    for (engine::Transform* t : root->GetTransform()->GetComponentsInChildren<engine::Transform>(false)) {
      if (t->GetGameObject()->Name() == name && t->GetGameObject()->ActiveInHierarchy()) widget = t->GetGameObject();
    }
    ASSERT_NE(widget, nullptr) << name;
    const engine::Vector2 at = engine::UICamera::Main()->WorldToScreenPoint(widget->GetTransform()->Position());
    engine::Input::Inject(engine::InputEvent::TouchDown(1, at));
    m_backend->Step();
    engine::Input::Inject(engine::InputEvent::TouchUp(1, at));
    m_backend->Step();
  }
  void PressBack() {
    engine::Input::Inject(engine::InputEvent::KeyDown(engine::KeyCode::Back));
    m_backend->Step();
    engine::Input::Inject(engine::InputEvent::KeyUp(engine::KeyCode::Back));
    m_backend->Step();
  }
  void Die() {
    if (m_driver) {
      m_driver->Lift();
      Steps(2);
      m_driver.reset();
    }
    GameManager::KillBall(GameManager::DangerType::TallTree, false);
    ASSERT_TRUE(GameManager::GameOver);
    // A third of a second of game time after the break, while its sparks fly.
    const double broke = engine::Time::TimeSinceStart();
    ASSERT_TRUE(StepUntil([broke] { return engine::Time::TimeSinceStart() >= broke + 0.3; }, 60));
    Capture(m_deaths++ == 0 ? "death" : "death_again");
    ASSERT_TRUE(StepUntil([] { return GameManager::gameOverTimeElapsed; }, 60 * 3));
    Steps(20);
  }

  std::filesystem::path m_screens;
  std::unique_ptr<window_game::WindowGame> m_game;
  engine::sdl::SdlBackend* m_backend = nullptr;
  std::unique_ptr<run_driver::Driver> m_driver;
  int m_deaths = 0;
};

TEST_F(ReviveWindow, WorldOneRevivedAtItsCheckpointAndInPlaceThenLeftWithEscape) {
  if (!m_backend->Ok()) GTEST_SKIP() << "no OpenGL window";
  engine::UseTemplateScenes();
  ASSERT_TRUE(engine::Scene::Active()->Load(engine::kBootSceneName));
  ASSERT_TRUE(StepUntil([] { return Views().IsOpened(ViewsName::LoginViewModule); }, 60 * 15));
  GameTools::EnterLevelInMenuByState(1);
  ASSERT_TRUE(StepUntil([] { return GameManager::isInitialized && GameInput::m_isListen; }, 60 * 5));

  m_driver = std::make_unique<run_driver::Driver>();
  ASSERT_TRUE(StepUntil([] { return GameManager::m_archivingController->m_currentArchivingData != nullptr; }, 60 * 60));
  Steps(30);
  // A heart to pay the checkpoint revive with.
  PropUtil::Set_Fuhuo(1);
  Die();
  ASSERT_TRUE(Views().IsOpened(ViewsName::ArchivePointResurrectionViewModule));
  Capture("checkpoint_offer");
  TapWidget(ViewsName::ArchivePointResurrectionViewModule, "play");
  ASSERT_TRUE(StepUntil([] { return !Views().IsOpened(ViewsName::ArchivePointResurrectionViewModule); }, 60 * 3))
      << "the heart's fly-out, then the revive";
  EXPECT_EQ(RunView::ArchivingType(), EArchivingType::ArchivingPoint);
  Steps(40);
  Capture("checkpoint_revived");
  EXPECT_EQ(GameManager::m_Archiving_Time, 1);

  m_driver = std::make_unique<run_driver::Driver>();
  ASSERT_TRUE(StepUntil([] { return RunView::GameStarted(); }, 60 * 2));
  Steps(20);
  Capture("checkpoint_cushion");
  Steps(200);
  // No heart and the day's checkpoint offers used up: the router offers the in-place revive, with the run's
  // free privilege revive.
  PropUtil::Set_Fuhuo(0);
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_ARCHIVING_SHOW_BUY_TIME,
                                 fmt::format("{0},{1}", ArchivePointResurrectionDataModule::NowTicks(),
                                             ArchivePointResurrectionDataModule::kOfferLimit));
  Die();
  ASSERT_TRUE(Views().IsOpened(ViewsName::InSituResurrectionViewModule));
  Steps(10);
  Capture("in_place_offer");
  TapWidget(ViewsName::InSituResurrectionViewModule, "btn_privilege");
  Steps(20);
  ASSERT_TRUE(GameManager::archivingInSituBeforePress);
  EXPECT_TRUE(GameManager::GamePaused) << "the world stands still until the press";
  Capture("in_place_waiting");
  m_driver = std::make_unique<run_driver::Driver>();
  ASSERT_TRUE(StepUntil([] { return RunView::GameStarted(); }, 60 * 2));
  Steps(8);
  Capture("in_place_cushion");
  ASSERT_TRUE(StepUntil([] { return !GameManager::m_archivingCushion->IsOpen || GameManager::GameOver; }, 60 * 6));

  // The next death declined: the in-place offer's close, then the result, and Play again from it.
  Die();
  ASSERT_TRUE(Views().IsOpened(ViewsName::InSituResurrectionViewModule));
  TapWidget(ViewsName::InSituResurrectionViewModule, "close");
  ASSERT_TRUE(Views().IsOpened(ViewsName::ResultNormalViewModule));
  Steps(30);
  Capture("declined_result");
  // A player who has had the tutorial: Play again starts a plain run, without the tutorial's closing note.
  PlayerProfiler::OnTutorial();
  TapWidget(ViewsName::ResultNormalViewModule, "btn_play");
  ASSERT_TRUE(StepUntil([] { return GameManager::isInitialized && !GameManager::GameOver && GameInput::m_isListen; }, 60 * 5));
  EXPECT_EQ(GameManager::m_Archiving_Time, 0) << "a new run of the level";
  Steps(10);
  Capture("play_again");
  m_driver = std::make_unique<run_driver::Driver>();
  ASSERT_TRUE(StepUntil([] { return RunView::GameStarted(); }, 60 * 2));
  Steps(30);

  // Escape on the live run pauses it; pressed again it leaves for the home page.
  const BackKey::Action action = BackKey::Choose(BackKey::Current());
  ASSERT_EQ(action.kind, BackKey::Kind::Pause) << "the rule met: " << static_cast<int>(action.kind) << " " << action.screen
                                               << ", listening " << GameManager::m_isCanListen << " over "
                                               << GameManager::GameOver << " paused " << GameManager::GamePaused
                                               << " countdown " << GameHud::isCountdown << " end " << static_cast<int>(GameManager::LastRun.end);
  PressBack();
  ASSERT_TRUE(GameManager::GamePaused) << "the overlay is open: " << Views().IsOpened(ViewsName::MainViewModule);
  Steps(10);
  Capture("escape_paused");
  PressBack();
  ASSERT_TRUE(StepUntil([] { return Views().IsOpened(ViewsName::LoginViewModule); }, 60 * 5));
  Steps(30);
  Capture("escape_home");
}

TEST_F(ReviveWindow, WorldOneRevivedAtItsCheckpointGoesOnToTheFinish) {
  if (!m_backend->Ok()) GTEST_SKIP() << "no OpenGL window";
  engine::UseTemplateScenes();
  ASSERT_TRUE(engine::Scene::Active()->Load(engine::kBootSceneName));
  ASSERT_TRUE(StepUntil([] { return Views().IsOpened(ViewsName::LoginViewModule); }, 60 * 15));
  // A player who has had the tutorial: the death and the finish bring up no tutorial screen.
  PlayerProfiler::OnTutorial();
  GameTools::EnterLevelInMenuByState(1);
  ASSERT_TRUE(StepUntil([] { return GameManager::isInitialized && GameInput::m_isListen; }, 60 * 5));

  m_driver = std::make_unique<run_driver::Driver>();
  ASSERT_TRUE(StepUntil([] { return GameManager::m_archivingController->m_currentArchivingData != nullptr; }, 60 * 60));
  const ArchivingData checkpoint = *GameManager::m_archivingController->m_currentArchivingData;
  Steps(30);
  PropUtil::Set_Fuhuo(1);
  Die();
  ASSERT_TRUE(Views().IsOpened(ViewsName::ArchivePointResurrectionViewModule));
  Capture("finish_checkpoint_offer");
  TapWidget(ViewsName::ArchivePointResurrectionViewModule, "play");
  ASSERT_TRUE(StepUntil([] { return !Views().IsOpened(ViewsName::ArchivePointResurrectionViewModule); }, 60 * 3))
      << "the heart's fly-out, then the revive";
  EXPECT_EQ(RunView::ArchivingType(), EArchivingType::ArchivingPoint);
  EXPECT_FLOAT_EQ(Ball::Position.y, checkpoint.m_position.y) << "the ball stands at the checkpoint";
  Steps(40);
  Capture("finish_checkpoint_revived");

  // The press, and on from the checkpoint: late in the world, then its finish.
  m_driver = std::make_unique<run_driver::Driver>();
  ASSERT_TRUE(StepUntil([] { return RunView::GameStarted(); }, 60 * 2));
  ASSERT_TRUE(StepUntil([] { return FinishManager::ProgressPercentage >= 85 || GameManager::GameOver; }, 60 * 150));
  ASSERT_FALSE(GameManager::GameOver) << "the revived run ended at " << FinishManager::ProgressPercentage << "%";
  Capture("finish_revived_run_late");
  ASSERT_TRUE(StepUntil([] { return GameManager::GameOver; }, 60 * 60));
  EXPECT_TRUE(GameHud::worldJustCompleted) << "ended at " << FinishManager::ProgressPercentage << "%";
  EXPECT_EQ(FinishManager::ProgressPercentage, 100);
  EXPECT_EQ(GameManager::m_Archiving_Time, 1) << "one checkpoint revive in the run";
  ASSERT_TRUE(StepUntil([] { return GameManager::gameOverTimeElapsed; }, 60 * 5));
  Steps(60);
  Capture("finish_result");
}

}  // namespace
