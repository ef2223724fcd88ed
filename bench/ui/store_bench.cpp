// The store in the game's boot scene, headless: its opening as a pop-up and as a home tab with its template
// already in the resource cache (the tree made from it, the counters, timed goods and texts filled).

#include <benchmark/benchmark.h>

#include <chrono>

#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "bridges/resources_manager.h"
#include "engine/ui/ui_template.h"
#include "support/booted_game.h"
#include "support/targets.h"
#include "ui/store/shopping_view_module.h"

namespace {

ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }

void OpenStore(benchmark::State& state, bool asTab) {
  bench_support::HoldTimeTo(state, 3, "ms");
  engine::HeadlessBackend* game = bench_support::SettledGame();
  auto* store = Views().GetViewModule<ShoppingViewModule>(ViewsName::ShoppingViewModule);
  if (!store || !Views().IsOpened(ViewsName::LoginViewModule)) {
    state.SkipWithError("the home screen did not open");
    return;
  }
  for (auto _ : state) {
    // Closing releases the template; it is put back in the cache before the timed opening.
    const auto held = ResourcesManager::Load<engine::TemplateAsset>(asTab ? ShoppingViewModule::kTabTemplate
                                                                          : ShoppingViewModule::kPopupTemplate);
    if (!held) {
      state.SkipWithError("no store template in the package");
      return;
    }
    store->m_isTabOpen = asTab;
    const auto start = std::chrono::steady_clock::now();
    Views().OpenView(ViewsName::ShoppingViewModule);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    Views().CloseView(ViewsName::ShoppingViewModule);
    game->Step();  // the closed tree is destroyed at the end of the frame
  }
}

void BM_StoreOpeningAsPopupWithItsTemplateCached(benchmark::State& state) { OpenStore(state, false); }
BENCHMARK(BM_StoreOpeningAsPopupWithItsTemplateCached)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_StoreOpeningAsTabWithItsTemplateCached(benchmark::State& state) { OpenStore(state, true); }
BENCHMARK(BM_StoreOpeningAsTabWithItsTemplateCached)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
