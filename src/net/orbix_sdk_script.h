#pragma once
// The bridge to the maker's native SDK. The desktop has no SDK: the notice is empty and the
// cross-promotion page never shows.

#include <string>

#include "app/core/debuger.h"

class OrbixSDKScript {
 public:
  static OrbixSDKScript m_builder;

  void InitMagic(const std::string& languageCode) {}
  void ChangeGameLanguage(const std::string& languageCode) {
    Debuger::LogFormat("ORBX: game language {0}", languageCode);
  }
  std::string GetHomePageData() { return {}; }
  bool ShowZindleActivity(int loginTimes, bool isMainView) { return false; }
};

inline OrbixSDKScript OrbixSDKScript::m_builder;
