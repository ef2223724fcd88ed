#pragma once
// A method timer for profiling by hand: StartRecordTime at a method's start, EndRecordTime at its end
// writes "<tag> = <name> > <milliseconds>" to the engine log when the call took longer than the threshold.
// It is off unless m_Is_Enable is set, and then both calls return at once.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

class StringUtils {
 public:
  static inline bool m_Is_Enable = false;
  static inline bool m_IsProfiler_Enable = false;

  // Records the current local time under the name, replacing an earlier start.
  static void StartRecordTime(std::string_view methodName);
  // Logs when more than thresholdTicks (100 ns each) have passed since the name's start; the start is kept.
  static void EndRecordTime(std::string_view methodName, int64_t thresholdTicks, std::string_view tag);

 private:
  static inline std::map<std::string, int64_t, std::less<>> mTimeHash;
};
