// One frame of 10,000 objects, each with one trivial per-frame component, held to 1 ms a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "engine/app/frame_loop.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "support/targets.h"

namespace {

class Spinner : public engine::Component {
 public:
  void Update() override { angle += 1.0f; }
  float angle = 0.0f;
};

void BM_FrameOf10000Objects(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  engine::Time::Reset();
  engine::Scene scene("Bench");
  engine::Scene::SetActive(&scene);
  for (int i = 0; i < objects; ++i) scene.CreateObject("o" + std::to_string(i))->AddComponent<Spinner>();
  engine::FrameLoop loop(scene);
  loop.RunFrame(1.0f / 60.0f);  // the Start pass
  for (auto _ : state) loop.RunFrame(1.0f / 60.0f);
  bench_support::HoldTimeTo(state, 1.0, "ms");
  state.SetItemsProcessed(state.iterations() * objects);
  engine::Scene::SetActive(nullptr);
}
BENCHMARK(BM_FrameOf10000Objects)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Building and clearing a scene of 10,000 objects, as a scene load does.
void BM_CreateAndClear10000Objects(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  engine::Time::Reset();
  engine::Scene scene("Bench");
  for (auto _ : state) {
    for (int i = 0; i < objects; ++i) scene.CreateObject("o")->AddComponent<Spinner>();
    scene.Clear();
  }
  state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_CreateAndClear10000Objects)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
