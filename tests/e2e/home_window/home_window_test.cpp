// The home screen in a real 720 x 1280 window (Xvfb): the logo page, a world with its picture, a locked
// world, a world counting down, the loading overlay half filled and a rewarded video's countdown overlay.
// The frames are written as PNG files to <build>/screens/ for a person to look at, and checked for what
// each must show.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "app/app_components.h"
#include "app/core/date_time_tool.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "bridges/ad_utils.h"
#include "engine/backend/sdl/gl_device.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/device/device.h"
#include "engine/platform/ad_network.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/frame_recorder.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_components.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_renderer.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "net/advertisements.h"
#include "run/game_manager.h"
#include "save/encode_config.h"
#include "save/persistant_date_time.h"
#include "save/records/progress_manager.h"
#include "support/window_game.h"
#include "ui/home/login_view_module.h"
#include "ui/home/logo_view.h"
#include "ui/home/select_view.h"
#include "ui/home/top_view_module.h"
#include "ui/home/unlock_data_module.h"

namespace {

std::shared_ptr<engine::Texture> Capture(engine::sdl::SdlBackend& backend, const std::filesystem::path& file) {
  std::shared_ptr<engine::Texture> pixels;
  engine::ScreenCapture::CaptureAtEndOfFrame([&](std::shared_ptr<engine::Texture> t) { pixels = std::move(t); });
  engine::ScreenCapture::CaptureToFile(file.string());
  backend.Step();
  return pixels;
}

float Brightness(const engine::Color& c) { return (c.r + c.g + c.b) / 3.0f; }

std::string Key(EncodeConfig::Key key, int level) { return std::string(EncodeConfig::KeyName(key)) + std::to_string(level); }

TEST(HomeWindow, TheLogoPageTheWorldCardsTheOverlayAndTheVideo) {
  const std::filesystem::path screens = std::filesystem::path(TR_BINARY_DIR) / "screens";
  std::filesystem::create_directories(screens);
  engine::AdNetwork::Reset();
  engine::AdNetwork::SetAnswer(engine::AdNetwork::Answer::Desktop);
  {
    // The player answered the consent question at an earlier start (the window's default), so no consent
    // pop-up covers the home screen and the ad network starts at once.
    window_game::WindowGame game;
    engine::sdl::SdlBackend& backend = game.Backend();
    engine::Scene& scene = game.Scene();
    // Not a new player, so the home screen opens on its logo page.
    engine::Prefs().SetString("AppVersion", "1.0.1");
    // The newest-world promotion was shown twice earlier today, so no pop-up covers the home screen (the tower's
    // and the recommended level's own showings wait for the promotion's day to pass).
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LAST_NEW_LEVEL, "53");
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SHOW_LOCAL_ZINDLE, "2");
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SHOW_LOCAL_ZINDLE_TIME,
                                   DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), DateTimeTool::DefaultPattern));
    ASSERT_TRUE(backend.Ok());
    engine::UseTemplateScenes();
    ASSERT_TRUE(scene.Load(engine::kBootSceneName));
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    auto& bus = Singleton<EventSystem>::GetSingleton();
    for (int i = 0; i < 1800 && !views.IsOpened(ViewsName::LoginViewModule); ++i) backend.Step();
    ASSERT_TRUE(views.IsOpened(ViewsName::LoginViewModule));
    for (int i = 0; i < 60; ++i) backend.Step();
    auto* home = views.GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
    ASSERT_NE(home, nullptr);
    ASSERT_EQ(home->m_currentKey, 0);

    auto frame = Capture(backend, screens / "home_logo_720x1280.png");
    ASSERT_NE(frame, nullptr);
    const int w = frame->Width(), h = frame->Height();
    // The green play button below the middle.
    // Left of its caption, which spans the middle of the button.
    const engine::Color play = frame->GetPixel(w * 28 / 100, h * 21 / 100);
    EXPECT_GT(play.g, play.r + 0.2f) << "play button";

    // The seasonal decoration switched on over the logo page: backdrop, flake, play-button glow and snow.
    GameManager::ActivityEnable = true;
    bus.DispatchEvent(LocalMessageType::CC_REFRESH_SHOW_ACTIVITY_PAGE);
    for (int i = 0; i < 90; ++i) backend.Step();
    frame = Capture(backend, screens / "home_activity_720x1280.png");
    ASSERT_NE(frame, nullptr);
    for (const char* name : {"ActivityBack", "ActivityLogoTexture", "ActivityPlayBtn", "Effect_snow", "Effect_snow1"}) {
      engine::GameObject* widget = engine::UITools::FindChild(home->Root(), std::string("Move/") + name);
      ASSERT_NE(widget, nullptr) << name;
      EXPECT_TRUE(widget->ActiveSelf()) << name;
    }
    // The snow falls over the decoration's backdrop, not under every batch of the interface.
    engine::GameObject* backdrop = engine::UITools::FindChild(home->Root(), "Move/ActivityBack");
    ASSERT_NE(backdrop, nullptr);
    for (const char* name : {"Effect_snow", "Effect_snow1"}) {
      auto* snow = engine::UITools::FindChild(home->Root(), std::string("Move/") + name)->GetComponent<engine::ParticleSystem>();
      ASSERT_NE(snow, nullptr) << name;
      EXPECT_EQ(window_game::QueuesOver(*snow, *backdrop->GetComponent<engine::UISprite>()), 1) << name;
    }
    GameManager::ActivityEnable = false;
    bus.DispatchEvent(LocalMessageType::CC_REFRESH_SHOW_ACTIVITY_PAGE);

    // A spot of world 3's picture on its track, below the lock icon, while the world is open: worlds 1 and 2
    // finished, so world 2's progress no longer locks it.
    const int spotX = w / 2, spotY = h * 49 / 100;
    ProgressManager::RestoreResult(1, 100, 0, 0);
    ProgressManager::RestoreResult(2, 100, 0, 0);
    bus.DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(3, false, 0.3f, false));
    for (int i = 0; i < 40; ++i) backend.Step();
    frame = Capture(backend, screens / "home_world_unlocked_720x1280.png");
    ASSERT_NE(frame, nullptr);
    const float open = Brightness(frame->GetPixel(spotX, spotY));

    // World 3 locked (its reward window of world 2's progress has passed), world 4 counting down 2:05:09.
    ProgressManager::RestoreResult(1, 100, 0, 0);
    ProgressManager::RestoreResult(2, 100, 0, 0);
    const int64_t now = Persistant::DateTime::TicksOf(DateTimeTool::NowTime());
    EncodeConfig::SetConfigUnecode(Key(EncodeConfig::Key::KEY_UNLOCK_REWARD_TIME_Level_, 3), std::to_string(now - 1));
    EncodeConfig::SetConfigUnecode(Key(EncodeConfig::Key::KEY_UNLOCK_REWARD_TIME_Level_, 4),
                                   std::to_string(now + (2 * 3600 + 5 * 60 + 9) * TimeSpan::TicksPerSecond +
                                                  TimeSpan::TicksPerSecond / 2));
    struct Shot {
      int key;
      const char* file;
    };
    for (const Shot shot : {Shot{1, "home_world_full_720x1280.png"}, Shot{3, "home_world_locked_720x1280.png"},
                            Shot{4, "home_world_countdown_720x1280.png"}}) {
      bus.DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(shot.key, false, 0.3f, false));
      for (int i = 0; i < 40; ++i) backend.Step();
      frame = Capture(backend, screens / shot.file);
      ASSERT_NE(frame, nullptr) << shot.file;
      WorldNodeScript* card = home->CardAtKey(shot.key);
      EXPECT_EQ(card->Widget("Lock")->ActiveSelf(), shot.key == 3) << shot.file;
      EXPECT_EQ(card->Widget("CountDown")->ActiveSelf(), shot.key == 4) << shot.file;
      if (shot.key == 3) {
        // The lock's dark cover lies over the picture.
        EXPECT_LT(Brightness(frame->GetPixel(spotX, spotY)), open * 0.6f) << "open " << open;
      }
    }

    // The arrows go round: left from the first world to the carousel's own last key, right from there to key 1.
    bus.DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(1, false, 0.3f, false));
    for (int i = 0; i < 40; ++i) backend.Step();
    home->m_selectView->OnClickLeftButton();
    for (int i = 0; i < 60; ++i) backend.Step();
    EXPECT_EQ(home->m_currentKey, home->LastKey());
    home->m_selectView->OnClickRightButton();
    for (int i = 0; i < 60; ++i) backend.Step();
    EXPECT_EQ(home->m_currentKey, 1);

    // The video of the logo page: a full-window countdown overlay over everything.
    for (int i = 0; i < 600 && !ADUtils::adCanShow(ADUtils::AD_SENCE::SCENE_LOGO_VIEW, ADUtils::AD_TYPE::TYPE_AD_VIDEO); ++i) {
      backend.Step();
    }
    ASSERT_TRUE(ADUtils::adCanShow(ADUtils::AD_SENCE::SCENE_LOGO_VIEW, ADUtils::AD_TYPE::TYPE_AD_VIDEO));
    ADUtils::showAd(ADUtils::AD_SENCE::SCENE_LOGO_VIEW, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
    for (int i = 0; i < 30; ++i) backend.Step();
    frame = Capture(backend, screens / "home_video_overlay_720x1280.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_LT(Brightness(frame->GetPixel(w / 10, h / 10)), 0.1f) << "the overlay covers the screen";
    engine::AdNetwork::SkipVideo();
    for (int i = 0; i < 5; ++i) backend.Step();
    EXPECT_FALSE(engine::AdNetwork::ShowingVideo());

    // World 1 entered: the loading overlay, captured once its bar is half filled.
    bus.DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(1, false, 0.3f, false));
    for (int i = 0; i < 10; ++i) backend.Step();
    home->m_selectView->OnClickLevelButton();
    auto* top = views.GetViewModule<TopViewModule>(ViewsName::TopViewModule);
    ASSERT_TRUE(views.IsOpened(ViewsName::TopViewModule));
    for (int i = 0; i < 600 && top->mFillAmount < 0.5f; ++i) backend.Step();
    frame = Capture(backend, screens / "home_overlay_half_720x1280.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_LT(Brightness(frame->GetPixel(w / 10, h / 2)), 0.15f) << "the overlay's cover";
  }
  engine::AdNetwork::Reset();
}

// Where a drawn widget stands against the window: wholly inside, wholly outside, or across an edge.
enum class Place { Inside, Outside, Across };

Place PlaceOf(const engine::UIWidget& widget, const engine::UIRect& view) {
  const engine::UIRect r = widget.WorldRect();
  constexpr float kSlack = 0.5f;
  if (r.xMin >= view.xMin - kSlack && r.xMax <= view.xMax + kSlack && r.yMin >= view.yMin - kSlack &&
      r.yMax <= view.yMax + kSlack) {
    return Place::Inside;
  }
  if (r.xMax <= view.xMin + kSlack || r.xMin >= view.xMax - kSlack || r.yMax <= view.yMin + kSlack ||
      r.yMin >= view.yMax - kSlack) {
    return Place::Outside;
  }
  return Place::Across;
}

// The window's rectangle in the UI tree's world units.
engine::UIRect ViewRect() {
  engine::UIRoot* root = engine::UIRoot::First();
  const engine::Vector3 centre = root->GetGameObject()->GetTransform()->Position();
  return engine::UIRect::FromCenter({centre.x, centre.y}, root->ViewSize());
}

// The level-select view's controls (arrows, back-to-start, level list, close) sit beside the world in view and
// wait one key to the right while the logo page or a tab window over it shows: on a world every one of them is
// wholly on the screen, on the logo page none of them peeks in at the right edge.
TEST(HomeWindow, TheSelectControlsStayOnTheScreenBesideAWorldAndOffItOnTheLogoPage) {
  window_game::WindowGame game;
  ASSERT_TRUE(game.Ok());
  engine::Prefs().SetString("AppVersion", "1.0.1");
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LAST_NEW_LEVEL, "53");
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SHOW_LOCAL_ZINDLE, "2");
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SHOW_LOCAL_ZINDLE_TIME,
                                 DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), DateTimeTool::DefaultPattern));
  ASSERT_TRUE(game.Boot());
  game.Steps(60);
  auto& bus = Singleton<EventSystem>::GetSingleton();
  auto* home = window_game::WindowGame::Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
  ASSERT_NE(home, nullptr);
  struct Case {
    const char* what;
    int key;
    LogoView::TabNames tab;
    Place controls;
  };
  for (const Case c : {Case{"the first world", 1, LogoView::TabNames::Default, Place::Inside},
                       Case{"the logo page", 0, LogoView::TabNames::Default, Place::Outside},
                       Case{"the last world", home->LastKey(), LogoView::TabNames::Default, Place::Inside},
                       Case{"the level set over the logo page", 0, LogoView::TabNames::LevelSet, Place::Outside}}) {
    bus.DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(c.key, false, 0.3f, false));
    if (c.tab != LogoView::TabNames::Default) bus.DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, c.tab);
    game.Steps(40);
    ASSERT_EQ(home->m_currentKey, c.key) << c.what;
    const engine::UIRect view = ViewRect();
    int drawn = 0;
    for (engine::UIBasicSprite* sprite : home->m_selectView->FixedRoot()->GetComponentsInChildren<engine::UIBasicSprite>()) {
      if (sprite->FinalAlpha() <= 0.0f) continue;
      ++drawn;
      EXPECT_EQ(PlaceOf(*sprite, view), c.controls) << c.what << ": " << sprite->GetGameObject()->Name();
    }
    EXPECT_GT(drawn, 0) << c.what;
    if (c.key == 0) {
      // And the logo page's own buttons and cards are whole.
      engine::GameObject* logo = engine::UITools::FindChild(home->Root(), "Move/LogoPage");
      ASSERT_NE(logo, nullptr);
      for (engine::UIBasicSprite* sprite : logo->GetComponentsInChildren<engine::UIBasicSprite>()) {
        if (sprite->FinalAlpha() <= 0.0f) continue;
        EXPECT_EQ(PlaceOf(*sprite, view), Place::Inside) << c.what << ": " << sprite->GetGameObject()->Name();
      }
    }
    game.Shot(std::string("home_edges_") + std::to_string(c.key) + (c.tab == LogoView::TabNames::Default ? "" : "_tab") +
              "_720x1280.png");
    if (c.tab != LogoView::TabNames::Default) bus.DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::Home);
  }
}

// The frame on screen drawn once more as the window draws it, without stepping the game, and read back
// (bottom row first); `counters` gets what the device counted for it.
std::shared_ptr<engine::Texture> DrawAgain(engine::sdl::GlDevice& device, bool shortcuts,
                                           engine::sdl::GlDevice::Counters& counters) {
  device.SetQuadShortcuts(shortcuts);
  device.TakeCounters();
  engine::RenderPipeline::RenderFrame(&device, false);
  engine::UIRenderer::Draw(&device);
  counters = device.TakeCounters();
  auto pixels = std::make_shared<engine::Texture>(1, 1, "frame");
  device.ReadScreen(*pixels);
  device.SetQuadShortcuts(true);
  return pixels;
}

// Widget quads of one texel colour drawn without sampling, and transparent ones left out, change no pixel
// of the home page's logo page or of a world's card.
TEST(HomeWindow, QuadShortcutsLeaveTheLogoPageAndTheCardPixelForPixel) {
  window_game::WindowGame game;
  ASSERT_TRUE(game.Ok());
  engine::Prefs().SetString("AppVersion", "1.0.1");
  ASSERT_TRUE(game.Boot());
  game.Steps(60);
  auto* device = dynamic_cast<engine::sdl::GlDevice*>(engine::ActiveRenderDevice());
  ASSERT_NE(device, nullptr);
  auto& bus = Singleton<EventSystem>::GetSingleton();
  for (const int key : {0, 1}) {
    bus.DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(key, false, 0.3f, false));
    game.Steps(40);
    engine::sdl::GlDevice::Counters plain, shortcut;
    const auto before = DrawAgain(*device, false, plain);
    const auto after = DrawAgain(*device, true, shortcut);
    EXPECT_EQ(plain.plainQuads + plain.quadsLeftOut, 0) << "page " << key;
    // What the page shows depends on what ran before it in this program; its panels always take the
    // plain-colour path.
    EXPECT_GT(shortcut.plainQuads, 0) << "page " << key;
    ASSERT_EQ(before->Width(), after->Width());
    ASSERT_EQ(before->Height(), after->Height());
    int differing = 0;
    for (size_t i = 0; i < before->Pixels().size(); i += 4) {
      if (std::memcmp(&before->Pixels()[i], &after->Pixels()[i], 3) != 0) ++differing;
    }
    EXPECT_EQ(differing, 0) << "page " << key << ": pixels that differ";
    if (key == 0) {
      engine::ScreenCapture::WritePng(*after, (std::filesystem::path(TR_BINARY_DIR) / "screens" / "home_shortcuts_logo_720x1280.png").string());
    }
    game.Steps(1);
  }
}

// The home page drawn as the game draws it (a frame that changed in part redrawn only where it changed,
// over the picture kept from the frame before) shows every pixel a whole drawing of the same frame shows:
// on the logo page and a world's card as their animations go, and while the carousel moves between them.
TEST(HomeWindow, FramesDrawnInPartShowWhatAWholeDrawingShows) {
  window_game::WindowGame game(engine::DeviceFacts::Headless(TR_PACKAGE_DIR), 720, 1280, true);
  ASSERT_TRUE(game.Ok());
  engine::Prefs().SetString("AppVersion", "1.0.1");
  ASSERT_TRUE(game.Boot());
  game.Steps(60);
  auto* device = dynamic_cast<engine::sdl::GlDevice*>(engine::ActiveRenderDevice());
  engine::FrameRecorder* recorder = game.Backend().Recorder();
  ASSERT_NE(device, nullptr);
  ASSERT_NE(recorder, nullptr);
  auto& bus = Singleton<EventSystem>::GetSingleton();
  struct Case {
    const char* what;
    int key;          // the page moved to
    int settleFrames; // frames run after the move starts, before the first look
  };
  const Case cases[] = {
      {"the logo page", 0, 90},
      {"a world's card", 1, 90},
      {"the carousel moving to the second world", 2, 0},
      {"back to the logo page, moving", 0, 1},
  };
  for (const Case& c : cases) {
    bus.DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(c.key, false, 1.5f, false));
    game.Steps(c.settleFrames);
    int partFrames = 0, looks = 0, quadsOutside = 0;
    for (int look = 0; look < 4; ++look) {
      // After a look the next frame is drawn whole; the two after it in part, where little changed.
      recorder->TakeCounters();
      device->TakeCounters();
      game.Steps(3);
      partFrames += recorder->TakeCounters().partFrames;
      // The widget quads a redrawn part does not reach are left out of it (and the pixels still match).
      quadsOutside += device->TakeCounters().quadsOutsideClip;
      auto shown = std::make_shared<engine::Texture>(1, 1, "shown");
      if (!device->ReadKeptPicture(*shown)) continue;  // a frame that changed too much to keep
      ++looks;
      engine::sdl::GlDevice::Counters counters;
      const auto whole = DrawAgain(*device, true, counters);
      recorder->Invalidate();
      ASSERT_EQ(shown->Width(), whole->Width());
      ASSERT_EQ(shown->Height(), whole->Height());
      int differing = 0, firstX = -1, firstY = -1;
      for (size_t i = 0; i < whole->Pixels().size(); i += 4) {
        if (std::memcmp(&shown->Pixels()[i], &whole->Pixels()[i], 3) != 0) {
          if (differing++ == 0) {
            firstX = static_cast<int>(i / 4) % whole->Width();
            firstY = static_cast<int>(i / 4) / whole->Width();
          }
        }
      }
      EXPECT_EQ(differing, 0) << c.what << ", look " << look << ": pixels that differ, the first at " << firstX << ", "
                              << firstY;
      if (differing > 0) {
        engine::ScreenCapture::WritePng(*shown, (window_game::ScreensFolder() / "home_part_drawn_720x1280.png").string());
        engine::ScreenCapture::WritePng(*whole, (window_game::ScreensFolder() / "home_whole_drawn_720x1280.png").string());
      }
    }
    EXPECT_GT(partFrames, 0) << c.what << ": no frame was drawn in part";
    if (c.settleFrames > 0) {
      EXPECT_GT(quadsOutside, 0) << c.what << ": no widget quad was left out of a redrawn part";
    }
    EXPECT_GT(looks, 0) << c.what << ": no frame kept its picture";
  }
}

}  // namespace
