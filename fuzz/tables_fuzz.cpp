// The binary table reader on any bytes, read as two tables whose columns mix numbers and texts.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/ball_tables.h"
#include "engine/log.h"

namespace {

template <class Row>
void ReadAs(const data::TableBytes& bytes) {
  std::vector<std::unique_ptr<Row>> rows;
  data::ReadRows<Row>(bytes, "fuzz", rows);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::SetLogSink([](engine::LogLevel, std::string_view, const void*) {}), true);
  (void)quiet;
  auto bytes = std::make_shared<const std::string>(reinterpret_cast<const char*>(data), size);
  ReadAs<Balls_ballsTable>(bytes);
  ReadAs<Error_errorTable>(bytes);
  return 0;
}
