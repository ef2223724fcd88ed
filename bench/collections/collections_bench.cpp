// Speed of the collections the run keeps its data in: filling and reading a long list, and one weighted
// draw that avoids recent picks, as level construction makes them.
#include <benchmark/benchmark.h>

#include "app/core/debuger.h"
#include "collections/list.h"
#include "collections/weighted_list_random.h"
#include "util/math/randomizer.h"
#include "support/targets.h"

namespace {

// Adding 100,000 integers to a list made with no starting size (so it grows one slot per add) and reading
// every one back through the indexer.
void ListAddAndReadBack(benchmark::State& state) {
  bench_support::HoldTimeTo(state, 5.0, "ms");
  Debuger::EnableLog = false;
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    ArrayUtils::List<int> list;
    for (int i = 0; i < count; ++i) list.Add(i);
    long long sum = 0;
    for (int i = 0; i < list.Length(); ++i) sum += list.Item(i);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(ListAddAndReadBack)->Arg(100000)->Unit(benchmark::kMillisecond);

// One GetRandomNext from 50 values of weights 1 to 5 with a window of the last 3 picks.
void WeightedDrawAvoidingRecentPicks(benchmark::State& state) {
  bench_support::HoldTimeTo(state, 1.0, "us");
  Debuger::EnableLog = false;
  Randomizer::SeedRandom(35);
  ArrayUtils::WeightedListRandom<int> chooser(1, 3);
  for (int value = 0; value < 50; ++value) chooser.Add(value, 1 + value % 5);
  for (auto _ : state) benchmark::DoNotOptimize(chooser.GetRandomNext());
}
BENCHMARK(WeightedDrawAvoidingRecentPicks)->Unit(benchmark::kNanosecond);

}  // namespace
