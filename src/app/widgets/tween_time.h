#pragma once
// A countdown label: shows the time left until m_endTime on the label of its object and reports once when
// it is over. Screens add it at run time to show the time left of an offer or a privilege, then set the
// window (m_startTime, m_endTime), onFinished and, when needed, the format.
//   HOUR_MINUTE_SECOND      "HH:MM:SS", the hours growing past two digits when 100 or more are left
//   LANGUAGE_MINUTE_SECOND  the interface text languageID with {0} whole minutes (two digits or more),
//                           {1} seconds (two digits) and {2} index
// Outside the window (before its start too) or once no time is left, the component disables itself and
// runs onFinished; a disabled component is not updated again, so the report comes once.

#include <functional>
#include <string>

#include "app/core/date_time_tool.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class UILabel;
}

class TweenTime : public engine::Component {
 public:
  enum class ETimeFormat { HOUR_MINUTE_SECOND = 0, LANGUAGE_MINUTE_SECOND = 1 };

  std::function<void()> onFinished;
  DateTime m_startTime{};
  DateTime m_endTime{};
  ETimeFormat format = ETimeFormat::HOUR_MINUTE_SECOND;
  int languageID = 0;
  int index = 0;
  engine::Handle<engine::UILabel> mLabel;

  // The label text for a time left, in the component's format.
  std::string FormatLeft(TimeSpan left) const;

  void Start() override;
  void Update() override;
};
