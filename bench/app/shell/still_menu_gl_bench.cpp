// What a menu screen costs per frame: the whole game booted in a hidden 540 x 960 window (the size the
// game opens at) with the game's own window settings, left on the home screen, then timed frame by frame.
// The CPU time is the whole process's, so the software renderer's drawing threads (Mesa's llvmpipe under
// Xvfb) count as well as the game's own thread. Two cases: the home screen as it runs (its ball bobs and
// the menu camera climbs behind the backdrop, so every frame is drawn), and the same screen held still
// (its tweens and the menu controller stopped), whose frames show the picture already on screen and are
// not drawn again. Run it under a display (xvfb-run -a -s "-screen 0 720x1280x24"). It reports the CPU
// and wall time per frame, and the draw calls and triangles per frame.

#include <benchmark/benchmark.h>

#include <memory>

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
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_template.h"
#include "support/display.h"
#include "support/windowed_game.h"

namespace {

// The game, booted once for the whole program on first use and left running (its singletons live for the
// process, so it is never booted twice). Null with the reason when it cannot run here.
struct Game {
  std::unique_ptr<bench_support::WindowedGame> window;
  engine::sdl::SdlBackend* backend = nullptr;
  engine::GameObject* home = nullptr;
  const char* failure = nullptr;
};

Game& TheGame() {
  static Game* game = [] {
    auto* g = new Game;  // never deleted: the process ends with it
    engine::sdl::SdlSettings settings;  // as the game opens its window (src/main.cpp), hidden and uncapped
    settings.windowWidth = 540;
    settings.windowHeight = 960;
    settings.hidden = true;
    settings.sound = false;
    settings.uncapped = true;
    settings.reuseStillFrames = true;
    g->window = std::make_unique<bench_support::WindowedGame>(settings);
    g->backend = &g->window->Backend();
    if (!g->window->Ok()) {
      g->failure = "no OpenGL 3.3 window (run under a display)";
      return g;
    }
    g->window->BootToHome();
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    g->home = views.GetViewGameObject(ViewsName::LoginViewModule);
    if (!views.IsOpened(ViewsName::LoginViewModule) || !g->home) {
      g->failure = "the home screen did not open";
      return g;
    }
    // The screen's opening tweens and the first frames' texture uploads are over after a few seconds.
    for (int i = 0; i < 300; ++i) g->backend->Step();
    return g;
  }();
  return *game;
}

void RunHomeScreen(benchmark::State& state, bool still) {
  if (bench_support::SkipWithoutADisplay(state)) return;
  Game& game = TheGame();
  if (game.failure) {
    state.SkipWithError(game.failure);
    return;
  }
  for (engine::UITweener* tween : game.home->GetComponentsInChildren<engine::UITweener>()) tween->SetEnabled(!still);
  // The menu controller climbs the menu camera every frame, behind the home screen's opaque backdrop.
  if (engine::GameObject* menu = engine::GameObject::Find("MenuController")) menu->SetActive(!still);
  for (int i = 0; i < 10; ++i) game.backend->Step();
  auto* device = static_cast<engine::sdl::GlDevice*>(engine::ActiveRenderDevice());
  device->TakeCounters();
  int64_t frames = 0;
  for (auto _ : state) {
    game.backend->Step();
    ++frames;
  }
  const engine::sdl::GlDevice::Counters counters = device->TakeCounters();
  const double n = static_cast<double>(frames > 0 ? frames : 1);
  state.counters["draw_calls"] = counters.drawCalls / n;
  state.counters["triangles"] = static_cast<double>(counters.triangles) / n;
}

void BM_HomeScreenFrame(benchmark::State& state) { RunHomeScreen(state, false); }
void BM_StillHomeScreenFrame(benchmark::State& state) { RunHomeScreen(state, true); }

BENCHMARK(BM_HomeScreenFrame)->Iterations(600)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StillHomeScreenFrame)->Iterations(600)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
