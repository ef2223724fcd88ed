#pragma once
// The player's stored rendering-quality choice, which the settings screen cycles, and the device
// blacklist read from a remote setting.
//
// The blacklist text is "name:tier" entries separated by ",". Empty entries and entries that do not split
// into exactly two parts at ":" are skipped; a tier that is no integer is reported as "BlackList Parse
// Error", one outside the tier enumeration as "BlackList Quality Out Of Range"; an entry with an empty name
// is skipped; a name listed twice is reported as "BlackList Contains RepeatItem!" and the first entry
// kept. These reports go to the engine's error log directly. The tier decision does not consult the list.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/device/device_quality_checker.h"

class DeviceQualityUtil {
 public:
  using Quality = DeviceQualityChecker::Quality;

  // The preference key of the player's choice, an integer tier.
  static constexpr std::string_view GAME_RENDERING_QUALITY = "game_rendering_quality";
  // The device name until the Android side has been asked.
  static constexpr std::string_view DefaultDeviceName = "VX Play";

  // +1 or -1: the way the quality cycle moves; -1 at start.
  static inline int qualityDirection = -1;

  // The preference store holds a choice (whatever its value).
  static bool IfUserHaveSet();
  // The stored choice when there is one and it is a tier; a stored number that is no tier is logged.
  static std::optional<Quality> StoredQuality();
  // The stored choice, else the device's tier.
  static Quality DefaultQuality();
  // The tier after the current one in the settings cycle: Pour, Low, High, Low, Pour, ...
  static Quality NextQuality();
  // Stores the player's choice, which is the tier from then on. A number that is no tier is logged and
  // not stored.
  static void SetDefaultQuality(Quality quality);
  static void SetDefaultQuality(int quality);

  // Whether this device is on the blacklist, with its listed tier.
  static bool IfInBlackList(std::optional<Quality>& quality);
  // Asks the Android side for the device name.
  static void InitDeviceName();
  // Builds the blacklist from the remote setting.
  static void InitBlackListByCloud();
  // Builds the blacklist from a text in the remote setting's form.
  static void InitBlackList(std::string_view text);

  static const std::map<std::string, Quality, std::less<>>* BlackList() {
    return _blackList ? &*_blackList : nullptr;
  }
  static const std::string& DeviceName() { return _deviceName; }

 private:
  // Tests put the process back to its start through ProcessReset (tests/support/process_reset.h).
  friend struct ProcessReset;
  static inline std::optional<std::map<std::string, Quality, std::less<>>> _blackList;
  static inline std::string _deviceName{DefaultDeviceName};
  static inline std::optional<int> s_reportedBadStoredValue;
};
