// The pools' two list formats, read the game's way from a package folder: the pool list
// (name,type,size per line) and the template path lists (name,path per line). The first byte picks
// which list the rest of the input becomes; the other lists are left empty.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/log.h"
#include "engine/resources/resources.h"
#include "render/pools/buffer_manager.h"
#include "support/process_reset.h"

namespace {

std::filesystem::path Folder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("tr-fuzz-pool-lists-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path / "BufferInfo");
    std::filesystem::create_directories(path / "PrefabInfo");
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, path);
    return path;
  }();
  return folder;
}

void Write(const std::filesystem::path& file, std::string_view text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::SetLogSink([](engine::LogLevel, std::string_view, const void*) {}), true);
  (void)quiet;
  if (size == 0) return 0;
  const std::filesystem::path folder = Folder();
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const int which = data[0] % 3;
  Write(folder / "BufferInfo/geoBuffer0.txt", which == 0 ? text : std::string_view());
  Write(folder / "PrefabInfo/prefabNameToPath.txt", which == 1 ? text : std::string_view());
  Write(folder / "PrefabInfo/prefabNameToPathNew.txt", which == 2 ? text : std::string_view());

  ProcessReset::Forget<BufferManager>();
  BufferManager::LoadPrefabPathsOnLoad();
  BufferManager::PoolMap pools = BufferManager::GetLevelBufferByLevelOnLoad(0);
  for (const auto& [name, pool] : pools.Entries()) {
    if (pool->Size() < 1 || pool->Type().prefabName != name) __builtin_trap();
  }
  (void)BufferManager::GetPrefabNameByLevelOnLoad(0);
  ProcessReset::Forget<BufferManager>();
  return 0;
}
