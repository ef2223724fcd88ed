// The lottery page's snapshot over the shipped tables (every prop row, 53 worlds) and its JSON text.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "data/local_model_manager.h"
#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/resources/resources.h"
#include "ui/home/select_view.h"
#include "ui/home/unlock_data_module.h"
#include "ui/store/lottery_data_module.h"
#include "support/targets.h"

namespace {

// Set-up shared by every run of the benchmark in the process. Both members are built before the
// constructor's body runs, so the lottery module is constructed before the package folder, the
// worlds and the unlock module are in place; it can count on them only when it is called later.
struct Game {
  Game() {
    bench_support::QuietLog();  // the booted game's chatter; its errors still fail the benchmark
    prefs = engine::SetPrefs(engine::MakeMemoryPrefStore());
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    // The world list is static, so it is emptied first; otherwise the 53 nodes would be added to
    // any already there.
    SelectView::m_worlds.clear();
    for (int level = 1; level <= 53; ++level) {
      SelectView::WorldNode node;
      node.m_levelNumber = level;
      SelectView::m_worlds.push_back(node);
    }
    Singleton<DataModuleManager>::GetSingleton().RegisterDataModule(std::make_shared<UnlockDataModule>());
  }
  // Holds the store that was replaced, which stays alive as long as the game does.
  std::unique_ptr<engine::PrefStore> prefs;
  LotteryDataModule lottery;
};

// Built on the first call and then reused. The library may call the benchmark function several
// times while it settles the iteration count, and the set-up is not repeated.
Game& TheGame() {
  static Game game;
  return game;
}

void BM_LotterySnapshotAndJson(benchmark::State& state) {
  bench_support::HoldTimeTo(state, 0.5, "ms");
  Game& game = TheGame();
  for (auto _ : state) {
    const LotteryUploadData data = game.lottery.GetLotteryUploadData(0);
    benchmark::DoNotOptimize(LotteryDataModule::LotteryUploadDataToJson(data));
  }
}
BENCHMARK(BM_LotterySnapshotAndJson)->Unit(benchmark::kMicrosecond);

}  // namespace

