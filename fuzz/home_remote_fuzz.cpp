// The home side's outside texts: the ad settings ("Settings/ads") and the remote video recommendations the
// level catalogue reads. Any bytes go to both readers the game uses.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "net/advertisements.h"
#include "ui/home/home_data_modules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::SetLogSink([](engine::LogLevel, std::string_view, const void*) {}), true);
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const nlohmann::json settings = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!settings.is_discarded()) Advertisements::SettingsFrom(settings);
  LoginDataModule::UpdateVideoRecommendList(text);
  const VideoRecommendItem* item = nullptr;
  for (const VideoRecommendItem& entry : LoginDataModule::videoRecommendList) LoginDataModule::IfRecommendVideoInfo(entry.id, item);
  return 0;
}
