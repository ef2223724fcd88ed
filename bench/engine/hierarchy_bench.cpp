// The hierarchy's costs that the run and the home page pay every frame: a pool taking a piece from its
// parking parent of thousands and putting another back, and reading the world matrices of thousands of
// still objects under a moving one (a renderer's world bounds read them once per camera per frame).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "support/targets.h"

namespace {

// Each iteration takes the oldest child out (the costliest place for a plain list) and parks it again
// as the last child.
void BM_TakeFromAParkingParent(benchmark::State& state) {
  const int children = static_cast<int>(state.range(0));
  engine::Time::Reset();
  engine::Scene scene("Bench");
  engine::Scene::SetActive(&scene);
  engine::Transform* parking = scene.CreateObject("parking")->GetTransform();
  engine::Transform* inUse = scene.CreateObject("in use")->GetTransform();
  for (int i = 0; i < children; ++i) scene.CreateObject("piece", parking);
  for (auto _ : state) {
    engine::Transform* piece = parking->GetChild(0);
    piece->SetParent(inUse, false);
    piece->SetParent(parking, false);
  }
  bench_support::HoldTimeTo(state, 1.0, "us");
  engine::Scene::SetActive(nullptr);
}
BENCHMARK(BM_TakeFromAParkingParent)->Arg(5000)->Unit(benchmark::kNanosecond);

// A frame's reads of the world matrices of `leaves` objects, three levels under a root turned once a frame.
void BM_WorldMatricesUnderAMovingRoot(benchmark::State& state) {
  const int leaves = static_cast<int>(state.range(0));
  engine::Time::Reset();
  engine::Scene scene("Bench");
  engine::Scene::SetActive(&scene);
  engine::Transform* root = scene.CreateObject("root")->GetTransform();
  std::vector<engine::Transform*> read;
  for (int i = 0; i < leaves / 10; ++i) {
    engine::Transform* group = scene.CreateObject("group", root)->GetTransform();
    group->SetLocalPosition(engine::Vector3(static_cast<float>(i), 0, 0));
    for (int j = 0; j < 10; ++j) {
      engine::Transform* leaf = scene.CreateObject("leaf", group)->GetTransform();
      leaf->SetLocalPosition(engine::Vector3(0, static_cast<float>(j), 0));
      read.push_back(leaf);
    }
  }
  float angle = 0.0f;
  for (auto _ : state) {
    angle += 1.0f;
    root->SetLocalEulerAngles(engine::Vector3(0, angle, 0));
    float sum = 0.0f;
    for (int pass = 0; pass < 2; ++pass) {
      for (engine::Transform* t : read) sum += t->LocalToWorldMatrix()[3][0];
    }
    benchmark::DoNotOptimize(sum);
  }
  bench_support::HoldTimeTo(state, 1.0, "ms");
  state.SetItemsProcessed(state.iterations() * leaves * 2);
  engine::Scene::SetActive(nullptr);
}
BENCHMARK(BM_WorldMatricesUnderAMovingRoot)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
