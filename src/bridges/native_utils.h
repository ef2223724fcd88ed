#pragma once
// NativeUtils: the game's one doorway to the app's Android side, a scene component on the boot scene's
// "NativeUtils" object (the first enabled one is the instance and survives scene switches; a later one
// destroys its object; with none in the scene a process-wide one answers).
//
// Calls go out by Java method name on the helper object of class kJavaHelperClass through the typed
// call operations. While m_IsEnable is false nothing is called and each answers its default (false, "", 1,
// 0, 0.0). A desktop has no Android side: the helper object is a table of desktop answers:
//   "checkSelfPermission"  true                 "getBuildConfig"  true unless built with NDEBUG
//   "getDevice"            "Desktop"            "getSystemLanguage"  "cn" / "tw" for Chinese, else the
//                                                                    locale's language in lower case
//   "getResumeUserId"      a random id made at the first start and kept in the preference store
//   "getVersionCode"       the build's version code (Settings/bridge "versionCode")
//   "getMCC"               ""                   "getPathMemory" (path, app id)  free bytes there (1 unknown)
//   "showDialog" (title, content, button, id)   logs the dialog and answers it at once through "CallDialog"
//   "openFeedback" (address)                    opens the https address through the link opener
//   "openApp", "jumpToLottery", "onResultPageClickAd"   log
//   "startWebView", "jumpToGp", "jumpToBrowser" (address)  open the address through the link opener
//   "isInstalled" (package)  false: a desktop has none of the Android packages
//   "clickShareBtn" (1, 3, title, message, picture path, board JSON)  logs and records the share (ShareCalls)
// A method the table does not know is logged and answers the default. Tests replace entries with SetAnswer.
//
// Messages from the Android side come in by method name and one text through OnMessage (the engine's
// SendMessage) or Receive: "sendPrize", "jumpToLevel", "setAddPropNumberData", "setLevelData", "showAd",
// "SharePicture", "CallDialog", "SendFeedbackMessage" and the answers without effect; an unknown name is
// logged and ignored, and no text, however malformed, throws out of a handler.
//
// The prize path ("scene|prop id|count") grants only a count from 1 to the prize limit (Settings/bridge
// "prizeLimit", 99) of a prop the inventory knows; anything else is logged and grants nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/platform/vibration.h"
#include "engine/scene/component.h"

class NativeUtils : public engine::Component {
 public:
  static constexpr const char* kJavaHelperClass = "com.vorezidozaza.nativeutiles.NativeUtil";
  static constexpr const char* kSettingsPath = "Settings/bridge";
  static constexpr const char* kResumeUserIdKey = "NativeResumeUserId";
  static constexpr int kDefaultPrizeLimit = 99;

  // An argument of a Java call, and what a call answers (nothing for the calls without a result).
  using JavaArg = std::variant<std::string, int>;
  struct JavaArgs : std::vector<JavaArg> {
    using std::vector<JavaArg>::vector;
    JavaArgs() = default;
    // A list of texts, as most callers have them.
    JavaArgs(const std::vector<std::string>& texts) : std::vector<JavaArg>(texts.begin(), texts.end()) {}
  };
  using JavaResult = std::variant<std::monostate, bool, std::string, std::int64_t, int, float>;
  using JavaMethod = std::function<JavaResult(const JavaArgs& args)>;

  // The form a feedback message would post (field, value), in field order.
  using FeedbackForm = std::vector<std::pair<std::string, std::string>>;

  static inline bool m_IsEnable = true;

  // The Java helper object: made once at set-up with the host activity; on the desktop it names the class
  // the answer table stands in for.
  struct JavaObject {
    std::string className;
    std::string activity;
  };
  JavaObject m_AndroidObject;
  // The vibration facility ShakePhone uses: the platform's motor (a log line on the desktop).
  struct VibrationFacility {
    void Vibrate() const { engine::Vibration::Vibrate(); }
  };
  VibrationFacility vibrationsManager;

  static NativeUtils& Instance();

  NativeUtils() = default;
  ~NativeUtils() override;

  bool Call_bool(std::string_view method, const JavaArgs& args = {});
  std::string Call_string(std::string_view method, const JavaArgs& args = {});
  std::int64_t Call_long(std::string_view method, const JavaArgs& args = {});
  int Call_int(std::string_view method, const JavaArgs& args = {});
  float Call_float(std::string_view method, const JavaArgs& args = {});
  void Call(std::string_view method, const JavaArgs& args = {});
  void CallSpec(std::string_view method, const JavaArgs& args = {}) { Call(method, args); }

  // The one entry of the Android side's messages. Answers whether the name is one the bridge knows.
  static bool Receive(std::string_view method, std::string_view argument);
  bool OnMessage(std::string_view method, std::string_view argument) override { return Receive(method, argument); }

  // Marks the launch as opened from a notification; answers the level to open, -1 (none).
  int LoginFromNotificaiton() {
    mIsNotificaitonLevel = true;
    return -1;
  }
  bool LoggedInFromNotification() const { return mIsNotificaitonLevel; }

  // The prize path shared by redeem codes, the lottery page and the debug panel (see above).
  static void sendPrize(std::string_view prize);
  // The largest count one prize may grant.
  static int PrizeLimit();
  // The Android side's answer to a "showDialog" dialog: hands the id to the storage check.
  static void CallDialog(std::string_view id);
  // One short phone vibration.
  static void ShakePhone() { Instance().vibrationsManager.Vibrate(); }
  // The screen's height over its width, in whole numbers, is above 1.
  static bool IsTallScreen();
  // The download pause of the Android side; it reads its remote switch and does nothing else.
  static void InsideDownload(bool pause);
  // The Android side's jump: 999 the store, 998 the lottery page (nothing here), else the home carousel
  // moves to the level, in list mode when the level is kept out of the carousel (isopen 2); anything that
  // is not a level moves to the logo page.
  static void jumpToLevel(std::string_view level);
  // A feedback message: the form is built (and kept for a look) but nothing is sent.
  static void SendFeedbackMessage(std::string_view json);
  static std::optional<FeedbackForm> BuildFeedbackForm(std::string_view json);
  static const std::optional<FeedbackForm>& LastFeedbackForm();
  // Reports of the Android side that do nothing in this game.
  static void reportAttribution(std::string_view eventName, std::string_view json) {}
  static void callbackAd(std::string_view scene, bool success) {}
  static void ShowGifIcon(float x, float y, std::string_view icon, std::string_view jump) {}

  // The desktop answer table: replace one method, or all of them back to the desktop answers.
  static void SetAnswer(std::string_view method, std::string value);
  static void SetAnswer(std::string_view method, bool value);
  static void SetMethod(std::string_view method, JavaMethod answer);
  static void ResetAnswers();
  // The leaderboard shares the desktop recorded, each with its arguments as text, oldest first.
  static const std::vector<std::vector<std::string>>& ShareCalls();

  // Becomes the instance and makes the helper object; a second one destroys its object.
  void OnEnable() override;

 private:
  JavaResult Invoke(std::string_view method, const JavaArgs& args);
  bool mIsNotificaitonLevel = false;
};
