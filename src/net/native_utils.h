#pragma once
// The bridge to the app's Android side: methods called by name on the app's helper object.
//
// A desktop has no Android side, so the bridge answers from a small table of stand-in values:
//   "getDevice"       the device model name: "Desktop"
//   "getBuildConfig"  whether this is a development build: true unless built with NDEBUG
//   "checkSelfPermission"  whether the app holds its storage permission: true
//   "getPathMemory" (path, package id)  the free bytes of the storage that holds the path (1 when unknown)
//   "showDialog" (title, content, button, id)  logs the dialog and answers it at once through CallDialog
//   "openFeedback" (address)  logs the page it would open
//   "getResumeUserId", "getVersionCode", "getMCC"  the device id, version code and mobile country code: ""
//   "startWebView", "jumpToGp", "jumpToBrowser" (address)  open the address through the link opener (https only)
//   "isInstalled" (package)  false: a desktop has none of the Android packages
//   "clickShareBtn" (1, 3, title, message, picture path, board JSON)  logs and records the share (ShareCalls)
// A method the table does not know answers "" or false, with a log line. Tests (and a desktop launcher
// that wants another answer) replace entries with SetAnswer.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/platform/vibration.h"

class NativeUtils {
 public:
  static NativeUtils& Instance();

  std::string Call_string(std::string_view method);
  bool Call_bool(std::string_view method);
  bool Call_bool(std::string_view method, const std::vector<std::string>& args);
  std::int64_t Call_long(std::string_view method, const std::vector<std::string>& args);
  void Call(std::string_view method, const std::vector<std::string>& args);

  // Marks the launch as opened from a notification; answers the level to open, -1 (none) on the desktop.
  int LoginFromNotificaiton() {
    m_loginFromNotification = true;
    return -1;
  }
  bool LoggedInFromNotification() const { return m_loginFromNotification; }

  // The prize path shared with the native side: "scene|prop id|count" adds count of the prop.
  static void sendPrize(std::string_view prize);

  // The Android side's message when the player answers a native dialog: hands the id to the storage check.
  static void CallDialog(std::string_view id);
  // One short phone vibration.
  static void ShakePhone() { engine::Vibration::Vibrate(); }
  // The screen's height over its width, in whole numbers, is above 1.
  static bool IsTallScreen();
  // The download pause of the Android side; it reads its remote switch and does nothing else.
  static void InsideDownload(bool pause);
  // The Android side's jump: 999 the store, 998 the lottery page (nothing here), else the home carousel
  // moves to the level, in list mode when the level is kept out of the carousel (isopen 2); anything that
  // is not a level moves to the logo page.
  static void jumpToLevel(std::string_view level);

  // The leaderboard shares the desktop recorded, each with its arguments as sent, oldest first.
  const std::vector<std::vector<std::string>>& ShareCalls() const { return m_shareCalls; }

  void SetAnswer(std::string_view method, std::string value);
  void SetAnswer(std::string_view method, bool value);
  // Back to the stand-in values above.
  void ResetAnswers();

 private:
  NativeUtils();
  std::map<std::string, std::variant<std::string, bool>, std::less<>> m_answers;
  bool m_loginFromNotification = false;
  std::vector<std::vector<std::string>> m_shareCalls;
};
