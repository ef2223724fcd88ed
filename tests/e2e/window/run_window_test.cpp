// World 1 played in a real window (Xvfb, 720 x 1280), the whole game booted: the home screen, world 1's card, a run
// steered by the automatic player with a pause on the HUD's button in the middle, then an unsteered run
// that dies, and the result. Frames are written to <build>/screens/run_*.png for a person to look at.
//
// Checked: each moment shows what a player must see there (the track under a lit ball, the pause panel
// over a dimmed track, the result card), by the colours of the frame and the screens that are open.
// It runs in a process of its own (the run's state is class-wide).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/app_components.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "ball/ball.h"
#include "ball/finish_manager.h"
#include "anim/tile_animator.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/camera.h"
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
#include "run/camera_control.h"
#include "run/game_display.h"
#include "run/game_hud.h"
#include "run/game_manager.h"
#include "support/run_driver.h"
#include "support/window_game.h"
#include "ui/home/login_view_module.h"
#include "ui/results/main_view_module.h"
#include "ui/results/result_normal_view_module.h"
#include "support/real_track_sides.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }

// The share of sampled pixels of a frame that pass a test.
double Share(const engine::Texture& frame, const std::function<bool(const engine::Color&)>& test) {
  int hit = 0, total = 0;
  for (int y = 0; y < frame.Height(); y += 4) {
    for (int x = 0; x < frame.Width(); x += 4) {
      ++total;
      if (test(frame.GetPixel(x, y))) ++hit;
    }
  }
  return total ? static_cast<double>(hit) / total : 0.0;
}
float Brightness(const engine::Color& c) { return (c.r + c.g + c.b) / 3.0f; }

class RunWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    m_screens = std::filesystem::path(TR_BINARY_DIR) / "screens";
    std::filesystem::create_directories(m_screens);
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    testing_support::InstallAnimationSides();
    m_game = std::make_unique<window_game::WindowGame>(engine::DeviceFacts::Headless(TR_PACKAGE_DIR), kWidth, kHeight);
    m_backend = &m_game->Backend();
  }
  void TearDown() override {
    engine::Input::SetFrameHook(nullptr);
    m_game.reset();
  }

  bool StepUntil(const std::function<bool()>& done, int maxFrames) { return m_game->StepUntil(done, maxFrames); }
  void Steps(int frames) { m_game->Steps(frames); }
  std::shared_ptr<engine::Texture> Capture(const std::string& name) {
    m_backend->Step();
    return m_game->Shot("run_" + name + ".png");
  }
  // A tap at a window pixel (origin bottom left).
  void TapAt(engine::Vector2 at) {
    engine::Input::Inject(engine::InputEvent::TouchDown(1, at));
    m_backend->Step();
    engine::Input::Inject(engine::InputEvent::TouchUp(1, at));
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
    TapAt(engine::UICamera::Main()->WorldToScreenPoint(widget->GetTransform()->Position()));
  }

  std::filesystem::path m_screens;
  std::unique_ptr<window_game::WindowGame> m_game;
  engine::sdl::SdlBackend* m_backend = nullptr;
};

TEST_F(RunWindow, WorldOneFromItsCardThroughAPauseADeathAndTheResult) {
  if (!m_backend->Ok()) GTEST_SKIP() << "no OpenGL window";
  engine::UseTemplateScenes();
  ASSERT_TRUE(engine::Scene::Active()->Load(engine::kBootSceneName));
  ASSERT_TRUE(StepUntil([] { return Views().IsOpened(ViewsName::LoginViewModule); }, 60 * 15));
  Steps(60);
  Capture("home");

  // World 1 brought into view on the carousel, then its card tapped.
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(1, false, 0.3f, false));
  Steps(30);
  TapWidget(ViewsName::LoginViewModule, "LevelButton");
  ASSERT_TRUE(StepUntil([] { return GameManager::isInitialized && GameInput::m_isListen; }, 60 * 5));
  Steps(10);
  Capture("start");
  {
    run_driver::Driver driver;
    ASSERT_TRUE(StepUntil([] { return RunView::GameStarted(); }, 30));
    ASSERT_TRUE(StepUntil([] { return FinishManager::ProgressPercentage >= 25 || GameManager::GameOver; }, 60 * 60));
    ASSERT_FALSE(GameManager::GameOver);
    auto playing = Capture("playing");
    ASSERT_NE(playing, nullptr);
    // Where the ball is drawn: the track moves on between two pictures while the camera keeps the ball in
    // place.
    const auto ballOnScreen = [] {
      const Ball* ball = RunView::TheBall();
      return ball ? engine::Camera::Main()->WorldToScreenPoint(ball->GetTransform()->Position()) : engine::Vector3();
    };
    const engine::Vector3 ballPlaying = ballOnScreen();
    // The track (pale ground) fills a good part of the frame, and the HUD shows the progress.
    EXPECT_GT(Share(*playing, [](const engine::Color& c) { return Brightness(c) > 0.6f; }), 0.05);
    EXPECT_NE(GameHud::ProgressText(), "0%");

    // The flight overlay as the ball's flight fades it in: over the whole view, the middle left clear.
    GameDisplay::OpenOrCloseBallFlyTx(false);
    GameDisplay::BallFlyTxAlpha(1.0f);
    auto flying = Capture("flight");
    ASSERT_NE(flying, nullptr);
    const engine::Vector3 ballFlying = ballOnScreen();
    ASSERT_NE(GameDisplay::mBallFlyTx.Get(), nullptr);
    EXPECT_EQ(GameDisplay::mBallFlyTx->GetTransform()->Parent(), CameraControl::MainCamera);
    // The dark walls beside the track are hazed over; the ball in the middle is not.
    const auto dark = [](const engine::Color& c) { return Brightness(c) < 0.4f; };
    EXPECT_LT(Share(*flying, dark), 0.6 * Share(*playing, dark)) << "haze at the edges";
    ASSERT_NE(RunView::TheBall(), nullptr);
    const auto pixelAt = [](const engine::Texture& t, const engine::Vector3& p) {
      return t.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_NEAR(Brightness(pixelAt(*flying, ballFlying)), Brightness(pixelAt(*playing, ballPlaying)), 0.12f)
        << "the middle stays clear";
    GameDisplay::BallFlyTxAlpha(0.0f);
    GameDisplay::OpenOrCloseBallFlyTx(true);

    // The HUD's pause button, where the run camera shows it.
    engine::Transform* pause = GameHud::PauseButton() ? GameHud::PauseButton()->transform.Get() : nullptr;
    ASSERT_NE(pause, nullptr);
    const engine::Vector3 at = engine::Camera::Main()->WorldToScreenPoint(pause->Position());
    driver.Lift();
    Steps(2);
    TapAt(engine::Vector2(at.x, at.y));
    ASSERT_TRUE(StepUntil([] { return GameManager::GamePaused; }, 10));
    auto paused = Capture("paused");
    auto* overlay = Views().GetViewModule<MainViewModule>(ViewsName::MainViewModule);
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->PausePanelShown());
    ASSERT_NE(paused, nullptr);
    EXPECT_LT(Share(*paused, [](const engine::Color& c) { return Brightness(c) > 0.6f; }),
              Share(*playing, [](const engine::Color& c) { return Brightness(c) > 0.6f; }))
        << "the track is dimmed behind the pause panel";
    TapWidget(ViewsName::MainViewModule, "ContinueButton");
    Steps(30);
    Capture("countdown");
    ASSERT_TRUE(StepUntil([] { return !GameManager::GamePaused; }, 60 * 4));
  }
  // The finger was lifted for the pause: the run goes on unsteered until it dies.
  ASSERT_TRUE(StepUntil([] { return GameManager::GameOver; }, 60 * 60));
  // A third of a second of game time after the break, while the sparks fly clear of what broke the ball.
  const double broke = engine::Time::TimeSinceStart();
  ASSERT_TRUE(StepUntil([broke] { return engine::Time::TimeSinceStart() >= broke + 0.3; }, 60));
  Capture("death");
  // A second after the break: the pieces lie on the tiles ahead and the sparks have faded.
  ASSERT_TRUE(StepUntil([broke] { return engine::Time::TimeSinceStart() >= broke + 1.0; }, 120));
  Capture("death_later");
  ASSERT_TRUE(StepUntil([] {
    return Views().IsOpened(ViewsName::ResultNormalViewModule) ||
           Views().IsOpened(ViewsName::ArchivePointResurrectionViewModule);
  }, 60 * 4));
  if (Views().IsOpened(ViewsName::ArchivePointResurrectionViewModule)) {
    Steps(20);
    Capture("revive");
    TapWidget(ViewsName::ArchivePointResurrectionViewModule, "return");
  }
  ASSERT_TRUE(Views().IsOpened(ViewsName::ResultNormalViewModule));
  Steps(30);
  auto result = Capture("result");
  ASSERT_NE(result, nullptr);
  // The result card (dark blue) sits in the middle of the frame.
  const engine::Color middle = result->GetPixel(kWidth / 2, kHeight / 2);
  EXPECT_LT(Brightness(middle), 0.35f);
}

}  // namespace
