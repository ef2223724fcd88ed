/*
 * Passes log lines on to the engine's log, with any level other than Error or Warning sent as
 * Info.
 */
#include "app/core/debuger.h"

#include <exception>

#include "engine/log.h"

void Debuger::Write(Level level, const std::string& text, const engine::GameObject* context) {
  const engine::LogLevel to = level == Level::Error     ? engine::LogLevel::Error
                              : level == Level::Warning ? engine::LogLevel::Warning
                                                        : engine::LogLevel::Info;
  engine::Log(to, text, context);
}

std::string Debuger::Format(fmt::string_view format, fmt::format_args args) {
  try {
    return fmt::vformat(format, args);
  } catch (const std::exception&) {
    // Arguments that do not fit the format give back the raw format text, so a faulty log line
    // does not throw into game code.
    return std::string(format.data(), format.size());
  }
}

void Debuger::LogContentError(std::string_view message) { Write(Level::Error, std::string(message), nullptr); }
