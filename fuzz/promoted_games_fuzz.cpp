// The promoted-games list and the home-page notice the SDK hands over: any bytes go to both readers, and
// the notice's limits to the integer reading the notice icon uses.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "ui/home/game_data.h"
#include "ui/home/home_page_manager.h"
#include "util/math/parse_utils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::SetLogSink([](engine::LogLevel, std::string_view, const void*) {}), true);
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const GameData games = GameData::FromJson(text);
  for (const RoundData& round : games.allRoundData) (void)(round.URLStore.size() + round.URLImage.size());
  const HomePage page = HomePage::FromJson(text);
  (void)ParseUtils::ParseWholeInt(page.messeng_show_type);
  (void)ParseUtils::ParseWholeInt(page.messeng_icon_click);
  return 0;
}
