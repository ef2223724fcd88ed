/*
 * Replaces the pending reminders on each pause change and keeps one shared pointer to the live
 * NotificationScript.
 */
#include "net/local_notification.h"

#include <chrono>
#include <random>

#include "app/core/kept_component.h"
#include "engine/device/device.h"
#include "engine/platform/local_notifications.h"
#include "engine/scene/game_object.h"
#include "engine/ui/localization.h"

void LocalNotification::ScheduleNotification() {
  const std::string title = engine::Device::ProductName();
  const std::string body = engine::Localization::Get(kBodyKey);
  for (int days : kReminderDays) RegisterNotification(days, title, body);
}

void LocalNotification::RegisterNotification(int days, const std::string& title, const std::string& body) {
  static std::mt19937 ids{std::random_device{}()};
  engine::LocalNotificationRequest request;
  // The generator is static, so it is seeded once and its sequence runs on across calls; the ids
  // are never negative.
  request.id = std::uniform_int_distribution<int>(0, 2147483646)(ids);
  request.delay = std::chrono::days(days);
  request.title = title;
  request.body = body;
  request.sound = request.vibrate = request.lights = true;
  request.smallIcon = kSmallIcon;
  engine::LocalNotifications::Schedule(request);
}

void LocalNotification::CancelAllNotifications() { engine::LocalNotifications::CancelAll(); }

void LocalNotification::OnApplicationPause(bool paused) {
  // Cancelling comes first in both directions: after the scheduling it would remove the new
  // reminders too.
  CancelAllNotifications();
  if (paused) ScheduleNotification();
}

NotificationScript::~NotificationScript() {
  // Only the registered object clears the pointer, so destroying another instance leaves the live
  // one registered.
  if (m_builder == this) m_builder = nullptr;
}

void NotificationScript::OnEnable() {
  KeepFirstComponent(this, m_builder);
}
