// The consent pop-up and the privacy pop-up over the home screen in a real 720 x 1280 window (Xvfb), one
// frame for each of their panels, written as PNG files to <build>/screens/ for a person to look at and
// checked for the light card over the shaded screen.

#include <SDL.h>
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
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_template.h"
#include "net/advertisements.h"
#include "render/look/material_manager.h"
#include "ui/home/gdpr_controller.h"
#include "support/window_game.h"

namespace {

// Boots the game to the login view, then opens the consent pop-up and after it the privacy pop-up,
// each through its controller's Open. Buttons are found by object name under the pop-up's root and
// clicked in code, and a frame is captured for each panel reached. The order of clicks matters,
// since each capture shows whatever panel the clicks before it left open.
std::shared_ptr<engine::Texture> Capture(engine::sdl::SdlBackend& backend, const std::filesystem::path& file) {
  std::shared_ptr<engine::Texture> pixels;
  // Both requests must be made before Step, which draws the frame they wait for. The callback
  // writes to a local by reference, so it has to run within that Step; if it doesn't, the caller
  // gets null.
  engine::ScreenCapture::CaptureAtEndOfFrame([&](std::shared_ptr<engine::Texture> t) { pixels = std::move(t); });
  engine::ScreenCapture::CaptureToFile(file.string());
  backend.Step();
  return pixels;
}

float Brightness(const engine::Color& c) { return (c.r + c.g + c.b) / 3.0f; }

void Click(engine::GameObject* root, const char* button) {
  // A missing name fails the test here, before the lookup below could yield nothing to click.
  // ASSERT leaves only this helper, so the test body carries on.
  auto named = ViewTools::CollectAllGameObjects(root);
  ASSERT_TRUE(named.count(button)) << button;
  named[button]->GetComponent<engine::UIButton>()->Click();
}

TEST(ConsentWindow, TheConsentAndPrivacyPopUpsOnEachPanel) {
  const std::filesystem::path screens = std::filesystem::path(TR_BINARY_DIR) / "screens";
  std::filesystem::create_directories(screens);
  {
    // A consent given earlier (the window's default): the start asks nothing, the pop-ups are opened here.
    window_game::WindowGame game;
    engine::sdl::SdlBackend& backend = game.Backend();
    engine::Scene& scene = game.Scene();
    ASSERT_TRUE(backend.Ok());
    engine::UseTemplateScenes();
    ASSERT_TRUE(scene.Load(engine::kBootSceneName));
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    // Stops at the login view or after 1800 frames, so a stalled start fails below instead of
    // hanging.
    for (int i = 0; i < 1800 && !views.IsOpened(ViewsName::LoginViewModule); ++i) backend.Step();
    ASSERT_TRUE(views.IsOpened(ViewsName::LoginViewModule));
    for (int i = 0; i < 30; ++i) backend.Step();

    auto check = [&](const char* file) {
      for (int i = 0; i < 5; ++i) backend.Step();
      auto frame = Capture(backend, screens / file);
      ASSERT_NE(frame, nullptr) << file;
      const int fw = frame->Width(), fh = frame->Height();
      // Rows count from the bottom. In a 720 x 1280 frame this samples (72, 640), near the card's
      // left edge, and the next line (360, 1238), near the top of the screen.
      EXPECT_GT(Brightness(frame->GetPixel(fw / 10, fh / 2)), 0.85f) << file << " card";
      EXPECT_LT(Brightness(frame->GetPixel(fw / 2, fh - fh / 30)), 0.25f) << file << " shade";
    };

    GDPRController* consent = GDPRController::Open();
    ASSERT_NE(consent, nullptr);
    engine::GameObject* consentRoot = consent->GetGameObject();
    check("consent_terms_720x1280.png");
    Click(consentRoot, "PPButton");
    check("consent_privacy_720x1280.png");
    // The privacy panel is closed before the terms button is pressed.
    Click(consentRoot, "ClosePPButton");
    Click(consentRoot, "TOSButton");
    check("consent_tos_720x1280.png");
    engine::Object::Destroy(consentRoot);
    backend.Step();

    PrivacyPopUpController* privacy = PrivacyPopUpController::Open();
    ASSERT_NE(privacy, nullptr);
    engine::GameObject* privacyRoot = privacy->GetGameObject();
    check("privacy_policy_720x1280.png");
    // Here the panels follow one another with no close click between.
    Click(privacyRoot, "TOSButton");
    check("privacy_tos_720x1280.png");
    Click(privacyRoot, "ADChoicesButton");
    check("privacy_adchoices_720x1280.png");
  }
}

}  // namespace
