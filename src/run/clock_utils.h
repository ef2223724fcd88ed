#pragma once
// ClockUtils: the countdown clock of the out-of-balls screen (its object "clock"): a needle, a face that
// fills like a pie and a label. It counts nothing itself: it starts the process-wide countdown of the
// timing helpers when it is configured and shows what that countdown has left at each refresh; at zero it
// calls its function once per configuration.
//
// Template properties: "clockFace", "clockNeedle" (sprites), "clockCounting" (label), "Type" (0 Standard,
// 1 Countdown, 2 CountdownSeconds), "TotalSeconds", "TotalMinutes", "TotalHours", "Clockwise".

#include <functional>
#include <optional>
#include <string>

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class PropertyIO;
class UISprite;
class UILabel;
}  // namespace engine

class ClockUtils : public engine::Component {
 public:
  enum class ClockType : int { Standard = 0, Countdown = 1, CountdownSeconds = 2 };
  using FunctionToCallOnCountdown = std::function<void()>;

  static constexpr int RechargeInTextId = 19;
  static constexpr int SecondsWordTextId = 36;

  engine::Handle<engine::UISprite> clockFace;
  engine::Handle<engine::UISprite> clockNeedle;
  engine::Handle<engine::UILabel> clockCounting;
  ClockType Type = ClockType::Countdown;
  int TotalSeconds = 60;
  int TotalMinutes = 60;
  int TotalHours = 24;
  bool Clockwise = true;

  float degreesPerSecond = 0.0f;
  float degreesPerMinute = 0.0f;
  std::optional<float> degreesPerHour;
  bool isInitialized = false;
  std::string timeLeftString;
  bool callbackTried = false;
  float angleDivider = 360.0f;
  std::string m_Recharge_In;
  std::string m_Seconds_Word;
  FunctionToCallOnCountdown OnCountdown;
  float SecondsLeft = 0.0f;

  void Initialize(float secondsToCountdown, FunctionToCallOnCountdown onCountdown) {
    Configure(secondsToCountdown, std::move(onCountdown));
  }
  void Initialize(float secondsToCountdown) { Configure(secondsToCountdown, nullptr); }
  void Configure(float secondsToCountdown, FunctionToCallOnCountdown onCountdown);
  void UpdateClock();
  // x 0, y the minutes angle, z the seconds angle.
  engine::Vector3 GetAngles(float totalSeconds) const;
  const std::string& GetTimeLeftAsString() const { return timeLeftString; }
  void TryCallback();
  void DiscardCallbacks() { OnCountdown = nullptr; }

  // The time text for a number of seconds left and the seconds word.
  static std::string TimeLeftText(float secondsLeft, const std::string& secondsWord);

  void Properties(engine::PropertyIO& io);
};
