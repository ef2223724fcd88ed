// Loading the package's nineteen table files from disk and parsing them into their models, as the first
// request of every table in a process does. The files are read afresh in every iteration (warm OS cache).
// Held to 10 ms for all nineteen.

#include <benchmark/benchmark.h>

#include "app/core/singleton.h"
#include "data/local_model_manager.h"
#include "data/table_source.h"
#include "support/targets.h"
#include "tests/support/process_reset_door.h"

namespace {

// Times the first access to the package's tables through the LocalModelManager singleton. A loader
// that reads from the package folder is installed first. Each iteration then forgets the manager's
// state, asks for every model and adds up the row counts. The forgetting is inside the timed loop,
// so its cost counts towards the limit.
void LoadAllTables(benchmark::State& state) {
  bench_support::HoldTimeTo(state, 10.0, "ms");
  // The loader puts the package folder in front of the path it is given, so "a/b" is read from
  // TR_PACKAGE_DIR/a/b.
  data::SetTableBytesLoader(
      [](const std::string& path) { return data::ReadWholeFile(std::string(TR_PACKAGE_DIR) + "/" + path); });
  auto& m = Singleton<LocalModelManager>::GetSingleton();
  std::size_t rows = 0;
  for (auto _ : state) {
    ProcessReset::Forget<LocalModelManager>();
    // Assigned rather than accumulated, so the "rows" counter shows one pass over the tables
    // however many iterations ran.
    rows = m.GetLevels_LevelAttributeModelInstance().GetAllElements().size() +
           m.GetLevels_levelTableModelInstance().GetAllElements().size() +
           m.GetLevels_LevelExperienceModelInstance().GetAllElements().size() +
           m.GetLevels_LevelListModelInstance().GetAllElements().size() +
           m.GetLevels_LevelUnlimitedModelInstance().GetAllElements().size() +
           m.GetProp_propModelInstance().GetAllElements().size() +
           m.GetProp_unlockModelInstance().GetAllElements().size() +
           m.GetProp_tokensproductModelInstance().GetAllElements().size() +
           m.GetProp_productModelInstance().GetAllElements().size() +
           m.GetProp_giftModelInstance().GetAllElements().size() +
           m.GetProp_cnproductModelInstance().GetAllElements().size() +
           m.GetBalls_ballsTableModelInstance().GetAllElements().size() +
           m.GetBalls_ballMessageModelInstance().GetAllElements().size() +
           m.GetActivity_rewardModelInstance().GetAllElements().size() +
           m.GetCountryList_countryModelInstance().GetAllElements().size() +
           m.GetError_errorTableModelInstance().GetAllElements().size() +
           m.GetLanguage_languagetableModelInstance().GetAllElements().size() +
           m.GetLanguageCn_languagetableModelInstance().GetAllElements().size() +
           m.GetLanguage_logogramtableModelInstance().GetAllElements().size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = static_cast<double>(rows);
  // Drops the models of the last iteration before the loader is cleared, so nothing read through
  // this benchmark's loader stays behind for code that runs later in the process.
  ProcessReset::Forget<LocalModelManager>();
  data::SetTableBytesLoader(nullptr);
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
