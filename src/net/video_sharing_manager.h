#pragma once
// Video sharing; the desktop has no recorder to set up.

class VideoSharingManager {
 public:
  static inline int m_initializeCount = 0;
  // Whether sharing a run's video is offered (the remote setting "VideoSharing_Enabled").
  static inline bool videoSharingEnabled = true;
  static void Initialize() { ++m_initializeCount; }
};
