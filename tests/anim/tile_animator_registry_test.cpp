// The registry: rows and their reuse, the combination rules, removals and the frame update.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "anim/tile_animator.h"
#include "anim_fixture.h"
#include "app/device/device_quality_checker.h"
#include "app/device/device_quality_util.h"
#include "engine/prefs/pref_store.h"
#include "support/log_capture.h"
#include "track/tile_animation_registry.h"
#include "support/fake_tile_acts.h"
#include "support/real_track_sides.h"

namespace anim_test {
namespace {

// Most tests here inspect the registry's rows directly after each call. The rows have two levels:
// the index into animatedRows, which is a reusable slot, and the track row that the slot currently
// stands for.
class RegistryTest : public AnimTest {};

// A memory store that counts its reads, so that a test sees how often a frame searches it.
class CountingPrefStore final : public engine::PrefStore {
 public:
  // Each read is counted before it's passed on, so a lookup that tests for a key and then fetches
  // it counts as two. Writes are passed on uncounted.
  bool HasKey(std::string_view key) override { ++reads; return m_inner->HasKey(key); }
  int GetInt(std::string_view key, int defaultValue) override { ++reads; return m_inner->GetInt(key, defaultValue); }
  float GetFloat(std::string_view key, float defaultValue) override {
    ++reads;
    return m_inner->GetFloat(key, defaultValue);
  }
  std::string GetString(std::string_view key, std::string_view defaultValue) override {
    ++reads;
    return m_inner->GetString(key, defaultValue);
  }
  bool SetInt(std::string_view key, int value) override { return m_inner->SetInt(key, value); }
  bool SetFloat(std::string_view key, float value) override { return m_inner->SetFloat(key, value); }
  bool SetString(std::string_view key, std::string_view value) override { return m_inner->SetString(key, value); }
  bool DeleteKey(std::string_view key) override { return m_inner->DeleteKey(key); }
  bool DeleteAll() override { return m_inner->DeleteAll(); }
  // The values live in memory only, so there is nothing to write out.
  void Save() override {}
  std::string Describe() const override { return "counting"; }

  int reads = 0;

 private:
  // Owned by this wrapper and holds the actual values; the wrapper keeps nothing but the count.
  std::unique_ptr<engine::PrefStore> m_inner = engine::MakeMemoryPrefStore();
};

TEST_F(RegistryTest, TilesOfOneTrackRowShareARowAndANewTrackRowTakesTheFirstEmptyOne) {
  TileAnimator::Add(Trio(0, 3, 1), A::Riser);
  TileAnimator::Add(Trio(0, 3, 2), A::Riser);
  TileAnimator::Add(Trio(0, 4, 0), A::Tower);
  TileAnimator::Add(Trio(0, 5, 0), A::Tree);
  ASSERT_EQ(TileAnimator::animatedRows.size(), 3u);
  EXPECT_EQ(RowOf(0).Length(), 2);
  EXPECT_EQ(RowOf(0).RowPos, 3.0f);
  // Rows 3 and 5 empty out; row 5 is registered again, and takes the first empty row, row 3's.
  TileAnimator::TryRemove(Trio(0, 3, 1));
  TileAnimator::TryRemove(Trio(0, 3, 2));
  TileAnimator::TryRemove(Trio(0, 5, 0));
  // Slot 2 stood for track row 5 before, but the search takes the first empty slot and renumbers
  // it, so a slot index must not be kept as a name for a track row.
  TileAnimator::Add(Trio(0, 5, 0), A::Tree);
  EXPECT_EQ(TileAnimator::animatedRows.size(), 3u) << "rows are reused, never added while one is empty";
  EXPECT_EQ(RowOf(0).RowNum, 5);
  EXPECT_EQ(RowOf(0).RowPos, 5.0f);
  EXPECT_TRUE(RowOf(2).IsEmpty());
}

// A second registration of a registered cell: what the registry keeps and whether it complains.
TEST_F(RegistryTest, CombinationRules) {
  // The field kept is the kind found after the second registration, scored tells whether the
  // pickup was collected by it, and refused whether the warning about a duplicate was logged.
  struct Case {
    A old;
    A added;
    bool secondFloor;
    A kept;
    bool scored;
    bool refused;
  };
  // A collect kind scores a pickup or star but leaves its kind in place, while another kind scores
  // it and takes over. On the second floor neither happens and the newcomer is refused. A crusher
  // and a faller merge into one combined kind. Ground, jump-move and pipe kinds give way silently.
  // What remains, including the same kind twice, is refused with a warning.
  const Case cases[] = {
      {A::Pickup, A::PickupCollect, false, A::Pickup, true, false},
      {A::Star, A::StarCollect, false, A::Star, true, false},
      {A::Star, A::Jump, false, A::Jump, true, false},
      {A::Pickup, A::Faller, false, A::Faller, true, false},
      {A::Star, A::Jump, true, A::Star, false, true},
      {A::Crusher, A::Faller, false, A::CrusherFaller, false, false},
      {A::Crusher, A::Jump, false, A::Crusher, false, true},
      {A::GroundTileBefore, A::Riser, false, A::Riser, false, false},
      {A::MoveJumpLeft, A::Jump, false, A::Jump, false, false},
      {A::GroundTileRight, A::Faller, false, A::Faller, false, false},
      {A::Bean_604_Level50_PipeOut, A::Mover, false, A::Mover, false, false},
      {A::Riser, A::Riser, false, A::Riser, false, true},
  };
  Ball ball;
  GameManager::Record().ball = &ball;
  for (const Case& c : cases) {
    // Every case uses the same cell, so what the previous one registered has to go first.
    ProcessReset::Forget<TileAnimator>();
    int scored = 0;
    // The callback also checks that the scored tile is the very one in the contested cell.
    testing_support::FakeTileActs::Get().scorePickup = [&](Tile& tile) {
      EXPECT_EQ(&tile, Cell(6, 2));
      ++scored;
    };
    ball.state = c.secondFloor ? Ball::State::SecondFloorRolling : Ball::State::Rolling;
    // The neighbour in column 1 holds item 0. The contested tile is then item 1 whether it's kept,
    // altered or replaced by a new entry at the end, so one check serves all cases.
    TileAnimator::Add(Trio(0, 6, 1), A::Riser);
    TileAnimator::Add(Trio(0, 6, 2), c.old);
    // The capture starts after the first two registrations, so only the contested one can log into
    // it.
    testing_support::LogCapture log;
    TileAnimator::Add(Trio(0, 6, 2), c.added);
    const std::string what = std::string(anim_types::Name(c.added)) + " over " + std::string(anim_types::Name(c.old));
    ASSERT_EQ(RowOf(0).Length(), 2) << what;
    EXPECT_EQ(RowOf(0).Item(1)->animType, c.kept) << what;
    EXPECT_EQ(scored, c.scored ? 1 : 0) << what;
    // Comparing with the flag checks both ways: the warning must appear when the kind is refused
    // and must be absent otherwise.
    EXPECT_EQ(log.Contains("TLAN: WARNING: Tried to add multiple coppies of tile 0, 6, 2 to animatedRows. New animType: " +
                           std::string(anim_types::Name(c.added)) + ", old animType " + std::string(anim_types::Name(c.old))),
              c.refused)
        << what;
  }
}

TEST_F(RegistryTest, AReplacementStartsAfreshAtTheEndOfItsRowAndKeepsItsOffset) {
  TileAnimator::Add(Trio(0, 6, 2), A::Star, MathUtils::Tri(true), Direction::Left, 0.25f);
  TileAnimator::Add(Trio(0, 6, 3), A::Riser);
  // The first check and the record give the star used-up state, which the replacement must not
  // inherit.
  RowOf(0).FirstCheck(0);
  RowOf(0).animatedTiles[0].RecordCount();
  TileAnimator::Add(Trio(0, 6, 2), A::Jump);
  // The old entry is taken out and the new one appended, so the riser moves from item 1 to item 0.
  // Item indices taken before such a call no longer hold.
  ASSERT_EQ(Kinds(0), (std::vector<A>{A::Riser, A::Jump}));
  const auto& jump = RowOf(0).animatedTiles[1];
  EXPECT_EQ(jump.GetRecordCount(), 0);
  // An empty cycle value means that the first check hasn't been made for the new entry, unlike the
  // false or true it gives later.
  EXPECT_FALSE(RowOf(0).GetCyclePure(1).has_value());
  // No offset was passed this time; 0.25 is carried over from the star.
  EXPECT_EQ(RowOf(0).GetOffsetPure(1), std::optional<float>(0.25f));
  EXPECT_FALSE(jump.altAnim.IsTrue()) << "the new registration's flag and direction replace the old";
  EXPECT_EQ(jump.animDir, Direction::Null);
}

TEST_F(RegistryTest, AHiddenEarlierRegistrationIsNotCounted) {
  TileAnimator::Add(Trio(0, 6, 2), A::Riser);
  // With the first tile hidden, the same cell may hold two entries: the tower is appended beside
  // the riser with no warning and no combination rule applied.
  Cell(6, 2)->IsHidden = true;
  testing_support::LogCapture log;
  TileAnimator::Add(Trio(0, 6, 2), A::Tower);
  EXPECT_EQ(Kinds(0), (std::vector<A>{A::Riser, A::Tower}));
  EXPECT_FALSE(log.Contains("multiple coppies"));
}

TEST_F(RegistryTest, RegistrationsWithoutACellNeverFailTheDuplicateScan) {
  TileAnimator::AddSpecial(A::Riser);
  // Both special registrations carry the same index of -1 in each part, so the second is
  // recognised as a duplicate and dropped. The scan has to manage that without a tile to look at.
  TileAnimator::AddSpecial(A::Tower);
  ASSERT_EQ(TileAnimator::animatedRows.size(), 1u);
  EXPECT_EQ(RowOf(0).RowPos, 0.0f) << "a registration bound to no tile computes no position";
  EXPECT_EQ(RowOf(0).SegmentNum, -1);
  EXPECT_EQ(Kinds(0), (std::vector<A>{A::Riser}));
}

TEST_F(RegistryTest, AlteringAnUnregisteredTileListsTheRegistry) {
  TileAnimator::Add(Trio(0, 2, 0), A::Riser);
  testing_support::LogCapture log;
  // No registered row stands for track row 9, so the error is logged together with a listing of
  // the whole registry.
  TileAnimator::Alter(Trio(0, 9, 0), A::Jump);
  EXPECT_TRUE(log.Contains("TLAN: ERROR: Was unable to find animated tile 0, 9, 0 to alter its AnimType to Jump\n"
                           "Row: 0, 2 @ 2 - Tile: 0 = Riser"));
  log.Clear();
  // Track row 2 is registered but column 4 isn't in it; the row matches, so the path that logs is
  // never reached.
  TileAnimator::Alter(Trio(0, 2, 4), A::Jump);
  EXPECT_TRUE(log.Lines().empty()) << "a tile missing from its matched row is ignored silently";
  EXPECT_EQ(Kinds(0), (std::vector<A>{A::Riser}));
}

TEST_F(RegistryTest, SliderKindsFallBackToSliderOnlyWhenReplacementIsAllowed) {
  // Each of these kinds combines an effect with sliding. When the effect is removed with
  // replacement allowed, the tile goes on as a plain slider.
  const A sliders[] = {A::RiserSlider, A::TowerSlider,  A::TreeSlider, A::PalmTreeSlider, A::LaserSlider,
                       A::SpotlightSlider, A::PickupSlider, A::StarSlider, A::EnemyPokerTreeSlider};
  for (A kind : sliders) {
    ProcessReset::Forget<TileAnimator>();
    TileAnimator::Add(Trio(0, 6, 2), kind, MathUtils::Tri(false), Direction::Null, 0.1f);
    // The first check sets the cycle flag, so the test can see that the flag and the offset of 0.1
    // pass to the slider.
    RowOf(0).FirstCheck(0);
    TileAnimator::TryRemove(Trio(0, 6, 2), true);
    ASSERT_EQ(Kinds(0), (std::vector<A>{A::Slider})) << anim_types::Name(kind);
    EXPECT_EQ(RowOf(0).GetOffsetPure(0), std::optional<float>(0.1f));
    EXPECT_EQ(RowOf(0).GetCyclePure(0), std::optional<bool>(true)) << "the fall-back keeps its flag";
    // Row 0 still holds the slider, so track row 7 gets slot 1. Without permission to replace, the
    // same kind disappears entirely.
    TileAnimator::Add(Trio(0, 7, 2), kind);
    TileAnimator::TryRemove(Trio(0, 7, 2), false);
    EXPECT_TRUE(RowOf(1).IsEmpty()) << anim_types::Name(kind);
  }
  // Some of these have Slider in their name and still don't fall back, so the choice goes by a
  // list of kinds and not by the name. A plain slider has nothing to fall back to.
  const A others[] = {A::BuildingSlider, A::TeslaSlider, A::PyramidSlider, A::Riser, A::Slider};
  for (A kind : others) {
    ProcessReset::Forget<TileAnimator>();
    TileAnimator::Add(Trio(0, 6, 2), kind);
    TileAnimator::TryRemove(Trio(0, 6, 2), true);
    EXPECT_TRUE(RowOf(0).IsEmpty()) << anim_types::Name(kind);
  }
}

TEST_F(RegistryTest, RemovalsQueuedInARowsPassHappenAfterItAndKeepTheOthersInOrder) {
  for (int c = 0; c < 5; ++c) TileAnimator::Add(Trio(0, 6, c), A::Riser);
  // Tiles 1 and 3 leave the board's use: the dispatcher queues both, and both go after the pass.
  Cell(6, 1)->IsInUse = false;
  Cell(6, 3)->IsInUse = false;
  testing_support::LogCapture log;
  // Items shift down when one is taken out. Removing 1 and then 3 by their queued indices would
  // take out column 4 instead of column 3, because column 3 would have moved to item 2. The
  // columns checked below prove that the right ones stay.
  Frame();
  ASSERT_EQ(RowOf(0).Length(), 3);
  EXPECT_EQ(RowOf(0).Item(0)->index.z, 0);
  EXPECT_EQ(RowOf(0).Item(1)->index.z, 2);
  EXPECT_EQ(RowOf(0).Item(2)->index.z, 4);
  // The queue holds item indices of one row, so it must be empty before another row's pass uses
  // it.
  EXPECT_TRUE(TileAnimator::completedTiles.empty());
  EXPECT_EQ(log.Count("(InUse: False)"), 2u);
}

TEST_F(RegistryTest, DispatchSkipsHiddenTilesAndReportsMissingOnes) {
  TileAnimator::Add(Trio(0, 6, 0), A::Riser);
  TileAnimator::Add(Trio(0, 6, 1), A::Riser);
  TileAnimator::Add(Trio(0, 6, 2), A::RiserSlider);
  Cell(6, 0)->IsHidden = true;
  // Hidden is tested before use: this tile would otherwise be queued and logged as not in use.
  Cell(6, 0)->IsInUse = false;
  m_board.Set(0, 6, 1, nullptr);
  m_board.Set(0, 6, 2, nullptr);
  testing_support::LogCapture log;
  Frame();
  EXPECT_TRUE(log.Contains(
      "TLAN: Attempt to animate invalid Tile index 0, 6, 1. Removing tile from animation loop (NULL)"));
  EXPECT_FALSE(log.Contains("0, 6, 0")) << "a hidden tile is never reported, in use or not";
  // The frame removes entries with replacement allowed, so the plain riser without a tile goes at
  // once, while the slider kind first becomes a slider.
  EXPECT_EQ(Kinds(0), (std::vector<A>{A::Riser, A::Slider})) << "the missing slider kind keeps sliding one frame";
  // The second frame again finds no tile for that slider, and a plain slider has no further
  // fall-back, so it goes now.
  Frame();
  EXPECT_EQ(Kinds(0), (std::vector<A>{A::Riser}));
  EXPECT_EQ(log.Count("0, 6, 2"), 3u) << "reported twice, and its replacement logged once";
}

TEST_F(RegistryTest, KindsWithoutARoutineStayRegistered) {
  // A kind that has no pose to compute must count neither as finished nor as invalid, over several
  // frames.
  const A still[] = {A::SuperJumper, A::Wyrm, A::Save, A::Null, A::BeanLv44ShootBall};
  for (int c = 0; c < 5; ++c) TileAnimator::Add(Trio(0, 6, c), still[c]);
  for (int f = 0; f < 3; ++f) Frame();
  EXPECT_EQ(RowOf(0).Length(), 5);
}

TEST_F(RegistryTest, TheFrameClearsTheInPlaceRestoreEvenWithAnEmptyRegistry) {
  TileAnimator::restoreAnimInSitu = true;
  Frame();
  // The flag has to be cleared outside the loop over the rows, since here there is no row to loop
  // over.
  EXPECT_FALSE(TileAnimator::restoreAnimInSitu);
  // A registry without any rows lists as Null, which differs from one whose rows have all been
  // emptied.
  EXPECT_EQ(TileAnimator::ListAnimatedTiles(), "Null");
}

TEST_F(RegistryTest, ClearEmptiesTheRowsAndInWorld17HidesTheClipModelsFirst) {
  for (int world : {1, 17}) {
    ProcessReset::Forget<TileAnimator>();
    GameManager::Record().worldNumStored = world;
    engine::GameObject* model = engine::GameObject::Create("part1");
    // The model is attached before clearing, because Clear reaches it through the registered tile;
    // the tile's entry must still be there when the model is hidden.
    Cell(6, 2)->newAnimTrasFromAnimation = model->AddComponent<engine::Animation>();
    TileAnimator::Add(Trio(0, 6, 2), A::EnemyLv26Owl);
    TileAnimator::Add(Trio(0, 8, 2), A::Riser);
    TileAnimator::Clear();
    EXPECT_EQ(model->ActiveSelf(), world != 17) << "world " << world;
    // Clearing empties the rows but keeps them for reuse. The listing still shows their last track
    // row and position, marked as empty.
    EXPECT_EQ(TileAnimator::animatedRows.size(), 2u);
    EXPECT_EQ(TileAnimator::ListAnimatedTiles(), "EMPTY - Row: 0, 6 @ 6 - Empty\nEMPTY - Row: 0, 8 @ 8 - Empty");
    Cell(6, 2)->newAnimTrasFromAnimation = nullptr;
  }
}

TEST_F(RegistryTest, PauseSetsEveryClipSpeedAndGoesOnPastAMissingTile) {
  engine::GameObject* model = engine::GameObject::Create("part1");
  auto* clips = model->AddComponent<engine::Animation>();
  clips->AddClip(std::make_shared<engine::AnimationClip>(), "anim1");
  clips->AddClip(std::make_shared<engine::AnimationClip>(), "anim2");
  Cell(6, 3)->newAnimTrasFromAnimation = clips;
  // The entry without a tile is added first and takes slot 0. If the pass stopped there, the clips
  // in slot 1 would keep their speed.
  TileAnimator::AddSpecial(A::Riser);
  TileAnimator::Add(Trio(0, 6, 3), A::EnemyLv26Owl);
  testing_support::LogCapture log;
  TileAnimator::AnimationPause(true);
  for (engine::AnimationState* s : clips->States()) EXPECT_EQ(s->Speed(), 0.0f);
  EXPECT_TRUE(log.Contains("==>AnimationPause==>4==>isPause:True==>IntTrio:-1, -1, -1==>animatedRows[0][0]==>worldNum:1==>"));
  // Resuming sets the speeds to 1 and doesn't bring back what they were before the pause.
  TileAnimator::AnimationPause(false);
  for (engine::AnimationState* s : clips->States()) EXPECT_EQ(s->Speed(), 1.0f);
  Cell(6, 3)->newAnimTrasFromAnimation = nullptr;
}

// Crushers ask the tier for their shadows on every frame: a frame's pass over fifteen of them reads the
// player's stored choice once, and a choice changed between two frames shows on the next one.
TEST_F(RegistryTest, AFramesPassReadsTheStoredTierOnceForAllItsTiles) {
  auto counting = std::make_unique<CountingPrefStore>();
  // The reference is taken before ownership moves to the preferences below. The object itself
  // doesn't move, so the count stays readable until the store is replaced at the end.
  CountingPrefStore& store = *counting;
  auto previous = engine::SetPrefs(std::move(counting));
  // A debug quality or a cached tier would hide the stored choice, so both are dropped before the
  // first frame.
  DeviceQualityChecker::DebugQuality.reset();
  DeviceQualityChecker::ResetCache();
  std::vector<Tile*> crushers;
  for (int row = 6; row < 9; ++row) {
    for (int column = 0; column < 5; ++column) {
      TileAnimator::Add(Trio(0, row, column), A::Crusher);
      Tile* t = Cell(row, column);
      t->AnimTransform = Child(t, "anim");
      t->ShadowTransform = Child(t, "shadow");
      crushers.push_back(t);
    }
  }
  BallAt(3.0f);
  struct Step {
    DeviceQualityChecker::Quality stored;
    bool shadowsScaled;  // from the marker 5 to the crusher's own 0.7-1
  };
  // Going from low to high and back shows that a change takes effect in both directions, so a tier
  // remembered beyond one frame would fail.
  for (const Step& step : {Step{DeviceQualityChecker::Quality::Low, false}, Step{DeviceQualityChecker::Quality::High, true},
                           Step{DeviceQualityChecker::Quality::Low, false}}) {
    DeviceQualityUtil::SetDefaultQuality(step.stored);
    // The high step shrinks the shadows, so the marker is set again each time. In a low step it
    // must still be 5 after the frame.
    for (Tile* t : crushers) t->ShadowTransform->SetLocalScale(engine::Vector3(5.0f, 5.0f, 5.0f));
    // Zeroed after the new choice is stored, so that only the reads made by the frame are counted.
    store.reads = 0;
    Frame();
    EXPECT_LE(store.reads, 2) << "one search for the choice and one read of it, whatever the number of tiles";
    // The lower bound catches the opposite mistake, a frame that answers from an old tier and
    // doesn't look at the store.
    EXPECT_GE(store.reads, 1);
    for (Tile* t : crushers) {
      // A scale of 1 or less means the crusher's routine set it, as the marker is 5. Comparing
      // with the flag covers both the scaled and the untouched case.
      EXPECT_EQ(t->ShadowTransform->LocalScale().x <= 1.0f, step.shadowsScaled)
          << "stored tier " << static_cast<int>(step.stored);
    }
  }
  // Putting the previous store back releases the counting one, so the reference to it must not be
  // used after this.
  engine::SetPrefs(std::move(previous));
}

TEST_F(RegistryTest, TheTrackReachesTheEngineOnceInstalled) {
  // Installing returns the registry that was in place, which is kept to be put back at the end.
  const TileAnimationRegistry* previous = TileAnimationRegistry::Install(nullptr);
  testing_support::InstallAnimationSides();
  TileAnimationRegistry::Current().Add(Trio(0, 6, 2), A::Riser);
  TileAnimationRegistry::Current().Alter(Trio(0, 6, 2), A::Tower);
  EXPECT_EQ(Kinds(0), (std::vector<A>{A::Tower}));
  // The reset reaches the animator through the installed registry, the same way as the two calls
  // above.
  ASSERT_TRUE(Cell(6, 2)->ResetTile());
  EXPECT_TRUE(RowOf(0).IsEmpty()) << "resetting a tile drops its registration";
  TileAnimationRegistry::Install(previous);
}

}  // namespace
}  // namespace anim_test
