// The player walk's window cases: the game as it draws in a player's window (a still frame not drawn again,
// a changed one only where it changed), 540 x 960 under Xvfb. The window grows, shrinks, goes full screen
// with F11 and back, and the game keeps running, fills the window and keeps every control on screen; the
// ball shows from the first frame of a tower floor; the roles gallery opened from the result's Claim shows
// balls, and does not ask the player to collect fragments for the ball they own; a pop-up's panel hides
// what lies under it. Pictures go to <build>/screens/walk_window_*.png.
// A process of its own (the run's state is class-wide).

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "app/device/device_quality_checker.h"
#include "app/device/device_quality_util.h"
#include "ball/ball_manager.h"
#include "ball/display_ball.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/ui_camera.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "player_walk_checks.h"
#include "window_input.h"
#include "window_picture.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "save/records/player_profiler.h"
#include "support/real_track_sides.h"
#include "support/window_game.h"
#include "ui/home/login_view_module.h"
#include "ui/home/logo_view.h"
#include "ui/results/result_store_links.h"

namespace {

using window_game::WindowGame;
using player_walk::ReadWindow;
using player_walk::WindowPicture;

ViewModuleManager& Views() { return WindowGame::Views(); }

using player_walk::Lines;

// The window's picture against the frame the game drew (bottom row first), both cut into a grid of blocks:
// the frame fills the largest rectangle of its shape centred in the window (black bars beside it), so each
// block's mean colour matches. Answers the blocks that differ, one line each.
std::vector<std::string> DrawnWholeFaults(const WindowPicture& window, const engine::Texture& frame) {
  constexpr int kColumns = 6, kRows = 10;
  std::vector<std::string> faults;
  if (window.width <= 0 || frame.Width() <= 0) return {"no picture of the window or the frame"};
  const float aspect = static_cast<float>(frame.Width()) / frame.Height();
  float w = static_cast<float>(window.width), h = w / aspect;
  if (h > window.height) {
    h = static_cast<float>(window.height);
    w = h * aspect;
  }
  const float left = (window.width - w) * 0.5f, top = (window.height - h) * 0.5f;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      engine::Color shown(0, 0, 0, 0), drawn(0, 0, 0, 0);
      int n = 0, m = 0;
      // The middle half of each block, so that the scaling's blur at block edges does not count.
      for (float v = 0.25f; v < 0.76f; v += 0.05f) {
        for (float u = 0.25f; u < 0.76f; u += 0.05f) {
          const float fx = (column + u) / kColumns, fy = (row + v) / kRows;  // from the top left
          const int wx = std::clamp(static_cast<int>(left + fx * w), 0, window.width - 1);
          const int wy = std::clamp(static_cast<int>(top + fy * h), 0, window.height - 1);
          shown = shown + window.At(wx, wy);
          ++n;
          const int px = std::clamp(static_cast<int>(fx * frame.Width()), 0, frame.Width() - 1);
          const int py = std::clamp(static_cast<int>((1.0f - fy) * frame.Height()), 0, frame.Height() - 1);
          drawn = drawn + frame.GetPixel(px, py);
          ++m;
        }
      }
      const float d = std::max({std::abs(shown.r / n - drawn.r / m), std::abs(shown.g / n - drawn.g / m),
                                std::abs(shown.b / n - drawn.b / m)});
      if (d > 0.08f) faults.push_back(fmt::format("block {0},{1} of the window differs from the frame by {2:.2f}", column, row, d));
    }
  }
  return faults;
}

class PlayerWalkWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    engine::Input::Reset();
    testing_support::InstallAnimationSides();
    m_game = std::make_unique<WindowGame>(engine::DeviceFacts::Headless(TR_PACKAGE_DIR), 540, 960, true);
  }
  void TearDown() override { m_game.reset(); }
  WindowGame& Game() { return *m_game; }
  bool WaitFor(const std::function<bool()>& done, double seconds = 60.0) {
    const double until = engine::Clock::Current().RealTime() + seconds;
    while (!done()) {
      if (engine::Clock::Current().RealTime() > until) return done();
      Game().Steps(1);
    }
    return true;
  }
  LoginViewModule* Home() { return Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule); }
  engine::GameObject* TabBar() { return engine::GameObject::Find("TabBar"); }
  // The trees the home screen shows on its logo page.
  std::vector<engine::GameObject*> HomeTrees() { return {TabBar(), Home()->m_logoView->Root()}; }
  // A key of the window system pressed and let go, as SDL gives it to the game.
  void PressKey(SDL_Keycode key) { player_walk::PressKey(Game(), key); }
  // The checks of one window size: the home screen's controls on screen, and the window showing the
  // whole frame the game drew.
  void CheckWindow(const std::string& step) {
    SCOPED_TRACE(step);
    Game().Steps(30);  // frames drawn as the game draws them, in place where the window system allows
    std::vector<std::string> faults;
    for (engine::GameObject* root : HomeTrees()) {
      for (const std::string& f : player_walk::ControlFaults(root)) faults.push_back(f);
    }
    EXPECT_EQ(Lines(faults), "") << step;
    const std::shared_ptr<engine::Texture> frame = Game().Shot("walk_window_" + step + ".png");
    ASSERT_NE(frame, nullptr) << step << ": no frame drawn";
    EXPECT_EQ(Lines(DrawnWholeFaults(ReadWindow(Game().Backend().Window()), *frame)), "") << step;
  }

  // Taps the shown widget of that name under the open screen, once it is there.
  bool TapOn(const std::string& screen, const std::string& name) {
    engine::GameObject* widget = nullptr;
    if (!WaitFor([&] { return (widget = WindowGame::Find(screen, name)) != nullptr; })) return false;
    Game().Steps(30);  // past the screen's opening, when it takes touches
    Game().Tap(*widget);
    return true;
  }
  // A press of the mouse's left button over the widget, a slow drag by (dx, dy) window pixels in `frames`
  // frames and the release, as the window system gives them to the game.
  void MouseDrag(const engine::GameObject& widget, engine::Vector2 by, int frames) {
    player_walk::MouseDrag(Game(), widget, by, frames);
  }
  bool Opened(const std::string& screen) {
    if (!WaitFor([&] { return Views().IsOpened(screen) && Views().GetViewGameObject(screen); })) return false;
    Game().Steps(40);  // its opening tweens played
    return true;
  }
  static bool RunWaiting() {
    return GameManager::isInitialized && GameInput::m_isListen && !GameManager::GameOver && !RunView::GameStarted();
  }

  std::unique_ptr<WindowGame> m_game;
};

using player_walk::SeeThrough;

// Any size the desktop gives, and full screen (F11) and back: the game keeps drawing, fills the window and
// keeps its controls on screen. A window system that draws by rectangles of the back buffer refuses (and
// ends the program for) a rectangle the window no longer has.
TEST_F(PlayerWalkWindow, ResizeAndFullScreenThereAndBack) {
  if (!Game().Ok()) GTEST_SKIP() << "no OpenGL window";
  engine::Prefs().SetString("AppVersion", "1.0.1");  // a returning player: the home screen opens on its logo page
  ASSERT_TRUE(Game().Boot());
  ASSERT_TRUE(WaitFor([this] { return Home() && Home()->m_currentKey == 0 && !Home()->Moving(); }));
  Game().Steps(60);
  SDL_Window* window = Game().Backend().Window();
  // In the screen's corner, so that every size tried stays on the screen, where its pixels can be read.
  SDL_SetWindowPosition(window, 0, 0);
  CheckWindow("540x960");
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{720, 1280}, Size{1080, 1900}, Size{400, 700}, Size{900, 900}}) {
    SDL_SetWindowSize(window, size.width, size.height);
    CheckWindow(fmt::format("{0}x{1}", size.width, size.height));
  }
  SDL_SetWindowSize(window, 540, 960);
  Game().Steps(5);
  PressKey(SDLK_F11);
  CheckWindow("full_screen");
  PressKey(SDLK_F11);
  CheckWindow("full_screen_and_back");
}

// How far the brightness varies over the middle of the widget's rectangle in the frame (the spread between
// its 5th and 95th percentiles): about 0 where one flat colour fills it.
float Shading(const engine::Texture& frame, const engine::UIWidget& widget) {
  engine::UICamera* camera = engine::UICamera::Main();
  const float sx = static_cast<float>(frame.Width()) / engine::Device::ScreenWidth();
  const float sy = static_cast<float>(frame.Height()) / engine::Device::ScreenHeight();
  const engine::UIRect r = widget.WorldRect();
  const engine::Vector2 a = camera->WorldToScreenPoint({r.xMin, r.yMin, 0}), b = camera->WorldToScreenPoint({r.xMax, r.yMax, 0});
  const float cx = (a.x + b.x) * 0.5f * sx, cy = (a.y + b.y) * 0.5f * sy;
  const float half = std::abs(b.y - a.y) * sy * 0.15f;
  std::vector<float> light;
  for (float y = cy - half; y <= cy + half; y += 2.0f) {
    for (float x = cx - half; x <= cx + half; x += 2.0f) light.push_back(window_game::Brightness(frame.GetPixel(static_cast<int>(x), static_cast<int>(y))));
  }
  if (light.empty()) return 0.0f;
  std::sort(light.begin(), light.end());
  return light[light.size() * 95 / 100] - light[light.size() * 5 / 100];
}

// A pop-up's panel hides what lies under it: the language list over the settings' rows, and a question
// over the home screen's texts.
TEST_F(PlayerWalkWindow, APopUpsPanelHidesWhatLiesUnderIt) {
  if (!Game().Ok()) GTEST_SKIP() << "no OpenGL window";
  engine::Prefs().SetString("AppVersion", "1.0.1");
  ASSERT_TRUE(Game().Boot());
  ASSERT_TRUE(WaitFor([this] { return Home() && Home()->m_currentKey == 0 && !Home()->Moving(); }));
  Game().Steps(60);
  Views().OpenView(ViewsName::SettingsViewModule);
  ASSERT_TRUE(Opened(ViewsName::SettingsViewModule));
  Views().OpenView(ViewsName::SelectLanguageViewModule);
  ASSERT_TRUE(Opened(ViewsName::SelectLanguageViewModule));
  std::shared_ptr<engine::Texture> frame = Game().Shot("walk_window_language_over_settings.png");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(SeeThrough(*frame, ViewsName::SelectLanguageViewModule, "Window"), "");
  Views().CloseView(ViewsName::SelectLanguageViewModule);
  Views().CloseView(ViewsName::SettingsViewModule);
  Game().Steps(20);
  // The diamond top-up ("Not enough diamonds") over the store's tabs.
  Views().OpenView(ViewsName::ShoppingViewModule);
  ASSERT_TRUE(Opened(ViewsName::ShoppingViewModule));
  Views().OpenView(ViewsName::BuyDiamondViewModule);
  ASSERT_TRUE(Opened(ViewsName::BuyDiamondViewModule));
  frame = Game().Shot("walk_window_top_up_over_store.png");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(SeeThrough(*frame, ViewsName::BuyDiamondViewModule, "Card"), "");
}

// The roles gallery opened from the result's Claim, as the result opens it: the balls look like balls
// (lit and shaded, not one flat colour), and the ball the player owns is not offered for fragments.
TEST_F(PlayerWalkWindow, TheGalleryFromTheResult) {
  if (!Game().Ok()) GTEST_SKIP() << "no OpenGL window";
  ASSERT_TRUE(Game().Boot());
  PlayerProfiler::OnTutorial();  // no tutorial screens over the run
  ASSERT_TRUE(WaitFor([this] { return Home() && Home()->m_currentKey != 0 && !Home()->Moving(); }));
  ASSERT_TRUE(TapOn(ViewsName::LoginViewModule, "LevelButton"));
  ASSERT_TRUE(WaitFor(RunWaiting)) << "world 1 waiting for its first press";
  Game().Steps(40);
  ResultStoreLinks::AnnounceRolePage(ResultStoreLinks::Opener::ResultReceiveRoleFrag, BallManager::m_currentBallType);
  Views().OpenView(ViewsName::RoleFragCollectViewModule);
  ASSERT_TRUE(Opened(ViewsName::RoleFragCollectViewModule));
  Game().Steps(30);
  const std::shared_ptr<engine::Texture> frame = Game().Shot("walk_window_gallery_from_the_result.png");
  ASSERT_NE(frame, nullptr);
  engine::GameObject* gallery = Views().GetViewGameObject(ViewsName::RoleFragCollectViewModule);
  engine::GameObject* camera = WindowGame::FindUnder(gallery, "camera");
  ASSERT_NE(camera, nullptr);
  // The ball in the preview is lit and shaded: its middle is not one flat colour (the run's fog over the
  // interface painted it so).
  EXPECT_GT(Shading(*frame, *camera->GetComponent<engine::UIWidget>()), 0.06f) << "the preview's ball is one flat colour";
  // At every quality the preview is a ball, not a box or a flat square.
  auto* preview = camera->GetComponent<DisplayBallMono>();
  ASSERT_NE(preview, nullptr);
  for (const auto quality : {DeviceQualityChecker::Quality::Pour, DeviceQualityChecker::Quality::Low, DeviceQualityChecker::Quality::High}) {
    DeviceQualityUtil::SetDefaultQuality(quality);  // the settings' quality row
    preview->ChangeBall(BallManager::BallType::DefaultBall);
    Game().Steps(3);
    engine::GameObject* poly = preview->mDisplayBall ? preview->mDisplayBall->Poly() : nullptr;
    ASSERT_NE(poly, nullptr);
    EXPECT_TRUE(poly->ActiveInHierarchy()) << static_cast<int>(quality);
    auto* mesh = poly->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(mesh && mesh->GetMesh());
    EXPECT_EQ(mesh->GetMesh()->Name(), "Sphere") << "quality " << static_cast<int>(quality);
    const std::shared_ptr<engine::Texture> shot = Game().Shot(fmt::format("walk_window_gallery_quality_{0}.png", static_cast<int>(quality)));
    ASSERT_NE(shot, nullptr);
    EXPECT_GT(Shading(*shot, *camera->GetComponent<engine::UIWidget>()), 0.06f) << "quality " << static_cast<int>(quality);
  }
  engine::GameObject* explain = WindowGame::FindUnder(gallery, "label_middle_explain");
  ASSERT_NE(explain, nullptr);
  EXPECT_NE(explain->GetComponent<engine::UILabel>()->Text(), "Collect role fragments to unlock this ball")
      << "the owned Classic Ball is offered for fragments";
}

// The tower's first floor starts from a portal: the ball waits in it, shown from the run's first frame
// (not only its ring on the ground), and again after a retry of the floor.
TEST_F(PlayerWalkWindow, TheBallShowsOnATowerFloorsFirstFrame) {
  if (!Game().Ok()) GTEST_SKIP() << "no OpenGL window";
  engine::Prefs().SetString("AppVersion", "1.0.1");
  ASSERT_TRUE(Game().Boot());
  PlayerProfiler::OnTutorial();
  ASSERT_TRUE(WaitFor([this] { return Home() && Home()->m_currentKey == 0 && !Home()->Moving(); }));
  Game().Steps(60);
  Views().OpenView(ViewsName::ClimbingTowerViewModule);  // as the logo page's tower button opens it
  ASSERT_TRUE(Opened(ViewsName::ClimbingTowerViewModule));
  ASSERT_TRUE(TapOn(ViewsName::ClimbingTowerViewModule, "texture_level_1"));
  ASSERT_TRUE(WaitFor([] { return GameManager::isInitialized && !RunView::GameStarted() && RunView::TheBall(); }))
      << "the tower's first floor set up";
  EXPECT_TRUE(GameManager::PortalStart) << "the floor starts from a portal";
  EXPECT_TRUE(player_walk::BallBodyShown()) << "the ball shows on the floor's first frame";
  ASSERT_TRUE(WaitFor(RunWaiting)) << "the floor waiting for its first press";
  EXPECT_TRUE(player_walk::BallBodyShown()) << "the ball shows while the floor waits";
  // The newest-world pop-up this returning player's start brought stood under the tower page: it does not
  // stand over the run, and shows again once the home is back.
  engine::GameObject* newest = Views().GetViewGameObject(ViewsName::LocalZindleViewModule);
  EXPECT_FALSE(newest && newest->ActiveInHierarchy()) << "the newest-world pop-up shows over the tower run";
  Game().Steps(40);
  Game().Shot("walk_window_tower_floor_waiting.png");
}

// A drag with the mouse on the logo page's logo moves on to the first world, as a finger's swipe does, however
// slowly the mouse sets off; a drag to the right stays on the logo page.
TEST_F(PlayerWalkWindow, AMouseDragOnTheLogoMovesToTheFirstWorld) {
  if (!Game().Ok()) GTEST_SKIP() << "no OpenGL window";
  ASSERT_TRUE(Game().Boot());
  ASSERT_TRUE(WaitFor([this] { return Home() && !Home()->Moving(); }));
  Game().Steps(60);
  // Whatever this start opened over the home is put away; the tab bar's home button brings the logo page.
  Views().CloseView(ViewsName::LocalZindleViewModule);
  engine::GameObject* homeButton = WindowGame::FindUnder(TabBar(), "HomeButton");
  ASSERT_NE(homeButton, nullptr);
  ASSERT_TRUE(WaitFor([homeButton] { return player_walk::Touchable(homeButton); }));
  Game().Tap(*homeButton);
  engine::GameObject* logo = WindowGame::FindUnder(Home()->m_logoView->Root(), "LogeSprite");
  ASSERT_NE(logo, nullptr);
  ASSERT_TRUE(WaitFor([this, logo] { return Home()->m_currentKey == 0 && !Home()->Moving() && player_walk::Touchable(logo); }));
  Game().Steps(30);
  MouseDrag(*logo, {200.0f, 0.0f}, 40);
  Game().Steps(60);
  EXPECT_EQ(Home()->m_currentKey, 0) << "a drag to the right";
  MouseDrag(*logo, {-200.0f, 0.0f}, 100);
  EXPECT_TRUE(WaitFor([this] { return Home()->m_currentKey == 1 && !Home()->Moving(); }, 10.0)) << "a slow drag to the left";
}

}  // namespace
