/*
 * Implements the system clock and the hand-moved clock, and keeps the one in use in a single
 * shared slot that Current reads and Install replaces.
 */
#include "engine/time/clock.h"

#include <ctime>

namespace engine {

namespace {
// Made on first use, so it is ready even for code running during static initialisation.
std::shared_ptr<Clock>& Installed() {
  static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
  return clock;
}
}  // namespace

Clock& Clock::Current() { return *Installed(); }

std::shared_ptr<Clock> Clock::Install(std::shared_ptr<Clock> clock) {
  std::shared_ptr<Clock> previous = Installed();
  // Null becomes a new SystemClock, so Current has a clock to dereference.
  Installed() = clock ? std::move(clock) : std::make_shared<SystemClock>();
  return previous;
}

SystemClock::SystemClock() : m_start(std::chrono::steady_clock::now()) {}

Clock::TimePoint SystemClock::UtcNow() const { return std::chrono::system_clock::now(); }

Clock::TimePoint SystemClock::LocalNow() const {
  const TimePoint now = UtcNow();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // The offset is in seconds east of UTC: with 3600, 12:00 UTC reads 13:00.
  return now + std::chrono::seconds(local.tm_gmtoff);
}

double SystemClock::RealTime() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
}

ManualClock::ManualClock() : m_utc(DefaultStart()) {}

void ManualClock::Advance(double seconds) {
  // Written this way round so that NaN is ignored too.
  if (!(seconds > 0.0)) return;
  m_realTime += seconds;
  m_utc += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
}

Clock::TimePoint ManualClock::DefaultStart() {
  // 2026-01-01 00:00:00 UTC.
  return TimePoint(std::chrono::seconds(1767225600));
}

}  // namespace engine
