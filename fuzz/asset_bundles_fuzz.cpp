// Downloaded asset bundles: the input is written as a bundle file and opened as the bundle loader opens
// one; every entry it lists must be a plain relative path and every asset must decode or give nothing.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <unistd.h>

#include "engine/log.h"
#include "engine/resources/asset_bundle.h"
#include "engine/resources/resources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::SetLogSink([](engine::LogLevel, std::string_view, const void*) {}), true);
  (void)quiet;
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("tr-fuzz-bundle-" + std::to_string(getpid()) + ".ab");
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  if (auto bundle = engine::AssetBundle::Open(file, "Pack/Fuzz/Bundle")) {
    for (const auto& name : bundle->AssetNames()) {
      if (!engine::Resources::IsSafeRelativePath(name)) __builtin_trap();
    }
    (void)bundle->MainAsset();
    auto request = bundle->LoadAllAssetsAsync(engine::AssetKind::Template);
    while (!request->IsDone()) request->Step();
    (void)engine::AssetBundle::FindOpenTemplate("Pack/Fuzz/Bundle/Main");
    bundle->Unload();
  }
  return 0;
}
