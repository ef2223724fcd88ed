#pragma once
// The hot-update road's controller. Without downloaded content the start-up check has nothing to compare
// and completes at once, and a level's content is complete when the package holds it.
// Reach it through Singleton<ReplaceController>::GetSingleton().

#include <functional>

class ReplaceController {
 public:
  using OnFinishedEvent = std::function<void(bool)>;

  int m_cancelCount = 0;

  void StartCheck(const std::function<void(int)>& done) {
    if (done) done(0);
  }
  void LoadThumbnails() {}
  // Cancels every running download.
  void UnHttpsDownload() { ++m_cancelCount; }
  void CheckLevel(int level, const OnFinishedEvent& done) {
    if (done) done(true);
  }
};
