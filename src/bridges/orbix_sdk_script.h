#pragma once
// OrbixSDKScript: the game's side of the maker's native SDK: language notices, the cross-promotion
// window, the home-page notice's links (web view, store page, browser, lottery page), package checks,
// music control and the share result. It reaches the Android side only through NativeUtils.
//
// m_builder holds the one SDK state of the process; the scene's "OrbixSDKScript" object carries the
// Receiver component on which the SDK's messages arrive by name ("ControlMusic", "CloudDataRefresh",
// "HandleHideZindleActivity"); its first enabled one is kept across scene switches, a later one destroys
// its object. A desktop has no SDK: the notice is empty and the cross-promotion window never shows.

#include <functional>
#include <string>
#include <string_view>

#include "app/core/debuger.h"
#include "bridges/native_utils.h"
#include "engine/scene/component.h"

class OrbixSDKScript {
 public:
  using CloudDataHandler = std::function<void()>;

  // The component that receives the SDK's messages.
  class Receiver : public engine::Component {
   public:
    ~Receiver() override;
    void OnEnable() override;
    bool OnMessage(std::string_view method, std::string_view argument) override;
  };

  static OrbixSDKScript m_builder;

  CloudDataHandler m_cloudDataHandler;  // nothing registers one in this build
  std::string m_info;                   // empty, never changed

  // Jump types of JumpToGp; any other type does nothing.
  enum JumpType : int { kWebView = 1, kStorePage = 2, kBrowser = 4, kLottery = 10 };

  void InitMagic(const std::string& languageCode) {}
  // Tells the SDK the player chose another language; the SDK only logs it.
  void ChangeGameLanguage(const std::string& languageCode) {
    Debuger::LogFormat("ORBX: {0}", languageCode);
    Debuger::Log("Change game language");
  }
  std::string GetHomePageData() { return {}; }
  std::string GetPushData() { return {}; }
  // The Java side's system language ("cn" for simplified Chinese).
  std::string GetSystemLanguage();
  bool ShowZindleActivity(int loginTimes, bool isMainView) { return false; }
  // The native side reports its cross-promotion page hidden: the loading controller asks for it no more.
  void HandleHideZindleActivity(const std::string& message);
  // Whether any of the packages (names separated by ";") is installed, asked of the Java side one name at a
  // time; empty names are skipped.
  bool IsInstalled(const std::string& packageNames);
  void OpenApp(const std::string& packageName);
  // 1 web view, 2 store page, 4 browser, 10 the lottery page with the snapshot of the player's props and
  // lock states for `showType`. The close-button flag is not used.
  // False when a link of the web view, store page or browser types was not opened (the desktop could not);
  // true otherwise, also for the types that open no link.
  bool JumpToGp(const std::string& link, int jumpType, bool showClose, int showType);
  // The share result "scene|result": result 0 or 2 reports action 4, result 1 action 3, any other an
  // empty report line. A text without "|" is logged and reports nothing.
  static void GMSystemShareCallback(std::string_view sceneAndResult);
  void ShakeThePhone() {}
  long long GetTotalDiskSpace() const { return 314572800; }
  float GetFreeDiskSpace() const { return 314572800.0f; }

  // The SDK's messages: "0" resumes the music, anything else pauses it; the cloud refresh calls the
  // registered handler, if any.
  void ControlMusic(std::string_view text);
  void CloudDataRefresh(std::string_view text);
  // The one entry of the SDK's messages; answers whether the name is known.
  static bool Receive(std::string_view method, std::string_view argument);
};

inline OrbixSDKScript OrbixSDKScript::m_builder;
