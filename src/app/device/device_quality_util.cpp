/*
 * Keeps the player's quality choice in the preference store and a per-device tier list built from
 * a remote text. Choices are written by SetDefaultQuality and read back through StoredQuality,
 * which checks the number on each read. The list is separate: IfInBlackList fetches the device
 * name and the list when it first needs them, then looks the one up in the other.
 */
#include "app/device/device_quality_util.h"

#include <fmt/format.h>

#include <vector>

#include "app/core/debuger.h"
#include "bridges/cloud_utils.h"
#include "bridges/native_utils.h"
#include "engine/log.h"
#include "save/player_prefences.h"
#include "util/math/parse_utils.h"

namespace {

// Empty parts are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty part. The
// parts are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

}  // namespace

bool DeviceQualityUtil::IfUserHaveSet() { return PlayerPrefences::HasKey(GAME_RENDERING_QUALITY); }

std::optional<DeviceQualityUtil::Quality> DeviceQualityUtil::StoredQuality() {
  if (!IfUserHaveSet()) return std::nullopt;
  const int stored = PlayerPrefences::GetInt(GAME_RENDERING_QUALITY, 0);
  std::optional<Quality> tier = DeviceQualityChecker::QualityFromInt(stored);
  // An empty optional differs from every int, so the first bad value is logged; a different bad
  // value is logged again.
  if (!tier && s_reportedBadStoredValue != stored) {
    // Reported once per bad value: the tier is asked many times a frame.
    s_reportedBadStoredValue = stored;
    Debuger::LogErrorFormat("DVQL: ERROR: the stored rendering quality {0} is no quality tier; it is ignored", stored);
  }
  return tier;
}

DeviceQualityUtil::Quality DeviceQualityUtil::DefaultQuality() {
  // A stored choice wins here even over the development override, which GetDeviceQuality would put
  // first.
  if (std::optional<Quality> stored = StoredQuality()) return *stored;
  return DeviceQualityChecker::GetDeviceQuality();
}

DeviceQualityUtil::Quality DeviceQualityUtil::NextQuality() {
  const Quality current = DefaultQuality();
  // Turning round at both ends keeps the sum within 0 to 2. Low keeps the last direction: after
  // High (2) comes Low (1), then Pour (0), where the direction becomes 1 and Low follows again.
  // Nothing is stored here.
  if (current == Quality::High) qualityDirection = -1;
  if (current == Quality::Pour) qualityDirection = 1;
  return static_cast<Quality>(static_cast<int>(current) + qualityDirection);
}

void DeviceQualityUtil::SetDefaultQuality(Quality quality) {
  PlayerPrefences::SetInt(GAME_RENDERING_QUALITY, static_cast<int>(quality));
}

void DeviceQualityUtil::SetDefaultQuality(int quality) {
  std::optional<Quality> tier = DeviceQualityChecker::QualityFromInt(quality);
  if (!tier) {
    Debuger::LogErrorFormat("DVQL: ERROR: {0} is no quality tier; the choice is not stored", quality);
    return;
  }
  SetDefaultQuality(*tier);
}

void DeviceQualityUtil::InitDeviceName() { _deviceName = NativeUtils::Instance().Call_string("getDevice"); }

void DeviceQualityUtil::InitBlackListByCloud() { InitBlackList(CloudUtils::Get_Cloud_Android_BlackList()); }

void DeviceQualityUtil::InitBlackList(std::string_view text) {
  std::map<std::string, Quality, std::less<>> list;
  for (std::string_view entry : Split(text, ',')) {
    if (entry.empty()) continue;
    std::vector<std::string_view> parts = Split(entry, ':');
    if (parts.size() != 2) continue;
    std::optional<int> number = ParseUtils::ParseToNullableInt(parts[1]);
    if (!number) {
      engine::LogError("BlackList Parse Error");
      continue;
    }
    const std::string_view name = parts[0];
    if (name.empty()) continue;
    std::optional<Quality> tier = DeviceQualityChecker::QualityFromInt(*number);
    if (!tier) {
      engine::LogError(fmt::format("BlackList Quality Out Of Range: {0}", entry));
      continue;
    }
    if (list.count(name) != 0) {
      engine::LogError("BlackList Contains RepeatItem!");
      continue;
    }
    list.emplace(std::string(name), *tier);
  }
  // The list is built aside and replaces the former one whole. A text with no valid entry still
  // leaves an empty map, so IfInBlackList does not fetch again.
  _blackList = std::move(list);
}

bool DeviceQualityUtil::IfInBlackList(std::optional<Quality>& quality) {
  // While the name is still the default, each call asks the Android side again.
  if (_deviceName == DefaultDeviceName) InitDeviceName();
  if (!_blackList) InitBlackListByCloud();
  auto it = _blackList->find(_deviceName);
  // When the device is not listed, the caller's quality is left untouched.
  if (it == _blackList->end()) return false;
  quality = it->second;
  engine::LogInfo(fmt::format("In BlackList{0}:{1}", _deviceName, static_cast<int>(it->second)));
  return true;
}
