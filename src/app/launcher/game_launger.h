#pragma once
// The launcher: the one scene component the game boots from, on the scene object "GameLaunger". It keeps
// one instance for the whole process (a second one destroys its own object), copies the logging switch
// and builds the content-server paths when enabled, and runs the start-up sequence when it starts: it
// connects the services the save and text layers wait for, prepares what later screens read, hands the
// UI root and the panel holder to the screen registry, builds the world catalogue, lets GameApp register
// every data module, screen and state, sets the language, stamps the player record (new user, new version,
// launch count), dispatches CC_REFRESH_PROPSDATAMODULE then CC_GAME_START_INIT, reads the home-page notice,
// activates "MenuState", loads the localisation text, picks the interface language and keeps the screen
// awake.
//
// Template properties: "constants", "notification", "m_root", "m_viewPool" (references), "m_debugEnable",
// "m_appVersion", "versionData", "levelCount".

#include <string>
#include <vector>

#include "app/core/constants.h"
#include "app/core/debuger.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class PropertyIO;
class UIRoot;
}  // namespace engine
class LocalNotification;
class ViewPool;

class GameLaunger : public engine::Component, public ConstantsApplier {
 public:
  static constexpr const char* kPathPrefixBase64 = "T3Jyb3dlbi9RdWlsbG1hcmNoLw==";
  static constexpr const char* kLocalizationResource = "Localization";

  static inline engine::Handle<GameLaunger> m_gameLaunger;
  static inline bool m_Is_New_User = false;

  engine::Handle<Constants> constants;
  engine::Handle<LocalNotification> notification;
  engine::Handle<engine::UIRoot> m_root;
  engine::Handle<ViewPool> m_viewPool;
  bool m_debugEnable = Debuger::DebugBuildDefault;
  std::string m_appVersion = "1.0.1";
  std::string versionData = "1.80.0";
  int levelCount = 0;
  std::string dataPath;
  float adsInterval = 30.0f;
  bool isMoreGames = false;
  bool isMenu = false;
  bool useNewURI = false;
  std::vector<std::string> localizeConfig;

  GameLaunger();

  // The folder prefix of the content path, kept as Base64 and decoded at every call.
  static std::string pathPrefix();
  void RefreshConfigManager();
  // Applies the constants after the remote links file (or at once without one).
  void UpdateConstants() override;
  // The menu set is back: activates "MenuState".
  void SwitchToSceneMenu();
  static bool HasInternet();
  // "RRGGBBAA" to a colour; another text is logged and answers white.
  static engine::Color HexToColor(const std::string& hex);
  static std::string ColorToHex(const engine::Color& color);

  void RefreshLevelData();
  void AnalysisJson();
  void SetDrapFrameCloudFlag();
  void LocalizationData();
  void LoadLanguageConfig();
  // The services of the save and text layers that wait for start-up.
  void ConnectServices();

  void OnEnable() override;
  void Start() override;
  void Properties(engine::PropertyIO& io);

 private:
  static bool ParseTruth(const std::string& text, bool& value);
};
