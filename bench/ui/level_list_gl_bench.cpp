// A scripted drag through the whole level list in a 720 x 1280 window: the whole game booted, the level-list
// tab opened on its first world, and the finger dragged up the list until the last world, every frame timed.
// It reports the mean frame rate and the slowest frame's rate, and the game thread's own processor time per
// frame (the software renderer's threads share the processors with everything else). Run it under a display
// (xvfb-run -a -s "-screen 0 720x1280x24").

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "anim/tile_animator.h"
#include "app/app_components.h"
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
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_template.h"
#include "ui/home/level_list_item.h"
#include "ui/home/level_list_view_module.h"
#include "support/display.h"
#include "support/windowed_game.h"
#include "support/targets.h"

namespace {

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_LevelListDragThroughEveryWorld(benchmark::State& state) {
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
    views.CloseAllView();
    views.OpenView(ViewsName::LoginViewModule);
    views.OpenView(ViewsName::LevelListViewModule);
    auto* list = views.GetViewModule<LevelListViewModule>(ViewsName::LevelListViewModule);
    if (!list || !list->ScrollView() || !views.IsOpened(ViewsName::LevelListViewModule)) {
      state.SkipWithError("the level list did not open");
    } else {
      for (int i = 0; i < 60; ++i) backend.Step();
      engine::UIScrollView* view = list->ScrollView();
      const int last = static_cast<int>(list->m_levels.size()) - 1;
      double slowest = 0.0, total = 0.0, cpuTotal = 0.0, cpuSlowest = 0.0;
      int64_t frames = 0, slow = 0, fills = 0;
      for (auto _ : state) {
        list->MoveToItem(0);
        backend.Step();
        view->Press(true);
        for (int guard = 0; guard < 5000; ++guard) {
          const auto* current = list->m_currentItem.Get();
          if (current && current->m_index >= last) break;
          const int before = current ? current->m_index : -1;
          view->Drag({0, 30});  // window pixels a frame, about 1.4 screens a second
          const auto start = std::chrono::steady_clock::now();
          const double cpuStart = ThreadSeconds();
          backend.Step();
          const double cpu = ThreadSeconds() - cpuStart;
          const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
          cpuTotal += cpu;
          cpuSlowest = std::max(cpuSlowest, cpu);
          slowest = std::max(slowest, took);
          slow += took > 1.0 / 30.0;
          total += took;
          ++frames;
          const auto* after = list->m_currentItem.Get();
          fills += after && after->m_index != before;
        }
        view->Press(false);
        for (int i = 0; i < 60; ++i) backend.Step();
      }
      state.counters["frames"] = static_cast<double>(frames);
      state.counters["cards_filled"] = static_cast<double>(fills);
      state.counters["fps_mean"] = frames / std::max(total, 1e-9);
      state.counters["fps_slowest_frame"] = 1.0 / std::max(slowest, 1e-9);
      // 60 frames a second on average, never below 30.
      bench_support::HoldTo(state, "mean frame", 1000.0 * total / static_cast<double>(std::max<int64_t>(frames, 1)),
                            1000.0 / 60.0, "ms");
      bench_support::HoldTo(state, "slowest frame", 1000.0 * slowest, 1000.0 / 30.0, "ms");
      state.counters["frames_under_30fps"] = static_cast<double>(slow);
      state.counters["game_thread_ms_mean"] = 1000.0 * cpuTotal / static_cast<double>(std::max<int64_t>(frames, 1));
      state.counters["game_thread_ms_slowest"] = 1000.0 * cpuSlowest;
    }
  }
}
BENCHMARK(BM_LevelListDragThroughEveryWorld)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
