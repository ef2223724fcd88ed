// The pool manager: lists making pools, lending and taking back by key, reclaiming, filling, the row display
// and the one-time set-up of its scene object.

#include <gtest/gtest.h>

#include "app/device/device_quality_checker.h"
#include "pools_fixture.h"
#include "support/world_lengths.h"
#include "track/geometry_pools.h"
#include "track/level_designer.h"
#include "track/level_loader.h"
#include "track/smart_board.h"
#include "track/tile.h"
#include "track/tile_pool.h"
#include "support/process_reset.h"

namespace pools_test {
namespace {

class BufferManagerTest : public PoolsTest {};

TEST_F(BufferManagerTest, AListLineMakesItsPoolUnfilled) {
  // A line holds the name's number, the type's number and the size: 17 is Riser, 4 is Enemy, and
  // the pool gets 10 slots. The list and the template are prepared before Use, which runs the
  // set-up that reads them.
  CoreList("17,4,10\n");
  AddTemplate(PrefabName::Riser, "Enemies/Riser", FiveNodes("Riser"));
  Use();
  ASSERT_EQ(BufferManager::geoBuffers().Count(), 1);
  const auto& pool = Pool(PrefabName::Riser);
  EXPECT_EQ(pool.Type(), PrefabID(PrefabType::Enemy, PrefabName::Riser));
  EXPECT_EQ(pool.Size(), 10);
  // Set-up only makes the pool; the copies come with Initialize or with the first lending.
  EXPECT_TRUE(pool.IsNotFilled());
}

TEST_F(BufferManagerTest, ListsCutAtEveryLineEndAndSkipBadLines) {
  struct Case {
    const char* text;
    int pools;
    int skipped;
  };
  // The fourth case has seven lines, of which one makes a pool and six are skipped, among them a
  // line with too few fields, a type that is not a number and names outside the known range. In
  // the fifth the repeated 14 is dropped although its type differs, as pools are kept by name
  // alone. A skipped line does not stop the lines after it.
  for (const Case& c : {
           Case{"14,0,3\r\n15,0,2\r\n\r\n", 2, 0},  // CR LF with a blank line at the end
           Case{"14,0,3\r15,0,2\n\n16,0,1", 3, 0},   // CR and LF endings, no end at all
           Case{"14,0,3,extra\n", 1, 0},             // further fields are ignored
           Case{"14,0\n15,x,2\n588,0,1\n-1,0,1\n16,16,1\n13,0,0\n12,0, 2\n", 1, 6},
           Case{"14,0,3\n14,4,3\n", 1, 1},  // a name once per list
           Case{"14,0,3\n15,0,10001\n16,0,999999999\n", 1, 2},  // a size beyond any pool's need
       }) {
    SCOPED_TRACE(c.text);
    CoreList(c.text);
    // Opened before Use, because the lists are read and reported during the set-up.
    testing_support::LogCapture log;
    Use();
    EXPECT_EQ(BufferManager::geoBuffers().Count(), c.pools);
    // The list is read twice, for the templates and for the pools, and each reading reports its bad lines.
    EXPECT_EQ(log.Count("BFMN: ERROR: Skipping the line"), static_cast<size_t>(2 * c.skipped));
  }
}

TEST_F(BufferManagerTest, LendingUnderAKeyOfAnotherTypeLogsAndLeavesTheRotation) {
  // Type 1 is Jump, so this pool's key is Jump.Riser, although its template comes from the enemy
  // folder. The key is fixed by the list, not by the path.
  CoreList("17,1,3\n");
  AddTemplate(PrefabName::Riser, "Enemies/Riser", FiveNodes("Riser"));
  Use();
  // Filled beforehand, so the refusal below can only come from the type in the key and not from
  // missing copies.
  BufferManager::Initialize();
  testing_support::LogCapture log;
  EXPECT_EQ(BufferManager::GetGeo(PrefabType::Enemy, PrefabName::Riser), nullptr);
  EXPECT_TRUE(log.Contains("BFMN: WARNING: Unable to find a geoBuffer for 'Enemy.Riser' type geometry - please define one "
                           "to allow buffering of this type of geo)"));
  // A refused request must not advance the rotation, or slots would be passed over without being
  // lent.
  EXPECT_EQ(Pool(PrefabName::Riser).CurrentIndex(), 0);
  EXPECT_NE(BufferManager::GetGeo(PrefabType::Jump, PrefabName::Riser), nullptr) << "its own key still lends";
}

TEST_F(BufferManagerTest, ANameWithNoPoolLendsNoneAndTakesNothingBack) {
  Use();
  testing_support::LogCapture log;
  EXPECT_EQ(BufferManager::GetGeo(PrefabType::Enemy, PrefabName::Crusher), nullptr);
  EXPECT_TRUE(log.Contains("BC not getCrusher"));
  EXPECT_TRUE(log.Contains("==>GetGeoFromBuffer==>1==>prefabName:Crusher==>!geoFound:==>worldNum:1==>"));
  engine::Transform* stray = engine::GameObject::Create("stray")->GetTransform();
  // Giving back under an unknown name only warns. The lookup must not insert a pool for the name,
  // and the object must not be parked under the buffer's parent, both of which are checked below.
  BufferManager::GiveGeo(stray, PrefabID(PrefabType::Enemy, PrefabName::Crusher), true);
  EXPECT_TRUE(log.Contains("BFMN: WARNING: No geoBuffer named Crusher"));
  EXPECT_FALSE(BufferManager::geoBuffers().ContainsKey(PrefabName::Crusher)) << "giving back creates no pool";
  EXPECT_EQ(stray->Parent(), nullptr);
}

TEST_F(BufferManagerTest, GivingBackUnderAMismatchedKeyLeavesTheObject) {
  Use();
  engine::Transform* stray = engine::GameObject::Create("stray")->GetTransform();
  stray->SetPosition(engine::Vector3(1, 2, 3));
  testing_support::LogCapture log;
  // TileX has a pool, but not under the type Enemy. The object is reported as unneeded and counted
  // in totalTilesDestroyed, while its position stays as it was.
  BufferManager::GiveGeo(stray, PrefabID(PrefabType::Enemy, PrefabName::TileX), true);
  EXPECT_TRUE(log.Contains("BFMN: WARNING: Unable to find a geoBuffer for 'Enemy.TileX'"));
  EXPECT_TRUE(log.Contains("BFMN: Removing unneeded: stray"));
  EXPECT_EQ(stray->Position(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(BufferManager::totalTilesDestroyed, 1);
}

TEST_F(BufferManagerTest, LendingFromAnUnfilledPoolFillsIt) {
  Use();
  testing_support::LogCapture log;
  // Initialize is left out on purpose, so the pool is still empty when the request arrives.
  // Lending logs the error, fills the pool and then answers with a copy.
  engine::Transform* copy = BufferManager::GetGeo(PrefabType::Ground, PrefabName::TileI);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(log.Contains("BFMN: ERROR: Attempt to get geo Ground.TileI from Buffer before that buffer was filled with "
                           "geo,  Filling buffer now."));
  EXPECT_TRUE(Pool(PrefabName::TileI).IsFilled());
  EXPECT_EQ(copy->GetGameObject()->Name(), "Ground12(Clone)");
}

TEST_F(BufferManagerTest, InitializeFillsOnlyWhatIsNotFilled) {
  Use();
  BufferManager::Initialize();
  // The pools of the fixture's own list add up to 20 + 51 = 71 copies.
  EXPECT_EQ(BufferManager::totalGeosCreated, 20 + 17 * 3);
  BufferManager::Initialize();
  // The counter starts again with each Initialize, so 0 means that no pool was filled a second
  // time.
  EXPECT_EQ(BufferManager::totalGeosCreated, 0);
}

TEST_F(BufferManagerTest, ATemplateThatResolvesToNoneFillsWithGroundTilesLoggedOnce) {
  // Riser and Floater both end without a template, one for want of a path and one because its path
  // leads nowhere. Their pools must still hold objects, as a lending call expects filled slots, so
  // ground tiles stand in.
  CoreList("14,0,2\n17,4,3\n18,4,2\n");
  m_paths = "18,Enemies/Missing\n";  // a path to nothing; Riser has no path at all
  testing_support::LogCapture log;
  Use();
  EXPECT_TRUE(log.Contains("bc === cannot find Riser"));
  BufferManager::Initialize();
  // Three slots were filled, yet the error appears once: it is logged per pool and not per copy.
  EXPECT_EQ(log.Count("BFMN: ERROR: Prefab Enemy.Riser is NOT defined in OnEnable()!"), 1u);
  EXPECT_EQ(log.Count("BFMN: ERROR: Prefab Enemy.Floater is NOT defined in OnEnable()!"), 1u);
  // The last slot is looked at to show that the substitute reaches the whole pool, not just the
  // first copy.
  EXPECT_EQ(Pool(PrefabName::Riser).Slot(2)->GetGameObject()->Name(), "Ground14(Clone)");
}

TEST_F(BufferManagerTest, AnAdditionCopyCarriesTheRecordOfItsNamedParts) {
  CoreList("14,0,1\n17,4,1\n");
  AddTemplate(PrefabName::Riser, "Enemies/Riser", FiveNodes("Riser"));
  Use();
  BufferManager::Initialize();
  engine::Transform* ground = Pool(PrefabName::TileO).Slot(0);
  engine::Transform* riser = Pool(PrefabName::Riser).Slot(0);
  // The cache is keyed by the copy's transform, and only additions such as enemies are entered.
  EXPECT_FALSE(TilePool::additionDic.contains(ground)) << "ground pieces get no record";
  ASSERT_TRUE(TilePool::additionDic.contains(riser));
  const auto record = TilePool::additionDic[riser];
  EXPECT_EQ(record->AnimTransform, riser->Find("anim"));
  EXPECT_EQ(record->ShadowTransform, riser->Find("shadow"));
  ASSERT_EQ(record->AnimPartTransformsSortByNum.size(), 2u);
  // Parts are ordered by the number in their name, so part1 is at index 0.
  EXPECT_EQ(record->AnimPartTransformsSortByNum[0], riser->Find("anim/part1"));
  // A part the template lacks is left null, so users of the record have to check for it.
  EXPECT_EQ(record->PickupTransform, nullptr);
  BufferManager::AddTilePool(riser, PrefabID(PrefabType::Enemy, PrefabName::Riser));
  EXPECT_EQ(TilePool::additionDic[riser], record) << "a second call changes nothing";
  // Reset destroys the copies. Their entries must go with them, since the key is a pointer that
  // would otherwise refer to a destroyed transform.
  Pool(PrefabName::Riser).Reset();
  EXPECT_FALSE(TilePool::additionDic.contains(riser)) << "a destroyed copy leaves the cache";
}

TEST_F(BufferManagerTest, HoldingParksWithOrWithoutMoving) {
  Use();
  engine::Transform* geo = engine::GameObject::Create("gem")->GetTransform();
  geo->SetPosition(engine::Vector3(2.5f, 30.5f, 0));
  // With false the object is only put under the buffer's parent and keeps its world position. With
  // true, as below, it is also moved far out of view to (-1000, -1000, 0).
  GeometryPools::Current().HoldGeo(geo, false);
  EXPECT_EQ(geo->Parent(), BufferManager::BufferedGeoParent());
  EXPECT_EQ(geo->Position(), engine::Vector3(2.5f, 30.5f, 0));
  GeometryPools::Current().HoldGeo(geo, true);
  EXPECT_EQ(geo->Position(), engine::Vector3(-1000, -1000, 0));
  testing_support::LogCapture log;
  // A null object is logged and otherwise ignored.
  BufferManager::HoldGeo(nullptr, true);
  EXPECT_TRUE(log.Contains("BFMN: ERROR: Attempted to parent Null geo to Buffer Parent Group"));
}

TEST_F(BufferManagerTest, TheFinishReclaimResetsEveryTileAndWithoutARootPoolSaysSo) {
  Use();
  BufferManager::Initialize();
  engine::Transform* root = BufferManager::GetGeo(PrefabType::Root, PrefabName::Root);
  // Marked by hand to stand for a tile the board is using; the reclaim has to clear the flag
  // again.
  root->GetGameObject()->GetComponent<Tile>()->IsInUse = true;
  BufferManager::Reclaim(false);
  EXPECT_FALSE(root->GetGameObject()->GetComponent<Tile>()->IsInUse);

  // A second set-up from a list without a Root pool. The reclaim finds its tiles through that
  // pool, so here it can only report the lack and carry on with the others.
  CoreList("14,0,2\n");
  Use();
  BufferManager::Initialize();
  engine::Transform* ground = BufferManager::GetGeo(PrefabType::Ground, PrefabName::TileO);
  // Taken out from under the buffer's parent first, so finding it there afterwards proves that the
  // reclaim put it back.
  ground->SetParent(nullptr, true);
  ground->SetPosition(engine::Vector3(0.5f, 5.5f, 0));
  testing_support::LogCapture log;
  BufferManager::Reclaim(false);
  EXPECT_TRUE(log.Contains("BFMN: ERROR: Was unable to find Tile Root buffer to trigger reclaimation of tiles"));
  EXPECT_EQ(ground->Parent(), BufferManager::BufferedGeoParent()) << "the other pools are still reclaimed";
  // The argument false means the reclaimed object is not moved, only parented.
  EXPECT_EQ(ground->Position(), engine::Vector3(0.5f, 5.5f, 0));
}

TEST_F(BufferManagerTest, TheLowestTierBacksBothPickupBurstsWithTheLightOne) {
  CoreList("115,6,1\n116,6,1\n117,6,1\n");
  AddTemplate(PrefabName::Particles_PickupBig, "Particles/Big", FiveNodes("Big"));
  AddTemplate(PrefabName::Particles_PickupBigLight, "Particles/Light", FiveNodes("Light"));
  AddTemplate(PrefabName::Particles_PickupStar, "Particles/Star", FiveNodes("Star"));
  // In Pour both names resolve to the light template, in High both to the big one. The star's own
  // template is used in neither, although it is on the list.
  for (auto tier : {DeviceQualityChecker::Quality::Pour, DeviceQualityChecker::Quality::High}) {
    DeviceQualityChecker::DebugQuality = tier;
    // The cached tier must be dropped before Use, because the set-up chooses the templates by
    // tier.
    DeviceQualityChecker::ResetCache();
    Use();
    const PrefabName backing = tier == DeviceQualityChecker::Quality::Pour ? PrefabName::Particles_PickupBigLight
                                                                           : PrefabName::Particles_PickupBig;
    for (PrefabName name : {PrefabName::Particles_PickupBig, PrefabName::Particles_PickupStar}) {
      EXPECT_EQ(BufferManager::FindPrefab(PrefabType::Particles, name), BufferManager::GetRrefabByEnum(backing))
          << prefab_names::Name(name);
    }
  }
  // The forced tier is process-wide and would otherwise carry over into the next test.
  DeviceQualityChecker::DebugQuality.reset();
  DeviceQualityChecker::ResetCache();
}

TEST_F(BufferManagerTest, TheRegistryHasNoGroupForSpeedOrNull) {
  // Type 3 is Speed, which has no template group, so its line is reported during set-up. The
  // ground line beside it is an ordinary one.
  CoreList("74,3,2\n14,0,1\n");
  testing_support::LogCapture log;
  Use();
  EXPECT_TRUE(log.Contains("Cannot findSpeed:Speed"));
  EXPECT_EQ(BufferManager::FindGroup(PrefabType::Speed), nullptr);
  EXPECT_EQ(BufferManager::FindGroup(PrefabType::Null), nullptr);
  EXPECT_NE(BufferManager::FindGroup(PrefabType::Enemy), nullptr);
}

TEST_F(BufferManagerTest, ASecondManagerObjectRemovesItselfAndTheFirstStays) {
  m_package.Use();
  // Clears the static state left by earlier tests, so that the manager created next runs its
  // set-up.
  ProcessReset::Forget<BufferManager>();
  auto* first = engine::GameObject::Create("BufferManager")->AddComponent<BufferManager>();
  ASSERT_TRUE(BufferManager::setup);
  EXPECT_EQ(BufferManager::m_bufferManager, first);
  // The handle turns false once its object is destroyed, where a plain pointer could not be tested
  // afterwards.
  engine::Handle<engine::GameObject> second(engine::GameObject::Create("BufferManager"));
  second->AddComponent<BufferManager>();
  // The surplus manager is destroyed at the end of the frame, not inside AddComponent.
  m_scene->RunEndOfFrame();
  EXPECT_FALSE(second);
  EXPECT_EQ(BufferManager::m_bufferManager, first);
}

// The wiring installs the pools' door once, at start-up, before any manager stands: it lends nothing until
// the manager's set-up loads the templates, lends from the pools while that manager stands, and nothing once
// it is gone (its copies went with it).
TEST_F(BufferManagerTest, ThePoolsDoorLendsOnlyWhileTheManagerThatSetThemUpStands) {
  m_package.Use();
  ProcessReset::Forget<BufferManager>();
  // Installed before any manager exists. The reference taken below stays the same through the
  // whole test, so the changing answers come from the manager's state and not from a new
  // installation.
  const GeometryPools* previous = GeometryPools::Install(&BufferManager::Pools());
  const PrefabID root(PrefabType::Root, PrefabName::Root);
  const GeometryPools& door = GeometryPools::Current();
  EXPECT_FALSE(door.HasPools());
  EXPECT_EQ(door.GetGeo(root), nullptr) << "before the set-up";

  engine::GameObject* manager = engine::GameObject::Create("BufferManager");
  manager->AddComponent<BufferManager>();
  ASSERT_TRUE(BufferManager::setup);
  EXPECT_TRUE(door.HasPools());
  engine::Transform* lent = door.GetGeo(root);
  ASSERT_NE(lent, nullptr) << "while the manager stands";
  // Given back, so no copy is out on loan when the manager is destroyed.
  door.GiveGeo(lent, root, true);

  // Destroying the manager clears the setup flag, and with it HasPools. The door stays installed
  // but answers null, so callers never receive a transform that went with the scene.
  engine::Object::DestroyImmediate(manager);
  EXPECT_FALSE(BufferManager::setup);
  EXPECT_FALSE(door.HasPools());
  EXPECT_EQ(door.GetGeo(root), nullptr) << "after the manager is gone";
  // Restores the pools that were installed before, as the door is process-wide.
  GeometryPools::Install(previous);
}

// The row display: the board grows to the row 25 ahead of the ball, one segment at a time.
class RowDisplayTest : public PoolsTest {
 protected:
  // The pools must be set up before the board asks for tiles, and the board is entered in the game
  // record because BufferManager finds it there.
  void SetUp() override {
    PoolsTest::SetUp();
    Use();
    LevelDesigner::InitWorldRhythms();
    LevelDesigner::Reset();
    GameManager::Record().board = &m_board;
  }
  // The record's pointer is cleared first, since the board is a member and dies with the fixture.
  // The world lengths are restored before LevelDesigner resets, so the reset works with the normal
  // ones.
  void TearDown() override {
    GameManager::Record().board = nullptr;
    LevelLoader::Clear();
    m_lengths.Restore();
    LevelDesigner::Reset();
    PoolsTest::TearDown();
  }
  // A world of 10-row segments ending in a 5-row End segment.
  void World(int length) {
    m_lengths.Set(length);
    LevelLoader::StoreBucketText(SegmentType::Level, Map(10));
    LevelLoader::LoadBucketByType(SegmentType::Level, 1);
    LevelLoader::StoreBucketText(SegmentType::End, Map(5));
    LevelLoader::LoadBucketByType(SegmentType::End, 1);
    LevelLoader::Reset();
  }
  // One segment of ground rows, its first row holding the segment's start marker.
  static std::string Map(int rows) {
    std::string text = "[header]\nwidth=5\nheight=0\ntilewidth=64\ntileheight=64\norientation=orthogonal\n"
                       "[tilesets]\ntileset=tiles.png,64,64,0,0\n[layer]\ntype=Tile Layer 1\ndata=\n";
    for (int i = rows - 1; i >= 0; --i) text += i == 0 ? "1,1,182,1,1,\n" : "1,1,1,1,1,\n";
    return text + "\n";
  }
  SmartBoard m_board;
  testing_support::WorldLengths m_lengths;
};

TEST_F(RowDisplayTest, StartingRowsReachTwentyFiveRowsAheadAndEachStepOneMore) {
  World(1000);
  m_board.Reset();
  EXPECT_EQ(m_board.Length, 30) << "rows 0 to 25 need three 10-row segments";
  GameManager::Record().ballRowNum = 40;
  // The leading row is the ball's row plus 25: 40 + 25 = 65.
  EXPECT_EQ(BufferManager::GetLeadingRow(), 65);
  // Row 65 would need four more segments on top of the 30 rows. One call adds a single segment,
  // which spreads the work over several calls when the ball has jumped ahead.
  BufferManager::DisplayRow();
  EXPECT_EQ(m_board.Length, 40) << "a row not on the board adds exactly one segment";
  EXPECT_TRUE(m_board.IsRowInvalid(65)) << "one segment was not enough, and that is only warned";
}

TEST_F(RowDisplayTest, AFinishedWorldDisplaysNothingPastItsEnd) {
  World(20);
  m_board.Reset();
  // Resetting the board already fills 25 rows ahead, which passes the end of a 20-row world, so
  // the finished state is reached without moving the ball.
  ASSERT_TRUE(m_board.WorldIsFinished);
  const int length = m_board.Length;
  testing_support::LogCapture log;
  // Asks for the first row beyond the end. A finished world neither grows nor logs the warning
  // that a missing row would otherwise bring.
  BufferManager::DisplayRow(m_board.FinalRow + 1);
  EXPECT_EQ(m_board.Length, length);
  EXPECT_FALSE(log.Contains("BFMN:"));
}

}  // namespace
}  // namespace pools_test
