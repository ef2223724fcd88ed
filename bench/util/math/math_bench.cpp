// The math library's per-frame paths: the run's 20-slot frame-time window, the seeded integer draw that
// level construction makes per tile, and one smoother step.

#include <benchmark/benchmark.h>

#include "util/math/buffer.h"
#include "util/math/elastic.h"
#include "util/math/randomizer.h"

namespace {

void BM_FrameTimeWindowAddAndAverage(benchmark::State& state) {
  MathUtils::Buffer window(20);
  float t = 0.016f;
  for (auto _ : state) {
    t = t > 0.02f ? 0.014f : t + 0.0001f;
    benchmark::DoNotOptimize(window.AddAndGetAverage(t));
  }
}
BENCHMARK(BM_FrameTimeWindowAddAndAverage);

void BM_SeededIntegerDraw(benchmark::State& state) {
  Randomizer::SeedRandom(35);
  for (auto _ : state) benchmark::DoNotOptimize(Randomizer::GetRandomInt(0, 4));
}
BENCHMARK(BM_SeededIntegerDraw);

void BM_SmootherStep(benchmark::State& state) {
  Elastic::Single camera(6.5f, 0.0f, 0.0f, 0.001f);
  float target = 1;
  for (auto _ : state) {
    if (camera.HasStopped()) {
      target = -target;
      camera.SetTarget(target);
    }
    camera.Update(1.0f / 60.0f);
    benchmark::DoNotOptimize(camera.SmoothValue());
  }
}
BENCHMARK(BM_SmootherStep);

}  // namespace
