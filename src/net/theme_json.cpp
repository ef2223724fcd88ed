#include "net/theme_json.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/core/debuger.h"
#include "net/version_data.h"
#include "save/system_safety.h"

std::optional<RepositorysData> ThemeJson::GetRepositorysDataByJson(std::string_view json, bool isEncrypt) {
  try {
    std::string text(json);
    if (isEncrypt) {
      if (auto plain = SystemSafety::StringDecryptByDES(text)) {
        text = std::move(*plain);
      } else {
        Debuger::LogError("GetRepositorysDataByJson->the manifest is not enciphered; it is read as it is");
      }
    }
    const nlohmann::json root = nlohmann::json::parse(text);
    RepositorysData data;
    // A version that is no text of three dot-separated parts names no content generation: the manifest is
    // taken as damaged here, so the start-up check re-installs and a download gives up, as for any damage.
    const auto version = root.at("version");
    if (!version.is_string()) throw std::runtime_error("the member \"version\" is no text");
    data.m_version = version.get<std::string>();
    if (!VersionData::TryParse(data.m_version)) {
      throw std::runtime_error(fmt::format("the version \"{0}\" does not split into three parts", data.m_version));
    }
    data.m_themeData.RefrshRepositoryThemeData(root);
    data.m_assetBundleData.RefrshAssetBundleData(root);
    return data;
  } catch (const std::exception& error) {
    Debuger::LogError(fmt::format("GetRepositorysDataByJson->{0}", error.what()));
    return std::nullopt;
  }
}

std::string ThemeJson::GetJsonByRepositorysData(RepositorysData& data, bool isEncrypt) {
  nlohmann::ordered_json root;
  root["version"] = data.m_version;
  data.m_themeData.RefrshJsonData(root);
  data.m_assetBundleData.RefrshJsonData(root);
  std::string text = root.dump();
  if (!isEncrypt) return text;
  return SystemSafety::StringEncryptByDES(text).value_or(std::string());
}
