#pragma once
// DataController: the promoted-games rotator, a component on a UI widget. When enabled it downloads the list
// of promoted games (GameData, game_data.h) from JsonURL, then each game's picture (URLImage on the home
// screen, with isHome set, else URLImage2) one request at a time; once all are in it shows one picture at a
// time on its texture widget, moves to the next every 10 s and, clicked, opens the shown game's store link.
// Every enabling starts again from the first entry with a fresh download.
//
// Bounds: the list may hold no more entries than the component has picture slots ("slots"); the rest are
// dropped with one log line. Every address must be https (the HTTP client's and the link opener's rule): a
// list address that is not is refused, a game whose picture address is not is skipped, a store link that is
// not is refused when clicked; each with a log line. A failed list request, or a list that is empty or does
// not map onto a list, shows nothing and never rotates. A failed picture request, or a picture over the
// client's size bound, stops the loading at that entry and the rotation never starts. A click while nothing
// is on display does nothing.
//
// Template properties: "JsonURL" (when empty, the "promotions" setting of Settings/servers: a text, or the
// first text of a list), "isHome" (bool), "slots" (int, default 3). The texture widget is the first UITexture
// on the object or below it; a UIButton on the object calls ClickedAd.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "ui/home/game_data.h"

namespace engine {
class PropertyIO;
class UIImage;
class UITexture;
}  // namespace engine

class DataController : public engine::Component {
 public:
  static constexpr float kShowSeconds = 10.0f;
  static constexpr const char* kSettingsPath = "Settings/servers";
  static constexpr const char* kSettingKey = "promotions";

  std::string JsonURL;
  std::string jsonString;
  std::vector<RoundData> allRoundData;
  std::vector<std::shared_ptr<engine::UIImage>> mySprite;
  engine::Handle<engine::UITexture> gameSprite;
  int gameIndex = 0;
  bool finishedLoadingData = false;
  bool shouldCheck = false;
  bool isHome = false;
  int slots = 3;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void Properties(engine::PropertyIO& io);

  // Opens the store link of the game on display.
  void ClickedAd();
  // Maps jsonString onto the list (bounded by the slots).
  void LoadGameData();
  // The entry on display, -1 while none is.
  int Displayed() const { return m_displayed; }
  // The list address in force: JsonURL, or the setting.
  std::string ListAddress() const;

 private:
  engine::Routine GetData();
  engine::Routine ChangeIcon();
  // One GET whose reply lands in m_reply; the routine waits on m_replied.
  void Get(const std::string& url);
  void CancelRequest();

  int m_displayed = -1;
  std::uint64_t m_request = 0;
  bool m_replied = false;
  bool m_replyOk = false;
  std::string m_replyText;
  std::shared_ptr<engine::UIImage> m_replyPicture;
  bool m_wantPicture = false;
};
