/*
 * Builds one preference key per level and uses it to test and set that level's entered mark.
 */
#include "save/records/level_entries.h"

#include "engine/prefs/pref_store.h"

std::string LevelEntries::KeyOf(int level) { return kKeyPrefix + std::to_string(level); }

bool LevelEntries::HasEntered(int level) { return engine::Prefs().GetInt(KeyOf(level), 0) == 1; }

void LevelEntries::MarkEntered(int level) {
  if (!HasEntered(level)) engine::Prefs().SetInt(KeyOf(level), 1);
}
