// The hot-update road's dialogs over the home screen in a 720 x 1280 window (Xvfb): the storage-full
// dialog with its missing megabytes and the too-old dialog. The game starts from the shipped package, which
// holds its world pictures, so the start asks nothing of the content server and writes no repository. The
// frames are written to <build>/screens/ for a person to look at, and checked for the dialog's light card.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/app_components.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_template.h"
#include "net/path_manager.h"
#include "net/replace_controller.h"
#include "render/look/material_manager.h"
#include "support/temp_folder.h"

namespace {

float Brightness(const engine::Color& c) { return (c.r + c.g + c.b) / 3.0f; }

TEST(HotUpdateDialogsWindow, TheStorageFullAndTooOldDialogs) {
  const std::filesystem::path screens = std::filesystem::path(TR_BINARY_DIR) / "screens";
  std::filesystem::create_directories(screens);
  testing_support::TempFolder data{"tr-hot-window"};
  engine::DeviceFacts facts = engine::DeviceFacts::Headless(TR_PACKAGE_DIR);
  facts.persistentDataFolder = data.Path().string();
  engine::Device::Set(facts);
  auto previous = engine::SetPrefs(engine::MakeMemoryPrefStore());
  engine::RegisterRenderComponents();
  engine::RegisterRenderFrameSystems();
  engine::RegisterUIComponents();
  RegisterAppComponents();
  engine::sdl::InstallDesktopServices();
  engine::Scene& scene = *engine::Scene::Active();
  {
    engine::sdl::SdlSettings settings;
    settings.windowWidth = 720;
    settings.windowHeight = 1280;
    settings.sound = false;
    engine::sdl::SdlBackend backend(scene, settings);
    ASSERT_TRUE(backend.Ok());
    engine::UseTemplateScenes();
    ASSERT_TRUE(scene.Load(engine::kBootSceneName));
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    for (int i = 0; i < 1800 && !views.IsOpened(ViewsName::LoginViewModule); ++i) backend.Step();
    ASSERT_TRUE(views.IsOpened(ViewsName::LoginViewModule));

    // The shipped package has its world pictures: no road ran and nothing was asked of the content server.
    ASSERT_NE(MaterialManager::m_materialManager, nullptr);
    EXPECT_FALSE(MaterialManager::m_materialManager->IsReadVxr());
    auto& road = Singleton<ReplaceController>::GetSingleton();
    EXPECT_FALSE(road.m_localData.has_value());
    EXPECT_FALSE(road.m_httpData.has_value());
    EXPECT_TRUE(PathManager::m_httpBasePath.empty());
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "Repositorys"));

    const auto shoot = [&](const char* file) {
      for (int i = 0; i < 10; ++i) backend.Step();
      std::shared_ptr<engine::Texture> frame;
      engine::ScreenCapture::CaptureAtEndOfFrame([&](std::shared_ptr<engine::Texture> t) { frame = std::move(t); });
      engine::ScreenCapture::CaptureToFile((screens / file).string());
      backend.Step();
      ASSERT_NE(frame, nullptr) << file;
      EXPECT_GT(Brightness(frame->GetPixel(frame->Width() / 2, frame->Height() / 2)), 0.85f) << file << " card";
    };

    bool pressed = false;
    road.ShowUnCanMemWindow(37, [&pressed] { pressed = true; });
    ASSERT_TRUE(views.IsOpened(ViewsName::DialogYesViewModule));
    shoot("hot_update_storage_full_720x1280.png");
    views.CloseView(ViewsName::DialogYesViewModule);

    road.ShowTooOldWindow(23);
    ASSERT_TRUE(views.IsOpened(ViewsName::DialogYesViewModule));
    shoot("hot_update_too_old_720x1280.png");
    views.CloseView(ViewsName::DialogYesViewModule);
  }
  MaterialManager::EndLerping();
  scene.Clear();
  engine::SetPrefs(std::move(previous));
}

}  // namespace
