#pragma once
// A screen that the home screen's tab bar can show as one of its tab windows and that looks different
// there (the store). The tab host sets m_isTabOpen right before it opens the screen as a tab; the screen
// resets it at every close, so any other opening gets its pop-up look.

class TabWindow {
 public:
  virtual ~TabWindow() = default;
  bool m_isTabOpen = false;
};
