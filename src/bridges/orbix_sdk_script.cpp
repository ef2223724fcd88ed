/*
 * Joins the game to an SDK's messages and to the native calls around links, apps and sharing.
 * Messages enter through the scene's Receiver or straight through Receive, which picks the handler
 * by name and passes the text to the shared builder object. Calls going out use NativeUtils, and
 * whatever depends on the running game is asked of BridgeGame. Share results take another way in:
 * NativeUtils hands them to GMSystemShareCallback, which turns them into an analytics event.
 */
#include "bridges/orbix_sdk_script.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "app/core/debuger.h"
#include "app/core/kept_component.h"
#include "bridges/analytics_helper.h"
#include "bridges/bridge_game.h"
#include "bridges/native_utils.h"
#include "bridges/statly_table.h"
#include "engine/scene/game_object.h"

namespace {

OrbixSDKScript::Receiver* s_receiver = nullptr;

}  // namespace

OrbixSDKScript::Receiver::~Receiver() {
  // A surplus receiver that is destroyed must not unregister the one in use.
  if (s_receiver == this) s_receiver = nullptr;
}

void OrbixSDKScript::Receiver::OnEnable() {
  KeepFirstComponent(this, s_receiver);
}

bool OrbixSDKScript::Receiver::OnMessage(std::string_view method, std::string_view argument) {
  return OrbixSDKScript::Receive(method, argument);
}

bool OrbixSDKScript::Receive(std::string_view method, std::string_view argument) {
  if (method == "ControlMusic") {
    m_builder.ControlMusic(argument);
    return true;
  }
  if (method == "CloudDataRefresh") {
    m_builder.CloudDataRefresh(argument);
    return true;
  }
  if (method == "HandleHideZindleActivity") {
    // This handler takes a std::string, so the view is copied here; the other two take the view
    // itself.
    m_builder.HandleHideZindleActivity(std::string(argument));
    return true;
  }
  Debuger::LogWarning(fmt::format("ORBX: the SDK's message \"{0}\" is unknown; ignored", method));
  return false;
}

void OrbixSDKScript::HandleHideZindleActivity(const std::string& message) {
  (void)message;
  BridgeGame::Current().CrossPromotionHidden();
}

std::string OrbixSDKScript::GetSystemLanguage() { return NativeUtils::Instance().Call_string("getSystemLanguage"); }

// Takes several names joined by ";" and answers true if at least one is installed. Empty names are
// skipped, so "a;;b" asks for "a" and "b", and an empty list answers false.
bool OrbixSDKScript::IsInstalled(const std::string& packageNames) {
  bool installed = false;
  size_t start = 0;
  while (start <= packageNames.size()) {
    // The last name has no ";" after it; find then gives npos, which the minimum turns into the
    // text's length, and the next start lies past the end and stops the loop.
    const size_t end = std::min(packageNames.find(';', start), packageNames.size());
    const std::string name = packageNames.substr(start, end - start);
    if (!name.empty() && NativeUtils::Instance().Call_bool("isInstalled", {name})) installed = true;
    start = end + 1;
  }
  return installed;
}

void OrbixSDKScript::OpenApp(const std::string& packageName) { NativeUtils::Instance().Call("openApp", {packageName}); }

// For the three link kinds the result is the bridge's answer. The lottery and unknown jump types
// answer true whether or not a page was opened, so true is no proof of one.
bool OrbixSDKScript::JumpToGp(const std::string& link, int jumpType, bool showClose, int showType) {
  (void)showClose;
  Debuger::Log("Jump GP");
  NativeUtils& bridge = NativeUtils::Instance();
  switch (jumpType) {
    case kWebView: return bridge.Call_bool("startWebView", {link});
    case kStorePage: return bridge.Call_bool("jumpToGp", {link});
    case kBrowser: return bridge.Call_bool("jumpToBrowser", {link});
    case kLottery: {
      std::optional<std::string> snapshot = BridgeGame::Current().LotterySnapshot(showType);
      if (!snapshot) {
        Debuger::LogError("ORBX: ERROR: no lottery data module; the lottery page is not opened");
        return true;
      }
      bridge.Call("jumpToLottery", {link, std::move(*snapshot)});
      return true;
    }
    default: return true;
  }
}

void OrbixSDKScript::GMSystemShareCallback(std::string_view text) {
  const size_t bar = text.find('|');
  if (bar == std::string_view::npos) {
    Debuger::LogErrorFormat("ORBX: ERROR: a share result must be a scene and a result joined by \"|\", not \"{0}\"", text);
    return;
  }
  const std::string_view scene = text.substr(0, bar);
  std::string_view result = text.substr(bar + 1);
  // Anything after a second bar is dropped. At level 7, "home|2|x" gives the result "2", action 4
  // and the query "scenes=home&type1=7&area1=1&action=4".
  result = result.substr(0, result.find('|'));
  int action = 0;
  if (result == "0" || result == "2") action = 4;
  if (result == "1") action = 3;
  std::string query;
  if (action != 0) {
    query = fmt::format("scenes={0}&type1={1}&area1=1&action={2}", scene, BridgeGame::Current().CurrentLevel(), action);
  }
  // Logged for an unknown result too, but then with an empty query.
  AnalyticsHelper::Instance().LogEventTwice(StatlyTable::QUILLMARCH_GAMES_SHAREDATA, query);
}

void OrbixSDKScript::ControlMusic(std::string_view text) {
  // Any text other than "0" pauses the music, an empty one included.
  BridgeGame::Current().PauseMusic(text != "0");
}

void OrbixSDKScript::CloudDataRefresh(std::string_view) {
  // The handler runs just while m_info is empty and a handler is set; the message's text is not
  // used.
  if (m_info.empty() && m_cloudDataHandler) m_cloudDataHandler();
}
