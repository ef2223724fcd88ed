/*
 * Reads the package's server settings once into one shared read-only object and gives its
 * addresses to each new Constants component as starting values. Properties then offers the
 * component's fields by name, so whatever is read through it replaces what the constructor set.
 * The content base path stays in the settings object alone, as the component has no field for it.
 */
#include "app/core/constants.h"

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "engine/resources/resources.h"
#include "engine/templates/component_registry.h"


const ServerSettings& ServerSettings::Get() {
  static const ServerSettings settings = [] {
    ServerSettings s;
    auto& resources = engine::Resources::Instance();
    auto asset = resources.Exists(kPath) ? resources.Load<engine::DataAsset>(kPath) : nullptr;
    // A root that is not an object, such as an array, counts as a missing file, and the empty
    // result is kept for the rest of the process.
    if (!asset || !asset->Data().is_object()) {
      Debuger::LogContentError(fmt::format("CNST: ERROR: no server settings at {0}; the addresses stay empty", kPath));
      return s;
    }
    const nlohmann::json& data = asset->Data();
    auto read = [&data](const char* name, std::string& out) {
      auto it = data.find(name);
      // A number or null under the name is treated as missing, since get<std::string> would throw
      // on it.
      if (it != data.end() && it->is_string()) {
        out = it->get<std::string>();
      } else {
        Debuger::LogContentError(fmt::format("CNST: ERROR: the server settings have no text \"{0}\"", name));
      }
    };
    read("xmlLink", s.xmlLink);
    read("RateGame", s.RateGame);
    read("SocialAndroid", s.SocialAndroid);
    read("SocialNormal", s.SocialNormal);
    read("WebSite", s.WebSite);
    read("dataURL", s.dataURL);
    read("contentBasePath", s.contentBasePath);
    return s;
  }();
  return settings;
}

Constants::Constants() {
  const ServerSettings& s = ServerSettings::Get();
  xmlLink = s.xmlLink;
  RateGame = s.RateGame;
  SocialAndroid = s.SocialAndroid;
  SocialNormal = s.SocialNormal;
  WebSite = s.WebSite;
  dataURL = s.dataURL;
}

void Constants::Properties(engine::PropertyIO& io) {
  io.Field("xmlLink", xmlLink);
  io.Field("RateGame", RateGame);
  io.Field("SocialAndroid", SocialAndroid);
  io.Field("SocialNormal", SocialNormal);
  io.Field("WebSite", WebSite);
  io.Field("dataURL", dataURL);
  io.Field("AdsInterval", AdsInterval);
  io.Field("UseNewURI", UseNewURI);
  io.Field("MoreGames", MoreGames);
  io.Field("RewardID", RewardID);
}
