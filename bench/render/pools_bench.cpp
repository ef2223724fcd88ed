// The geometry pools: lending and taking back one copy, and filling the core pools with world 1's at a run's
// start from the shipped package.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/app_components.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "render/pools/buffer_manager.h"
#include "run/game_manager.h"
#include "support/pools_package.h"
#include "tests/support/process_reset.h"

namespace {

// Lending a copy of a five-node template and giving it back, as a borrower that hides it again does.
void BM_LendAndTakeBackACopy(benchmark::State& state) {
  engine::Scene scene("Bench");
  engine::Scene::SetActive(&scene);
  testing_support::PoolsPackage package(10, 2);
  package.Write("Base/World/Enemies/Riser.json",
                testing_support::PoolsPackage::TemplateText(
                    "Riser", "[]", R"([{"name": "anim", "children": [{"name": "part1"}, {"name": "part2"}]}, {"name": "shadow"}, {"name": "sound"}])"));
  package.Write("BufferInfo/geoBuffer0.txt", "17,4,8\n");
  package.Write("PrefabInfo/prefabNameToPathNew.txt", "17,Enemies/Riser\n");
  package.Use();
  BufferManager::Initialize();
  const PrefabID key(PrefabType::Enemy, PrefabName::Riser);
  for (auto _ : state) {
    engine::Transform* copy = BufferManager::GetGeo(key);
    benchmark::DoNotOptimize(copy);
    BufferManager::GiveGeo(copy, key, true);
  }
  state.SetItemsProcessed(state.iterations());
  ProcessReset::Forget<BufferManager>();
  engine::Scene::SetActive(nullptr);
}
BENCHMARK(BM_LendAndTakeBackACopy)->Unit(benchmark::kNanosecond);

// Loading the core templates and world 1's and filling every pool, as the menu's loading and the first run
// of world 1 do together.
void BM_FillTheCorePoolsAndWorldOnes(benchmark::State& state) {
  RegisterGameComponents();
  auto& resources = engine::Resources::Instance();
  const auto previous = resources.Folder(engine::ResourceRoot::Package);
  resources.SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
  GameManager::Record().worldNumStored = 1;
  int copies = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<engine::Scene>("Bench");
    engine::Scene::SetActive(scene.get());
    ProcessReset::Forget<BufferManager>();
    state.ResumeTiming();
    BufferManager::LoadPrefabPathsOnLoad();
    BufferManager::LoadPrefabByLevel(0);
    BufferManager::Initialize();
    copies = BufferManager::totalGeosCreated;
    BufferManager::mergeBuffers();
    BufferManager::Initialize();
    copies += BufferManager::totalGeosCreated;
    state.PauseTiming();
    ProcessReset::Forget<BufferManager>();
    scene.reset();
    engine::Scene::SetActive(nullptr);
    state.ResumeTiming();
  }
  state.counters["copies"] = copies;
  GameManager::Record().worldNumStored.reset();
  resources.SetFolder(engine::ResourceRoot::Package, previous);
}
BENCHMARK(BM_FillTheCorePoolsAndWorldOnes)->Unit(benchmark::kMillisecond);

}  // namespace
