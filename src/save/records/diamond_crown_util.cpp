/*
 * Answers diamond and crown counts from the level table and crown colours from the run services.
 * Both counts go through LevelRow, which logs a failed lookup and returns null; the colour calls
 * pass their index on without that check.
 */
#include "save/records/diamond_crown_util.h"

#include <string>

#include "app/core/debuger.h"
#include "app/core/singleton.h"
#include "data/local_model_manager.h"
#include "save/records/record_services.h"

namespace {

// Level numbers start at 1, so 0 is rejected before the table is asked. A number in range can
// still lack a row, which logs a different message.
const Levels_levelTable* LevelRow(int levelNumber) {
  if (levelNumber < 1 || levelNumber > DiamondCrownUtil::kLevelCount) {
    Debuger::LogErrorFormat("DiamondCrownUtil: ERROR: level number {0} is outside 1..{1}; answering 0", levelNumber,
                            DiamondCrownUtil::kLevelCount);
    return nullptr;
  }
  const Levels_levelTable* row =
      Singleton<LocalModelManager>::GetSingleton().GetLevels_levelTableModelInstance().GetElementById(levelNumber);
  if (!row) Debuger::LogErrorFormat("DiamondCrownUtil: ERROR: no level table row for level {0}", levelNumber);
  return row;
}

}  // namespace

int DiamondCrownUtil::GetDiamondsByWorld(int index) const {
  const Levels_levelTable* row = LevelRow(index);
  // A 0 can mean a level without diamonds or a failed lookup; only the log tells them apart.
  return row ? row->diamonds : 0;
}

int DiamondCrownUtil::GetCrownsByWorld(int index) const {
  const Levels_levelTable* row = LevelRow(index);
  return row ? row->crowns : 0;
}

// The catalogue answers its fallback entry (-1) for a level without its own colour.
engine::Color DiamondCrownUtil::GetCrownBackColorByWorld(int index) {
  return RecordRunServices::Current().CrownBackColor(index);
}

engine::Color DiamondCrownUtil::GetCrownFrontColorByWorld(int index) {
  return RecordRunServices::Current().CrownFrontColor(index);
}
