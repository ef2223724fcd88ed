// The hot-update road's downloaded texts: the first byte picks the content manifest (read as the road
// reads it, deciphering first, a plain text read as it is) or the server's version list. Whatever is read
// must keep every file path inside its folder and every version in three parts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/log.h"
#include "engine/resources/resources.h"
#include "net/theme_json.h"
#include "net/version_data.h"

namespace {

void CheckPart(const FileMap& files) {
  for (const auto& [key, file] : files) {
    if (!engine::Resources::IsSafeRelativePath(file.m_path)) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::SetLogSink([](engine::LogLevel, std::string_view, const void*) {}), true);
  (void)quiet;
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0) {
    if (auto manifest = ThemeJson::GetRepositorysDataByJson(text, true)) {
      if (!VersionData::TryParse(manifest->m_version)) __builtin_trap();
      CheckPart(manifest->m_themeData.m_themeFiles);
      CheckPart(manifest->m_assetBundleData.m_asseteBundleFiles);
      (void)manifest->m_themeData.GetFileDatasByLevels(53);
      (void)manifest->m_assetBundleData.GetThumbnailFileDatasByLevels(53);
    }
  } else if (auto list = VersionBase::GetVersionBaseByJson(text)) {
    for (const VersionData& v : list->m_androidVersionDatas) {
      if (!VersionData::TryParse(v.m_version)) __builtin_trap();
    }
    (void)list->GetNewVersion("1", "80");
  }
  return 0;
}
