/*
 * Shows a countdown as text, a needle and a filled face, and calls back once when it reaches zero.
 * Configure loads the words, derives the angle rates, starts the countdown in TimeManager and
 * refreshes once. After that, UpdateClock reads the time left from TimeManager on each call. The
 * Standard type only logs an error and shows nothing.
 */
#include "run/clock_utils.h"

#include <cmath>

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "app/core/singleton.h"
#include "app/framework/text_format.h"
#include "data/language_manager.h"
#include "engine/templates/property_io.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "run/game_manager_tunables.h"
#include "util/scene/time_manager.h"

namespace {
const char* TypeName(ClockUtils::ClockType type) {
  switch (type) {
    case ClockUtils::ClockType::Standard: return "Standard";
    case ClockUtils::ClockType::Countdown: return "Countdown";
    case ClockUtils::ClockType::CountdownSeconds: return "CountdownSeconds";
  }
  return "Unknown";
}
}  // namespace

void ClockUtils::Configure(float secondsToCountdown, FunctionToCallOnCountdown onCountdown) {
  // Replaces any value the template gave. The lower bounds of 1 keep the rates below from dividing
  // by zero.
  TotalSeconds = static_cast<int>(GameManagerTunables::SecondsPerRecharge);
  if (TotalSeconds < 1) TotalSeconds = 1;
  if (TotalMinutes < 1) TotalMinutes = 1;
  auto& texts = Singleton<LanguageManager>::GetSingleton();
  m_Recharge_In = texts.GetInfoByID(RechargeInTextId);
  m_Seconds_Word = texts.GetInfoByID(SecondsWordTextId);
  angleDivider = Clockwise ? 360.0f : -360.0f;
  degreesPerSecond = angleDivider / static_cast<float>(TotalSeconds);
  degreesPerMinute = angleDivider / static_cast<float>(TotalMinutes);
  degreesPerHour = TotalHours < 1 ? 0.0f : angleDivider / static_cast<float>(TotalHours);
  isInitialized = true;
  // Cleared before the first refresh, so a clock configured at zero calls back once, not twice.
  callbackTried = false;
  if (Type == ClockType::Standard) {
    Debuger::LogErrorFormat("CLOK: ERROR: Clock created of type {0}, which has not yet been setup", TypeName(Type));
    return;
  }
  // Stored before UpdateClock, which calls it at once if the countdown is already at zero.
  OnCountdown = std::move(onCountdown);
  TimeManager::StartCountdown(secondsToCountdown);
  UpdateClock();
}

// Tenths below 10 and whole numbers from there: 9.5 shows as 9.5, and 12.5 as 13.
std::string ClockUtils::TimeLeftText(float secondsLeft, const std::string& secondsWord) {
  if (secondsLeft <= 0.0f) return "0 " + secondsWord;
  if (secondsLeft < 10.0f) return fmt::format("{0:.1f} {1}", secondsLeft, secondsWord);
  return fmt::format("{0:.0f} {1}", std::round(secondsLeft), secondsWord);
}

void ClockUtils::UpdateClock() {
  if (Type == ClockType::Standard) return;
  SecondsLeft = TimeManager::GetCountdown();
  timeLeftString = TimeLeftText(SecondsLeft, m_Seconds_Word);
  if (engine::UILabel* label = clockCounting.Get()) label->SetText(FormatText(m_Recharge_In, {timeLeftString}));
  const engine::Vector3 angles = GetAngles(SecondsLeft);
  if (engine::UISprite* needle = clockNeedle.Get()) {
    // With 60 total seconds and 15 left, clockwise, z is 6 * 15 = 90 and the needle stands at 0;
    // at zero seconds it stands at 90.
    needle->GetTransform()->SetEulerAngles(engine::Vector3(0.0f, 0.0f, 90.0f - angles.z));
  }
  if (engine::UISprite* face = clockFace.Get(); face && Type == ClockType::CountdownSeconds) {
    // Dividing by the signed full turn cancels the direction: 90 / 360 and -90 / -360 both fill
    // 0.25.
    face->SetFillAmount(angles.z / angleDivider);
  }
  if (!callbackTried && SecondsLeft <= 0.0f) TryCallback();
}

engine::Vector3 ClockUtils::GetAngles(float totalSeconds) const {
  if (Type == ClockType::CountdownSeconds) {
    return engine::Vector3(0.0f, 0.0f, std::floor(degreesPerSecond * totalSeconds));
  }
  // 125 seconds split into 2 minutes for y and 5 seconds for z; UpdateClock uses only z.
  const float minutes = std::floor(totalSeconds / 60.0f);
  const float seconds = std::floor(totalSeconds - minutes * 60.0f);
  return engine::Vector3(0.0f, minutes * degreesPerMinute, seconds * degreesPerSecond);
}

// Counts as tried even with no function set, so later updates at zero do nothing until Configure
// clears the flag.
void ClockUtils::TryCallback() {
  if (OnCountdown) OnCountdown();
  callbackTried = true;
}

void ClockUtils::Properties(engine::PropertyIO& io) {
  io.Field("clockFace", clockFace);
  io.Field("clockNeedle", clockNeedle);
  io.Field("clockCounting", clockCounting);
  io.Field("Type", Type);
  io.Field("TotalSeconds", TotalSeconds);
  io.Field("TotalMinutes", TotalMinutes);
  io.Field("TotalHours", TotalHours);
  io.Field("Clockwise", Clockwise);
}
