#pragma once
// Local notifications: the reminder scheduler component and the notification bridge. The desktop shows
// no notifications; scheduling records the two reminders, 2 and 4 days ahead.

#include <vector>

#include "engine/scene/component.h"

class LocalNotification : public engine::Component {
 public:
  static constexpr int kReminderDays[] = {2, 4};
  std::vector<int> m_scheduledDays;
  void ScheduleNotification() { m_scheduledDays.assign(std::begin(kReminderDays), std::end(kReminderDays)); }
};

class NotificationScript {
 public:
  static NotificationScript m_builder;
  void CancelledNotification(int id) {}
};

inline NotificationScript NotificationScript::m_builder;
