// The checkpoint layouts reader on any text, its printed form read back to the same layouts, and the
// conversion of what it accepts into track positions.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "ball/archiving_manager.h"
#include "ball/archiving_scriptable.h"
#include "engine/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::SetLogSink([](engine::LogLevel, std::string_view, const void*) {}), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto layouts = ArchivingScriptable::FromText(text, &error);
  if (!layouts) return 0;
  const auto again = ArchivingScriptable::FromJson(layouts->ToJson(), &error);
  if (!again || again->ToJson() != layouts->ToJson() || !again->problems.empty()) std::abort();
  ArchivingManager::GetDatasByArchivingScriptable(*layouts);
  return 0;
}
