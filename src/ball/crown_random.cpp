#include "ball/crown_random.h"

#include "run/game_manager.h"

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
