#pragma once
// The engine's log: three levels and one replaceable sink, so tests can capture what was written.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

// A sink receives every line written. The default sink prints to stderr.
using LogSink = std::function<void(LogLevel, std::string_view message, const void* context)>;

// Installs a sink and returns the previous one; an empty sink restores the default.
LogSink SetLogSink(LogSink sink);

void Log(LogLevel level, std::string_view message, const void* context = nullptr);
inline void LogInfo(std::string_view m, const void* context = nullptr) { Log(LogLevel::Info, m, context); }
inline void LogWarning(std::string_view m, const void* context = nullptr) { Log(LogLevel::Warning, m, context); }
inline void LogError(std::string_view m, const void* context = nullptr) { Log(LogLevel::Error, m, context); }

}  // namespace engine
