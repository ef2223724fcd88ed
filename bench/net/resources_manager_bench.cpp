// The package gate's cached load: a template that is in the cache answered again, among a cache of the
// size a session reaches (a few hundred paths), and a path that resolves to nothing asked again.

#include <benchmark/benchmark.h>

#include <string>

#include "bridges/resources_manager.h"
#include "engine/log.h"
#include "engine/resources/resources.h"
#include "support/targets.h"

namespace {

void Prepare() {
  static bool done = false;
  if (done) return;
  done = true;
  bench_support::QuietLog();  // the booted game's chatter; its errors still fail the benchmark
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
  for (int i = 0; i < 300; ++i) ResourcesManager::Load<engine::Asset>("Prefab/UI/Nothing" + std::to_string(i));
}

void BM_CachedLoad(benchmark::State& state) {
  Prepare();
  const auto held = ResourcesManager::Load<engine::TemplateAsset>("Prefab/UI/ToastUI");
  if (!held) {
    state.SkipWithError("no toast template in the package");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(ResourcesManager::Load<engine::TemplateAsset>("Prefab/UI/ToastUI"));
}
BENCHMARK(BM_CachedLoad)->Unit(benchmark::kNanosecond);

}  // namespace
