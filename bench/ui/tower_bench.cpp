// The tower page in the game's boot scene, headless: its opening from its template (the tree made, the six
// floors' pictures and masks set, the hand started) and one frame of its animations while a floor's mask
// fills, its gift box shakes and the refill clock runs.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/app_components.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/device/device.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "ui/home/climbing_tower.h"
#include "support/booted_game.h"
#include "support/targets.h"

namespace {

ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }

// The game booted once for the whole program, up to the open home screen.
engine::HeadlessBackend* Game() { return bench_support::SettledGame(); }

void BM_TowerPageOpening(benchmark::State& state) {
  engine::HeadlessBackend* game = Game();
  if (!Views().IsOpened(ViewsName::LoginViewModule)) {
    state.SkipWithError("the home screen did not open");
    return;
  }
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Views().OpenView(ViewsName::ClimbingTowerViewModule);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    Views().CloseView(ViewsName::ClimbingTowerViewModule);
    game->Step();
  }
}
BENCHMARK(BM_TowerPageOpening)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_TowerPageFrame(benchmark::State& state) {
  engine::HeadlessBackend* game = Game();
  // A tree closed in a frame goes at that frame's end: the page opens on a frame of its own.
  game->Step();
  Views().OpenView(ViewsName::ClimbingTowerViewModule);
  game->Step();
  auto* page = Views().GetViewModule<ClimbingTowerViewModule>(ViewsName::ClimbingTowerViewModule);
  if (!page || !page->mMono) {
    state.SkipWithError("the tower page did not open");
    return;
  }
  ClimbingTowerMono& mono = *page->mMono;
  mono.PlayShakeAni(page->Widgets().Get("gift_1"));
  mono.PlayTime(page->Widgets().Label("time"));
  mono.PlayHandAni(false);
  for (auto _ : state) {
    // A fill that never ends, so every frame does the whole of it.
    mono.PlayMaskAni(page->Widgets().Component<engine::UITexture>("mask_1"), 0.0f, 0.5f, nullptr, nullptr);
    mono.Update();
  }
  Views().CloseView(ViewsName::ClimbingTowerViewModule);
}
BENCHMARK(BM_TowerPageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
