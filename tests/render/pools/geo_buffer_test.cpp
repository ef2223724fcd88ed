// One ring pool: strict rotation, its counters and text forms, the reuse guard, reclaiming and the root
// pool's tiles.

#include <gtest/gtest.h>

#include <vector>

#include "pools_fixture.h"
#include "track/tile.h"

namespace pools_test {
namespace {

using GeoBuffer = BufferManager::GeoBuffer;

// Use() runs in SetUp, so the package is already in use when a test body starts. A test that has
// to call AddTemplate or CoreList first must derive from PoolsTest instead.
class GeoBufferTest : public PoolsTest {
 protected:
  void SetUp() override {
    PoolsTest::SetUp();
    Use();
  }
  // The slot a copy was made into.
  static int SlotOf(const GeoBuffer& pool, engine::Transform* copy) {
    // Compares pointers, so it finds the very copy, not an equal one; a transform that is in no
    // slot gives -1.
    for (int i = 0; i < pool.Size(); ++i) {
      if (pool.Slot(i) == copy) return i;
    }
    return -1;
  }
};

TEST_F(GeoBufferTest, LendsInStrictRotationWhateverWasGivenBack) {
  GeoBuffer pool(PrefabID(PrefabType::Ground, PrefabName::TileX), 3);
  pool.Fill();
  std::vector<int> slots;
  // Five loans from three slots go 0, 1, 2 and then wrap to 0, 1. Slot 1 is given back right after
  // its loan, yet the next loans are 2 and 0, and it returns only on its normal turn.
  for (int i = 0; i < 5; ++i) {
    engine::Transform* copy = pool.Get();
    slots.push_back(SlotOf(pool, copy));
    if (i == 1) pool.Give(copy, true);  // a copy given back does not come round sooner
  }
  EXPECT_EQ(slots, (std::vector<int>{0, 1, 2, 0, 1}));

  GeoBuffer one(PrefabID(PrefabType::Ground, PrefabName::TileX), 1);
  one.Fill();
  EXPECT_EQ(one.Get(), one.Get()) << "a pool of one lends its only copy every time";
}

TEST_F(GeoBufferTest, CountersFollowLendingAndGivingBack) {
  GeoBuffer pool(PrefabID(PrefabType::Ground, PrefabName::TileX), 3);
  pool.Fill();
  EXPECT_EQ(pool.TotalAvailable(), 3);
  EXPECT_EQ(pool.FewestAvailable(), 3);
  engine::Transform* first = nullptr;
  // Lending does not stop at the pool's size: five loans from three copies leave 3 - 5 = -2
  // available. The count is not clamped at zero, so the shortfall can be read from it.
  for (int i = 0; i < 5; ++i) {
    engine::Transform* copy = pool.Get();
    if (!first) first = copy;
  }
  EXPECT_EQ(pool.TotalActive(), 5);
  EXPECT_EQ(pool.TotalAvailable(), -2);
  EXPECT_EQ(pool.FewestAvailable(), -2);
  // One return lifts the available count from -2 to -1, while the fewest ever available stays at
  // its low mark of -2.
  pool.Give(first, false);
  EXPECT_EQ(pool.TotalAvailable(), -1);
  EXPECT_EQ(pool.FewestAvailable(), -2);
  EXPECT_EQ(pool.ReturnedIndex(), 1);

  testing_support::LogCapture log;
  pool.Give(nullptr, true);
  EXPECT_TRUE(log.Contains("BFMN: Geo Buffer Warning: Attempt to add null geometry to geoBuffer: "));
  EXPECT_EQ(pool.TotalAvailable(), -1) << "a missing copy leaves the counters alone";
}

TEST_F(GeoBufferTest, TextFormsPadTheNameAndAlignTheCounts) {
  // The eleven characters of "Enemy.Riser" are padded to twenty before the colon, and each count
  // is right-aligned to three places.
  GeoBuffer pool(PrefabID(PrefabType::Enemy, PrefabName::Riser), 10);
  EXPECT_EQ(pool.Name(), "Enemy.Riser");
  EXPECT_EQ(pool.ToString(), "Enemy.Riser         :  10") << "an unfilled pool gives its size only";
  pool.Fill();
  // Three loans from ten leave 7 of 10, the pair on the first line. The full form adds a second
  // line that starts with the 3 active copies.
  for (int i = 0; i < 3; ++i) pool.Get();
  struct Case {
    bool includeName, fullInfo;
    const char* text;
  };
  for (const Case& c : {Case{true, false, "Enemy.Riser         :   7,  10"}, Case{false, false, "  7,  10"},
                        Case{true, true, "Enemy.Riser         :   7,  10\n  3,   0"}}) {
    EXPECT_EQ(pool.GetAsString(c.includeName, c.fullInfo), c.text);
  }
}

TEST_F(GeoBufferTest, FillingTwiceLogsOnceAndChangesNothing) {
  GeoBuffer pool(PrefabID(PrefabType::Ground, PrefabName::TileX), 2);
  pool.Fill();
  // Kept from the first fill, so that the check below can tell the same copy from a newly made one
  // in the same slot.
  engine::Transform* first = pool.Slot(0);
  testing_support::LogCapture log;
  pool.Fill();
  EXPECT_EQ(log.Count("BFMN: ERROR: Attempt to reundantly fill already filled buffer: Ground.TileX"), 1u);
  EXPECT_EQ(pool.Slot(0), first);
  EXPECT_EQ(pool.TotalAvailable(), 2);
}

TEST_F(GeoBufferTest, CopiesAreTaggedAndParkedOutOfView) {
  GeoBuffer pool(PrefabID(PrefabType::Ground, PrefabName::TileX), 2);
  pool.Fill();
  engine::Transform* copy = pool.Slot(1);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->GetGameObject()->CompareTag("Buffered"));
  EXPECT_EQ(copy->Parent(), BufferManager::BufferedGeoParent());
  EXPECT_EQ(copy->Position(), engine::Vector3(-1000, -1000, 0));
  EXPECT_TRUE(copy->GetGameObject()->ActiveSelf()) << "copies are moved, never switched off";
}

TEST_F(GeoBufferTest, OnlyCopiesMovedOutOfViewAreParked) {
  GeoBuffer pool(PrefabID(PrefabType::Ground, PrefabName::TileX), 3);
  pool.Fill();
  // The ball's row is what the reuse guard compares a copy's position with, so it is set
  // explicitly before anything is lent.
  GameManager::Record().ballTilePosition.y = 0;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(pool.Slot(i)->Parked()) << "made and moved out of view: slot " << i;
  engine::Transform* a = pool.Get();
  engine::Transform* b = pool.Get();
  EXPECT_FALSE(a->Parked()) << "a lent copy is the borrower's to place";
  // Plays the borrower's part: each copy leaves the pool's parent and takes a place on the track,
  // so neither is parked when it is given back.
  for (engine::Transform* copy : {a, b}) {
    copy->SetParent(nullptr, true);
    copy->SetPosition(engine::Vector3(1.5f, 20.5f, 0));
  }
  // The second argument of Give decides whether the copy moves: true parks it at once, false
  // leaves it where it stands.
  pool.Give(a, true);
  EXPECT_TRUE(a->Parked());
  pool.Give(b, false);
  EXPECT_FALSE(b->Parked()) << "given back where it stands, it may still be seen";
  // A reclaim without moving leaves b in view; only the full reclaim below parks it.
  pool.Reclaim(false);
  EXPECT_FALSE(b->Parked());
  EXPECT_TRUE(a->Parked());
  pool.Reclaim(true);
  EXPECT_TRUE(b->Parked());
}

TEST_F(GeoBufferTest, TheReuseGuardTakesACopyStillOnTheTrackOffIt) {
  struct Case {
    int ballRow;
    bool trips;
  };
  // The copy stands at y 100.5. Ball rows 100 and 109 still trip the guard and row 110 does not,
  // so the cases pin the edge: the copy counts as on the track until the ball is ten rows past row
  // 100.
  for (const Case& c : {Case{109, true}, Case{100, true}, Case{110, false}, Case{200, false}}) {
    SCOPED_TRACE(c.ballRow);
    GeoBuffer pool(PrefabID(PrefabType::Ground, PrefabName::TileX), 1);
    pool.Fill();
    engine::Transform* copy = pool.Get();
    copy->SetParent(nullptr, true);
    copy->SetPosition(engine::Vector3(2.5f, 100.5f, 0));
    // Set after the first loan and before the second, because the second Get is the one that must
    // judge the copy against this row.
    GameManager::Record().ballTilePosition.y = c.ballRow;
    testing_support::LogCapture log;
    ASSERT_EQ(pool.Get(), copy);
    EXPECT_EQ(pool.ReuseTrips(), c.trips ? 1 : 0);
    EXPECT_EQ(log.Contains("BFMN: Geo Buffer not large enough - reusing active geo for Ground.TileX"), c.trips);
    // A tripped guard moves the copy out of view before lending it; otherwise it keeps its old
    // position until the borrower places it.
    EXPECT_EQ(copy->Position().y, c.trips ? -1000.0f : 100.5f);
  }
}

TEST_F(GeoBufferTest, ParkedCopiesAndCopiesLeftByAFinishDoNotCount) {
  GeoBuffer pool(PrefabID(PrefabType::Ground, PrefabName::TileX), 2);
  pool.Fill();
  GameManager::Record().ballTilePosition.y = 0;
  engine::Transform* a = pool.Get();
  engine::Transform* b = pool.Get();
  for (engine::Transform* copy : {a, b}) {
    copy->SetParent(nullptr, true);
    copy->SetPosition(engine::Vector3(1.5f, 20.5f, 0));
  }
  pool.Give(a, true);  // parked with moving: at y -1000
  // The third loan from two slots wraps to a, which is parked, so lending it again is no reuse of
  // something on the track.
  pool.Get();
  EXPECT_EQ(pool.ReuseTrips(), 0);
  pool.Reclaim(false);  // a finish: b stays where it stood, and the next run lends it again
  EXPECT_EQ(b->Position().y, 20.5f);
  // Reclaiming rewound the pool, so this call lends slot 0 and the next one slot 1, which is b.
  // With the ball at row 0, b at y 20.5 would trip the guard had it not been reclaimed.
  pool.Get();
  EXPECT_EQ(pool.Get(), b);
  EXPECT_EQ(pool.ReuseTrips(), 0);
  EXPECT_EQ(b->Position().y, -1000.0f) << "it is still taken off the track";
}

TEST_F(GeoBufferTest, ALentCopyLeavesNestedCopiesBehind) {
  GeoBuffer outer(PrefabID(PrefabType::Ground, PrefabName::TileX), 1);
  GeoBuffer inner(PrefabID(PrefabType::Ground, PrefabName::TileI), 1);
  outer.Fill();
  inner.Fill();
  engine::Transform* host = outer.Get();
  engine::Transform* guest = inner.Get();
  guest->SetParent(host, false);
  // The outer pool has one copy, so this lends host again. The guest hanging under it must go back
  // to the pools' parent, or it would travel with a host that now serves another borrower.
  outer.Get();
  EXPECT_EQ(guest->Parent(), BufferManager::BufferedGeoParent());
}

TEST_F(GeoBufferTest, BothReclaimsRewindAndOnlyTheFullOneMovesCopies) {
  for (bool full : {false, true}) {
    SCOPED_TRACE(full);
    GeoBuffer pool(PrefabID(PrefabType::Ground, PrefabName::TileX), 3);
    pool.Fill();
    engine::Transform* first = pool.Get();
    engine::Transform* second = pool.Get();
    second->SetParent(nullptr, true);
    second->SetPosition(engine::Vector3(3.5f, 40.5f, 0));
    // Both forms hang the copies under the pools' parent again; the flag only decides whether they
    // also move, so after the light form second still reads (3.5, 40.5).
    pool.Reclaim(full);
    EXPECT_EQ(second->Parent(), BufferManager::BufferedGeoParent());
    EXPECT_EQ(second->Position(), full ? engine::Vector3(-1000, -1000, 0) : engine::Vector3(3.5f, 40.5f, 0));
    EXPECT_EQ(pool.CurrentIndex(), 0);
    GameManager::Record().ballTilePosition.y = 1000;
    EXPECT_EQ(pool.Get(), first);
    // Two loans before the reclaim and one after it make 3: the index goes back to 0, but the
    // active count runs on.
    EXPECT_EQ(pool.TotalActive(), 3) << "reclaiming keeps the counters";
  }
}

TEST_F(GeoBufferTest, ResetDestroysTheCopiesAndForgetsThem) {
  GeoBuffer pool(PrefabID(PrefabType::Ground, PrefabName::TileX), 2);
  pool.Fill();
  // A handle turns false once its object is destroyed, where a raw pointer would be left dangling
  // and could not be checked.
  engine::Handle<engine::GameObject> copy(pool.Slot(0)->GetGameObject());
  pool.Reset();
  // The frame is ended before the handle is read, so a destruction put off to the end of the frame
  // has taken effect.
  m_scene->RunEndOfFrame();
  EXPECT_FALSE(copy);
  EXPECT_TRUE(pool.IsNotFilled());
  EXPECT_EQ(pool.Slot(0), nullptr);
}

TEST_F(GeoBufferTest, WorldRestrictionsAndTheirNegativeForm) {
  GeoBuffer all(PrefabID(PrefabType::Ground, PrefabName::TileX), 1);
  EXPECT_TRUE(all.AppliesToCurrentWorld());
  // The fixture stores world 1, which is not in {3, 4}, so this pool does not apply.
  GeoBuffer some(PrefabID(PrefabType::Ground, PrefabName::TileX), 1, {3, 4});
  EXPECT_FALSE(some.AppliesToCurrentWorld());
  // A negative number means every world but that one. It is expanded into a positive list, here 53
  // worlds with 1 among them and 7 left out.
  GeoBuffer allBut(PrefabID(PrefabType::Ground, PrefabName::TileX), 1, {-7});
  ASSERT_TRUE(allBut.HasWorldRestrictions());
  EXPECT_EQ(allBut.WorldRestrictions()->size(), 53u);
  EXPECT_TRUE(allBut.AppliesToCurrentWorld());
  GameManager::Record().worldNumStored = 7;
  EXPECT_FALSE(allBut.AppliesToCurrentWorld());
}

class RootPoolTest : public GeoBufferTest {
 protected:
  static Tile* TileOf(engine::Transform* root) { return root->GetGameObject()->GetComponent<Tile>(); }
};

TEST_F(RootPoolTest, AGivenBackRootStillInUseIsResetWithAWarning) {
  GeoBuffer roots(PrefabID(PrefabType::Root, PrefabName::Root), 2);
  ASSERT_TRUE(roots.IsRootBuffer());
  roots.Fill();
  engine::Transform* root = roots.Get();
  ASSERT_NE(TileOf(root), nullptr) << "the root template carries the Tile";
  // Marks the tile as a placed one by hand; giving the root back must clear the mark even though
  // the copy itself is not moved.
  TileOf(root)->IsInUse = true;
  testing_support::LogCapture log;
  roots.Give(root, false);
  EXPECT_TRUE(log.Contains("BFMN: Geo Buffer recevied non-reset Tile.  Resetting now: (Root(Clone))"));
  EXPECT_FALSE(TileOf(root)->IsInUse);
}

TEST_F(RootPoolTest, ARootInUseIsSteppedOverAndNoneIsLentWhenAllAre) {
  GeoBuffer roots(PrefabID(PrefabType::Root, PrefabName::Root), 3);
  roots.Fill();
  // With slot 0 held, the loans go 1, 2, 1. Slot 0 is passed on the first call and again on the
  // wrap, which makes two skips but a single warning.
  TileOf(roots.Slot(0))->IsInUse = true;
  testing_support::LogCapture log;
  EXPECT_EQ(roots.Get(), roots.Slot(1));
  EXPECT_EQ(roots.Get(), roots.Slot(2));
  EXPECT_EQ(roots.Get(), roots.Slot(1)) << "slot 0 is stepped over again";
  EXPECT_EQ(roots.RootsInUseSkipped(), 2);
  EXPECT_EQ(log.Count("BFMN: WARNING: Root buffer too small - stepping over tile root 0 whose tile is still in use"), 1u)
      << "a sizing fault is logged once per run";
  // With no free root the pool answers null instead of lending one that a tile still uses, so a
  // caller has to handle null.
  for (int i = 0; i < 3; ++i) TileOf(roots.Slot(i))->IsInUse = true;
  EXPECT_EQ(roots.Get(), nullptr);
  EXPECT_TRUE(log.Contains("BFMN: ERROR: Every one of the 3 tile roots is still in use; none lent"));
  roots.ReclaimRoot();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(TileOf(roots.Slot(i))->IsInUse);
}

TEST_F(RootPoolTest, WithEveryRootInUseALookupScansThePoolOnceUntilATileIsFreed) {
  // A segment with more cells than the pool has roots asks for a root per cell: after the first lookup has
  // found every root in use, the others answer none without stepping over the pool again.
  GeoBuffer roots(PrefabID(PrefabType::Root, PrefabName::Root), 50);
  roots.Fill();
  for (int i = 0; i < 50; ++i) TileOf(roots.Slot(i))->IsInUse = true;
  testing_support::LogCapture log(false);
  // A scan per lookup would count 50 * 1000 = 50000 skips; the 50 expected below prove that only
  // the first lookup walked the pool.
  for (int cell = 0; cell < 1000; ++cell) ASSERT_EQ(roots.Get(), nullptr);
  EXPECT_EQ(roots.RootsInUseSkipped(), 50) << "one scan of the pool, not one per cell";
  EXPECT_EQ(log.Count("BFMN: ERROR: Every one of the 50 tile roots is still in use; none lent"), 1u)
      << "logged once, and in every build";
  // Freeing one tile must undo the remembered "none free" answer, or the pool would go on lending
  // nothing.
  TileOf(roots.Slot(7))->ResetTile();
  EXPECT_EQ(roots.Get(), roots.Slot(7)) << "a freed tile's root is found again";
}

TEST_F(RootPoolTest, AResetOverAGoneCopyReportsItOnceAndResetsTheOthers) {
  GeoBuffer roots(PrefabID(PrefabType::Root, PrefabName::Root), 4);
  roots.Fill();
  for (int i = 0; i < 4; ++i) TileOf(roots.Slot(i))->IsInUse = true;
  // Destroyed immediately, so slots 1 and 2 are already gone when the reclaim reaches them.
  engine::Object::DestroyImmediate(roots.Slot(1)->GetGameObject());
  engine::Object::DestroyImmediate(roots.Slot(2)->GetGameObject());
  testing_support::LogCapture log;
  roots.ReclaimRoot();
  EXPECT_EQ(log.Count("===>ReclaimRoot==>Name:Root==>cycleIndex:1==>ifStoredGeoNull:True==>ifGameObjNull:True==>"
                      "ifTileNull:True==>worldNum:"),
            1u);
  EXPECT_FALSE(log.Contains("cycleIndex:2")) << "reported once";
  EXPECT_FALSE(TileOf(roots.Slot(0))->IsInUse);
  EXPECT_FALSE(TileOf(roots.Slot(3))->IsInUse) << "the tiles after the gone copies are still reset";
}

}  // namespace
}  // namespace pools_test
