// Loading by path: the first load of a path (resolve a path without extension in a folder of many files,
// read, decode) and a load answered from the cache.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/resources/resources.h"

namespace {

namespace fs = std::filesystem;

// A package folder like a world's piece folder: `count` small templates.
struct Package {
  explicit Package(int count) {
    std::string pattern = (fs::temp_directory_path() / ("resources-bench-" + std::string(6, 'X'))).string();
    root = mkdtemp(pattern.data());
    fs::create_directories(root / "Pack/World/Level23/Enemies");
    for (int i = 0; i < count; ++i) {
      std::ofstream(root / "Pack/World/Level23/Enemies" / ("Piece" + std::to_string(i) + ".json"))
          << R"({"root": {"name": "Piece", "children": [{"name": "a"}, {"name": "b"}]}})";
    }
    resources.SetFolder(engine::ResourceRoot::Package, root);
  }
  ~Package() { fs::remove_all(root); }
  fs::path root;
  engine::Resources resources;
};

void BM_FirstLoadOfATemplate(benchmark::State& state) {
  Package package(static_cast<int>(state.range(0)));
  int i = 0;
  for (auto _ : state) {
    const std::string path = "Pack/World/Level23/Enemies/Piece" + std::to_string(i++ % state.range(0));
    benchmark::DoNotOptimize(package.resources.Load<engine::TemplateAsset>(path));
    package.resources.Release(path);
  }
}
BENCHMARK(BM_FirstLoadOfATemplate)->Arg(20)->Arg(600);

void BM_CachedLoad(benchmark::State& state) {
  Package package(600);
  for (int i = 0; i < 600; ++i) package.resources.Load<engine::TemplateAsset>("Pack/World/Level23/Enemies/Piece" + std::to_string(i));
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        package.resources.Load<engine::TemplateAsset>("Pack/World/Level23/Enemies/Piece" + std::to_string(i++ % 600)));
  }
}
BENCHMARK(BM_CachedLoad);

}  // namespace
