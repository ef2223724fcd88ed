// The collectible layouts reader on any text, and its printed form read back to the same layouts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "run/collect_managers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::SetLogSink([](engine::LogLevel, std::string_view, const void*) {}), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto layouts = User::Collect::CollectDataTable::FromText(text, &error);
  if (!layouts) return 0;
  const auto again = User::Collect::CollectDataTable::FromJson(layouts->ToJson(), &error);
  if (!again || again->ToJson() != layouts->ToJson() || !again->problems.empty()) std::abort();
  return 0;
}
