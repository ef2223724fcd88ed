// Player-record costs: reading and changing an inventory counter (each read deciphers the stored text, each
// change enciphers it and announces it), and one diamond purchase at its table price.
#include <benchmark/benchmark.h>

#include <string>

#include "app/core/singleton.h"
#include "data/local_model_manager.h"
#include "data/table_source.h"
#include "engine/prefs/pref_store.h"
#include "save/records/diamond_manager.h"
#include "save/records/prop_util.h"

namespace {

// A memory store and the package's tables for the life of the benchmark.
struct Setup {
  Setup() {
    previous = engine::SetPrefs(engine::MakeMemoryPrefStore());
    data::SetTableBytesLoader(
        [](const std::string& path) { return data::ReadWholeFile(std::string(TR_PACKAGE_DIR) + "/" + path); });
    PropUtil::SimulateRestart();
    PropUtil::TryInitialize();
  }
  ~Setup() {
    data::SetTableBytesLoader({});
    engine::SetPrefs(std::move(previous));
  }
  std::unique_ptr<engine::PrefStore> previous;
};

void BM_ReadDiamonds(benchmark::State& state) {
  Setup setup;
  PropUtil::Set_Diamond(500);
  for (auto _ : state) benchmark::DoNotOptimize(PropUtil::Get_Diamond());
}
BENCHMARK(BM_ReadDiamonds);

void BM_GrantDiamonds(benchmark::State& state) {
  Setup setup;
  for (auto _ : state) {
    PropUtil::Set_Diamond(0);
    PropUtil::addProp(PropUtil::ID_DIAMOND, 5);
  }
}
BENCHMARK(BM_GrantDiamonds);

void BM_BuyGoods(benchmark::State& state) {
  Setup setup;
  DiamondManager& manager = Singleton<DiamondManager>::GetSingleton();
  int bought = 0;
  for (auto _ : state) {
    PropUtil::Set_Diamond(1000);
    manager.BuyGoodsWithDiamond(1, [&](int) { ++bought; }, nullptr);
  }
  benchmark::DoNotOptimize(bought);
}
BENCHMARK(BM_BuyGoods);

}  // namespace
