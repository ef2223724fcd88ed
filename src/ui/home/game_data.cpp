/*
 * Parses the promoted-games list from JSON text, all or nothing: one malformed entry empties the
 * whole result. Problems are logged and give an empty list, so callers get no error to handle.
 */
#include "ui/home/game_data.h"

#include <nlohmann/json.hpp>

#include "app/core/debuger.h"

namespace {

// Copies a text key into `out`; a missing or null key leaves it empty. False for any other type.
bool ReadText(const nlohmann::json& object, const char* key, std::string& out) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

}  // namespace

GameData GameData::FromJson(std::string_view text) {
  GameData data;
  // With exceptions off, malformed text yields a discarded value, which is not an object and so
  // takes the warning branch below.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) {
    Debuger::LogWarning("GAME: the promoted-games list is not a JSON object; no games are promoted");
    return data;
  }
  const auto list = root.find("allRoundData");
  // A missing or null list counts as no promoted games and logs nothing.
  if (list == root.end() || list->is_null()) return data;
  if (!list->is_array()) {
    Debuger::LogWarning("GAME: the promoted-games list's allRoundData is not an array; no games are promoted");
    return data;
  }
  for (const nlohmann::json& entry : *list) {
    RoundData round;
    if (!entry.is_object() || !ReadText(entry, "Name", round.Name) || !ReadText(entry, "URLStore", round.URLStore) ||
        !ReadText(entry, "URLImage", round.URLImage) || !ReadText(entry, "URLImage2", round.URLImage2)) {
      Debuger::LogWarning("GAME: a promoted game is not an object of texts; no games are promoted");
      // Returns a fresh object instead of data, so if the third entry is bad the two already read
      // are dropped as well.
      return GameData{};
    }
    data.allRoundData.push_back(std::move(round));
  }
  return data;
}
