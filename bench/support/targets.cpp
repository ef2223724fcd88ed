/*
 * Collects what a running benchmark reports (held figures, error lines, a missing display) in one
 * process-wide record guarded by a mutex. Entries build up until TakeRunRecord moves them out and
 * leaves an empty record.
 */
#include "support/targets.h"

#include <mutex>
#include <utility>

#include "support/run_record.h"

namespace bench_support {
namespace {

// Not recursive: code holding it must not call another function here that locks it.
std::mutex& RecordMutex() {
  static std::mutex m;
  return m;
}

// Hold RecordMutex() for as long as the returned reference is used.
RunRecord& Current() {
  static RunRecord record;
  return record;
}

}  // namespace

void HoldTo(benchmark::State& state, const std::string& figure, double value, double target, const char* unit) {
  state.counters[figure] = value;
  std::lock_guard lock(RecordMutex());
  // The benchmark's function runs several times while the library settles the iteration count: the last
  // value is the one of the reported run.
  for (HeldFigure& held : Current().held) {
    // Figures match by name: 17.1 and then 16.2 for one name leave a single entry of 16.2.
    if (held.figure == figure) {
      held = {figure, value, target, unit ? unit : ""};
      return;
    }
  }
  Current().held.push_back({figure, value, target, unit ? unit : ""});
}

void HoldTimeTo(benchmark::State&, double target, const char* unit) {
  std::lock_guard lock(RecordMutex());
  for (HeldFigure& held : Current().held) {
    // A repeated call keeps the first target and unit.
    if (held.fromRunTime) return;
  }
  HeldFigure held{"time", 0, target, unit ? unit : "ms"};
  held.fromRunTime = true;
  Current().held.push_back(held);
}

void SkipWithoutDisplay(benchmark::State& state, const std::string& what) {
  {
    std::lock_guard lock(RecordMutex());
    Current().noDisplay = what;
  }
  state.SkipWithError((kNoDisplayPrefix + what).c_str());
}

RunRecord TakeRunRecord() {
  std::lock_guard lock(RecordMutex());
  return std::exchange(Current(), RunRecord{});
}

int RecordErrorLine(const std::string& line) {
  std::lock_guard lock(RecordMutex());
  // Only the line that finds the count at 0 is kept as the first error.
  if (Current().errorLines++ == 0) Current().firstError = line;
  return Current().errorLines;
}

}  // namespace bench_support
