// Speed of the scene helpers the tile animations call every frame: the easing curves over a row of
// animated tiles, stepping a tile's flip-book, and the numbered-child search a pooled object runs once
// when it is set up.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/core/debuger.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "util/scene/float_anim.h"
#include "util/scene/frame_anim.h"
#include "util/scene/transform_utils.h"
#include "support/targets.h"

namespace {

// A pooled object's tree: a root with `count` numbered children in reverse order, each with two parts.
engine::Transform* NumberedTree(int count) {
  engine::Transform* root = engine::GameObject::Create("Root")->GetTransform();
  for (int i = count - 1; i >= 0; --i) {
    engine::Transform* state = engine::GameObject::Create("state" + std::to_string(i), root)->GetTransform();
    engine::GameObject::Create("mesh", state);
    engine::GameObject::Create("shadow", state);
  }
  return root;
}

// Six curves for each of 1,000 animated tiles, as one frame of the tile animations.
void CurvesForAFrameOfTiles(benchmark::State& state) {
  bench_support::HoldTimeTo(state, 100.0, "us");
  const int tiles = static_cast<int>(state.range(0));
  for (auto _ : state) {
    float sum = 0.0f;
    for (int i = 0; i < tiles; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(tiles);
      sum += FloatAnim::Smooth(t, true, true, 2) + FloatAnim::Wave11(t) + FloatAnim::PulseWeighted(t, 0.85f) +
             FloatAnim::Overshoot(t, 1.2f, 0.5f) + FloatAnim::Impact(t) + FloatAnim::SteppedWave01(t, 4);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * tiles);
}
BENCHMARK(CurvesForAFrameOfTiles)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The sorted search for 30 numbered children among 91 nodes.
void SortedSearchOfAPooledObject(benchmark::State& state) {
  bench_support::HoldTimeTo(state, 50.0, "us");
  Debuger::EnableLog = false;
  engine::Scene scene("Bench");
  engine::Scene::SetActive(&scene);
  engine::Transform* root = NumberedTree(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(TransformUtils::SortedSearch("state", root));
  engine::Scene::SetActive(nullptr);
}
BENCHMARK(SortedSearchOfAPooledObject)->Arg(30)->Unit(benchmark::kMicrosecond);

// One step of a tile's automatic sequence of 8 frames.
void StepAFlipBook(benchmark::State& state) {
  bench_support::HoldTimeTo(state, 1.0, "us");
  Debuger::EnableLog = false;
  engine::Scene scene("Bench");
  engine::Scene::SetActive(&scene);
  FrameAnim::SequenceAuto sequence(NumberedTree(8), "state");
  for (auto _ : state) sequence.Next();
  engine::Scene::SetActive(nullptr);
}
BENCHMARK(StepAFlipBook)->Unit(benchmark::kNanosecond);

}  // namespace
