// Committed writes per second of the player's preference database (WAL, synchronous=NORMAL).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/prefs/pref_store.h"

namespace {

namespace fs = std::filesystem;

fs::path FreshFolder() {
  std::string pattern = (fs::temp_directory_path() / ("prefs-bench-" + std::string(6, 'X'))).string();
  return mkdtemp(pattern.data());
}

void BM_PrefsCommittedIntWrites(benchmark::State& state) {
  const fs::path folder = FreshFolder();
  auto store = engine::OpenPrefStoreFile(folder / "prefs.sqlite");
  int i = 0;
  for (auto _ : state) {
    // A few hundred distinct keys, as the game's save keys are: both inserts and updates.
    benchmark::DoNotOptimize(store->SetInt("key" + std::to_string(i % 500), i));
    ++i;
  }
  state.counters["writes/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  store.reset();
  fs::remove_all(folder);
}
BENCHMARK(BM_PrefsCommittedIntWrites)->UseRealTime();

void BM_PrefsCommittedStringWrites(benchmark::State& state) {
  const fs::path folder = FreshFolder();
  auto store = engine::OpenPrefStoreFile(folder / "prefs.sqlite");
  // A new text each time: SQLite skips rewriting a row whose value did not change.
  std::string value(64, 'v');
  int i = 0;
  for (auto _ : state) {
    value.replace(0, 13, std::to_string(1000000000000LL + i));  // same length each time
    benchmark::DoNotOptimize(store->SetString("KEY_SAVE_" + std::to_string(i % 500), value));
    ++i;
  }
  state.counters["writes/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  store.reset();
  fs::remove_all(folder);
}
BENCHMARK(BM_PrefsCommittedStringWrites)->UseRealTime();

void BM_PrefsRead(benchmark::State& state) {
  const fs::path folder = FreshFolder();
  auto store = engine::OpenPrefStoreFile(folder / "prefs.sqlite");
  for (int k = 0; k < 500; ++k) store->SetInt("key" + std::to_string(k), k);
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("key" + std::to_string(i++ % 500), -1));
  store.reset();
  fs::remove_all(folder);
}
BENCHMARK(BM_PrefsRead);

}  // namespace
