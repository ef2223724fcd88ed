// The lottery page's answers: a text is read as each of the three records; whatever reads is written back
// and must read again as the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/log.h"
#include "ui/store/lottery_data_module.h"

namespace {
template <class Record, class Read, class Write>
void RoundTrip(std::string_view text, Read read, Write write) {
  if (auto record = read(text)) {
    if (read(write(*record)) != record) std::abort();
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::SetLogSink([](engine::LogLevel, std::string_view, const void*) {}), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  RoundTrip<PropNumberData>(text, LotteryDataModule::JsonToPropNumberData, LotteryDataModule::PropNumberDataToJson);
  RoundTrip<LevelData>(text, LotteryDataModule::JsonToLevelData, LotteryDataModule::LevelDataToJson);
  RoundTrip<LotteryUploadData>(text, LotteryDataModule::JsonToLotteryUploadData, LotteryDataModule::LotteryUploadDataToJson);
  return 0;
}
