// The normal result screen in the game's boot scene, headless, world 1 entered: its opening with a full
// card list (both video cards, the role, the recommended level, the tower, the new level and the sale with
// its count-down) once the templates are cached, and one frame of the game with it open (the bar filling,
// the crown tweens, the sale count-down).

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/app_components.h"
#include "app/core/date_time_tool.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "app/level/game_tools.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/device/device.h"
#include "engine/log.h"
#include "engine/platform/ad_network.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/render_components.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_template.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "save/encode_config.h"
#include "save/records/progress_manager.h"
#include "ui/results/result_normal_view_module.h"
#include "support/booted_game.h"
#include "support/targets.h"

namespace {

ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }

// The game booted once for the whole program, world 1 entered, every card's condition met.
engine::HeadlessBackend* Game() {
  static engine::HeadlessBackend* backend = nullptr;
  if (backend) return backend;
  backend = bench_support::BootedRun();
  engine::AdNetwork::SetAnswer(engine::AdNetwork::Answer::Completed);
  engine::AdNetwork::Init("key", engine::AdNetwork::Unit::RewardedVideo);
  using Key = EncodeConfig::Key;
  EncodeConfig::SetConfigUnecode(Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "1");
  EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL, "5");
  EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM, "6");
  EncodeConfig::SetConfigUnecode(Key::KEY_FIRST_SHOW_VEY_LAND_SALE_TIME,
                                 DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), "yyyy-MM-dd HH:mm:ss"));
  ProgressManager::RecordRunResult(GameManager::WorldIndex(), 72, 9, 3);
  return backend;
}

size_t Cards() {
  auto* screen = Views().GetViewModule<ResultNormalViewModule>(ViewsName::ResultNormalViewModule);
  return screen ? screen->CardOrder().size() : 0;
}

void BM_NormalResultOpeningWithAFullCardList(benchmark::State& state) {
  bench_support::HoldTimeTo(state, 3, "ms");
  engine::HeadlessBackend* backend = Game();
  // A first opening caches the card template.
  Views().OpenView(ViewsName::ResultNormalViewModule);
  Views().CloseAllView();
  backend->Step();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Views().OpenView(ViewsName::ResultNormalViewModule);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    state.counters["cards"] = static_cast<double>(Cards());
    Views().CloseAllView();
    backend->Step();  // the closed cards are destroyed at the end of the frame
  }
}
BENCHMARK(BM_NormalResultOpeningWithAFullCardList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_FrameWithTheNormalResultOpen(benchmark::State& state) {
  bench_support::HoldTimeTo(state, 0.3, "ms");
  engine::HeadlessBackend* backend = Game();
  Views().CloseAllView();
  backend->Step();
  Views().OpenView(ViewsName::ResultNormalViewModule);
  state.counters["cards"] = static_cast<double>(Cards());
  for (auto _ : state) backend->Step();
  Views().CloseAllView();
  backend->Step();
}
BENCHMARK(BM_FrameWithTheNormalResultOpen)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_FrameWithoutAResultOpen(benchmark::State& state) {
  engine::HeadlessBackend* backend = Game();
  Views().CloseAllView();
  backend->Step();
  for (auto _ : state) backend->Step();
}
BENCHMARK(BM_FrameWithoutAResultOpen)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
