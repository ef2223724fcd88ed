// The shader header reader on any text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/render/shader.h"

// Hands the raw bytes to the shader parser under a fixed name and ignores both result and error
// text, so a refused header counts as a normal outcome.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::SetLogSink([](engine::LogLevel, std::string_view, const void*) {}), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  engine::Shader::Parse(text, "Fuzz/Shader", &error);
  return 0;
}
