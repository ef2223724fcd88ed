// Date texts: the first line is the pattern, the rest the text read with it (the save data's pattern
// when there is no line break); whatever parses is printed back with the same pattern.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/core/date_time_tool.h"
#include "engine/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::SetLogSink([](engine::LogLevel, std::string_view, const void*) {}), true);
  (void)quiet;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string_view pattern = DateTimeTool::DefaultPattern;
  if (const size_t cut = input.find('\n'); cut != std::string_view::npos) {
    pattern = input.substr(0, cut);
    input.remove_prefix(cut + 1);
  }
  if (auto time = DateTimeTool::StringToDateTime(input, pattern)) DateTimeTool::DateTimeToString(*time, pattern);
  return 0;
}
