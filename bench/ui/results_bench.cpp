// The run's screens in the game's boot scene, headless, world 1 entered: a frame of the run with the
// overlay open against one without it (the interface camera is off during live play, so the overlay should
// cost the toolkit next to nothing), and the first-pass screen's opening from its template.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/app_components.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "app/level/game_tools.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/device/device.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_template.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "support/booted_game.h"
#include "support/targets.h"

namespace {

ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }

// The game booted once for the whole program, world 1 entered and waiting for its first touch.
engine::HeadlessBackend* Run() {
  static engine::HeadlessBackend* backend = nullptr;
  if (backend) return backend;
  backend = bench_support::BootedRun();
  // Live play as far as the interface knows: the first touch's event turns the interface camera off.
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_ON_GAMEPLAY_START);
  for (int i = 0; i < 10; ++i) backend->Step();
  return backend;
}

void Frames(benchmark::State& state, bool overlayOpen) {
  engine::HeadlessBackend* backend = Run();
  if (!GameManager::isInitialized) {
    state.SkipWithError("world 1 did not start");
    return;
  }
  if (overlayOpen && !Views().IsOpened(ViewsName::MainViewModule)) {
    Views().OpenView(ViewsName::MainViewModule);
    Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_ON_GAMEPLAY_START);
  }
  if (!overlayOpen && Views().IsOpened(ViewsName::MainViewModule)) Views().CloseView(ViewsName::MainViewModule);
  for (auto _ : state) backend->Step();
}

void BM_RunFrameWithTheOverlayOpen(benchmark::State& state) { Frames(state, true); }
BENCHMARK(BM_RunFrameWithTheOverlayOpen)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_RunFrameWithoutTheOverlay(benchmark::State& state) { Frames(state, false); }
BENCHMARK(BM_RunFrameWithoutTheOverlay)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_FirstPassOpeningFromItsTemplate(benchmark::State& state) {
  bench_support::HoldTimeTo(state, 15, "ms");
  engine::HeadlessBackend* backend = Run();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Views().OpenView(ViewsName::ResultDoubleRewardViewModule);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    Views().CloseView(ViewsName::ResultDoubleRewardViewModule);
    backend->Step();  // the closed tree is destroyed at the end of the frame
  }
}
BENCHMARK(BM_FirstPassOpeningFromItsTemplate)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
