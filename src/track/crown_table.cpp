/*
 * Answers the track's question about a world's crowns type by looking up its level table row on
 * each call.
 */
#include "track/crown_table.h"

#include "app/core/singleton.h"
#include "data/local_model_manager.h"
#include "track/crown_lottery.h"

namespace {

class LevelTableCrownsType final : public CrownLevels {
 public:
  std::optional<int> LevelCrownsType(int worldNum) const override {
    const Levels_levelTable* row =
        Singleton<LocalModelManager>::GetSingleton().GetLevels_levelTableModelInstance().GetElementById(worldNum);
    if (!row) return std::nullopt;
    return row->crowns_type;
  }
};

}  // namespace

const CrownLevels& LevelTableCrowns() {
  // Built on the first call and kept, so the returned reference stays valid after installation.
  static const LevelTableCrownsType table;
  return table;
}
