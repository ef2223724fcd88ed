#pragma once
// The hot-update road's small queries: the newest entry of a version generation, and the paths, sizes and
// total size of a list of file-check results.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/repository_data.h"
#include "net/version_data.h"

class ExtendedViewChecks {
 public:
  // The newest version of a generation: the last entry in list order whose evolution and transformation
  // equal the given ones (an empty part matches every entry); nothing when none does.
  static std::optional<VersionData> GetNewVersion(const std::vector<VersionData>& versionDatas, std::string_view evolution,
                                                  std::string_view transformation);
  static std::optional<VersionData> GetNewVersion(const std::vector<VersionData>& versionDatas, const VersionData& versionData);
  // Over file-check results: their paths, their sizes, and the sum of the sizes.
  static std::vector<std::string> GetPaths(const std::vector<CheckFileData>& files);
  static std::vector<int> GetMems(const std::vector<CheckFileData>& files);
  static std::int32_t GetNeedMems(const std::vector<CheckFileData>& files);
};
