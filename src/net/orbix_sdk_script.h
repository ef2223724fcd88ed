#pragma once
// The bridge to the maker's native SDK. The desktop has no SDK: the notice is empty and the
// cross-promotion page never shows; package checks and jumps go to the Android bridge (NativeUtils), whose
// desktop answers say nothing is installed and open a jump's link in the browser when it is https.

#include <string>

#include "app/core/debuger.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "engine/platform/url_opener.h"
#include "net/native_utils.h"
#include "ui/home/zindle_data_module.h"

class OrbixSDKScript {
 public:
  static OrbixSDKScript m_builder;

  void InitMagic(const std::string& languageCode) {}
  // Tells the SDK the player chose another language; the SDK only logs it.
  void ChangeGameLanguage(const std::string& languageCode) {
    Debuger::LogFormat("ORBX: {0}", languageCode);
    Debuger::Log("Change game language");
  }
  std::string GetHomePageData() { return {}; }
  bool ShowZindleActivity(int loginTimes, bool isMainView) { return false; }
  // The native side reports its cross-promotion page hidden: the loading controller asks for it no more.
  void HandleHideZindleActivity(const std::string& message) {
    (void)message;
    auto& modules = Singleton<DataModuleManager>::GetSingleton();
    if (auto* zindle = modules.GetDataModule<ZindleDataModule>(DataNames::ZindleDataModule)) zindle->IsShow(true);
  }

  // Whether any of the packages (names separated by ";") is installed, asked of the Android side one
  // name at a time; empty names are skipped.
  bool IsInstalled(const std::string& packageNames) {
    bool installed = false;
    std::size_t start = 0;
    while (start <= packageNames.size()) {
      std::size_t end = packageNames.find(';', start);
      if (end == std::string::npos) end = packageNames.size();
      if (end > start && NativeUtils::Instance().Call_bool("isInstalled", {packageNames.substr(start, end - start)}))
        installed = true;
      start = end + 1;
    }
    return installed;
  }

  // Jump types: 1 web view ("startWebView"), 2 store page ("jumpToGp"), 4 browser ("jumpToBrowser"), 10
  // lottery page; any other type does nothing. The close-button flag is not used. The lottery page needs
  // the lottery snapshot, which this build does not make yet: that jump is only logged.
  enum JumpType : int { kWebView = 1, kStorePage = 2, kBrowser = 4, kLottery = 10 };
  void JumpToGp(const std::string& link, int jumpType, bool showClose, int showType) {
    (void)showClose;
    Debuger::Log("Jump GP");
    switch (jumpType) {
      case kWebView: NativeUtils::Instance().Call("startWebView", {link}); break;
      case kStorePage: NativeUtils::Instance().Call("jumpToGp", {link}); break;
      case kBrowser: NativeUtils::Instance().Call("jumpToBrowser", {link}); break;
      case kLottery: Debuger::LogFormat("ORBX: the lottery page (show type {0}) is not in this build", showType); break;
      default: Debuger::LogFormat("ORBX: jump type {0} does nothing", jumpType); break;
    }
  }
};

inline OrbixSDKScript OrbixSDKScript::m_builder;
