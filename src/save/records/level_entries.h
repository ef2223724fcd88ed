#pragma once
// LevelEntries: which levels the player has entered at least once. Each level keeps one integer preference
// under "HAS_ENTER_" followed by its level number, 1 once the level was entered; the key is made here alone
// and lives in the engine's store itself, outside the preference gate.

#include <string>

class LevelEntries {
 public:
  static constexpr const char* kKeyPrefix = "HAS_ENTER_";

  static std::string KeyOf(int level);
  static bool HasEntered(int level);
  // Marks the level entered; a level marked already is not written again.
  static void MarkEntered(int level);
};
