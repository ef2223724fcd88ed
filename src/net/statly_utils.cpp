/*
 * Builds the time fields of report lines from the local time and converts that time to Unix
 * seconds, while the component tracks its first enabled instance in m_builder.
 */
#include "net/statly_utils.h"

#include <fmt/format.h>

#include <chrono>

#include "app/core/kept_component.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"

StatlyUtils::~StatlyUtils() {
  // A duplicate being destroyed must not clear the pointer to the kept one.
  if (m_builder == this) m_builder = nullptr;
}

void StatlyUtils::OnEnable() {
  KeepFirstComponent(this, m_builder);
}

std::string StatlyUtils::GetPointTime() {
  const DateTime now = DateTimeTool::NowTime();
  return fmt::format("&player_time={0}&uptime={1}", DateTimeTool::DateTimeToString(now, "MM-dd-HH:mm:ss"),
                     ConvertDateTimeInt(now));
}

std::int64_t StatlyUtils::ConvertDateTimeInt(DateTime time) {
  const engine::Clock& clock = engine::Clock::Current();
  // The device's offset from universal time, in whole minutes as time zones are.
  const auto offset = std::chrono::round<std::chrono::minutes>(clock.LocalNow() - clock.UtcNow());
  // At two hours ahead of universal time this is 1970-01-01 02:00, so a local 02:00:10 that day
  // gives 10.
  const DateTime localEpoch = std::chrono::time_point_cast<DateTimeTicks>(std::chrono::system_clock::time_point{} + offset);
  return (time - localEpoch).count() / TimeSpan::TicksPerSecond;
}
