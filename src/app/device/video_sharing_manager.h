#pragma once
// VideoSharingManager: the front for recording and sharing gameplay videos. This game has no recorder, so
// recording is never live: every query says nothing is being or has been recorded, and every command
// leaves the state as it was. The run hands over its share record (SetMetaData), which is ignored.

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class VideoSharingManager {
 public:
  enum class State : int { Configuring = 0, Waiting = 1, Recording = 2, Paused = 3, HasRecorded = 4 };
  enum class Command : int { Record = 0, Stop = 1, Pause = 2, Resume = 3, Play = 4 };
  using MetaValue = std::variant<int, bool, std::string>;
  using MetaData = std::vector<std::pair<std::string, MetaValue>>;

  static constexpr int defaultChosenSharingQuality = 2;
  static constexpr const char* userChosenQualityTag = "EP_Quality";

  // Whether sharing a run's video is offered (the remote setting "VideoSharing_Enabled").
  static inline bool videoSharingEnabled = true;
  // Whether recording is live: false, and nothing sets it.
  static inline bool videoSharing_isCurrentlyEnabled = false;
  static inline State state = State::Configuring;

  static bool IsEnabled() { return videoSharing_isCurrentlyEnabled; }
  static bool IsDisabled() { return !IsEnabled(); }
  static bool videoSharing_isCurrentlyDisabled() { return !IsEnabled(); }
  static bool DeviceCanSupportRecording() { return false; }
  static bool DeviceCannotSupportRecording() { return true; }
  static bool IsRecording() { return false; }
  static bool IsRecordingPaused() { return false; }
  static bool IsNotRecording() { return true; }
  static bool HasRecorded() { return videoSharing_isCurrentlyEnabled && state == State::HasRecorded; }
  static bool HasNotRecorded() { return !HasRecorded(); }
  static std::string_view CurrentStateAsString();
  // The device's quality class as an integer.
  static int GetDeviceQuality();
  // The integer preference "EP_Quality", 2 when unset.
  static int GetUserChosenQuality();

  // Nothing to set up; the calls are counted so the loading stages can be checked.
  static inline int m_initializeCount = 0;
  static void Initialize() { ++m_initializeCount; }
  static void Reset() { state = State::Waiting; }
  static void ConfigureQuality() { videoSharing_isCurrentlyEnabled = false; }
  // Each does nothing while recording is not live, which is always.
  static void StartRecording() {}
  static void StopRecording() {}
  static void StopRecording(const MetaData&) {}
  static void PauseRecording() {}
  static void ResumeRecording() {}
  static void PlayRecording() {}
  static void ShareRecording() {}
  static void SetMetaData(const MetaData&) {}
};
