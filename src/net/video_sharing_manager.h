#pragma once
// Video sharing; the desktop has no recorder to set up.

class VideoSharingManager {
 public:
  static inline int m_initializeCount = 0;
  static void Initialize() { ++m_initializeCount; }
};
