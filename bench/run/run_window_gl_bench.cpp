// The window during a run of world 1: the whole game booted in a 720 x 1280 window without the frame-rate
// cap (vsync off), world 1 entered and played to the finish by the automatic player; every frame's wall
// time is kept. Reports the frames a second on average and the slowest frame. Run it under a display
// (xvfb-run -a -s "-screen 0 720x1280x24"); under Xvfb the drawing is Mesa's software renderer.

#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/backend/sdl/sdl_backend.h"
#include "run_bench_game.h"
#include "support/run_driver.h"
#include "support/display.h"

namespace {

void BM_RunWindow_WorldOne(benchmark::State& state) {
  if (bench_support::SkipWithoutADisplay(state)) return;
  run_bench::PrepareProcess();
  engine::sdl::InstallDesktopServices();
  auto previous = engine::SetPrefs(engine::MakeMemoryPrefStore());
  engine::Scene& scene = *engine::Scene::Active();
  std::vector<double> micros;
  {
    engine::sdl::SdlSettings settings;
    settings.windowWidth = 720;
    settings.windowHeight = 1280;
    settings.sound = false;
    settings.uncapped = true;
    engine::sdl::SdlBackend backend(scene, settings);
    const char* why = "";
    if (!backend.Ok()) {
      state.SkipWithError("no OpenGL 3.3 window (run under a display)");
    } else if (!run_bench::EnterWorldOne([&] { backend.Step(); }, why, 60.0)) {
      state.SkipWithError(why);
    } else {
      run_driver::Driver driver;
      for (int i = 0; i < 60 && !RunView::GameStarted(); ++i) backend.Step();
      for (auto _ : state) {
        while (!GameManager::GameOver && micros.size() < 60u * 300u) {
          const auto start = std::chrono::steady_clock::now();
          backend.Step();
          micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
      }
      double sum = 0.0;
      for (double m : micros) sum += m;
      if (!micros.empty()) state.counters["fps"] = 1e6 * static_cast<double>(micros.size()) / sum;
      state.counters["finished"] = GameHud::worldJustCompleted ? 1.0 : 0.0;
    }
  }
  // The frame that ends the run (the router opens the result screen in it) is reported on its own.
  if (!micros.empty() && GameManager::GameOver) {
    state.counters["end_frame_us"] = micros.back();
    micros.pop_back();
  }
  run_bench::ReportFrames(state, std::move(micros));
  scene.Clear();
  engine::SetPrefs(std::move(previous));
}
BENCHMARK(BM_RunWindow_WorldOne)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
