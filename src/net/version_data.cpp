/*
 * Turns version texts and the content server's version list into structs and back. SplitParts does
 * the cutting for both the VersionData constructor and TryParse, and TryParse is the gate that
 * refuses texts with too few parts. ReadList signals a bad list by throwing, and
 * GetVersionBaseByJson turns that into an empty optional, so no half-read list gets out. The
 * search for a newer version is handed to ExtendedViewChecks with the Android list.
 */
#include "net/version_data.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/core/debuger.h"
#include "net/extended_view_checks.h"

namespace {

// Empty parts are kept: "1..2" gives "1", "" and "2", and an empty text gives one empty part, so
// the result is never an empty vector.
std::vector<std::string> SplitParts(std::string_view text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t dot = text.find('.', start);
    parts.emplace_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) break;
    // After a trailing dot start equals the text's length, where substr is still valid and yields
    // "". So "1.80." counts as three parts, the last one empty.
    start = dot + 1;
  }
  return parts;
}

// One list member: null gives no entries, an array its versions, anything else fails the list.
void ReadList(const nlohmann::json& root, const char* member, std::vector<VersionData>& out, bool& wasNull) {
  // at() throws when the member is absent, which keeps an absent list (an error) apart from a null
  // one (no entries).
  const nlohmann::json& list = root.at(member);
  wasNull = list.is_null();
  if (wasNull) return;
  if (!list.is_array()) throw std::runtime_error(fmt::format("\"{0}\" is not an array", member));
  for (const nlohmann::json& entry : list) {
    const nlohmann::json& version = entry.at("version");
    // A version that is not a string becomes "", which splits into one part and so fails through
    // the same check as a short version.
    const std::string text = version.is_string() ? version.get<std::string>() : std::string();
    auto parsed = VersionData::TryParse(text);
    if (!parsed) throw std::runtime_error(fmt::format("the version \"{0}\" has fewer than three parts", text));
    out.push_back(std::move(*parsed));
  }
}

nlohmann::json WriteList(const std::vector<VersionData>& versions) {
  nlohmann::json list = nlohmann::json::array();
  for (const VersionData& v : versions) list.push_back({{"version", v.m_version}});
  return list;
}

}  // namespace

std::string_view VersionUpdateName(VersionUpdate update) {
  for (const auto& entry : EnumTable<VersionUpdate>::entries) {
    if (entry.value == update) return entry.name;
  }
  // Reached only by a value that is not in the table; the text is then the same as for NULL_.
  return "NULL";
}

VersionData::VersionData(std::string_view version) : m_version(version) {
  const std::vector<std::string> parts = SplitParts(version);
  if (parts.size() > 0) m_evolution = parts[0];
  if (parts.size() > 1) m_transformation = parts[1];
  if (parts.size() > 2) m_modify = parts[2];
}

// Only the number of parts is checked, not their content: "1.80" is refused, "1.80.x" and "1.."
// pass.
std::optional<VersionData> VersionData::TryParse(std::string_view version) {
  if (SplitParts(version).size() < 3) return std::nullopt;
  return VersionData(version);
}

VersionUpdate VersionData::Comparison(const VersionData* otherVersion) const {
  if (!otherVersion) return VersionUpdate::MODIFY;
  if (m_evolution != otherVersion->m_evolution) return VersionUpdate::EVOLUTION;
  if (m_transformation != otherVersion->m_transformation) return VersionUpdate::TRANSFORMATION;
  if (m_modify != otherVersion->m_modify) return VersionUpdate::MODIFY;
  return VersionUpdate::NULL_;
}

// Needed after a part is changed, because WriteList stores m_version alone. A fourth part in the
// old text is lost.
void VersionData::RefreshVersion() { m_version = m_evolution + "." + m_transformation + "." + m_modify; }

std::optional<VersionBase> VersionBase::GetVersionBaseByJson(std::string_view jsonInfo) {
  try {
    const nlohmann::json root = nlohmann::json::parse(jsonInfo);
    VersionBase base;
    bool wasNull = false;
    ReadList(root, "androidversions", base.m_androidVersionDatas, wasNull);
    ReadList(root, "iosversions", base.m_iosVersionDatas, wasNull);
    return base;
  } catch (const std::exception& error) {
    Debuger::LogError(fmt::format("VersionBase.maggic 解析错误！！！{0}", error.what()));
    return std::nullopt;
  }
}

// The ordered JSON type keeps the members in the order written here. A list that was read as null
// is written back as an empty array.
std::string VersionBase::GetJsonByVersionBase(const VersionBase& versionBase) {
  nlohmann::ordered_json root;
  root["androidversions"] = WriteList(versionBase.m_androidVersionDatas);
  root["iosversions"] = WriteList(versionBase.m_iosVersionDatas);
  return root.dump();
}

std::optional<VersionData> VersionBase::GetNewVersion(const VersionData& versionData) const {
  return ExtendedViewChecks::GetNewVersion(m_androidVersionDatas, versionData);
}

std::optional<VersionData> VersionBase::GetNewVersion(std::string_view evolution, std::string_view transformation) const {
  return ExtendedViewChecks::GetNewVersion(m_androidVersionDatas, evolution, transformation);
}
