#include "track/crown_table.h"

#include "app/core/singleton.h"
#include "data/local_model_manager.h"
#include "track/crown_lottery.h"

namespace {

class LevelTableCrowns final : public CrownLevels {
 public:
  std::optional<int> LevelCrownsType(int worldNum) const override {
    const Levels_levelTable* row =
        Singleton<LocalModelManager>::GetSingleton().GetLevels_levelTableModelInstance().GetElementById(worldNum);
    if (!row) return std::nullopt;
    return row->crowns_type;
  }
};

}  // namespace

void ConnectCrownsToLevelTable() {
  static const LevelTableCrowns table;
  CrownLevels::Install(&table);
}
