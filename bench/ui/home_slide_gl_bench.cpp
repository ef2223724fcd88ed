// A slide across every world of the home carousel in a 720 x 1280 window: the whole game booted, the
// carousel slid key by key from the first world to the last (each slide 0.3 s, as the arrows do), every
// frame timed. It reports the mean frame rate and the slowest frame's rate, and, since those follow the
// machine's load (the software renderer's threads share the processors with everything else), the game
// thread's own processor time per frame: its mean and its slowest frame. Run it under a display
// (xvfb-run -a -s "-screen 0 720x1280x24").

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "anim/tile_animator.h"
#include "app/app_components.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_template.h"
#include "ui/home/login_view_module.h"
#include "support/display.h"
#include "support/windowed_game.h"
#include "support/targets.h"

namespace {

// The calling thread's processor time in seconds.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_HomeSlideAcrossEveryWorld(benchmark::State& state) {
  if (bench_support::SkipWithoutADisplay(state)) return;
  {
    engine::sdl::SdlSettings settings;
    settings.windowWidth = 720;
    settings.windowHeight = 1280;
    settings.hidden = true;
    settings.sound = false;
    settings.uncapped = true;
    // Not a new player: the carousel starts on the logo page.
    bench_support::WindowedGame game(settings, [] { engine::Prefs().SetString("AppVersion", "1.0.1"); });
    if (!game.Ok()) {
      state.SkipWithError("no OpenGL 3.3 window (run under a display)");
      return;
    }
    engine::sdl::SdlBackend& backend = game.Backend();
    game.BootToHome();
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    auto* home = views.GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
    if (!home || !views.IsOpened(ViewsName::LoginViewModule)) {
      state.SkipWithError("the home screen did not open");
    } else {
      for (int i = 0; i < 120; ++i) backend.Step();
      double slowest = 0.0, total = 0.0;
      int64_t frames = 0, slow = 0;
      double cpuTotal = 0.0, cpuSlowest = 0.0;
      int slowestKey = 0;
      for (auto _ : state) {
        for (int key = 1; key <= home->LastKey(); ++key) {
          home->MoveTo(key, true, 0.3f, false);
          do {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = ThreadSeconds();
            backend.Step();
            const double cpu = ThreadSeconds() - cpuStart;
            cpuTotal += cpu;
            cpuSlowest = std::max(cpuSlowest, cpu);
            const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (took > slowest) slowestKey = key;
            slowest = std::max(slowest, took);
            slow += took > 1.0 / 30.0;
            total += took;
            ++frames;
          } while (home->Moving());
        }
        home->MoveTo(0, false, 0.3f, false);
      }
      state.counters["frames"] = static_cast<double>(frames);
      state.counters["fps_mean"] = frames / std::max(total, 1e-9);
      state.counters["fps_slowest_frame"] = 1.0 / std::max(slowest, 1e-9);
      // 60 frames a second on average, never below 30.
      bench_support::HoldTo(state, "mean frame", 1000.0 * total / static_cast<double>(std::max<int64_t>(frames, 1)),
                            1000.0 / 60.0, "ms");
      bench_support::HoldTo(state, "slowest frame", 1000.0 * slowest, 1000.0 / 30.0, "ms");
      state.counters["slowest_frame_key"] = slowestKey;
      state.counters["frames_under_30fps"] = static_cast<double>(slow);
      state.counters["game_thread_ms_mean"] = 1000.0 * cpuTotal / static_cast<double>(std::max<int64_t>(frames, 1));
      state.counters["game_thread_ms_slowest"] = 1000.0 * cpuSlowest;
    }
  }
}
// One sweep per run: the game boots once, and its singletons live for the process.
BENCHMARK(BM_HomeSlideAcrossEveryWorld)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
