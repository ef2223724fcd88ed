/*
 * Checks the ten-slot pool that decides which crown places in a level get a crown, a box or
 * nothing. Slots go out one by one through a counter, and a shuffle reorders them and rewinds that
 * counter, but only in worlds whose crowns type is 2. The world number, the crowns-type answer and
 * the enable switch are shared by the whole process, so each test that changes them puts them
 * back. The later tests leave that to a fixture, which also counts how often the flying icons are
 * reset.
 */
#include "ball/crown_random.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ball/ball_run_services.h"
#include "run/game_manager.h"
#include "support/fake_ball_run.h"
#include "support/fake_crown_levels.h"
#include "track/crown_lottery.h"

namespace {

using CT = CrownRandom::CrownType;

// A new pool is unshuffled, so fixed slots can be checked by index whatever the seed.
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
    // No slot has the number -1, so a match below proves that the call wrote the index.
    int index = -1;
    EXPECT_EQ(pool.GetCrownTypeOnCreate(index), pool.m_RandomPool[static_cast<size_t>(i)]);
    EXPECT_EQ(index, i);
  }
  // The eleventh call finds the counter at 10, reports a gap at index 10 and does not advance, so
  // further calls cannot run the counter away.
  int index = -1;
  EXPECT_EQ(pool.GetCrownTypeOnCreate(index), CT::NOTHING);
  EXPECT_EQ(index, 10);
  EXPECT_EQ(pool.m_CrownIndex, 10) << "an exhausted pool leaves the counter";
  // Reading by index treats one past the end as a gap. Slot 2 still answers because handing a slot
  // out does not remove it.
  EXPECT_EQ(pool.GetCrownType(10), CT::NOTHING);
  EXPECT_EQ(pool.GetCrownType(2), CT::CROWN);
}

TEST(CrownRandomTest, OnlyWorldsWhoseCrownsTypeIsTwoDrawTheirCrowns) {
  GameManager::Record().worldNumStored = 12;
  // The answer below holds a reference to this local, so it has to be cleared before the test
  // ends.
  int askedFor = 0;
  testing_support::FakeCrownLevels::Answer([&askedFor](int worldNum) -> std::optional<int> {
    askedFor = worldNum;
    return worldNum == 12 ? std::optional<int>(2) : std::nullopt;
  });
  EXPECT_TRUE(CrownRandom::getCrownRandomEanble());
  EXPECT_EQ(askedFor, 12);
  // The switch wins over the level table: world 12 still has type 2 here. It is class-wide, so it
  // goes back on at once.
  CrownRandom::CrownRandomEnable = false;
  EXPECT_FALSE(CrownRandom::getCrownRandomEanble());
  CrownRandom::CrownRandomEnable = true;
  GameManager::Record().worldNumStored = 13;
  EXPECT_FALSE(CrownRandom::getCrownRandomEanble()) << "no level-table row";
  testing_support::FakeCrownLevels::Clear();
  EXPECT_FALSE(CrownRandom::getCrownRandomEanble());
  GameManager::Record().worldNumStored.reset();
}

// A world that draws its crowns, for the tests of the shuffle.
class DrawnCrownsTest : public ::testing::Test {
 protected:
  // World 8 draws its crowns and any other world gets type 1, so a test leaves the drawing mode by
  // changing the world number alone.
  void SetUp() override {
    GameManager::Record().worldNumStored = 8;
    testing_support::FakeCrownLevels::Answer([](int worldNum) -> std::optional<int> { return worldNum == 8 ? 2 : 1; });
    testing_support::FakeBallRun::Get().resetFlyingIcons = [this] { ++iconResets; };
  }
  void TearDown() override {
    // The icon callback captures this fixture and must be gone before the fixture is destroyed.
    testing_support::FakeBallRun::Reset();
    testing_support::FakeCrownLevels::Clear();
    GameManager::Record().worldNumStored.reset();
  }
  static int Count(const CrownRandom& pool, CT type) {
    return static_cast<int>(std::count(pool.m_RandomPool.begin(), pool.m_RandomPool.end(), type));
  }
  int iconResets = 0;
};

TEST_F(DrawnCrownsTest, EveryShuffleKeepsTheMixAndPutsACrownAmongTheLastTwo) {
  int lastSlotCrowns = 0;
  // 200 seeds with 3 shuffles each give 600 samples. About 480 should end in a crown, so the bound
  // of 420 leaves room for chance.
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    CrownRandom pool(seed);
    pool.Initialize();
    for (int attempt = 0; attempt < 3; ++attempt) {
      // A counter away from zero makes the rewind visible.
      pool.m_CrownIndex = 7;
      pool.RandomPool();
      ASSERT_EQ(pool.m_CrownIndex, 0) << "seed " << seed;
      ASSERT_EQ(Count(pool, CT::CROWN), 3) << pool.PoolText();
      ASSERT_EQ(Count(pool, CT::BOX), 2) << pool.PoolText();
      ASSERT_EQ(Count(pool, CT::NOTHING), 5) << pool.PoolText();
      ASSERT_TRUE(pool.m_RandomPool[8] == CT::CROWN || pool.m_RandomPool[9] == CT::CROWN) << pool.PoolText();
      if (pool.m_RandomPool[9] == CT::CROWN) ++lastSlotCrowns;
    }
  }
  // The last slot takes the moved crown 4 times in 5, and may hold a crown by the shuffle besides.
  EXPECT_GT(lastSlotCrowns, 600 * 7 / 10);
  EXPECT_EQ(iconResets, 600) << "each attempt puts the HUD's flying icons back";
}

TEST_F(DrawnCrownsTest, ARebuildReshufflesFromThePreviousOrderAndStartsAgainAtTheFirstSlot) {
  CrownRandom pool(42);
  pool.Initialize();
  pool.RandomPool();
  const auto first = pool.m_RandomPool;
  for (int i = 0; i < 4; ++i) {
    int slot = -1;
    pool.GetCrownTypeOnCreate(slot);
  }
  // Three crowns, two boxes and five gaps have at most 2520 arrangements, so one shuffle can
  // repeat the old order. Five tries make that negligible.
  bool changed = false;
  for (int attempt = 0; attempt < 5 && !changed; ++attempt) {
    pool.RandomPool();
    changed = pool.m_RandomPool != first;
  }
  EXPECT_TRUE(changed) << "a rebuilt stretch of track draws its crowns anew";
  int slot = -1;
  EXPECT_EQ(pool.GetCrownTypeOnCreate(slot), pool.m_RandomPool[0]);
  EXPECT_EQ(slot, 0);
}

TEST_F(DrawnCrownsTest, ThePoolIsMadeOnceAndLevelsWithoutItAreLeftAlone) {
  CrownRandom pool(5);
  EXPECT_TRUE(pool.CrownRandomNeedInit);
  pool.Initialize();
  EXPECT_FALSE(pool.CrownRandomNeedInit);
  pool.RandomPool();
  const auto shuffled = pool.m_RandomPool;
  pool.Initialize();
  EXPECT_EQ(pool.m_RandomPool, shuffled) << "a second run in the level keeps the pool";

  GameManager::Record().worldNumStored = 3;  // crowns type 1: the level files' crowns
  // In a type 1 world both calls return early: the flag stays set, the counter stays at 4 and the
  // order is that of a new pool, whose seed does not matter.
  CrownRandom untouched(5);
  untouched.Initialize();
  EXPECT_TRUE(untouched.CrownRandomNeedInit);
  untouched.m_CrownIndex = 4;
  untouched.RandomPool();
  EXPECT_EQ(untouched.m_CrownIndex, 4);
  EXPECT_EQ(untouched.m_RandomPool, CrownRandom(1).m_RandomPool);
  // The one reset belongs to the first pool's shuffle.
  EXPECT_EQ(iconResets, 1);
}

TEST_F(DrawnCrownsTest, ABoxHoldsAShieldAboutOneTimeInFive) {
  CrownRandom pool(7);
  int shields = 0;
  // One in five of 5000 draws is 1000, with a standard deviation of about 28, so 150 is a wide
  // margin.
  for (int i = 0; i < 5000; ++i) shields += pool.GetRewardType() == CrownRandom::RewardType::SHIELD ? 1 : 0;
  EXPECT_NEAR(shields, 1000, 150);
}

}  // namespace
