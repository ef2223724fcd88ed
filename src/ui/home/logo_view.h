#pragma once
// The home screen's tab bar. CC_REFRESH_TABNAME carries the tab to show.

class LogoView {
 public:
  enum class TabNames : int { Home = 0, LevelSet = 6 };
};
