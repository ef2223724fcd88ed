/*
 * Times a method by name: the start call stores the current ticks in mTimeHash, and the end call
 * looks them up and logs the difference when it is above the threshold.
 */
#include "app/device/string_utils.h"

#include <fmt/format.h>

#include <charconv>

#include "app/core/date_time_tool.h"
#include "engine/log.h"

namespace {

int64_t NowTicks() { return DateTimeTool::NowTime().time_since_epoch().count(); }

}  // namespace

void StringUtils::StartRecordTime(std::string_view methodName) {
  if (!m_Is_Enable) return;
  mTimeHash.insert_or_assign(std::string(methodName), NowTicks());
}

void StringUtils::EndRecordTime(std::string_view methodName, int64_t thresholdTicks, std::string_view tag) {
  if (!m_Is_Enable) return;
  auto it = mTimeHash.find(methodName);
  // An end without a recorded start is ignored.
  if (it == mTimeHash.end()) return;
  const int64_t elapsed = NowTicks() - it->second;
  if (elapsed <= thresholdTicks) return;
  char buffer[64];
  // to_chars writes no terminating zero, so the text ends at written.ptr; 25000 ticks are 2.5
  // milliseconds.
  auto written = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(elapsed) * 0.0001);
  engine::LogInfo(fmt::format("{0} = {1} > {2}", tag, methodName, std::string(buffer, written.ptr)));
}
