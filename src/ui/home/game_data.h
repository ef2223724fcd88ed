#pragma once
// The promoted-games list: one JSON object whose "allRoundData" holds the promoted games, each an object
// of texts "Name", "URLStore" (the store link opened on a click), "URLImage" (the picture on the home
// screen) and "URLImage2" (the picture elsewhere). Missing keys stay empty.

#include <string>
#include <string_view>
#include <vector>

// One promoted game.
struct RoundData {
  std::string Name;
  std::string URLStore;
  std::string URLImage;
  std::string URLImage2;
};

struct GameData {
  std::vector<RoundData> allRoundData;

  // Reads the list text. Text that is not JSON, not an object, or holds a value of the wrong type gives an
  // empty list and a log line; it never throws.
  static GameData FromJson(std::string_view text);
};
