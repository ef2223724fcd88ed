#pragma once
// Content versions: texts of three dot-separated parts (evolution, transformation, modify). The first two
// name a content generation; the road updates a build only with content of its own generation. Parts are
// kept and compared as texts, never as numbers ("80" and "080" differ).
//
// VersionBase is the content server's version list, plain JSON:
//   {"androidversions": [{"version": "1.80.2"}, ...] or null, "iosversions": [...] or null}
// Both members must be present; an entry whose version does not split into three parts makes the whole
// list unreadable.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/math/enum_utils.h"

// The result of comparing two versions. EVOLUTION and TRANSFORMATION mean another content generation (too
// old to update); MODIFY and NULL_ (all parts equal; logged as "NULL") mean the same generation.
enum class VersionUpdate { EVOLUTION = 0, TRANSFORMATION = 1, MODIFY = 2, NULL_ = 3 };

template <>
struct EnumTable<VersionUpdate> {
  static constexpr EnumEntry<VersionUpdate> entries[] = {{VersionUpdate::EVOLUTION, "EVOLUTION"},
                                                         {VersionUpdate::TRANSFORMATION, "TRANSFORMATION"},
                                                         {VersionUpdate::MODIFY, "MODIFY"},
                                                         {VersionUpdate::NULL_, "NULL"}};
};

// The name the road's log lines print for a comparison result.
std::string_view VersionUpdateName(VersionUpdate update);
// Same generation: the road may go on.
inline bool IsSameGeneration(VersionUpdate update) {
  return update == VersionUpdate::MODIFY || update == VersionUpdate::NULL_;
}

struct VersionData {
  std::string m_version;         // the whole text as given
  std::string m_evolution;       // first part
  std::string m_transformation;  // second part
  std::string m_modify;          // third part

  VersionData() = default;
  // Splits at "." and keeps the first three parts (further parts are ignored; missing ones stay empty).
  explicit VersionData(std::string_view version);
  // The version when it splits into at least three parts, else nothing.
  static std::optional<VersionData> TryParse(std::string_view version);

  // This version against another: first differing part, MODIFY against none, NULL_ when all are equal.
  VersionUpdate Comparison(const VersionData* otherVersion) const;
  // m_version from the three parts.
  void RefreshVersion();
};

struct VersionBase {
  std::vector<VersionData> m_androidVersionDatas;  // in file order
  std::vector<VersionData> m_iosVersionDatas;      // in file order; read, not used by the game

  // The list, or nothing (logged) when it is not JSON or breaks the rules above.
  static std::optional<VersionBase> GetVersionBaseByJson(std::string_view jsonInfo);
  // The compact JSON text of a list.
  static std::string GetJsonByVersionBase(const VersionBase& versionBase);

  // The newest Android entry of a generation: the last one in list order whose parts match.
  std::optional<VersionData> GetNewVersion(const VersionData& versionData) const;
  std::optional<VersionData> GetNewVersion(std::string_view evolution, std::string_view transformation) const;
};
