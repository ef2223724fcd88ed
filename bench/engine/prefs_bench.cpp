// Committed writes per second of the player's preference database (WAL, synchronous=NORMAL), and the cost of
// a frame's saves while another program holds the database's write lock.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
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

// One frame's saves (24 writes, two of them a value and its check entry in one batch, and the frame's Update)
// while another connection holds BEGIN EXCLUSIVE for the whole benchmark. Counters: the mean and the worst
// frame in milliseconds, and the milliseconds the store waited for the lock (0: it never waits in a frame).
// target: frame mean <= 1 ms, frame worst <= 50 ms
void BM_PrefsFrameDuringHeldLock(benchmark::State& state) {
  const fs::path folder = FreshFolder();
  const fs::path file = folder / "prefs.sqlite";
  auto store = engine::OpenPrefStoreFile(file);
  store->SetInt("start", 1);
  sqlite3* other = nullptr;
  sqlite3_open(file.c_str(), &other);
  if (sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    state.SkipWithError("the other connection could not take the lock");
  }
  using Clock = std::chrono::steady_clock;
  double totalMs = 0;
  double worstMs = 0;
  int frame = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    for (int k = 0; k < 20; ++k) store->SetInt("key" + std::to_string(k), frame * 20 + k);
    store->SetString("last", std::to_string(frame));
    {
      engine::PrefBatch together(*store);
      store->SetInt("P0", frame);
      store->SetString("S0PK", std::to_string(frame));
    }
    store->SetFloat("time", static_cast<float>(frame));
    benchmark::DoNotOptimize(store->GetInt("key3", -1));
    store->Update();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    totalMs += ms;
    worstMs = std::max(worstMs, ms);
    ++frame;
  }
  state.counters["frame_mean_ms"] = frame ? totalMs / frame : 0.0;
  state.counters["frame_worst_ms"] = worstMs;
  state.counters["lock_wait_ms"] = store->LockWaitMilliseconds();
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  store.reset();
  fs::remove_all(folder);
}
BENCHMARK(BM_PrefsFrameDuringHeldLock)->Iterations(600)->UseRealTime();

}  // namespace
