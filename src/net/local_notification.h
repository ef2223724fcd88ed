#pragma once
// Local notifications that remind an absent player to come back.
//
// LocalNotification (on the launcher's object): whenever the app is paused or resumed every pending local
// notification is cancelled; going to the background then schedules the two reminders, 2 and 4 days
// ahead, titled with the product name and carrying the localisation text "notificationBody". So however
// often the player leaves, exactly two reminders wait, and coming back clears them.
// NotificationScript (one scene object; m_builder is the live one) and NotificationManager carry the
// platform's hooks, which do nothing in this game.

#include <string>

#include "engine/scene/component.h"

class LocalNotification : public engine::Component {
 public:
  static constexpr int kReminderDays[] = {2, 4};
  static constexpr const char* kBodyKey = "notificationBody";
  static constexpr const char* kSmallIcon = "icon_heart";

  // Schedules the two reminders.
  void ScheduleNotification();
  // One reminder `days` days ahead with a random id.
  static void RegisterNotification(int days, const std::string& title, const std::string& body);
  static void CancelAllNotifications();

  void OnApplicationPause(bool paused) override;
};

class NotificationManager : public engine::Component {};

class NotificationScript : public engine::Component {
 public:
  static inline NotificationScript* m_builder = nullptr;

  ~NotificationScript() override;
  void OnEnable() override;

  // The platform's hooks: a notification shown, one cancelled, the app gone to the background.
  void ShownNotification(int id) {}
  void CancelledNotification(int id) {}
  void ApplicationEnteredBackground() {}
};
