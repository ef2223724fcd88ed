#pragma once
// The platform's local notification service: notifications scheduled with an id, a delay, a title, a
// body, a ticker text, sound, vibration and light switches and a small (and large) icon; cancelling all of
// them; the list of those still pending. A desktop shows none: it keeps the pending list (a notification
// whose time came is dropped from it at the next look) and logs each request.

#include <chrono>
#include <string>
#include <vector>

namespace engine {

struct LocalNotificationRequest {
  int id = 0;
  std::chrono::seconds delay{0};
  std::string title;
  std::string body;
  std::string ticker;
  bool sound = true;
  bool vibrate = true;
  bool lights = true;
  std::string smallIcon;
  std::string largeIcon;
};

class LocalNotifications {
 public:
  // Schedules one notification; one with the same id replaces it.
  static void Schedule(const LocalNotificationRequest& request);
  static void CancelAll();
  // The notifications still to show, in the order they were scheduled, each with its delay from the
  // moment it was scheduled.
  static std::vector<LocalNotificationRequest> Pending();
};

}  // namespace engine
