// The in-place revive's opening in the game's boot scene, headless, world 1 entered: its tree built from
// its template while the template is in the package gate's cache (the load itself is outside the timing).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/app_components.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "app/level/game_tools.h"
#include "bridges/resources_manager.h"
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
#include "ui/results/in_situ_resurrection_view_module.h"

namespace {

ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }

// The game booted once for the whole program, world 1 entered and waiting for its first touch.
engine::HeadlessBackend* Run() { return bench_support::BootedRun(); }

void BM_InSituReviveOpeningWithItsTemplateCached(benchmark::State& state) {
  engine::HeadlessBackend* backend = Run();
  if (!GameManager::isInitialized) {
    state.SkipWithError("world 1 did not start");
    return;
  }
  for (auto _ : state) {
    // Closing forgets the template; it is put back in the cache before the timed opening.
    const auto held = ResourcesManager::Load<engine::TemplateAsset>(InSituResurrectionViewModule::kTemplate);
    if (!held) {
      state.SkipWithError("no in-place revive template in the package");
      return;
    }
    const auto start = std::chrono::steady_clock::now();
    Views().OpenView(ViewsName::InSituResurrectionViewModule);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    Views().CloseView(ViewsName::InSituResurrectionViewModule);
    backend->Step();  // the closed tree is destroyed at the end of the frame
  }
}
BENCHMARK(BM_InSituReviveOpeningWithItsTemplateCached)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
