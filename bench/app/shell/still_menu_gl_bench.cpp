// What a still menu screen costs: the whole game booted in a hidden 540 x 960 window (the size the game
// opens at), left on the home screen until nothing moves any more, then timed frame by frame. The CPU
// time is the whole process's, so the software renderer's drawing threads (Mesa's llvmpipe under Xvfb)
// count as well as the game's own thread. Run it under a display (xvfb-run -a -s "-screen 0 720x1280x24").
// It reports the CPU and wall time per frame, the draw calls and the triangles per frame.

#include <benchmark/benchmark.h>

#include "anim/tile_animator.h"
#include "app/app_components.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "engine/backend/sdl/gl_device.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/render/render_device.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_template.h"

namespace {

void BM_StillHomeScreenFrame(benchmark::State& state) {
  engine::Device::Set(engine::DeviceFacts::Headless(TR_PACKAGE_DIR));
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
  auto previous = engine::SetPrefs(engine::MakeMemoryPrefStore());
  TileAnimator::InstallRegistry();
  engine::RegisterRenderComponents();
  engine::RegisterRenderFrameSystems();
  engine::RegisterUIComponents();
  RegisterAppComponents();
  engine::sdl::InstallDesktopServices();
  engine::Scene& scene = *engine::Scene::Active();
  {
    engine::sdl::SdlSettings settings;
    settings.windowWidth = 540;
    settings.windowHeight = 960;
    settings.hidden = true;
    settings.sound = false;
    settings.uncapped = true;
    engine::sdl::SdlBackend backend(scene, settings);
    if (!backend.Ok()) {
      state.SkipWithError("no OpenGL 3.3 window (run under a display)");
      engine::SetPrefs(std::move(previous));
      return;
    }
    engine::UseTemplateScenes();
    scene.Load(engine::kBootSceneName);
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    for (int i = 0; i < 3000 && !views.IsOpened(ViewsName::LoginViewModule); ++i) backend.Step();
    if (!views.IsOpened(ViewsName::LoginViewModule)) {
      state.SkipWithError("the home screen did not open");
    } else {
      // The screen's opening tweens and the first frames' texture uploads are over after a few seconds.
      for (int i = 0; i < 300; ++i) backend.Step();
      auto* device = static_cast<engine::sdl::GlDevice*>(engine::ActiveRenderDevice());
      device->TakeCounters();
      int64_t frames = 0;
      for (auto _ : state) {
        backend.Step();
        ++frames;
      }
      const engine::sdl::GlDevice::Counters counters = device->TakeCounters();
      const double n = static_cast<double>(frames > 0 ? frames : 1);
      state.counters["draw_calls"] = counters.drawCalls / n;
      state.counters["triangles"] = static_cast<double>(counters.triangles) / n;
      state.counters["texture_bytes"] = static_cast<double>(counters.textureBytes) / n;
    }
  }
  scene.Clear();
  engine::SetPrefs(std::move(previous));
}
// One run of a fixed count: the game boots once per run, and its singletons live for the process.
BENCHMARK(BM_StillHomeScreenFrame)->Iterations(600)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
