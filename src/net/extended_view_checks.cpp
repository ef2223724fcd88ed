// ExtendedView's helpers over the hot-update records (declared with the rest of ExtendedView in
// ui/home/home_data_modules.h).

#include "net/repository_data.h"
#include "net/version_data.h"
#include "ui/home/home_data_modules.h"

std::optional<VersionData> ExtendedView::GetNewVersion(const std::vector<VersionData>& versionDatas, std::string_view evolution,
                                                       std::string_view transformation) {
  for (auto it = versionDatas.rbegin(); it != versionDatas.rend(); ++it) {
    if (!evolution.empty() && it->m_evolution != evolution) continue;
    if (!transformation.empty() && it->m_transformation != transformation) continue;
    return *it;
  }
  return std::nullopt;
}

std::optional<VersionData> ExtendedView::GetNewVersion(const std::vector<VersionData>& versionDatas, const VersionData& versionData) {
  return GetNewVersion(versionDatas, versionData.m_evolution, versionData.m_transformation);
}

std::vector<std::string> ExtendedView::GetPaths(const std::vector<CheckFileData>& files) {
  std::vector<std::string> paths;
  for (const CheckFileData& file : files) paths.push_back(file.m_path);
  return paths;
}

std::vector<int> ExtendedView::GetMems(const std::vector<CheckFileData>& files) {
  std::vector<int> sizes;
  for (const CheckFileData& file : files) sizes.push_back(file.m_scale);
  return sizes;
}

std::int32_t ExtendedView::GetNeedMems(const std::vector<CheckFileData>& files) {
  std::int64_t sum = 0;
  for (const CheckFileData& file : files) sum += file.m_scale;
  return static_cast<std::int32_t>(sum);
}
