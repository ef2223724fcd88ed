/*
 * Decides what each crown-bearing tile receives from a pool of ten slots. Initialize fills the
 * pool once, RandomPool reshuffles it for each attempt, and the track then takes slots in order
 * through the adapter below, the shared counter moving on each time. Shuffles, the late crown and
 * box prizes draw from one generator.
 */
#include "ball/crown_random.h"

#include <chrono>
#include <utility>

#include "app/core/debuger.h"
#include "ball/ball_run_services.h"
#include "ball/ball_sides.h"
#include "runstate/run_state.h"

namespace {
// The track's view of the run's pool.
class RunCrownLottery : public CrownLottery {
 public:
  bool DrawsCrowns() const override { return CrownRandom::getCrownRandomEanble(); }
  Draw TakeSlot(int& slot) const override {
    return static_cast<Draw>(static_cast<int>(CrownRandom::RunPool.GetCrownTypeOnCreate(slot)));
  }
};
// TakeSlot converts between the enums by number alone, so renumbering either one must fail the
// build here instead of swapping prizes.
static_assert(static_cast<int>(CrownLottery::Draw::Crown) == static_cast<int>(CrownRandom::CrownType::CROWN) &&
              static_cast<int>(CrownLottery::Draw::Box) == static_cast<int>(CrownRandom::CrownType::BOX));
}  // namespace

const CrownLottery& CrownPoolForTrack() {
  static const RunCrownLottery lottery;
  return lottery;
}

uint32_t CrownRandom::ClockSeed() {
  return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

int CrownRandom::Uniform(int a, int b) { return std::uniform_int_distribution<int>(a, b)(m_Random); }

bool CrownRandom::getCrownRandomEanble() {
  // The level table's crowns type of the world (CrownLevels); without a row no crowns are drawn.
  const std::optional<int> crownsType = CrownLevels::Current().LevelCrownsType(RunView::WorldNum());
  if (!crownsType) return false;
  if (!CrownRandomEnable) return false;
  return *crownsType == 2;
}

void CrownRandom::Initialize() {
  // In a level without drawn crowns the flag stays set, so the first level that draws them still
  // fills the pool.
  if (!getCrownRandomEanble() || !CrownRandomNeedInit) return;
  Reset();
  CrownRandomNeedInit = false;
}

void CrownRandom::RandomPool() {
  if (!getCrownRandomEanble()) return;
  m_CrownIndex = 0;
  random2(m_RandomPool, m_PoolSize);
  BallRunViewServices::Current().ResetFlyingIcons();
  // Must follow the shuffle, which would otherwise scatter the crown just moved to the end.
  AdjustPool();
}

void CrownRandom::Reset() {
  for (int i = 0; i < m_PoolSize; ++i) {
    // The box bound is a slot index, not a count: slots 3 and 4 make two boxes, after three crowns
    // and before five empty slots.
    m_RandomPool[static_cast<size_t>(i)] = i < m_CrownAmount ? CrownType::CROWN
                                           : i < m_BoxAmount ? CrownType::BOX
                                                             : CrownType::NOTHING;
  }
}

void CrownRandom::random2(std::array<CrownType, m_PoolSize>& pool, int length) {
  if (length > m_PoolSize) length = m_PoolSize;
  for (int n = length; n >= 2; --n) {
    // The pick may be slot n - 1 itself, leaving it in place; without that choice the orders would
    // not be equally likely.
    const int i = Uniform(0, n - 1);
    std::swap(pool[static_cast<size_t>(n - 1)], pool[static_cast<size_t>(i)]);
  }
}

void CrownRandom::AdjustPool() {
  const int a = Uniform(1, m_CrownAmount);
  const int b = Uniform(0, 4);
  const int target = b == 0 ? m_PoolSize - 2 : m_PoolSize - 1;
  int crownsMet = 0;
  for (int i = 0; i < m_PoolSize; ++i) {
    if (m_RandomPool[static_cast<size_t>(i)] != CrownType::CROWN) continue;
    // With crowns in slots 1, 4 and 7, a = 2 picks slot 4, whose crown trades places with the
    // target's content. If the target already holds a crown, the pool stays as it was.
    if (++crownsMet == a) {
      std::swap(m_RandomPool[static_cast<size_t>(i)], m_RandomPool[static_cast<size_t>(target)]);
      return;
    }
  }
}

CrownRandom::CrownType CrownRandom::GetCrownTypeOnCreate(int& crownIndex) {
  // Written even when the pool is used up: the index is then 10, for which GetCrownType also
  // answers NOTHING.
  crownIndex = m_CrownIndex;
  if (m_CrownIndex >= m_PoolSize || m_CrownIndex < 0) return CrownType::NOTHING;
  return m_RandomPool[static_cast<size_t>(m_CrownIndex++)];
}

CrownRandom::CrownType CrownRandom::GetCrownType(int crownIndex) const {
  if (crownIndex >= m_PoolSize || crownIndex < 0) return CrownType::NOTHING;
  return m_RandomPool[static_cast<size_t>(crownIndex)];
}

CrownRandom::RewardType CrownRandom::GetRewardType() { return Uniform(0, 4) == 0 ? RewardType::SHIELD : RewardType::BALL; }

std::string CrownRandom::PoolText() const {
  std::string text;
  for (CrownType t : m_RandomPool) text += std::to_string(static_cast<int>(t)) + "-";
  return text;
}

void CrownRandom::LogE() const { Debuger::LogError(PoolText()); }
