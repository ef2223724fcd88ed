/*
 * Checks how tiles reach the animation engine through the one installed registry. A recording
 * registry stands in for the engine in the fixture's tests, so a test can drive a tile and then
 * read which calls arrived. Install returns what it replaces, which is how the earlier registry is
 * put back. The last test covers the case where none is installed.
 */
#include "track/tile_animation_registry.h"

#include <gtest/gtest.h>

#include <vector>

#include "track_fixture.h"

namespace track_test {
namespace {

using A = Tile::AnimType;

// Records what the track asks of the animation engine.
class RecordingRegistry final : public TileAnimationRegistry {
 public:
  using TileAnimationRegistry::Add;
  using TileAnimationRegistry::TryRemove;
  // In C++ this override hides any other Add of the base class; the using lines above keep those
  // callable on this type.
  void Add(MathUtils::IntTrio index, AnimType type, MathUtils::Tri, Direction, std::optional<float>) const override {
    added.push_back({index, type});
  }
  void AddSpecial(AnimType) const override {}
  void Alter(MathUtils::IntTrio, AnimType) const override {}
  void Alter(MathUtils::IntTrio, AnimType, MathUtils::Tri, Direction, std::optional<float>) const override {}
  void TryRemove(MathUtils::IntTrio index, bool allowReplacement) const override {
    removed.push_back(index);
    lastAllowReplacement = allowReplacement;
  }
  void BindRig(Tile& tile) const override { bound.push_back(&tile); }

  struct Added {
    MathUtils::IntTrio index;
    AnimType type;
  };
  // The interface's methods are const, so what they record has to be mutable.
  mutable std::vector<Added> added;
  mutable std::vector<MathUtils::IntTrio> removed;
  mutable std::vector<Tile*> bound;
  // Starts as true, so a false seen later must come from a call to TryRemove.
  mutable bool lastAllowReplacement = true;
};

class TileAnimationRegistryTest : public TrackTest {
 protected:
  void SetUp() override {
    TrackTest::SetUp();
    m_previous = TileAnimationRegistry::Install(&m_registry);
  }
  void TearDown() override {
    TileAnimationRegistry::Install(m_previous);
    TrackTest::TearDown();
  }
  RecordingRegistry m_registry;
  const TileAnimationRegistry* m_previous = nullptr;
};

// The first reset frees the tile and takes its index off the registry; the second finds it free,
// returns false and makes no further call.
TEST_F(TileAnimationRegistryTest, ResettingATileDropsItsRegistrationWithoutReplacement) {
  Tile* t = Configure(Tile::Type::Enemy, Tile::DangerType::Crusher, 9, Direction::Null, Tile::Edge::Null, false,
                      Tile::PickupType::Null, Tile::GroundType::Standard, A::Crusher);
  ASSERT_TRUE(t->ResetTile());
  ASSERT_EQ(m_registry.removed.size(), 1u);
  EXPECT_EQ(m_registry.removed[0], MathUtils::IntTrio(0, 3, 2));
  EXPECT_FALSE(m_registry.lastAllowReplacement);
  EXPECT_FALSE(t->ResetTile());
  EXPECT_EQ(m_registry.removed.size(), 1u) << "a free tile is not registered";
}

TEST_F(TileAnimationRegistryTest, TheBindingGoesToTheInstalledEngine) {
  Tile* t = NewTile();
  t->CreateAnimator();
  ASSERT_EQ(m_registry.bound.size(), 1u);
  EXPECT_EQ(m_registry.bound[0], t);
}

// Current still answers an object when nothing is installed, and the same one after the calls. The
// former registry goes back in at the end because the installation is global.
TEST(TileAnimationRegistryNone, WithoutAnEngineEveryCallDoesNothing) {
  const TileAnimationRegistry* previous = TileAnimationRegistry::Install(nullptr);
  EXPECT_FALSE(TileAnimationRegistry::IsInstalled());
  const TileAnimationRegistry& none = TileAnimationRegistry::Current();
  none.Add(MathUtils::IntTrio(0, 1, 2), A::Riser);
  none.AddSpecial(A::Riser);
  none.Alter(MathUtils::IntTrio(0, 1, 2), A::Jump);
  none.TryRemove(MathUtils::IntTrio(0, 1, 2));
  EXPECT_EQ(&TileAnimationRegistry::Current(), &none);
  TileAnimationRegistry::Install(previous);
}

}  // namespace
}  // namespace track_test
