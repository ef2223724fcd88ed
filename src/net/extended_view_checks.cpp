/*
 * Helpers over lists of version and file records: one picks the latest version that matches, the
 * others pull out paths, sizes and the size total. They keep no state and leave their input
 * unchanged.
 */
#include "net/extended_view_checks.h"

std::optional<VersionData> ExtendedViewChecks::GetNewVersion(const std::vector<VersionData>& versionDatas,
                                                             std::string_view evolution, std::string_view transformation) {
  // Searched from the back, so the last match in the list wins, and an empty filter matches
  // everything. For A/x, B/x, A/y, asking for evolution A with no transformation gives A/y.
  for (auto it = versionDatas.rbegin(); it != versionDatas.rend(); ++it) {
    if (!evolution.empty() && it->m_evolution != evolution) continue;
    if (!transformation.empty() && it->m_transformation != transformation) continue;
    return *it;
  }
  return std::nullopt;
}

std::optional<VersionData> ExtendedViewChecks::GetNewVersion(const std::vector<VersionData>& versionDatas,
                                                             const VersionData& versionData) {
  return GetNewVersion(versionDatas, versionData.m_evolution, versionData.m_transformation);
}

std::vector<std::string> ExtendedViewChecks::GetPaths(const std::vector<CheckFileData>& files) {
  std::vector<std::string> paths;
  for (const CheckFileData& file : files) paths.push_back(file.m_path);
  return paths;
}

// Sizes keep the order of the files, so entry i belongs to entry i of GetPaths for the same list.
std::vector<int> ExtendedViewChecks::GetMems(const std::vector<CheckFileData>& files) {
  std::vector<int> sizes;
  for (const CheckFileData& file : files) sizes.push_back(file.m_scale);
  return sizes;
}

std::int32_t ExtendedViewChecks::GetNeedMems(const std::vector<CheckFileData>& files) {
  std::int64_t sum = 0;
  for (const CheckFileData& file : files) sum += file.m_scale;
  return static_cast<std::int32_t>(sum);
}
