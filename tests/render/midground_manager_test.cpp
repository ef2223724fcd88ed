/*
 * Runs the static MidgroundManager against counted fake pools, so a test can tell how many scenery
 * blocks were borrowed and returned. Initialize fills a ring of 31 slots with blocks from
 * GeometryPools, UpdateMidground poses them for a row position and recycles a slot for each row
 * crossed, and TryClear hands the blocks back. StartGeneratingFor changes the theme for new slots
 * while the standing blocks sink. The ring and the installed pools are process-wide, so the
 * fixture sets them up and takes them down around each test.
 */
#include "render/scenery/midground_manager.h"

#include <map>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/device/device_quality_checker.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "run/game_manager.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "track/geometry_pools.h"
#include "util/math/randomizer.h"

namespace {

// Pools that lend a new object per request (or nothing, when empty) and count what comes back.
class FakePools : public GeometryPools {
 public:
  bool empty = false;
  // Mutable because the pool interface is const throughout, yet lending and giving back must be
  // counted.
  mutable int lent = 0, given = 0;
  engine::Transform* GetGeo(const PrefabID& key) const override {
    if (empty) return nullptr;
    ++lent;
    return engine::GameObject::Create("block")->GetTransform();
  }
  void GiveGeo(engine::Transform*, const PrefabID&, bool) const override { ++given; }
  void HoldGeo(engine::Transform*, bool) const override {}
  void DisplayStartingRows(int) const override {}
};

class MidgroundManagerTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    m_previous = GeometryPools::Install(&pools);
    UseTier(DeviceQualityChecker::Quality::High);
    // A fixed seed makes the random choices, such as a block's side or an empty slot, the same on
    // every run.
    Randomizer::SeedRandom(7);
    engine::GameObject::Create("Main Camera")->SetTag("MainCamera");
    S().Find("Main Camera")->AddComponent<engine::Camera>();
  }
  void TearDown() override {
    // The blocks are cleared while the fake pools are still installed, so they go back to the
    // pools that lent them and no slot is left filled for the next test.
    MidgroundManager::TryClear();
    GeometryPools::Install(m_previous);
    DeviceQualityChecker::DebugQuality.reset();
    DeviceQualityChecker::ResetCache();
    EngineTest::TearDown();
  }
  static void UseTier(DeviceQualityChecker::Quality tier) {
    DeviceQualityChecker::DebugQuality = tier;
    // The tier is cached once asked for, so the forced value counts only after the cache is
    // dropped.
    DeviceQualityChecker::ResetCache();
  }
  // Age 0 is the newest block, at currentBlock, and higher ages step back through the ring.
  // Indexed wraps the negative results: with currentBlock 2, age 5 gives -3 and so slot 28.
  static const MidgroundManager::Block& Slot(int age) {
    return MidgroundManager::blocks[static_cast<size_t>(
        MathUtils::Indexed(MidgroundManager::currentBlock - age, MidgroundManager::kSlots))];
  }

  FakePools pools;

 private:
  const GeometryPools* m_previous = nullptr;
};

TEST_F(MidgroundManagerTest, TheLowestTierBuildsNothingAndDrawsNoRandomNumber) {
  UseTier(DeviceQualityChecker::Quality::Pour);
  Randomizer::SeedRandom(11);
  MidgroundManager::Initialize(0);
  MidgroundManager::UpdateMidground(5.0f);
  MidgroundManager::StartGeneratingFor(3);
  // Shows that no random number was drawn: the value after the three calls must equal the first
  // one after seeding with 11 again.
  const float next = Randomizer::GetRandom();
  Randomizer::SeedRandom(11);
  EXPECT_EQ(Randomizer::GetRandom(), next);
  EXPECT_FALSE(MidgroundManager::isInitialized);
  EXPECT_EQ(pools.lent, 0);
}

TEST_F(MidgroundManagerTest, ABuildFillsThirtyOneRowsAndTheFarthestIsTheNewest) {
  MidgroundManager::Initialize(2, 4.0f);  // theme index 2 never leaves a slot empty
  ASSERT_EQ(MidgroundManager::blocks.size(), 31u);
  EXPECT_EQ(pools.lent, 31);
  // Rows run from -3 to 27, and blocksEnd is the next row to fill, 28. The second argument of
  // Initialize is added to the positions only, so the newest block stands at 31.
  EXPECT_EQ(MidgroundManager::blocksEnd, -3 + 31);
  EXPECT_EQ(Slot(0).defaultPosition.y, -3 + 30 + 4.0f);
  EXPECT_EQ(Slot(30).defaultPosition.y, -3 + 4.0f);
  const float starting = MidgroundManager::blockData()[2].StartingHeight;
  const float rise = MidgroundManager::blockData()[2].RiseHeight;
  MidgroundManager::UpdateMidground(0.5f);
  // Age 0 rises by (0 + 0.5) / 31, age 30 by (30 + 0.5) / 31, eased out.
  for (int age : {0, 30}) {
    // For age 0, p is 0.5 / 31 = 0.016 and r about 0.032, so the block has barely left its
    // starting height. For age 30, p is 0.984 and r almost 1, nearly the full rise.
    const float p = (age + 0.5f) / 31.0f;
    const float r = 1.0f - (1.0f - p) * (1.0f - p);
    EXPECT_NEAR(Slot(age).transform->Position().z, starting - r * rise, 1e-4f) << age;
  }
  int left = 0;
  for (const auto& block : MidgroundManager::blocks) left += block.direction < 0 ? 1 : 0;
  // The side is random per block, so only the presence of both sides is checked.
  EXPECT_GT(left, 0);
  EXPECT_LT(left, 31);
}

TEST_F(MidgroundManagerTest, EveryRowCrossedRecyclesOneSlot) {
  MidgroundManager::Initialize(2);
  MidgroundManager::UpdateMidground(0.2f);
  const int endBefore = MidgroundManager::blocksEnd;
  // Going from 0.2 to 2.3 crosses rows 1 and 2. Both must be recycled in the one call, or the ring
  // would fall behind after a long frame.
  MidgroundManager::UpdateMidground(2.3f);  // two rows in one frame
  EXPECT_EQ(pools.given, 2);
  EXPECT_EQ(MidgroundManager::blocksEnd, endBefore + 2);
  // blocksEnd was the first free row, so the two new blocks stand at endBefore and endBefore + 1.
  EXPECT_EQ(Slot(0).defaultPosition.y, static_cast<float>(endBefore + 1));
  // Still within row 2, so nothing more is given back.
  MidgroundManager::UpdateMidground(2.9f);
  EXPECT_EQ(pools.given, 2);
}

TEST_F(MidgroundManagerTest, AThemeChangeSinksTheStandingBlocksWhileNewSlotsTakeTheNewTheme) {
  MidgroundManager::Initialize(2);
  MidgroundManager::UpdateMidground(0.0f);
  MidgroundManager::StartGeneratingFor(0);
  // Eight seconds of frames with the row position held at 0: the sinking runs on frame time, not
  // on movement, and no slot is recycled meanwhile.
  for (int i = 0; i < 80; ++i) {
    Frame(0.1f);
    MidgroundManager::UpdateMidground(0.0f);
  }
  const float starting = MidgroundManager::blockData()[2].StartingHeight;
  for (const auto& block : MidgroundManager::blocks) {
    ASSERT_TRUE(block.isLowered);
    // A lowered block ends 10 below its default position in y and 15 beyond the old theme's
    // starting height in z.
    EXPECT_NEAR(block.transform->Position().y, block.defaultPosition.y - 10.0f, 1e-4f);
    EXPECT_NEAR(block.transform->Position().z, starting + 15.0f, 1e-4f);
  }
  // Crossing a row refills one slot, and that block belongs to the new theme, so it does not sink.
  MidgroundManager::UpdateMidground(1.0f);
  EXPECT_FALSE(Slot(0).isLowering);
  EXPECT_EQ(MidgroundManager::currentWorldNum, 0);
}

// A world's scenery pool dropped with its world, or the pools' copies destroyed with the scene, takes blocks
// out from under their slots: the slots read as empty, nothing moves or gives back a destroyed block, and
// the next build fills the ring afresh.
TEST_F(MidgroundManagerTest, BlocksDestroyedUnderTheirSlotsAreNeitherMovedNorGivenBack) {
  MidgroundManager::Initialize(2);  // theme index 2 never leaves a slot empty
  for (int age = 0; age < 10; ++age) engine::Object::DestroyImmediate(Slot(age).transform->GetGameObject());
  Frame(0.1f);
  MidgroundManager::UpdateMidground(0.5f);
  int standing = 0;
  for (const auto& block : MidgroundManager::blocks) standing += block.transform ? 1 : 0;
  EXPECT_EQ(standing, MidgroundManager::kSlots - 10);
  MidgroundManager::Initialize(2);
  // The rebuild returns the 21 blocks that still stand; the 10 destroyed ones are not counted.
  EXPECT_EQ(pools.given, MidgroundManager::kSlots - 10);
  for (const auto& block : MidgroundManager::blocks) EXPECT_TRUE(block.transform);
}

TEST_F(MidgroundManagerTest, ThemeIndexesOutsideTheCatalogueWrapWithAWarning) {
  MidgroundManager::Initialize(0);
  const struct {
    int given, used;
    bool warns;
  } cases[] = {{75, 0, true}, {-1, 74, true}, {12, 12, false}};
  for (const auto& c : cases) {
    // A new capture per row keeps the warning of one index from satisfying the next.
    testing_support::LogCapture log;
    MidgroundManager::StartGeneratingFor(c.given);
    EXPECT_EQ(MidgroundManager::currentWorldNum, c.used) << c.given;
    EXPECT_EQ(log.Contains(fmt::format("BGMN: ERROR: Attempt to StartGeneratingFor() new world num with a value of {0} - "
                                       "outside of value range 0 to 74.  Indexing back within range",
                                       c.given)),
              c.warns)
        << c.given;
  }
}

TEST_F(MidgroundManagerTest, TryClearGivesEveryBlockBackOnceAndEmptyPoolsLeaveSlotsEmpty) {
  MidgroundManager::Initialize(2);
  MidgroundManager::TryClear();
  EXPECT_EQ(pools.given, 31);
  // The second call finds nothing to return, so the count stays at 31 and no block is given back
  // twice.
  MidgroundManager::TryClear();
  EXPECT_EQ(pools.given, 31);
  EXPECT_FALSE(MidgroundManager::isInitialized);

  // With empty pools the build goes on and leaves each slot marked as having no transform, which
  // the update then has to skip.
  pools.empty = true;
  testing_support::LogCapture log;
  MidgroundManager::Initialize(2);
  EXPECT_TRUE(log.Contains("BGMN: no scenery block"));
  for (const auto& block : MidgroundManager::blocks) EXPECT_FALSE(block.HasTransform);
  MidgroundManager::UpdateMidground(3.0f);  // nothing to pose, nothing to give back
  EXPECT_EQ(pools.given, 31);
}

TEST_F(MidgroundManagerTest, TheBlankChancesSetHowManySlotsStayEmpty) {
  MidgroundManager::Initialize(0);  // blank chances 4: about 2 slots in 5.4 hold a block
  int filled = 0;
  for (const auto& block : MidgroundManager::blocks) filled += block.HasTransform ? 1 : 0;
  // About 2 / 5.4 of 31 slots, or 11, are expected to be filled. The limits are wide because the
  // blocks are drawn at random.
  EXPECT_GT(filled, 2);
  EXPECT_LT(filled, 25);
}

}  // namespace
