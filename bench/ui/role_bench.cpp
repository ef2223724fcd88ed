// The role gallery in the game's boot scene, headless: its opening while its two templates (the gallery and
// the carousel item) are in the package gate's cache (their loads are outside the timing), and one drag
// frame that rescales the thirteen icons toward the carousel's centre.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/app_components.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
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
#include "support/booted_game.h"
#include "support/targets.h"
#include "ui/shared/role_frag_collect_data_module.h"
#include "ui/store/role_frag_collect_view_module.h"

namespace {

ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }

// The game booted once for the whole program, up to the open home screen.
engine::HeadlessBackend* Game() { return bench_support::SettledGame(); }

// The two steps of every opener: the payload, then the screen by name.
void OpenGallery() {
  Singleton<EventSystem>::GetSingleton().DispatchEvent(
      LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE,
      RoleFragCollectDataModule::OpenRolePageData(RoleFragCollectDataModule::EOpenType::ShoppingUI,
                                                  BallManager::BallType::NanguaBall));
  Views().OpenView(ViewsName::RoleFragCollectViewModule);
}

void BM_RoleGalleryOpeningWithItsTemplatesCached(benchmark::State& state) {
  bench_support::HoldTimeTo(state, 5, "ms");
  engine::HeadlessBackend* game = Game();
  if (!Views().IsOpened(ViewsName::LoginViewModule)) {
    state.SkipWithError("the home screen did not open");
    return;
  }
  for (auto _ : state) {
    // Closing forgets the gallery's template; both are put back in the cache before the timed opening.
    const auto gallery = ResourcesManager::Load<engine::TemplateAsset>(RoleFragCollectViewModule::kTemplate);
    const auto item = ResourcesManager::Load<engine::TemplateAsset>(RoleFragCollectViewModule::kItemTemplate);
    if (!gallery || !item) {
      state.SkipWithError("no role gallery templates in the package");
      return;
    }
    const auto start = std::chrono::steady_clock::now();
    OpenGallery();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    Views().CloseView(ViewsName::RoleFragCollectViewModule);
    game->Step();  // the closed tree is destroyed at the end of the frame
  }
}
BENCHMARK(BM_RoleGalleryOpeningWithItsTemplatesCached)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_RoleGalleryDragFrame(benchmark::State& state) {
  bench_support::HoldTimeTo(state, 20, "us");
  engine::HeadlessBackend* game = Game();
  game->Step();
  OpenGallery();
  game->Step();  // the first frame centres the carousel
  auto gallery = std::dynamic_pointer_cast<RoleFragCollectViewModule>(
      Views().GetViewModule(ViewsName::RoleFragCollectViewModule));
  if (!gallery || gallery->Items().size() != RoleFragCollectDataModule::kRoleCount) {
    state.SkipWithError("the role gallery did not open with every role");
    return;
  }
  for (auto _ : state) gallery->OnDragMove();
  Views().CloseView(ViewsName::RoleFragCollectViewModule);
  game->Step();
}
BENCHMARK(BM_RoleGalleryDragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
