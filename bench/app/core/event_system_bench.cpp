// Cost of one dispatch to 100 observers, and the number of heap allocations it makes. Every operator new of
// the program is counted, so the "allocs/dispatch" counter shows whatever a dispatch allocates, the
// caller's event record included.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "app/core/event_system.h"

namespace {
std::atomic<long long> g_allocations{0};
}

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

class Counter : public EventObserver {
 public:
  void HandleEvent(const EventObject& e) override {
    if (const int* v = e.PayloadIf<int>()) m_sum += *v;
    benchmark::DoNotOptimize(m_sum);
  }

 private:
  long long m_sum = 0;
};

void BM_DispatchTo100Observers(benchmark::State& state) {
  EventSystem bus;
  std::vector<Counter> observers(100);
  for (Counter& o : observers) bus.SubscribeEvent(LocalMessageType::CC_PROP_REFRESH, &o);
  // Other ids in the registry, as in the running game.
  std::vector<Counter> others(87);
  for (int id = 0; id < 87; ++id) bus.SubscribeEvent(id == 19 ? 87 : id, &others[static_cast<size_t>(id)]);

  const long long before = g_allocations.load();
  for (auto _ : state) {
    bus.DispatchEvent(EventObject(LocalMessageType::CC_PROP_REFRESH, 3));
  }
  const long long allocations = g_allocations.load() - before;
  state.counters["allocs/dispatch"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DispatchTo100Observers);

// The same with a record built once, to show the walk alone.
void BM_DispatchPrebuiltRecord(benchmark::State& state) {
  EventSystem bus;
  std::vector<Counter> observers(100);
  for (Counter& o : observers) bus.SubscribeEvent(LocalMessageType::CC_PROP_REFRESH, &o);
  const EventObject record(LocalMessageType::CC_PROP_REFRESH, 3);
  const long long before = g_allocations.load();
  for (auto _ : state) bus.DispatchEvent(record);
  state.counters["allocs/dispatch"] = benchmark::Counter(
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DispatchPrebuiltRecord);

}  // namespace
