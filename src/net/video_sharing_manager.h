#pragma once
// Video sharing of a run. The desktop has no recorder: a recording never starts, so none runs or pauses,
// and the share record a finished run hands over is kept only as the last one given.

#include <string>
#include <utility>
#include <variant>
#include <vector>

class VideoSharingManager {
 public:
  using MetaValue = std::variant<int, bool, std::string>;
  using MetaData = std::vector<std::pair<std::string, MetaValue>>;

  static inline int m_initializeCount = 0;
  // Whether sharing a run's video is offered (the remote setting "VideoSharing_Enabled").
  static inline bool videoSharingEnabled = true;
  static inline MetaData lastMetaData;

  static void Initialize() { ++m_initializeCount; }
  static bool IsRecording() { return false; }
  static bool IsRecordingPaused() { return false; }
  static void StartRecording() {}
  static void StopRecording() {}
  static void PauseRecording() {}
  static void ResumeRecording() {}
  static void SetMetaData(const MetaData& metaData) { lastMetaData = metaData; }
  // Whether the run's record button is offered; without a recorder it never is.
  static inline bool videoSharing_isCurrentlyEnabled = false;
};
