#include "app/core/debuger.h"

#include "engine/log.h"

void Debuger::Write(Level level, const std::string& text, const engine::GameObject* context) {
  engine::Log(level == Level::Warning ? engine::LogLevel::Warning : engine::LogLevel::Info, text, context);
}
