#include "track/crown_table.h"

#include "app/core/singleton.h"
#include "data/local_model_manager.h"
#include "track/crown_lottery.h"

void ConnectCrownsToLevelTable() {
  CrownLottery::LevelCrownsType = [](int worldNum) -> std::optional<int> {
    const Levels_levelTable* row =
        Singleton<LocalModelManager>::GetSingleton().GetLevels_levelTableModelInstance().GetElementById(worldNum);
    if (!row) return std::nullopt;
    return row->crowns_type;
  };
}
