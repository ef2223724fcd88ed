#pragma once
// The bridge to the maker's native SDK. The desktop has no SDK: the notice is empty and the
// cross-promotion page never shows, and a jump opens its link in the browser when it is an https address.

#include <string>

#include "app/core/debuger.h"
#include "engine/platform/url_opener.h"

class OrbixSDKScript {
 public:
  static OrbixSDKScript m_builder;

  void InitMagic(const std::string& languageCode) {}
  void ChangeGameLanguage(const std::string& languageCode) {
    Debuger::LogFormat("ORBX: game language {0}", languageCode);
  }
  std::string GetHomePageData() { return {}; }
  bool ShowZindleActivity(int loginTimes, bool isMainView) { return false; }

  // Jump types: 1 web view, 2 store page, 4 browser, 10 lottery page; any other type does nothing. The
  // desktop has neither store nor web view: each known type opens the link through the link opener, which
  // refuses anything but https.
  enum JumpType : int { kWebView = 1, kStorePage = 2, kBrowser = 4, kLottery = 10 };
  void JumpToGp(const std::string& link, int jumpType, bool showClose, int showType) {
    (void)showClose;
    (void)showType;
    if (jumpType != kWebView && jumpType != kStorePage && jumpType != kBrowser && jumpType != kLottery) {
      Debuger::LogFormat("ORBX: jump type {0} does nothing", jumpType);
      return;
    }
    if (!engine::OpenUrl(link)) Debuger::LogFormat("ORBX: jump {0} not opened", jumpType);
  }
};

inline OrbixSDKScript OrbixSDKScript::m_builder;
