// Resuming a waiting routine: 10,000 routines wait for the next frame; each frame resumes them all.
// Each resume is held to 200 ns.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "engine/routines/routine.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "support/targets.h"

namespace {

// Measures what one resume costs, for a next-frame wait and for a game-time wait. Both benchmarks
// share ResumeBench, which starts endless routines on one component, then advances the clock and
// runs the scene's routine step once per iteration. As the bodies never return, the number of
// waiting routines stays the same throughout.
class Host : public engine::Component {};

engine::Routine Forever(int* counter) {
  for (;;) {
    ++*counter;
    co_await engine::WaitForNextFrame();
  }
}

engine::Routine ForeverTimed(int* counter) {
  for (;;) {
    ++*counter;
    co_await engine::WaitForSeconds(0.0f);
  }
}

template <engine::Routine (*Body)(int*)>
void ResumeBench(benchmark::State& state) {
  const int routines = static_cast<int>(state.range(0));
  engine::Time::Reset();
  engine::Scene scene("Bench");
  engine::Scene::SetActive(&scene);
  auto* host = scene.CreateObject("host")->AddComponent<Host>();
  int counter = 0;
  for (int i = 0; i < routines; ++i) host->StartRoutine(Body(&counter));
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    engine::Time::BeginFrame(1.0f / 60.0f);
    scene.RunRoutinesAfterUpdate();
  }
  const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  benchmark::DoNotOptimize(counter);
  // Counts one resume per routine per frame: 100 iterations of 10,000 routines are 1,000,000
  // resumes, and 200 ns each allows 2 ms a frame. With a single routine, the frame's fixed cost
  // falls entirely on that one resume.
  const double resumes = static_cast<double>(state.iterations()) * routines;
  bench_support::HoldTo(state, "ns per resume", ns / resumes, 200.0, "ns");
  state.SetItemsProcessed(static_cast<int64_t>(resumes));
  // The routines hold a pointer to counter, which is destroyed before scene because locals go in
  // reverse order, so the scene is emptied while counter still exists.
  scene.Clear();
  engine::Scene::SetActive(nullptr);
}

void BM_ResumeNextFrameWait(benchmark::State& state) { ResumeBench<Forever>(state); }
void BM_ResumeGameTimeWait(benchmark::State& state) { ResumeBench<ForeverTimed>(state); }
BENCHMARK(BM_ResumeNextFrameWait)->Arg(1)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResumeGameTimeWait)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
