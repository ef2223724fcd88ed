// The links document the launcher fetches at start-up: it is read whole into records, and every record's
// data address goes through the content-host check that decides whether the game may take it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "net/xml_parsing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::SetLogSink([](engine::LogLevel, std::string_view, const void*) {}), true);
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string why;
  if (auto links = XMLParsing::ReadDocument(text, &why)) {
    for (const XMLParsing::Links& record : *links) XMLParsing::IsContentAddress(record.dataURL);
  }
  return 0;
}
