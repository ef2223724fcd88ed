#pragma once
// The game in a desktop window for the drawing benchmarks (run them under a display): the device of a
// headless run of the shipped package, a preference store in memory (what the player brings written to it
// first), the tile animations' registry, every component kind and frame system registered, the desktop
// services and an SDL window as the benchmark asks for it. BootToHome() loads the boot scene and steps
// until the home screen is open. Leaving the scope closes the window, clears the scene and gives back the
// previous preference store.

#include <chrono>
#include <memory>
#include <utility>

#include "anim/tile_animator.h"
#include "app/app_components.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_template.h"
#include "tests/support/real_track_sides.h"

namespace bench_support {

class WindowedGame {
 public:
  explicit WindowedGame(const engine::sdl::SdlSettings& settings, void (*playerPrefs)() = nullptr) {
    engine::Device::Set(engine::DeviceFacts::Headless(TR_PACKAGE_DIR));
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    m_previous = engine::SetPrefs(engine::MakeMemoryPrefStore());
    if (playerPrefs) playerPrefs();
    testing_support::InstallAnimationSides();
    RegisterGameComponents();
    engine::sdl::InstallDesktopServices();
    m_backend = std::make_unique<engine::sdl::SdlBackend>(m_scene, settings);
  }
  ~WindowedGame() {
    m_backend.reset();
    m_scene.Clear();
    engine::SetPrefs(std::move(m_previous));
  }
  WindowedGame(const WindowedGame&) = delete;
  WindowedGame& operator=(const WindowedGame&) = delete;

  // The window opened with an OpenGL 3.3 context.
  bool Ok() const { return m_backend->Ok(); }
  engine::sdl::SdlBackend& Backend() { return *m_backend; }
  engine::Scene& Scene() { return m_scene; }

  // Loads the boot scene and steps until the home screen is open (a minute at the most); false when it
  // did not open.
  bool BootToHome() {
    engine::UseTemplateScenes();
    m_scene.Load(engine::kBootSceneName);
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    // Bounded by time, not by frames: the boot waits out timers of its own, and an uncapped window can
    // draw thousands of its frames before they end.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!views.IsOpened(ViewsName::LoginViewModule) && std::chrono::steady_clock::now() < until) m_backend->Step();
    return views.IsOpened(ViewsName::LoginViewModule);
  }

 private:
  std::unique_ptr<engine::PrefStore> m_previous;
  engine::Scene& m_scene = *engine::Scene::Active();
  std::unique_ptr<engine::sdl::SdlBackend> m_backend;
};

}  // namespace bench_support
