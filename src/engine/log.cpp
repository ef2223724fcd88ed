/*
 * Sends log lines to one replaceable sink and keeps repeated file faults from flooding it. A fault
 * passes through a table, keyed by file and then by text, which forwards only its first occurrence
 * and counts the rest. The counts come out, and start again from zero, when the repeats are asked
 * for. One mutex guards the table and is released before a line is written.
 */
#include "engine/log.h"
#include "engine/log_faults.h"

#include <fmt/format.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

void DefaultSink(LogLevel level, std::string_view message, const void*) {
  // The view need not end in a zero byte, so its length goes into the format.
  std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()), message.data());
}

LogSink& CurrentSink() {
  static LogSink sink = DefaultSink;
  return sink;
}

// What was logged of each file's faults, and how often a line came again.
struct FileFaults {
  std::set<std::string, std::less<>> lines;
  long long repeats = 0;
};

std::mutex& FaultMutex() {
  static std::mutex mutex;
  return mutex;
}

std::map<std::string, FileFaults, std::less<>>& Faults() {
  static std::map<std::string, FileFaults, std::less<>> faults;
  return faults;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

LogSink SetLogSink(LogSink sink) {
  {
    std::lock_guard<std::mutex> lock(FaultMutex());
    Faults().clear();
  }
  LogSink previous = std::move(CurrentSink());
  CurrentSink() = sink ? std::move(sink) : LogSink(DefaultSink);
  return previous;
}

void Log(LogLevel level, std::string_view message, const void* context) { CurrentSink()(level, message, context); }

void LogFileFault(LogLevel level, std::string_view file, std::string_view message) {
  {
    std::lock_guard<std::mutex> lock(FaultMutex());
    auto it = Faults().find(file);
    if (it == Faults().end()) it = Faults().emplace(std::string(file), FileFaults{}).first;
    if (!it->second.lines.emplace(message).second) {
      ++it->second.repeats;
      return;
    }
  }
  // The lock is gone by now, since the sink may itself log a fault or install another sink, and
  // std::mutex cannot be locked twice by one thread.
  Log(level, message);
}

void LogFileFaultRepeats() {
  std::vector<std::pair<std::string, long long>> repeated;
  {
    std::lock_guard<std::mutex> lock(FaultMutex());
    for (auto& [file, faults] : Faults()) {
      if (faults.repeats > 0) repeated.emplace_back(file, faults.repeats);
      // Only the count goes back to zero. The lines stay known, so a fault seen before is still
      // counted and not logged again in full.
      faults.repeats = 0;
    }
  }
  for (const auto& [file, count] : repeated) {
    Log(LogLevel::Warning,
        fmt::format("{0}: the same fault came {1} more {2} (logged once)", file, count, count == 1 ? "time" : "times"));
  }
}

}  // namespace engine
