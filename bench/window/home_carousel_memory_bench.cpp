// The home carousel stepped a hundred times to the right, past the last world back to the logo page and on
// into a second lap, headless but with the desktop's sound decoder installed as the game has it (each world
// that comes into view decodes its menu music): the process's resident memory after the hundredth step against
// after the third. Needs no display.
//
// Held: rss_growth_mb <= 50.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <malloc.h>
#include <memory>
#include <unistd.h>

#include "app/app_components.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_template.h"
#include "support/targets.h"
#include "ui/home/login_view_module.h"

namespace {

// Bytes the allocator has handed out and not had back, in MB (what the process holds, apart from what the
// allocator keeps in reserve).
double HeapInUseMb() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

double ResidentMb() {
  long pages = 0, resident = 0;
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0.0;
  const bool read = std::fscanf(f, "%ld %ld", &pages, &resident) == 2;
  std::fclose(f);
  return read ? static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0.0;
}

void BM_HomeCarouselHundredSteps(benchmark::State& state) {
  bench_support::QuietLog();
  auto previous = engine::SetPrefs(engine::MakeMemoryPrefStore());
  engine::Prefs().SetInt("UserConsent", 1);
  engine::Device::Set(engine::DeviceFacts::Headless(TR_PACKAGE_DIR));
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
  RegisterGameComponents();
  engine::sdl::InstallDesktopServices();  // the sound decoder, as the program installs it
  engine::Scene& scene = *engine::Scene::Active();
  {
    engine::HeadlessSettings settings;
    settings.frameTime = 1.0f / 60.0f;
    engine::HeadlessBackend backend(scene, settings);
    engine::UseTemplateScenes();
    scene.Load(engine::kBootSceneName);
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    for (int i = 0; i < 60 * 8 && !views.IsOpened(ViewsName::LoginViewModule); ++i) backend.Step();
    auto* home = views.GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
    if (!home || !views.IsOpened(ViewsName::LoginViewModule)) {
      state.SkipWithError("the home screen did not open");
    } else {
      for (int i = 0; i < 60; ++i) backend.Step();
      const int n = home->LastKey();
      // One press of the right arrow, and the 40 frames a player leaves before the next (the music of the
      // world in view starts decoding after a third of a second).
      auto stepRight = [&] {
        if (home->m_currentKey >= n) {
          home->MoveTo(0, false, 0.3f, false);
        } else {
          home->MoveToRight(0.3f);
        }
        for (int i = 0; i < 40; ++i) backend.Step();
      };
      double start = 0.0, end = 0.0, heapStart = 0.0, heapEnd = 0.0;
      for (auto _ : state) {
        for (int i = 0; i < 3; ++i) stepRight();
        start = ResidentMb();
        heapStart = HeapInUseMb();
        for (int i = 3; i < 100; ++i) stepRight();
        end = ResidentMb();
        heapEnd = HeapInUseMb();
      }
      state.counters["rss_mb_start"] = start;
      state.counters["rss_mb_end"] = end;
      state.counters["heap_in_use_mb_start"] = heapStart;
      state.counters["heap_in_use_mb_end"] = heapEnd;
      state.counters["textures_live_mb"] = static_cast<double>(engine::Texture::Live().bytes) / (1024.0 * 1024.0);
      state.counters["resources_cached"] = engine::Resources::Instance().CachedCount();
      bench_support::HoldTo(state, "rss_growth_mb", end - start, 50.0, "MB");
    }
  }
  scene.Clear();
  engine::SetPrefs(std::move(previous));
}
// One boot per process: the game's singletons live for the process.
BENCHMARK(BM_HomeCarouselHundredSteps)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
