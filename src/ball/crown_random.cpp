#include "ball/crown_random.h"

#include "run/game_manager.h"

namespace {
// The track's view of the run's pool.
class RunCrownLottery : public CrownLottery {
 public:
  bool DrawsCrowns() override { return CrownRandom::getCrownRandomEanble(); }
  Draw TakeSlot(int& slot) override {
    return static_cast<Draw>(static_cast<int>(GameManager::m_CrownRandom.GetCrownTypeOnCreate(slot)));
  }
};
static_assert(static_cast<int>(CrownLottery::Draw::Crown) == static_cast<int>(CrownRandom::CrownType::CROWN) &&
              static_cast<int>(CrownLottery::Draw::Box) == static_cast<int>(CrownRandom::CrownType::BOX));
}  // namespace

void CrownRandom::InstallLottery() {
  static RunCrownLottery lottery;
  CrownLottery::Install(&lottery);
}

bool CrownRandom::getCrownRandomEanble() {
  if (!LevelCrownsType) return false;
  const std::optional<int> crownsType = LevelCrownsType(GameManager::WorldNum());
  if (!crownsType) return false;
  if (!CrownRandomEnable) return false;
  return *crownsType == 2;
}

void CrownRandom::Reset() {
  for (int i = 0; i < m_PoolSize; ++i) {
    m_RandomPool[static_cast<size_t>(i)] = i < 3 ? CrownType::CROWN : i < 5 ? CrownType::BOX : CrownType::NOTHING;
  }
}

CrownRandom::CrownType CrownRandom::GetCrownTypeOnCreate(int& crownIndex) {
  crownIndex = m_CrownIndex;
  if (m_CrownIndex >= m_PoolSize || m_CrownIndex < 0) return CrownType::NOTHING;
  return m_RandomPool[static_cast<size_t>(m_CrownIndex++)];
}

CrownRandom::CrownType CrownRandom::GetCrownType(int crownIndex) const {
  if (crownIndex >= m_PoolSize || crownIndex < 0) return CrownType::NOTHING;
  return m_RandomPool[static_cast<size_t>(crownIndex)];
}
