/*
 * Recomputes the remaining time from the clock at each update instead of counting down, so skipped
 * frames add no drift.
 */
#include "app/widgets/tween_time.h"

#include <cmath>

#include "app/core/singleton.h"
#include "app/framework/text_format.h"
#include "data/language_manager.h"
#include "engine/ui/ui_label.h"

void TweenTime::Start() { mLabel = GetComponent<engine::UILabel>(); }

std::string TweenTime::FormatLeft(TimeSpan left) const {
  if (format == ETimeFormat::LANGUAGE_MINUTE_SECOND) {
    // Total minutes, so hours are folded in: 1 h 5 min 9 s gives "65" and "09".
    const auto minutes = static_cast<long long>(std::floor(left.TotalMinutes()));
    return FormatText(Singleton<LanguageManager>::GetSingleton().GetInfoByID(languageID),
                      {PadNumber(minutes, 2), PadNumber(left.Seconds(), 2), std::to_string(index)});
  }
  // Days are folded into the hours: 1 day 2 h 3 min 4 s gives "26:03:04".
  const auto hours = static_cast<long long>(std::floor(left.TotalHours()));
  return PadNumber(hours, 2) + ":" + PadNumber(left.Minutes(), 2) + ":" + PadNumber(left.Seconds(), 2);
}

void TweenTime::Update() {
  const DateTime now = DateTimeTool::NowTime();
  const TimeSpan left = DateTimeTool::TimeSpanForDateTime(now, m_endTime);
  if (DateTimeTool::IsInTimeInterval(now, m_startTime, m_endTime) && left.TotalSeconds() > 0) {
    if (engine::UILabel* label = mLabel.Get()) label->SetText(FormatLeft(left));
    return;
  }
  // Disabling comes before the callback, so an onFinished that sets a new window and enables the
  // component again isn't undone.
  SetEnabled(false);
  if (onFinished) onFinished();
}
