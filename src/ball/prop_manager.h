#pragma once
// The run's passive props by name. No passive prop is in use until the props exist.

#include <string_view>

class PropManager {
 public:
  // Whether the passive prop of that name ("PropPassiveShield", "PropSnowManShield", ...) is in use.
  static bool IsUsing(std::string_view /*propName*/) { return false; }
};
