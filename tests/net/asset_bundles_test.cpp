// Asset bundles: the bundle file (its index, its assets by kind, loads over frames, unloading that keeps
// what was taken, templates nesting their unit's shared bundle) and AssetBundleManager over the bundle
// folder (the shared bundle first or missing, asynchronous loads with and without progress, unloading by
// unit folder and by path), and the per-level bundle lists rebuilt at every read.

#include "net/asset_bundle_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/archive/zip_archive.h"
#include "engine/device/device.h"
#include "engine/resources/asset_bundle.h"
#include "engine/resources/resources.h"
#include "engine/templates/instantiate.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "support/process_reset.h"

namespace {

namespace fs = std::filesystem;
using Entry = engine::AssetBundleWriter::Entry;

// Builds small bundles in a temporary folder and checks how they open, nest, load over frames and
// unload, first through the bundle file itself and then through AssetBundleManager. The manager
// keeps its open bundles in static state, so the fixture makes it forget them around each test and
// points the device's persistent folder at the temporary one. Template supplies the JSON stored in
// the bundles: a named root, optionally with one child that is only the address of another
// template. The last tests read the per-level lists against the package folder instead.
std::string Template(const std::string& name, const std::string& nested = {}) {
  if (nested.empty()) return R"({"root": {"name": ")" + name + R"("}})";
  return R"({"root": {"name": ")" + name + R"(", "children": [{"template": ")" + nested + R"("}]}})";
}

class AssetBundlesTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The earlier facts are kept before the folder is replaced, so that TearDown can put them back
    // for later tests.
    m_previous = engine::Device::Facts();
    engine::DeviceFacts facts = m_previous;
    facts.persistentDataFolder = m_data.Path().string();
    engine::Device::Set(facts);
    ProcessReset::Forget<AssetBundleManager>();
  }
  void TearDown() override {
    // The manager forgets its bundles while the device facts still name the folder they came from;
    // the facts are restored after that.
    ProcessReset::Forget<AssetBundleManager>();
    engine::Device::Set(m_previous);
    EngineTest::TearDown();
  }
  // Writes a bundle of the bundle folder by its bundle path.
  static void Bundle(const std::string& path, const std::string& main, const std::vector<Entry>& entries) {
    // A failed ASSERT returns from this helper only, and the calling test goes on. The path goes
    // through BundleFile, so files land where the manager will look for them.
    std::string error;
    ASSERT_TRUE(engine::AssetBundleWriter::Write(AssetBundleManager::BundleFile(path), main, entries, &error)) << error;
  }
  // A world unit's shared bundle and one template bundle nesting it.
  void WorldUnit(bool withShared) {
    if (withShared) Bundle("Pack/World/Level23/Level23_Common", "Shared.json", {{"Shared.json", Template("SharedPart")}});
    // The nested address is the shared bundle's path followed by the asset's name without its
    // extension. It is written even when withShared is false, so the tile then refers to a bundle
    // that does not exist.
    Bundle("Pack/World/Level23/Enemies/166_Level23TileDown", "Main.json",
           {{"Main.json", Template("TileDown", "Pack/World/Level23/Level23_Common/Shared")}});
  }

  testing_support::TempFolder m_data{"tr-bundles"};
  engine::DeviceFacts m_previous;
};

TEST_F(AssetBundlesTest, ABundleFileOpensOnlyWithAnIndexAndPlainEntries) {
  const fs::path file = m_data.Path() / "b.ab";
  ASSERT_TRUE(engine::AssetBundleWriter::Write(file, "a/Main.json", {{"a/Main.json", Template("M")}, {"t.txt", "text"}}));
  auto bundle = engine::AssetBundle::Open(file, "b");
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->AssetNames(), (std::vector<std::string>{"a/Main.json", "t.txt"}));
  ASSERT_NE(bundle->MainAsset(), nullptr);
  EXPECT_EQ(bundle->MainAsset()->Kind(), engine::AssetKind::Template);
  // Comparing pointers, not contents, is what shows that both names reach the same decoded asset.
  EXPECT_EQ(bundle->LoadAsset("t"), bundle->LoadAsset("t.txt")) << "by name with or without its extension, decoded once";
  EXPECT_EQ(bundle->LoadAsset("missing"), nullptr);

  std::string error;
  // The main name must be one of the entries; x.json is not, so the write is refused.
  EXPECT_FALSE(engine::AssetBundleWriter::Write(file, "x.json", {{"a.json", "{}"}}, &error)) << "no main entry";
  EXPECT_FALSE(engine::AssetBundleWriter::Write(file, "../a.json", {{"../a.json", "{}"}}, &error));

  // Archives the writer would not make: no index, an index naming nothing, an entry leaving its folder.
  testing_support::LogCapture log;
  // Writes the entries as given, without the bundle writer's checks, over the same file each time,
  // and returns what Open makes of it.
  const auto zip = [&](const std::vector<std::pair<std::string, std::string>>& entries) {
    engine::ZipWriter writer(file);
    for (const auto& [name, bytes] : entries) {
      writer.AddBytes(name, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), {});
    }
    // A zip archive's directory is written at its end, so the archive has to be closed before it
    // is opened for reading.
    writer.Close();
    return engine::AssetBundle::Open(file, "bad");
  };
  EXPECT_EQ(zip({{"Main.json", "{}"}}), nullptr);
  EXPECT_EQ(zip({{"bundle.json", R"({"main": "Other.json"})"}, {"Main.json", "{}"}}), nullptr);
  // The index and main asset are fine here; one entry outside the folder is enough to refuse the
  // whole bundle.
  EXPECT_EQ(zip({{"bundle.json", R"({"main": "Main.json"})"}, {"Main.json", "{}"}, {"../x.txt", "x"}}), nullptr);
  EXPECT_EQ(zip({{"bundle.json", "not json"}, {"Main.json", "{}"}}), nullptr);
  m_data.Write("junk.ab", "no archive");
  // A file that is no archive and a file that is absent both give null.
  EXPECT_EQ(engine::AssetBundle::Open(m_data.Path() / "junk.ab", "junk"), nullptr);
  EXPECT_EQ(engine::AssetBundle::Open(m_data.Path() / "none.ab", "none"), nullptr);
}

TEST_F(AssetBundlesTest, UnloadingKeepsTheAssetsTaken) {
  WorldUnit(true);
  auto tmpl = AssetBundleManager::Load<engine::TemplateAsset>("Pack/World/Level23/Level23_Common");
  ASSERT_NE(tmpl, nullptr);
  // The path ends in a slash and names the unit folder, so it closes what lies beneath it, here
  // the shared bundle.
  AssetBundleManager::Unload(std::string_view("Pack/World/Level23/"));
  EXPECT_FALSE(AssetBundleManager::IsLoaded("Pack/World/Level23/Level23_Common"));
  EXPECT_EQ(*tmpl->GetTemplate()->Roots().front().name, "SharedPart") << "the holder keeps it";
}

TEST_F(AssetBundlesTest, TheSharedBundleOpensFirstAndItsTemplatesNest) {
  WorldUnit(true);
  const std::string path = "Pack/World/Level23/Enemies/166_Level23TileDown";
  // The shared bundle's name comes from the unit folder: Pack/World/Level23/ gives Level23_Common
  // inside that folder.
  EXPECT_EQ(AssetBundleManager::GetCommonPathName(path), "Pack/World/Level23/Level23_Common");
  auto main = AssetBundleManager::Load(path);
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(AssetBundleManager::IsLoaded("Pack/World/Level23/Level23_Common"));
  EXPECT_TRUE(AssetBundleManager::IsLoaded(path));
  EXPECT_EQ(AssetBundleManager::Load(path), main) << "a second load opens nothing";
  // The tile's bundle and the shared one. The repeated load above would have raised the count if
  // it had opened the file again.
  EXPECT_EQ(engine::AssetBundle::OpenCount(), 2);

  // Main.json holds its child only as an address, so a child named SharedPart shows that the
  // address was resolved to the root of Shared.json.
  engine::GameObject* tile = engine::Instantiate(*main);
  ASSERT_NE(tile, nullptr);
  ASSERT_EQ(tile->GetTransform()->ChildCount(), 1) << "the nested template came from the shared bundle";
  EXPECT_EQ(tile->GetTransform()->GetChild(0)->GetGameObject()->Name(), "SharedPart");

  // Unloading one template's bundle leaves the shared one open; the unit folder closes both.
  AssetBundleManager::Unload(std::string_view(path));
  EXPECT_TRUE(AssetBundleManager::IsLoaded("Pack/World/Level23/Level23_Common"));
  // A folder that matches no open bundle closes nothing.
  AssetBundleManager::Unload(std::string_view("Pack/World/NoSuchUnit/"));
  EXPECT_TRUE(AssetBundleManager::IsLoaded("Pack/World/Level23/Level23_Common"));
  // The list form takes several folders in one call. Only the shared bundle is still open here, so
  // closing its unit leaves nothing.
  AssetBundleManager::Unload(std::vector<std::string>{"Pack/World/Level23/"});
  EXPECT_TRUE(AssetBundleManager::m_assetBundles.empty());
  EXPECT_EQ(engine::AssetBundle::OpenCount(), 0);
}

TEST_F(AssetBundlesTest, WithoutTheSharedBundleTheBundleOpensAlone) {
  WorldUnit(false);
  const std::string path = "Pack/World/Level23/Enemies/166_Level23TileDown";
  // The name is given only when the shared bundle's file exists; otherwise it is empty and the
  // load goes on without it.
  EXPECT_EQ(AssetBundleManager::GetCommonPathName(path), "");
  testing_support::LogCapture log;
  auto main = AssetBundleManager::Load(path);
  ASSERT_NE(main, nullptr);
  // One entry, for the tile alone: the absent shared bundle leaves no placeholder behind.
  EXPECT_EQ(AssetBundleManager::m_assetBundles.size(), 1u);
  EXPECT_EQ(AssetBundleManager::Load("Pack/World/Level23/Enemies/Missing"), nullptr);
  EXPECT_FALSE(AssetBundleManager::IsLoaded("Pack/World/Level23/Enemies/Missing")) << "nothing cached, tried again later";
  EXPECT_EQ(AssetBundleManager::Load<engine::AudioClipAsset>(path), nullptr) << "another kind gives nothing";
}

TEST_F(AssetBundlesTest, AsyncLoadsReportProgressAtMostOnceAFrame) {
  // Four clips and one text file. Only the clips count towards progress, which therefore moves in
  // quarters; counting x.txt would make it fifths.
  Bundle("Pack/Music/Music5", "a.ogg", {{"a.ogg", "1"}, {"b.ogg", "2"}, {"c.ogg", "3"}, {"d.ogg", "4"}, {"x.txt", "x"}});
  for (const bool withProgress : {true, false}) {
    SCOPED_TRACE(withProgress ? "with progress" : "without");
    // Without this the second round would find the bundle already open from the first.
    ProcessReset::Forget<AssetBundleManager>();
    // Raised before each Frame call, so a report made inside LoadAsync is marked 0 and one made in
    // the first frame is marked 1.
    int frame = 0;
    std::vector<std::pair<int, float>> reports;
    std::shared_ptr<engine::Asset> got;
    bool finished = false;
    AssetBundleManager::AssetBundleProcess process = nullptr;
    // Left null in the second round, which must still deliver the asset but report nothing.
    if (withProgress) process = [&](float p) { reports.emplace_back(frame, p); };
    AssetBundleManager::LoadAsync<engine::AudioClipAsset>(
        "Pack/Music/Music5",
        [&](const std::string& path, std::shared_ptr<engine::Asset> asset) {
          EXPECT_EQ(path, "Pack/Music/Music5");
          got = asset;
          finished = true;
        },
        process, 5);
    // The limit of 20 turns a load that never finishes into a failed assertion instead of an
    // endless loop.
    while (!finished && frame < 20) {
      ++frame;
      Frame();
    }
    ASSERT_TRUE(finished);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->Kind(), engine::AssetKind::AudioClip);
    EXPECT_EQ(got->Bytes(), "1") << "the first asset of the kind";
    if (!withProgress) {
      EXPECT_TRUE(reports.empty());
      continue;
    }
    std::vector<float> values;
    for (size_t i = 0; i < reports.size(); ++i) {
      values.push_back(reports[i].second);
      if (i > 0) {
        // Strictly less, so two reports within one frame fail even if their values are right.
        EXPECT_LT(reports[i - 1].first, reports[i].first) << "one report a frame";
      }
    }
    // Quarters are exact in binary floating point, so the values can be compared for equality.
    EXPECT_EQ(values, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
  }
}

TEST_F(AssetBundlesTest, AsyncLoadOfAMissingBundleAnswersAtOnceAndACancelCallsNothing) {
  bool answered = false;
  // The callback sets the flag only if it receives a null asset. No frame runs before the check,
  // so the answer has to come during the call itself.
  AssetBundleManager::LoadAsync<engine::AudioClipAsset>(
      "Pack/Music/Music9", [&](const std::string&, std::shared_ptr<engine::Asset> asset) { answered = asset == nullptr; }, nullptr, 9);
  EXPECT_TRUE(answered) << "before LoadAsync returns";

  Bundle("Pack/Music/Music6", "a.ogg", {{"a.ogg", "1"}, {"b.ogg", "2"}});
  bool called = false;
  AssetBundleManager::LoadAsync<engine::AudioClipAsset>(
      "Pack/Music/Music6", [&](const std::string&, std::shared_ptr<engine::Asset>) { called = true; }, [&](float) {}, 6);
  // Takes the number given as the last argument of LoadAsync, here 6, and cancels that load before
  // a frame has run.
  AssetBundleManager::UnLoadAsync(6);
  // At the pace of the progress test, two clips would report 0, 0.5 and 1, so five frames are
  // enough for an uncancelled load to call back.
  Frames(5);
  EXPECT_FALSE(called);
}

TEST_F(AssetBundlesTest, BundleAddressesTurnBackIntoBundlePaths) {
  // The scheme, the local bundle folder in front and the .ab extension behind are all removed,
  // leaving the form that Load accepts.
  EXPECT_EQ(AssetBundleManager::GetPathByAssetBundlePath("file://" + PathManager::m_localAssetBundlePath() + "Pack/Music/Music5.ab"),
            "Pack/Music/Music5");
}

// Uses the package folder instead of a temporary one, so the counts and paths expected below
// depend on the package's own tables.
class BundleTablesTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR); }
};

TEST_F(BundleTablesTest, LevelListsAreRebuiltAtEveryRead) {
  const auto first = AssetBundleBase::m_levelDataPaths();
  auto second = AssetBundleBase::m_levelDataPaths();
  EXPECT_EQ(first, second);
  // Only this copy is edited. If reads shared one dictionary, the next read would contain the
  // added path and compare equal.
  second[2].push_back("changed");
  EXPECT_NE(AssetBundleBase::m_levelDataPaths(), second) << "each read is a dictionary of its own";

  ASSERT_EQ(first.size(), 53u);
  EXPECT_EQ(first.at(1).size() >= 26, true);
  EXPECT_EQ(first.at(1).front(), "Pack/World/Level23/Enemies/166_Level23TileDown");
  EXPECT_EQ(first.at(13).front(), "Pack/Texture/RewardLevelGuide/RewardGuide13");
  EXPECT_TRUE(std::none_of(first.at(13).begin(), first.at(13).end(),
                           [](const std::string& p) { return p.rfind("Pack/Music/", 0) == 0; }));
  // Where a level has a music bundle it stands before the reward guide. Level 13 has none, so its
  // list starts with the guide.
  EXPECT_EQ(first.at(16)[0], "Pack/Music/Music16");
  EXPECT_EQ(first.at(16)[1], "Pack/Texture/RewardLevelGuide/RewardGuide16");
  for (int level : {20, 33, 35, 36, 43, 46, 47, 48}) {
    SCOPED_TRACE(level);
    // Emptiness is tested first because front() on an empty vector is undefined.
    EXPECT_TRUE(first.at(level).empty() || first.at(level).front().rfind("Pack/World/", 0) == 0)
        << "no fixed bundle: only the level's downloadable templates";
  }
  for (const auto& [level, paths] : first) {
    // adjacent_find sees only neighbouring equals, so a copy is sorted to bring any repeated paths
    // together; the list itself stays in its order.
    std::vector<std::string> sorted = paths;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "level " << level << " lists a path twice";
  }
  EXPECT_EQ(AssetBundleBase::m_allBuildUnits().size(), 18u);
  EXPECT_EQ(AssetBundleBase::m_allBuildUnits().front().second.m_directory, "Pack/Music/");
}

}  // namespace
