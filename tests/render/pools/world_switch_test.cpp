// The world switch: a world's templates and pools come with entering the run object set and go with leaving
// it, the core ones stay, and in downloaded-content mode the newer templates come from bundles and draw with
// the master materials.

#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "engine/resources/asset_bundle.h"
#include "engine/templates/template.h"
#include "net/asset_bundle_manager.h"
#include "pools_fixture.h"
#include "render/look/material_manager.h"
#include "support/temp_folder.h"
#include "support/process_reset.h"

namespace pools_test {
namespace {

// Entering and leaving happen in the tests themselves, while this fixture only puts the material
// on disk. Worlds 11, 12 and 13 each get their own buffer table. World 12 shares a name with the
// core table, and world 13 lists a pool whose type has no template of its own.
class WorldSwitchTest : public PoolsTest {
 protected:
  // The templates and tables are written before Use and Initialize, so the core pools are already
  // filled when a test body starts. The world pools are not there yet, because no world has been
  // entered.
  void SetUp() override {
    PoolsTest::SetUp();
    AddTemplate(PrefabName::Riser, "Enemies/Riser", FiveNodes("Riser"));
    AddTemplate(PrefabName::Floater, "Enemies/Floater", FiveNodes("Floater"));
    AddTemplate(PrefabName::Crusher, "Enemies/Crusher", FiveNodes("Crusher"));
    m_package.Write("BufferInfo/geoBuffer11.txt", "17,4,2\n18,4,2\n");
    m_package.Write("BufferInfo/geoBuffer12.txt", "20,4,3\n14,4,5\n");  // TileO again, as another type
    m_package.Write("BufferInfo/geoBuffer13.txt", "74,3,2\n");
    Use();
    BufferManager::Initialize();
  }
  // The world number must be in the record before mergeBuffers, which takes no argument and picks
  // the table by that record. Enter neither leaves the previous world nor fills the new pools; a
  // test that needs either calls splitBuffers or Initialize itself.
  void Enter(int world) {
    GameManager::Record().worldNumStored = world;
    BufferManager::mergeBuffers();
  }
};

TEST_F(WorldSwitchTest, LeavingThenEnteringSwapsTheWorldsTemplatesAndPools) {
  Enter(11);
  ASSERT_NE(BufferManager::FindPrefab(PrefabType::Enemy, PrefabName::Riser), nullptr);
  ASSERT_TRUE(BufferManager::geoBuffers().ContainsKey(PrefabName::Floater));
  EXPECT_TRUE(Pool(PrefabName::Floater).IsNotFilled()) << "the run's initialisation fills them";
  // This is the second Initialize, after the one in SetUp. It fills the pools that entering added,
  // so that GetGeo has a Floater to lend on the next line.
  BufferManager::Initialize();
  // A handle is held instead of a plain pointer because it can still be tested after its object
  // has been destroyed.
  engine::Handle<engine::GameObject> copy(BufferManager::GetGeo(PrefabType::Enemy, PrefabName::Floater)->GetGameObject());

  BufferManager::splitBuffers();
  // The end of the frame is run before the handle is tested, so that a destruction put off until
  // then counts as well.
  m_scene->RunEndOfFrame();
  EXPECT_FALSE(copy) << "leaving destroys the world's copies";
  EXPECT_FALSE(BufferManager::geoBuffers().ContainsKey(PrefabName::Floater));
  EXPECT_EQ(BufferManager::FindPrefab(PrefabType::Enemy, PrefabName::Riser), nullptr);
  EXPECT_TRUE(Pool(PrefabName::Root).IsFilled()) << "the core pools stay";

  // Capturing starts after world 11 was left, so the log holds the second entry only. The searched
  // text is the common start of the removal lines, so its absence means entering found no leftover
  // template to remove.
  testing_support::LogCapture log;
  Enter(12);
  EXPECT_FALSE(log.Contains("bc === Remove2"));
  EXPECT_NE(BufferManager::FindPrefab(PrefabType::Enemy, PrefabName::Crusher), nullptr);
  EXPECT_TRUE(BufferManager::geoBuffers().ContainsKey(PrefabName::Crusher));
}

// Without splitBuffers in between, mergeBuffers itself drops the old world's templates and logs
// one line for each, with type and name. This is the counterpart of the previous test, where the
// same text must be missing.
TEST_F(WorldSwitchTest, EnteringWithoutLeavingFirstRemovesThePreviousTemplates) {
  Enter(11);
  testing_support::LogCapture log;
  Enter(12);
  EXPECT_TRUE(log.Contains("bc === Remove2Enemy Riser"));
  EXPECT_TRUE(log.Contains("bc === Remove2Enemy Floater"));
  EXPECT_EQ(BufferManager::FindPrefab(PrefabType::Enemy, PrefabName::Riser), nullptr);
}

// World 12 lists number 14, TileO, under type 4, while the core pool has it as Ground. The core
// entry wins: the clash is logged, the pool keeps its Ground type, and leaving world 12 must not
// take the pool away with the world's own.
TEST_F(WorldSwitchTest, ACoreNameRepeatedByAWorldKeepsItsCorePoolAndTemplate) {
  // The pointer is taken before entering, so the comparison after leaving proves that the very
  // same template object stayed, not that an equal one was loaded again.
  auto coreTemplate = BufferManager::FindPrefab(PrefabType::Ground, PrefabName::TileO);
  ASSERT_NE(coreTemplate, nullptr);
  testing_support::LogCapture log;
  Enter(12);
  EXPECT_TRUE(log.Contains("Buffer Conflict:TileO"));
  EXPECT_EQ(Pool(PrefabName::TileO).Type(), PrefabID(PrefabType::Ground, PrefabName::TileO));
  BufferManager::splitBuffers();
  ASSERT_TRUE(BufferManager::geoBuffers().ContainsKey(PrefabName::TileO));
  EXPECT_EQ(BufferManager::FindPrefab(PrefabType::Ground, PrefabName::TileO), coreTemplate);
  EXPECT_NE(BufferManager::GetGeo(PrefabType::Ground, PrefabName::TileO), nullptr) << "it still lends";
}

// The lookup of a Speed template fails and is logged, yet the pool is still added. Filling it then
// makes clones of Ground14, which the name of the object in slot 1 shows.
TEST_F(WorldSwitchTest, AWorldPoolOfTypeSpeedIsAddedAndFilledWithGroundTiles) {
  testing_support::LogCapture log;
  Enter(13);
  EXPECT_TRUE(log.Contains("Cannot findSpeed:Speed"));
  ASSERT_TRUE(BufferManager::geoBuffers().ContainsKey(PrefabName::Speed));
  BufferManager::Initialize();
  EXPECT_EQ(Pool(PrefabName::Speed).Slot(1)->GetGameObject()->Name(), "Ground14(Clone)");
}

TEST_F(WorldSwitchTest, LeavingWithNoWorldEnteredDoesNothing) {
  const int pools = BufferManager::geoBuffers().Count();
  BufferManager::splitBuffers();
  EXPECT_EQ(BufferManager::geoBuffers().Count(), pools);
}

// Templates of the newer table: from the package under "Pack/World/", or in downloaded-content mode from the
// downloaded bundle with the master materials put in.
class DownloadedTemplatesTest : public PoolsTest {
 protected:
  static constexpr const char* kPath = "Level23/Enemies/173_Level23Poker1";
  // Builds a template with one root and one child, "card", whose MeshRenderer has a single
  // material. CardMaterial reads the material back by these same positions, so the two must change
  // together. The doubled braces are fmt's way to write a literal brace.
  static std::string WithMaterial(std::string_view name, std::string_view material) {
    return testing_support::PoolsPackage::TemplateText(
        name, "[]",
        fmt::format(R"([{{"name": "card", "components": [{{"type": "MeshRenderer", "properties": {{"materials": ["{0}"]}}}}]}}])",
                    material));
  }
  // The packaged and the downloaded template share one path but differ in root name and material,
  // so a test can tell which source was read and whether the material was replaced.
  void SetUp() override {
    PoolsTest::SetUp();
    m_package.Write("PrefabInfo/prefabNameToPathNew.txt", fmt::format("251,{0}\n", kPath));
    m_package.Write(fmt::format("Pack/World/{0}.json", kPath), WithMaterial("PackagedPoker", "Enemy"));
    m_previousFacts = engine::Device::Facts();
    engine::DeviceFacts facts = m_previousFacts;
    facts.persistentDataFolder = m_downloads.Path().string();
    engine::Device::Set(facts);
    // The downloaded bundle of the template: its main asset is the template.
    ASSERT_TRUE(engine::AssetBundleWriter::Write(BundleFile(), "Main.json",
                                                 {{"Main.json", WithMaterial("DownloadedPoker", "5_Enemy")}}));
    m_package.Write("BufferInfo/geoBuffer23.txt", "251,4,1\n");
    m_package.Use();
    // Install receives the address of a member, so TearDown has to call Reset before the fixture
    // is destroyed.
    DownloadedTemplates::Install(&m_bundles);
  }
  void TearDown() override {
    DownloadedTemplates::Reset();
    ProcessReset::Forget<AssetBundleManager>();
    engine::Device::Set(m_previousFacts);
    PoolsTest::TearDown();
  }
  // A null template gives "none", so a failed lookup shows up as a readable mismatch. CardMaterial
  // has no such check and needs a template known to exist.
  static std::string RootName(const BufferManager::TemplatePtr& t) { return t ? *t->Roots().front().name : "none"; }
  static std::string CardMaterial(const BufferManager::TemplatePtr& t) {
    return t->Roots().front().children.front().components.front().properties["materials"][0].get<std::string>();
  }
  std::filesystem::path BundleFile() const {
    return m_downloads.Path() / "Repositorys/ANDROID/Resources" / fmt::format("Pack/World/{0}.ab", kPath);
  }
  testing_support::TempFolder m_downloads{"tr-downloads"};
  engine::DeviceFacts m_previousFacts;
  BundledTemplates m_bundles;
};

// The bundle is on disk and installed here too. What differs from the next test is that no
// MaterialManager is created, and so the packaged template is taken.
TEST_F(DownloadedTemplatesTest, PackageModeLoadsThePackagedTemplate) {
  EXPECT_TRUE(BufferManager::IsNewerTemplate(PrefabName::EnemyPoker1));
  EXPECT_FALSE(BufferManager::IsNewerTemplate(PrefabName::TileX));
  EXPECT_EQ(RootName(BufferManager::GetRrefabByEnum(PrefabName::EnemyPoker1)), "PackagedPoker");
  EXPECT_EQ(RootName(BufferManager::GetRrefabByEnum(PrefabName::TileX)), "Ground0") << "from Base/World/";
}

TEST_F(DownloadedTemplatesTest, DownloadedModeTakesTheBundleWithTheMasterMaterials) {
  auto* look = engine::GameObject::Create("MaterialManager")->AddComponent<MaterialManager>();
  look->WorldShowTextures = {""};  // the texture list of downloaded-content mode
  ASSERT_TRUE(look->IsReadVxr());
  auto poker = BufferManager::GetRrefabByEnum(PrefabName::EnemyPoker1);
  ASSERT_EQ(RootName(poker), "DownloadedPoker");
  // The bundle was written with "5_Enemy", so reading "Enemy" shows that the material was swapped
  // while loading.
  EXPECT_EQ(CardMaterial(poker), "Enemy");
  const std::string key = fmt::format("Pack/World/{0}", kPath);
  EXPECT_TRUE(AssetBundleManager::IsLoaded(key));

  // Leaving a world that listed it unloads its bundle.
  GameManager::Record().worldNumStored = 23;
  BufferManager::mergeBuffers();
  BufferManager::splitBuffers();
  EXPECT_FALSE(AssetBundleManager::IsLoaded(key));

  testing_support::LogCapture log;
  // The file is removed only after the bundle was unloaded, so the next request cannot be answered
  // from memory and has to meet the missing file.
  std::filesystem::remove(BundleFile());
  EXPECT_EQ(BufferManager::GetRrefabByEnum(PrefabName::EnemyPoker1), nullptr) << "a missing bundle gives none";
}

}  // namespace
}  // namespace pools_test
