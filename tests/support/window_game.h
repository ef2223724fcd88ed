#pragma once
// The whole game in a desktop window, for the window tests (run under Xvfb): the device of a headless run of the
// shipped package, a preference store in memory, every component kind registered, the desktop services and a
// portrait SDL window without sound, each frame a 60th of a second of game time. A test sets what the player brings
// (preferences, the device's facts) after constructing it and before Boot(), which loads the boot scene and steps
// until the home screen is open. A test that builds what it looks at by hand (a track, a wall, a sheet of templates)
// instead of booting the game passes an OwnScene: a scene of its own, active while the window stands. Shot() saves
// the next frame drawn as a PNG under <build>/screens/ for a person to look at and answers its pixels for the test's
// own checks. Leaving the scope closes the window, clears the scene and gives back the previous preference store.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/app_components.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/render/screen_capture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_widget.h"
#include "net/advertisements.h"
#include "render/look/material_manager.h"

namespace window_game {

// The mean of a pixel's three colour channels, 0 (black) to 1 (white).
inline float Brightness(const engine::Color& c) { return (c.r + c.g + c.b) / 3.0f; }

// How many render queues above the draw batch of the widget `below` the effect's own material is drawn:
// 1 for a particle effect kept just over its screen's background, 0 or less when the background covers
// it (or the widget is not drawn).
inline int QueuesOver(engine::Renderer& effect, const engine::UIWidget& below) {
  const engine::UIDrawCall* batch = below.DrawBatch();
  const engine::Material* own = effect.GetMaterial();
  return batch && own ? own->RenderQueue() - batch->RenderQueue() : 0;
}

// Where the shots go: <build>/screens/, made when first asked for.
inline std::filesystem::path ScreensFolder() {
  const std::filesystem::path screens = std::filesystem::path(TR_BINARY_DIR) / "screens";
  std::filesystem::create_directories(screens);
  return screens;
}

// The name of a test's own scene.
struct OwnScene {
  std::string name;
};

class WindowGame {
 public:
  // `reuseStillFrames`: frames are drawn as the game draws them (a still frame not again, a frame that
  // changed in part only there) instead of whole every frame.
  explicit WindowGame(const engine::DeviceFacts& facts = engine::DeviceFacts::Headless(TR_PACKAGE_DIR),
                      int width = 720, int height = 1280, bool reuseStillFrames = false)
      : WindowGame(nullptr, facts, width, height, reuseStillFrames) {}
  explicit WindowGame(const OwnScene& own,
                      const engine::DeviceFacts& facts = engine::DeviceFacts::Headless(TR_PACKAGE_DIR),
                      int width = 720, int height = 1280, bool reuseStillFrames = false)
      : WindowGame(std::make_unique<engine::Scene>(own.name), facts, width, height, reuseStillFrames) {}
  ~WindowGame() {
    m_backend.reset();
    MaterialManager::EndLerping();
    m_scene.Clear();
    engine::SetPrefs(std::move(m_previous));
    engine::Device::Reset();
    if (m_own) engine::Scene::SetActive(nullptr);
  }
  WindowGame(const WindowGame&) = delete;
  WindowGame& operator=(const WindowGame&) = delete;

  // The window opened (a display is there).
  bool Ok() const { return m_backend->Ok(); }
  engine::sdl::SdlBackend& Backend() { return *m_backend; }
  engine::Scene& Scene() { return m_scene; }

  // Loads the boot scene and steps until the home screen is open; false when either fails.
  bool Boot(int maxFrames = 1800) {
    engine::UseTemplateScenes();
    if (!m_scene.Load(engine::kBootSceneName)) return false;
    return StepUntil([] { return Views().IsOpened(ViewsName::LoginViewModule); }, maxFrames);
  }

  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) m_backend->Step();
  }
  bool StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      m_backend->Step();
    }
    return done();
  }

  // Draws one more frame, saves it as screens/<file> and answers its pixels (null when nothing was drawn).
  std::shared_ptr<engine::Texture> Shot(const std::string& file) {
    std::shared_ptr<engine::Texture> pixels;
    engine::ScreenCapture::CaptureAtEndOfFrame([&](std::shared_ptr<engine::Texture> t) { pixels = std::move(t); });
    engine::ScreenCapture::CaptureToFile((ScreensFolder() / file).string());
    m_backend->Step();
    return pixels;
  }

  static ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }

  // The shown object of that name under an open screen's widget tree; null when the screen is closed or
  // shows none.
  static engine::GameObject* Find(const std::string& screen, const std::string& name) {
    if (!Views().IsOpened(screen)) return nullptr;
    return FindUnder(Views().GetViewGameObject(screen), name);
  }
  static engine::GameObject* FindUnder(engine::GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (engine::Transform* t : root->GetTransform()->GetComponentsInChildren<engine::Transform>(false)) {
      if (t->GetGameObject()->Name() == name && t->GetGameObject()->ActiveInHierarchy()) return t->GetGameObject();
    }
    return nullptr;
  }
  // A finger's tap where the UI camera draws the object's centre: down in one frame, up in the next.
  void Tap(const engine::GameObject& object) {
    const engine::Vector2 at = engine::UICamera::Main()->WorldToScreenPoint(object.GetTransform()->Position());
    engine::Input::Inject(engine::InputEvent::TouchDown(1, at));
    m_backend->Step();
    engine::Input::Inject(engine::InputEvent::TouchUp(1, at));
    m_backend->Step();
  }
  // The back key (Escape) pressed and released.
  void Back() {
    engine::Input::Inject(engine::InputEvent::KeyDown(engine::KeyCode::Back));
    m_backend->Step();
    engine::Input::Inject(engine::InputEvent::KeyUp(engine::KeyCode::Back));
    m_backend->Step();
  }

 private:
  WindowGame(std::unique_ptr<engine::Scene> own, const engine::DeviceFacts& facts, int width, int height,
             bool reuseStillFrames)
      : m_previous(engine::SetPrefs(engine::MakeMemoryPrefStore())),
        m_own(std::move(own)),
        m_scene(m_own ? *m_own : *engine::Scene::Active()) {
    if (m_own) engine::Scene::SetActive(m_own.get());
    engine::Device::Set(facts);
    // The player answered the consent question at an earlier start, so no consent pop-up covers the home
    // screen; a test of that question removes the key before Boot().
    engine::Prefs().SetInt(Advertisements::kConsentKey, 1);
    engine::RegisterRenderComponents();
    engine::RegisterRenderFrameSystems();
    engine::RegisterUIComponents();
    RegisterAppComponents();
    engine::sdl::InstallDesktopServices();
    engine::sdl::SdlSettings settings;
    settings.windowWidth = width;
    settings.windowHeight = height;
    settings.sound = false;
    settings.reuseStillFrames = reuseStillFrames;
    // Each frame moves the game a 60th of a second, as at the window's cap on a quiet machine: what a test
    // steers and pictures is the same however busy the machine is.
    settings.frameTime = 1.0f / 60.0f;
    m_backend = std::make_unique<engine::sdl::SdlBackend>(m_scene, settings);
  }

  std::unique_ptr<engine::PrefStore> m_previous;
  std::unique_ptr<engine::Scene> m_own;
  engine::Scene& m_scene;
  std::unique_ptr<engine::sdl::SdlBackend> m_backend;
};

}  // namespace window_game
