#pragma once
// Remote settings read by the game.

#include <string>

class CloudUtils {
 public:
  // The remote device blacklist, "name:tier" entries separated by ",". No remote value is served for it,
  // so it answers its default "0", which lists no device.
  static std::string Get_Cloud_Android_BlackList() { return "0"; }
  // The remote switch of the lottery page offered when a skin's trials are used up: on ("1").
  static std::string Get_Cloud_Lottery_Open() { return "1"; }
};
