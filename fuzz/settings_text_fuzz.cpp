// The remote settings text: a header line, then one quoted name and value a line. Whatever it stores is
// read back through every typed getter, as the run's refresh does.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/prefs/pref_store.h"
#include "net/server_configs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::SetLogSink([](engine::LogLevel, std::string_view, const void*) {}), true);
  (void)quiet;
  engine::SetPrefs(nullptr);  // a fresh memory store for every input
  const std::string text(reinterpret_cast<const char*>(data), size);
  ServerConfigs::ParseSettingsText(text, "fuzz");
  // Each line's first quoted piece is read back as every kind of setting.
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t open = text.find('"', at);
    if (open == std::string::npos) break;
    const std::size_t close = text.find('"', open + 1);
    if (close == std::string::npos) break;
    const std::string name = text.substr(open + 1, close - open - 1);
    ServerConfigs::GetStringFromPreferences("", name);
    ServerConfigs::GetIntFromPreferences(0, name);
    ServerConfigs::GetFloatFromPreferences(0.0f, name);
    ServerConfigs::GetBoolFromPreferences(false, name);
    const std::size_t line = text.find('\n', close);
    at = line == std::string::npos ? text.size() : line + 1;
  }
  return 0;
}
