// The template reader on any text, and the printed form of what it accepts read back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/log.h"
#include "engine/templates/template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::SetLogSink([](engine::LogLevel, std::string_view, const void*) {}), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto parsed = engine::Template::FromText(text, "fuzz")) {
    engine::Template::FromJson(parsed->ToJson(), "fuzz again");
  }
  return 0;
}
