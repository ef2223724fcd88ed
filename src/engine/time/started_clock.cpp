/*
 * Derives UTC, local and elapsed time from one steady-clock reading taken at construction, so a
 * change to the system clock moves none of them.
 */
#include "engine/time/started_clock.h"

#include <ctime>

namespace engine {

StartedClock::StartedClock(TimePoint start) : m_steadyStart(std::chrono::steady_clock::now()), m_start(start) {}

Clock::TimePoint StartedClock::UtcNow() const {
  return m_start + std::chrono::duration_cast<TimePoint::duration>(std::chrono::steady_clock::now() - m_steadyStart);
}

Clock::TimePoint StartedClock::LocalNow() const {
  const TimePoint now = UtcNow();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // tm_gmtoff is seconds east of UTC: at UTC+2 it adds 7200.
  return now + std::chrono::seconds(local.tm_gmtoff);
}

double StartedClock::RealTime() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_steadyStart).count();
}

}  // namespace engine
