#pragma once
// StatlyUtils: the time fields that report lines may carry, on the boot scene's "StatlyUtils" object (the
// first enabled one is kept across scene switches, a later one destroys its object).

#include <cstdint>
#include <string>

#include "app/core/date_time_tool.h"
#include "engine/scene/component.h"

class StatlyUtils : public engine::Component {
 public:
  static inline StatlyUtils* m_builder = nullptr;

  ~StatlyUtils() override;
  void OnEnable() override;

  // "&player_time=" + the local time now as "MM-dd-HH:mm:ss" + "&uptime=" + ConvertDateTimeInt(now).
  static std::string GetPointTime();
  // The whole seconds from the start of 1970-01-01 in universal time, as a local reading, to the local
  // time `time` (truncated toward zero, so a time before it is negative): the Unix time of the local now.
  static std::int64_t ConvertDateTimeInt(DateTime time);
};
