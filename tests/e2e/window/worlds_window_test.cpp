// Five worlds of different looks played in a real window (Xvfb, 720 x 1280), the whole game booted once:
// each world entered by the shell's end of game, its run steered by the automatic player a tenth of the
// way, and the frame written to <build>/screens/world_<n>.png for a person to judge that dangers, pickups
// and safe tiles tell apart at a glance. Checked here: the run is the world asked for and still alive, and
// the frame shows a lit track beside darker dangers, not one flat colour.
// It runs in a process of its own (the run's state is class-wide).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "anim/tile_animator.h"
#include "app/widgets/dialog_view_module.h"
#include "ball/finish_manager.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/render/render_components.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "support/auto_player_game.h"
#include "support/auto_player_run.h"
#include "support/window_game.h"
#include "support/real_track_sides.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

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

engine::GameObject* FindActive(engine::GameObject* root, const std::string& name) {
  if (!root) return nullptr;
  for (engine::Transform* t : root->GetTransform()->GetComponentsInChildren<engine::Transform>(false)) {
    if (t->GetGameObject()->Name() == name && t->GetGameObject()->ActiveInHierarchy()) return t->GetGameObject();
  }
  return nullptr;
}

void TapAt(engine::sdl::SdlBackend& backend, engine::Vector2 at) {
  engine::Input::Inject(engine::InputEvent::TouchDown(1, at));
  backend.Step();
  engine::Input::Inject(engine::InputEvent::TouchUp(1, at));
  backend.Step();
}

TEST(WorldsWindow, FiveWorldsShowTheirTrackDangersAndPickups) {
  const std::filesystem::path screens = std::filesystem::path(TR_BINARY_DIR) / "screens";
  std::filesystem::create_directories(screens);
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
  testing_support::InstallAnimationSides();
  window_game::WindowGame game(engine::DeviceFacts::Headless(TR_PACKAGE_DIR), kWidth, kHeight);
  engine::sdl::SdlBackend* backend = &game.Backend();
  if (!backend->Ok()) GTEST_SKIP() << "no OpenGL window";
  auto stepUntil = [&](const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) backend->Step();
    return done();
  };
  engine::UseTemplateScenes();
  ASSERT_TRUE(engine::Scene::Active()->Load(engine::kBootSceneName));
  ASSERT_TRUE(stepUntil(autoplay::GameSession::HomeOpen, 60 * 15));
  for (int i = 0; i < 60; ++i) backend->Step();
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(1, false, 0.3f, false));
  for (int i = 0; i < 30; ++i) backend->Step();
  engine::GameObject* card = FindActive(autoplay::Views().GetViewGameObject(ViewsName::LoginViewModule), "LevelButton");
  ASSERT_NE(card, nullptr);
  TapAt(*backend, engine::UICamera::Main()->WorldToScreenPoint(card->GetTransform()->Position()));
  ASSERT_TRUE(stepUntil(autoplay::GameSession::RunWaiting, 60 * 5));

  for (const int world : {12, 16, 32, 42, 50}) {
    // The live run of the world before is taken down over a few frames before the new one waits.
    GameManagerShell::EndGame(world);
    for (int i = 0; i < 30; ++i) backend->Step();
    ASSERT_TRUE(stepUntil(autoplay::GameSession::RunWaiting, 60 * 5)) << "world " << world;
    ASSERT_EQ(GameManager::WorldNum(), world);
    // The tutorial's closing note comes up over one of the first runs: its OK, once it shows, as a player.
    // The OK restarts the run in place a frame later, and a finger put down before that restart does not
    // start the new run, so the player waits for the restarted run to be ready for a new press.
    const bool tutorial = autoplay::Views().IsOpened(ViewsName::TutorialViewModule);
    for (int i = 0; i < 60 * 3 && autoplay::Views().IsOpened(ViewsName::TutorialViewModule); ++i) {
      if (engine::GameObject* ok = FindActive(autoplay::Views().GetViewGameObject(ViewsName::TutorialViewModule), "btn_yes")) {
        TapAt(*backend, engine::UICamera::Main()->WorldToScreenPoint(ok->GetTransform()->Position()));
      } else {
        backend->Step();
      }
    }
    if (tutorial) {
      ASSERT_FALSE(autoplay::Views().IsOpened(ViewsName::TutorialViewModule)) << "world " << world << ": the note stayed";
      for (int i = 0; i < 5; ++i) backend->Step();
      ASSERT_TRUE(stepUntil(autoplay::GameSession::RunWaiting, 60 * 5)) << "world " << world << " after the note";
    }
    std::shared_ptr<engine::Texture> frame;
    {
      autoplay::RunPlayer player;
      if (!stepUntil([] { return RunView::GameStarted(); }, 60 * 3)) {
        engine::ScreenCapture::CaptureToFile((screens / ("world_" + std::to_string(world) + "_not_started.png")).string());
        backend->Step();
        FAIL() << "world " << world << "'s run never started (input listening " << GameInput::m_isListen
               << ", carried " << GameInput::mInitiativeChangeX << ", input set up " << GameInput::isInitialized
               << ", press handler " << InputRun::IsInstalled() << ", dialog " << DialogViewModule::isDialogShow
               << ", paused start " << GameManager::PausedStart << ", run set up " << GameManager::isInitialized
               << ", paused " << GameManager::GamePaused << ")";
      }
      stepUntil([] { return FinishManager::ProgressPercentage >= 10 || GameManager::GameOver; }, 60 * 120);
      EXPECT_FALSE(GameManager::GameOver) << "world " << world << " ended before a tenth of the way";
      backend->Step();
      engine::ScreenCapture::CaptureAtEndOfFrame([&](std::shared_ptr<engine::Texture> t) { frame = std::move(t); });
      engine::ScreenCapture::CaptureToFile((screens / ("world_" + std::to_string(world) + ".png")).string());
      backend->Step();
      player.Lift();
      backend->Step();
    }
    ASSERT_NE(frame, nullptr) << "world " << world;
    EXPECT_GT(Share(*frame, [](const engine::Color& c) { return Brightness(c) > 0.55f; }), 0.05) << "world " << world;
    EXPECT_GT(Share(*frame, [](const engine::Color& c) { return Brightness(c) < 0.35f; }), 0.02) << "world " << world;
  }
  engine::Input::SetFrameHook(nullptr);
}

}  // namespace
