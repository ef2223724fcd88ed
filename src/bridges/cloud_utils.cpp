#include "bridges/cloud_utils.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "bridges/bridge_game.h"
#include "engine/device/device.h"

std::string CloudUtils::Get_Cloud_For_Result_Level_Recommend() {
  const BridgeGame& game = BridgeGame::Current();
  auto text = [&game](int id) { return game.Text(id); };
  // The members in their order; nlohmann's dump would sort them and drop the blanks the text has.
  auto quoted = [](const std::string& value) { return nlohmann::json(value).dump(); };
  return fmt::format("{{\"levelRecommend\": {{\"worldNum\":17,\"title\": {0},\"subTitle\": {1},\"iconPath\": {2}}}}}",
                     quoted(text(172)), quoted(text(173)),
                     quoted(engine::Device::PackageFolder() + "/icon_level.png"));
}
