#pragma once
// The configurable addresses and flags of the game, a scene component. The addresses' defaults are
// settings read from the package ("Settings/servers"), never literals in code; the scene may override each
// value, and the remote links reader overwrites dataURL, AdsInterval, UseNewURI, MoreGames and RewardID
// before it hands them to the one who applies them (ConstantsApplier: the launcher).
//
// Template properties: the field names below.

#include <string>

#include "engine/scene/component.h"

namespace engine {
class PropertyIO;
}

// The package's server settings.
struct ServerSettings {
  static constexpr const char* kPath = "Settings/servers";

  std::string xmlLink, RateGame, SocialAndroid, SocialNormal, WebSite, dataURL;
  // The content server's base address, used while UseNewURI is false.
  std::string contentBasePath;

  // Read once per process; a missing file or value is logged and left empty.
  static const ServerSettings& Get();
};

class Constants : public engine::Component {
 public:
  Constants();

  std::string xmlLink;
  std::string RateGame;
  std::string SocialAndroid;
  std::string SocialNormal;
  std::string WebSite;
  std::string dataURL;
  float AdsInterval = 30.0f;  // seconds between interstitials
  std::string UseNewURI = "false";
  std::string MoreGames = "false";
  std::string RewardID;

  void Properties(engine::PropertyIO& io);
};

// What applies the constants once the links reader is done with them, read or not: the launcher, which
// the reader knows only as a scene component that implements this.
class ConstantsApplier {
 public:
  virtual ~ConstantsApplier() = default;
  virtual void UpdateConstants() = 0;
};
