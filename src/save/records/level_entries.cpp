#include "save/records/level_entries.h"

#include "save/player_prefences.h"

std::string LevelEntries::KeyOf(int level) { return kKeyPrefix + std::to_string(level); }

bool LevelEntries::HasEntered(int level) { return PlayerPrefences::GetInt(KeyOf(level), 0) == 1; }

void LevelEntries::MarkEntered(int level) {
  if (!HasEntered(level)) PlayerPrefences::SetInt(KeyOf(level), 1);
}
