/*
 * Holds scheduled notifications in one process-wide list in call order, without ever showing one.
 * No timer runs: entries whose time has come are dropped only when Schedule or Pending next looks,
 * so CancelAll may still count some of them in its log line.
 */
#include "engine/platform/local_notifications.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/log.h"
#include "engine/time/clock.h"

namespace engine {

namespace {

struct Scheduled {
  LocalNotificationRequest request;
  Clock::TimePoint due;
};

std::vector<Scheduled>& Queue() {
  static std::vector<Scheduled> queue;
  return queue;
}

void DropShown() {
  const Clock::TimePoint now = Clock::Current().UtcNow();
  std::erase_if(Queue(), [now](const Scheduled& s) { return s.due <= now; });
}

}  // namespace

void LocalNotifications::Schedule(const LocalNotificationRequest& request) {
  DropShown();
  // Erasing before appending moves a rescheduled id to the end of the list, with its delay counted
  // from now.
  std::erase_if(Queue(), [&request](const Scheduled& s) { return s.request.id == request.id; });
  Queue().push_back({request, Clock::Current().UtcNow() + request.delay});
  LogInfo(fmt::format("NOTF: notification {0} in {1} s: \"{2}\" / \"{3}\"", request.id, request.delay.count(),
                      request.title, request.body));
}

void LocalNotifications::CancelAll() {
  if (!Queue().empty()) LogInfo(fmt::format("NOTF: {0} pending notifications cancelled", Queue().size()));
  Queue().clear();
}

std::vector<LocalNotificationRequest> LocalNotifications::Pending() {
  DropShown();
  std::vector<LocalNotificationRequest> pending;
  pending.reserve(Queue().size());
  for (const Scheduled& s : Queue()) pending.push_back(s.request);
  return pending;
}

}  // namespace engine
