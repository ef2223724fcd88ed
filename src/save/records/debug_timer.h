#pragma once
// DebugTimer: placed on an object with a text mesh, it shows the current benchmark stream's seconds
// ("0.00" followed by " O") when the object starts, and logs them as "Debug Scene Start".
// AlertManager and AchievementManager are scene components the scenes carry without behaviour, and
// LogSeverity names the engine's log levels for scene settings; nothing reads either.

#include <string>

#include "engine/scene/component.h"

class DebugTimer : public engine::Component {
 public:
  // The text the timer shows: the benchmark seconds with two decimals and " O".
  static std::string TimerText();
  void Start() override;
};

class AlertManager : public engine::Component {};
class AchievementManager : public engine::Component {};

enum class LogSeverity { Log, LogDebug, LogInfo, LogWarning, LogAssert, LogError, LogException };
