// The home screen in the game's boot scene, headless: its first opening (the carousel built, three cards
// made from their template and filled, the logo page dealt), one carousel step that recycles a card
// and loads its picture, and one frame of the open home page as it runs (its animations going): the
// frame's logic and the drawing's culling and sorting, which is the game thread's part of a drawn frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/app_components.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/device/device.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/render_components.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_template.h"
#include "ui/home/login_view_module.h"
#include "support/booted_game.h"
#include "support/targets.h"

namespace {

// The game booted once for the whole program, up to the open home screen.
LoginViewModule* Home() {
  static LoginViewModule* home = nullptr;
  if (home) return home;
  bench_support::SettledGame();
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  home = views.GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
  return home;
}

void BM_HomeFirstOpening(benchmark::State& state) {
  bench_support::HoldTimeTo(state, 50, "ms");
  LoginViewModule* home = Home();
  if (!home) {
    state.SkipWithError("the home screen did not open");
    return;
  }
  for (auto _ : state) {
    // Closed first, as the screen registry closes a screen before its tree is made again: the close stops the
    // logo page's timed routines, which hold the page that the new opening replaces.
    home->OnClose();
    home->DestroyWorldScripts();
    const auto start = std::chrono::steady_clock::now();
    home->OnCreate();
    home->OnOpen();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(BM_HomeFirstOpening)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_CarouselStepWithRecycling(benchmark::State& state) {
  bench_support::HoldTimeTo(state, 2, "ms");
  LoginViewModule* home = Home();
  if (!home) {
    state.SkipWithError("the home screen did not open");
    return;
  }
  const int n = home->LastKey();
  int key = 1;
  for (auto _ : state) {
    key = key % n + 1;
    home->MoveTo(key, false, 0.3f, false);
  }
}
BENCHMARK(BM_CarouselStepWithRecycling)->Unit(benchmark::kMicrosecond);

// The game thread's work for one drawn frame of the home page: the frame's logic, then every camera's
// collection, culling and sorting of the renderers (no device: nothing is sent to be drawn). Its own
// function, so that a profile can take these frames alone:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*HomePageFrameWork*' ...
[[gnu::noinline]] int HomePageFrameWork(engine::HeadlessBackend& game) {
  game.Step();
  return engine::RenderPipeline::RenderFrame(nullptr).renderersConsidered;
}

void BM_HomePageFrame(benchmark::State& state) {
  bench_support::HoldTimeTo(state, 1, "ms");
  LoginViewModule* home = Home();
  if (!home) {
    state.SkipWithError("the home screen did not open");
    return;
  }
  engine::HeadlessBackend* game = bench_support::SettledGame();
  int considered = 0;
  for (auto _ : state) considered = HomePageFrameWork(*game);
  state.counters["renderers"] = considered;
}
BENCHMARK(BM_HomePageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
