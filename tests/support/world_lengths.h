#pragma once
// Shortens the current world to a test's board and gives every world back the length it had before the
// test, however many boards the test builds: keeping only the last value seen would hand the next test
// in the same process a world as short as this test's first board.

#include <map>

#include "run/game_manager.h"
#include "track/level_designer.h"

namespace testing_support {

class WorldLengths {
 public:
  WorldLengths() = default;
  WorldLengths(const WorldLengths&) = delete;
  WorldLengths& operator=(const WorldLengths&) = delete;
  ~WorldLengths() { Restore(); }

  // The current world's length for this test.
  void Set(int length) {
    m_saved.try_emplace(GameManager::WorldIndex(), LevelDesigner::CurrentWorldData().Length);
    LevelDesigner::CurrentWorldData().Length = length;
  }
  // Every world changed back to its length before the first Set.
  void Restore() {
    for (const auto& [worldIndex, length] : m_saved) LevelDesigner::GetWorldData(worldIndex).Length = length;
    m_saved.clear();
  }

 private:
  std::map<int, int> m_saved;  // world index -> its length before this test
};

}  // namespace testing_support
