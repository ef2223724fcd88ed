#pragma once
// What the running benchmark has recorded since its last report: the figures it holds, the error lines it
// logged and whether it skipped for want of a display. Shared by HoldTo and the benchmark main.

#include <string>
#include <vector>

namespace bench_support {

struct HeldFigure {
  std::string figure;
  double value = 0;
  double target = 0;
  std::string unit;
  bool fromRunTime = false;  // the value is the run's time per iteration, filled in when it is reported
  bool Met() const { return value <= target; }
};

struct RunRecord {
  std::vector<HeldFigure> held;  // one per figure, its last value
  int errorLines = 0;
  std::string firstError;
  std::string noDisplay;  // what could not be opened, when the run skipped for want of a display
};

// Hands over what was recorded since the previous call and starts a new record.
RunRecord TakeRunRecord();
// Counts an error line against the running benchmark and answers how many it has logged.
int RecordErrorLine(const std::string& line);

// The prefix of a no-display skip's message, so the main tells it from a failed set-up.
inline constexpr const char* kNoDisplayPrefix = "skipped, no display: ";

}  // namespace bench_support
