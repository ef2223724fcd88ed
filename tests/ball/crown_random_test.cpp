#include "ball/crown_random.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "run/game_manager.h"

namespace {

using CT = CrownRandom::CrownType;

TEST(CrownRandomTest, AFreshPoolHoldsThreeCrownsTwoBoxesAndFiveGaps) {
  const CrownRandom pool;
  EXPECT_EQ(std::count(pool.m_RandomPool.begin(), pool.m_RandomPool.end(), CT::CROWN), 3);
  EXPECT_EQ(std::count(pool.m_RandomPool.begin(), pool.m_RandomPool.end(), CT::BOX), 2);
  EXPECT_EQ(pool.m_RandomPool[0], CT::CROWN);
  EXPECT_EQ(pool.m_RandomPool[4], CT::BOX);
  EXPECT_EQ(pool.m_RandomPool[9], CT::NOTHING);
}

TEST(CrownRandomTest, SlotsAreHandedOutInOrderUntilThePoolIsUsedUp) {
  CrownRandom pool;
  for (int i = 0; i < 10; ++i) {
    int index = -1;
    EXPECT_EQ(pool.GetCrownTypeOnCreate(index), pool.m_RandomPool[static_cast<size_t>(i)]);
    EXPECT_EQ(index, i);
  }
  int index = -1;
  EXPECT_EQ(pool.GetCrownTypeOnCreate(index), CT::NOTHING);
  EXPECT_EQ(index, 10);
  EXPECT_EQ(pool.m_CrownIndex, 10) << "an exhausted pool leaves the counter";
  EXPECT_EQ(pool.GetCrownType(10), CT::NOTHING);
  EXPECT_EQ(pool.GetCrownType(2), CT::CROWN);
}

TEST(CrownRandomTest, OnlyWorldsWhoseCrownsTypeIsTwoDrawTheirCrowns) {
  GameManager::m_WorldNum = 12;
  int askedFor = 0;
  CrownRandom::LevelCrownsType = [&askedFor](int worldNum) -> std::optional<int> {
    askedFor = worldNum;
    return worldNum == 12 ? std::optional<int>(2) : std::nullopt;
  };
  EXPECT_TRUE(CrownRandom::getCrownRandomEanble());
  EXPECT_EQ(askedFor, 12);
  CrownRandom::CrownRandomEnable = false;
  EXPECT_FALSE(CrownRandom::getCrownRandomEanble());
  CrownRandom::CrownRandomEnable = true;
  GameManager::m_WorldNum = 13;
  EXPECT_FALSE(CrownRandom::getCrownRandomEanble()) << "no level-table row";
  CrownRandom::LevelCrownsType = {};
  EXPECT_FALSE(CrownRandom::getCrownRandomEanble());
  GameManager::m_WorldNum.reset();
}

}  // namespace
