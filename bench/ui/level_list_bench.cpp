// The level list in the game's boot scene, headless: the after-frame step that follows a scroll of one card,
// which returns the card left behind and fills the one coming into view (its picture included).

#include <benchmark/benchmark.h>

#include <memory>

#include "app/app_components.h"
#include "app/core/singleton.h"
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
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_template.h"
#include "ui/home/level_list_item.h"
#include "ui/home/level_list_view_module.h"
#include "support/booted_game.h"
#include "support/targets.h"

namespace {

// The game booted once for the whole program, with the level list open.
LevelListViewModule* List() {
  static LevelListViewModule* list = nullptr;
  if (list) return list;
  // Not a new player: the carousel starts on the logo page.
  engine::HeadlessBackend* backend =
      bench_support::SettledGame([] { engine::Prefs().SetString("AppVersion", "1.0.1"); });
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  views.CloseAllView();
  views.OpenView(ViewsName::LevelListViewModule);
  for (int i = 0; i < 10; ++i) backend->Step();
  list = views.GetViewModule<LevelListViewModule>(ViewsName::LevelListViewModule);
  return list && views.IsOpened(ViewsName::LevelListViewModule) ? list : nullptr;
}

// Each iteration scrolls one card further (back to the top at the end) and runs the after-frame step, which
// fills exactly one card.
void BM_LevelListAfterFrameWithOneCardFill(benchmark::State& state) {
  bench_support::HoldTimeTo(state, 2, "ms");
  LevelListViewModule* list = List();
  if (!list || !list->ScrollView()) {
    state.SkipWithError("the level list did not open");
    return;
  }
  list->MoveToItem(1);
  list->AfterFrame();
  const int count = static_cast<int>(list->m_levels.size());
  int index = 1;
  int64_t fills = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (index + 2 >= count) {
      list->MoveToItem(1);
      list->AfterFrame();
      index = 1;
    }
    list->ScrollView()->MoveRelative({0, static_cast<float>(list->m_cellHeight), 0});
    ++index;
    state.ResumeTiming();
    list->AfterFrame();
    ++fills;
  }
  state.counters["cards_in_use"] = static_cast<double>(list->m_openItem.size());
  state.counters["fills"] = static_cast<double>(fills);
}
BENCHMARK(BM_LevelListAfterFrameWithOneCardFill)->Unit(benchmark::kMicrosecond);

}  // namespace
