// The localisation table reader on any bytes, then a look-up in every language it names.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/ui/localization.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::SetLogSink([](engine::LogLevel, std::string_view, const void*) {}), true);
  (void)quiet;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (engine::Localization::Load(bytes)) {
    const auto languages = engine::Localization::KnownLanguages();
    for (const std::string& language : languages) {
      engine::Localization::SetLanguage(language);
      engine::Localization::Get("KEY");
    }
  }
  engine::Localization::Clear();
  return 0;
}
