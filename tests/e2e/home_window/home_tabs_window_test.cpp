// The home screen's tab windows and pop-ups in a real 720 x 1280 window (Xvfb): the level list centred on a
// world, the level set with items in each look and the countdown on top, the role dialog, the download dialog
// downloading and in retry, and the newest-world pop-up. The frames are written as PNG files to
// <build>/screens/ for a person to look at, and checked for what each must show.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/app_components.h"
#include "app/core/date_time_tool.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/device/device.h"
#include "engine/platform/ad_network.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_template.h"
#include "save/encode_config.h"
#include "save/records/progress_manager.h"
#include "ui/home/download_view_module.h"
#include "ui/home/home_shell.h"
#include "ui/home/level_list_item.h"
#include "ui/home/level_list_view_module.h"
#include "ui/home/level_set_view_module.h"
#include "ui/home/login_view_module.h"
#include "ui/home/logo_view.h"
#include "support/window_game.h"

namespace {

std::shared_ptr<engine::Texture> Capture(engine::sdl::SdlBackend& backend, const std::filesystem::path& file) {
  std::shared_ptr<engine::Texture> pixels;
  engine::ScreenCapture::CaptureAtEndOfFrame([&](std::shared_ptr<engine::Texture> t) { pixels = std::move(t); });
  engine::ScreenCapture::CaptureToFile(file.string());
  backend.Step();
  return pixels;
}

float Brightness(const engine::Color& c) { return (c.r + c.g + c.b) / 3.0f; }

TEST(HomeTabsWindow, TheListTheSetTheRoleTheDownloadAndTheNewestWorld) {
  const std::filesystem::path screens = std::filesystem::path(TR_BINARY_DIR) / "screens";
  std::filesystem::create_directories(screens);
  engine::AdNetwork::Reset();
  {
    // A returning player (who answered the consent question then, so no consent pop-up covers the home
    // screen) who saw the newest-world promotion twice earlier today, so nothing opens by itself.
    window_game::WindowGame game;
    engine::Prefs().SetString("AppVersion", "1.0.1");
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LAST_NEW_LEVEL, "53");
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SHOW_LOCAL_ZINDLE, "2");
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SHOW_LOCAL_ZINDLE_TIME,
                                   DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), DateTimeTool::DefaultPattern));
    engine::sdl::SdlBackend& backend = game.Backend();
    engine::Scene& scene = game.Scene();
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

    // The level list on world 12, its card lit at the centre, with two of its three crowns won.
    ProgressManager::RecordRunResult(11, 64, 40, 2);
    bus.DispatchEvent(LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER, 12);
    bus.DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::LevelList);
    for (int i = 0; i < 30; ++i) backend.Step();
    ASSERT_TRUE(views.IsOpened(ViewsName::LevelListViewModule));
    auto* list = views.GetViewModule<LevelListViewModule>(ViewsName::LevelListViewModule);
    auto frame = Capture(backend, screens / "level_list_720x1280.png");
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(list->m_currentItem.Get(), nullptr);
    EXPECT_EQ(list->m_currentItem->mData->m_levelNumber, 12);
    EXPECT_GT(list->m_currentItem->LightAlpha(), 0.95f);
    const int w = frame->Width(), h = frame->Height();
    EXPECT_GT(Brightness(frame->GetPixel(w / 2, h / 2)), 0.1f) << "a card at the centre";

    // The level set: 53 open at 30 %, 52 ready to open, 31 waiting its minute, the rest behind.
    ProgressManager::RestoreResult(52, 30, 0, 0);
    bus.DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::LevelSet);
    for (int i = 0; i < 30; ++i) backend.Step();
    ASSERT_TRUE(views.IsOpened(ViewsName::LevelSetViewModule));
    auto* set = views.GetViewModule<LevelSetViewModule>(ViewsName::LevelSetViewModule);
    set->CenterOn(1);
    for (int i = 0; i < 10; ++i) backend.Step();
    frame = Capture(backend, screens / "level_set_720x1280.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(set->CentredIndex(), 1);
    set->CenterOn(2);
    for (int i = 0; i < 10; ++i) backend.Step();
    ASSERT_NE(Capture(backend, screens / "level_set_waiting_720x1280.png"), nullptr);

    // The role dialog over the set.
    views.OpenView(ViewsName::GetRoleDialogViewModule);
    for (int i = 0; i < 10; ++i) backend.Step();
    frame = Capture(backend, screens / "role_dialog_720x1280.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_LT(Brightness(frame->GetPixel(w / 20, h / 20)), 0.1f) << "the dialog's shade";
    views.CloseView(ViewsName::GetRoleDialogViewModule);
    bus.DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::Home);
    for (int i = 0; i < 10; ++i) backend.Step();

    // The download dialog on world 7 with a scripted downloader: downloading, then in retry.
    std::function<void(float)> progress;
    std::function<void(const std::string&)> failure;
    HomeShell::downLoad = [&](int, std::function<void()>, std::function<void(const std::string&)> bad,
                              std::function<void(float)> report) {
      failure = std::move(bad);
      progress = std::move(report);
    };
    bus.DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(home->getIndexByLevelNumber(7), false, 0.3f, false));
    for (int i = 0; i < 30; ++i) backend.Step();
    DownLoadViewModule::Open(DownLoadViewModule::WindowState::LOAD, true);
    ASSERT_TRUE(progress);
    progress(37.5f);
    for (int i = 0; i < 10; ++i) backend.Step();
    ASSERT_NE(Capture(backend, screens / "download_progress_720x1280.png"), nullptr);
    failure("network");
    for (int i = 0; i < 10; ++i) backend.Step();
    ASSERT_NE(Capture(backend, screens / "download_retry_720x1280.png"), nullptr);
    auto* dialog = views.GetViewModule<DownLoadViewModule>(ViewsName::DownLoadViewModule);
    EXPECT_EQ(dialog->GetWindowState(), DownLoadViewModule::WindowState::RETRY);
    views.CloseView(ViewsName::DownLoadViewModule);
    HomeShell::downLoad = nullptr;

    // The newest-world pop-up.
    bus.DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(0, false, 0.3f, false));
    for (int i = 0; i < 20; ++i) backend.Step();
    views.OpenView(ViewsName::LocalZindleViewModule);
    for (int i = 0; i < 10; ++i) backend.Step();
    frame = Capture(backend, screens / "newest_world_720x1280.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(views.IsOpened(ViewsName::LocalZindleViewModule));
  }
  engine::AdNetwork::Reset();
}

}  // namespace
