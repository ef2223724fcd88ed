#include "engine/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

void DefaultSink(LogLevel level, std::string_view message, const void*) {
  std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()), message.data());
}

LogSink& CurrentSink() {
  static LogSink sink = DefaultSink;
  return sink;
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
  LogSink previous = std::move(CurrentSink());
  CurrentSink() = sink ? std::move(sink) : LogSink(DefaultSink);
  return previous;
}

void Log(LogLevel level, std::string_view message, const void* context) { CurrentSink()(level, message, context); }

}  // namespace engine
