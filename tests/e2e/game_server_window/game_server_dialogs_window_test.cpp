// The restore dialog with its success and failure dialogs, and the redeem dialog with a code typed, drawn
// over the home screen in a 720 x 1280 window (Xvfb). The frames are written to <build>/screens/ for a
// person to look at, and checked for the dialog's light card.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/app_components.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_template.h"
#include "net/synchronize_data_manager.h"
#include "render/look/material_manager.h"

namespace {

float Brightness(const engine::Color& c) { return (c.r + c.g + c.b) / 3.0f; }

TEST(GameServerDialogsWindow, TheRestoreDialogItsResultsAndTheRedeemDialog) {
  const std::filesystem::path screens = std::filesystem::path(TR_BINARY_DIR) / "screens";
  std::filesystem::create_directories(screens);
  engine::Device::Set(engine::DeviceFacts::Headless(TR_PACKAGE_DIR));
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

    const auto shoot = [&](const char* file) {
      for (int i = 0; i < 10; ++i) backend.Step();
      std::shared_ptr<engine::Texture> frame;
      engine::ScreenCapture::CaptureAtEndOfFrame([&](std::shared_ptr<engine::Texture> t) { frame = std::move(t); });
      engine::ScreenCapture::CaptureToFile((screens / file).string());
      backend.Step();
      ASSERT_NE(frame, nullptr) << file;
      EXPECT_GT(Brightness(frame->GetPixel(frame->Width() / 2, frame->Height() / 2)), 0.85f) << file << " card";
      EXPECT_LT(Brightness(frame->GetPixel(frame->Width() / 2, frame->Height() / 20)), 0.3f) << file << " shade";
    };

    views.OpenView(ViewsName::ResumeProgressViewModule);
    ASSERT_TRUE(views.IsOpened(ViewsName::ResumeProgressViewModule));
    shoot("restore_720x1280.png");
    views.CloseView(ViewsName::ResumeProgressViewModule);

    SynchronizeDataManager::getInstance().ResumeSuccess();
    ASSERT_TRUE(views.IsOpened(ViewsName::DialogYesViewModule));
    shoot("restore_success_720x1280.png");
    views.CloseView(ViewsName::DialogYesViewModule);
    SynchronizeDataManager::getInstance().ResumeFailer();
    ASSERT_TRUE(views.IsOpened(ViewsName::DialogYesViewModule));
    shoot("restore_failure_720x1280.png");
    views.CloseView(ViewsName::DialogYesViewModule);

    views.OpenView(ViewsName::RedeemViewModule);
    ASSERT_TRUE(views.IsOpened(ViewsName::RedeemViewModule));
    engine::GameObject* redeem = views.GetViewGameObject(ViewsName::RedeemViewModule);
    ASSERT_NE(redeem, nullptr);
    auto* input = ViewTools::FindComponent<engine::UIInput>(ViewTools::CollectAllGameObjects(redeem), "Input");
    ASSERT_NE(input, nullptr);
    input->SetValue("GIFT-2024");
    shoot("redeem_720x1280.png");
    views.CloseView(ViewsName::RedeemViewModule);
  }
  MaterialManager::EndLerping();
  scene.Clear();
  engine::SetPrefs(std::move(previous));
}

}  // namespace
