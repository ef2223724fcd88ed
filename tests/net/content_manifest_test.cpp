// The content manifest (ThemeJson, RepositorysData and its parts): the member rules of the reader as a
// table, the paths a manifest may name, the enciphered envelope, and the writer's output read back.

#include "net/theme_json.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "net/repository_data.h"
#include "save/system_safety.h"
#include "support/log_capture.h"

namespace {

using json = nlohmann::json;

// A small readable manifest: two theme files used by level 7 and its thumbnail, one bundle file.
json SampleManifest() {
  // Index, scale and level are strings, as the reader requires. Both parts use index "1" for
  // different files, so a lookup in the wrong part would return the wrong path.
  return json::parse(R"({
    "version": "1.80.0",
    "theme": {
      "files": [{"index": "1", "path": "Repositorys/ANDROID/Theme/a.png", "md5": "AAAAAAAAAAAAAAAAAAAAAA==", "scale": "10"},
                {"index": "2", "path": "Repositorys/ANDROID/Theme/b.png", "md5": "BBBBBBBBBBBBBBBBBBBBBB==", "scale": "20"}],
      "levelDatas": [{"level": "7", "keys": [{"index": "1"}, {"index": "2"}]}],
      "thumbnailLevelDatas": [{"level": "7", "keys": [{"index": "2"}]}]
    },
    "assetbundle": {
      "files": [{"index": "1", "path": "Pack/Music/Music7.ab", "md5": "CCCCCCCCCCCCCCCCCCCCCC==", "scale": "30"}],
      "levelDatas": [{"level": "7", "keys": [{"index": "1"}]}],
      "thumbnailLevelDatas": []
    }
  })");
}

// Reads a manifest the way a delivered one is read: dumped to text, enciphered, then handed over
// with true, which asks the reader to decipher it first.
std::optional<RepositorysData> Read(const json& manifest) {
  const std::string text = manifest.dump();
  return ThemeJson::GetRepositorysDataByJson(*SystemSafety::StringEncryptByDES(text), true);
}

// One row of the table: change edits a fresh sample, readable says whether the reader returns a
// value at all, and check looks at the result. Rows that must be refused leave check out.
struct MemberCase {
  const char* name;
  std::function<void(json&)> change;
  bool readable;
  std::function<void(const RepositorysData&)> check = nullptr;
};

TEST(ContentManifestTest, MemberRules) {
  // Numbers must be written as strings, so a bare 12 is refused, and "4294967296" is 2 to the
  // power of 32, one more than 32 bits can hold. Null and absent differ: a null scale reads as 0,
  // while an absent one makes the manifest unreadable. Levels are matched as text, so "07" is not
  // found when level 7 is looked up.
  const MemberCase cases[] = {
      {"as written", [](json&) {}, true,
       [](const RepositorysData& d) {
         EXPECT_EQ(d.m_version, "1.80.0");
         ASSERT_EQ(d.m_themeData.m_themeFiles.size(), 2u);
         EXPECT_EQ(d.m_themeData.m_themeFiles.Find("2")->m_scale, 20);
         EXPECT_EQ(d.m_assetBundleData.m_asseteBundleFiles.Find("1")->m_path, "Pack/Music/Music7.ab");
       }},
      {"an index that is a JSON number", [](json& m) { m["theme"]["files"][0]["index"] = 12; }, false},
      {"an index that is no number", [](json& m) { m["theme"]["files"][0]["index"] = "x1"; }, false},
      {"an index beyond 32 bits", [](json& m) { m["theme"]["files"][0]["index"] = "4294967296"; }, false},
      {"no scale", [](json& m) { m["theme"]["files"][0].erase("scale"); }, false},
      {"a null scale is 0", [](json& m) { m["theme"]["files"][0]["scale"] = nullptr; }, true,
       [](const RepositorysData& d) { EXPECT_EQ(d.m_themeData.m_themeFiles.Find("1")->m_scale, 0); }},
      {"a null version", [](json& m) { m["version"] = nullptr; }, false},
      {"a two-part version", [](json& m) { m["version"] = "1.80"; }, false},
      {"no version", [](json& m) { m.erase("version"); }, false},
      {"a null theme part is empty", [](json& m) { m["theme"] = nullptr; }, true,
       [](const RepositorysData& d) {
         // Only the theme part is emptied by its null; the bundle part is still read in full.
         EXPECT_TRUE(d.m_themeData.m_themeFiles.empty());
         EXPECT_EQ(d.m_assetBundleData.m_asseteBundleFiles.size(), 1u);
       }},
      {"no bundle part", [](json& m) { m.erase("assetbundle"); }, false},
      {"null keys", [](json& m) { m["theme"]["levelDatas"][0]["keys"] = nullptr; }, false},
      {"no keys", [](json& m) { m["theme"]["levelDatas"][0].erase("keys"); }, false},
      {"a later equal index replaces the earlier file",
       [](json& m) { m["theme"]["files"][1]["index"] = "1"; }, true,
       [](const RepositorysData& d) {
         // Both files carry index "1" after the change, and the one read last, b.png, is kept.
         ASSERT_EQ(d.m_themeData.m_themeFiles.size(), 1u);
         EXPECT_EQ(d.m_themeData.m_themeFiles.Find("1")->m_path, "Repositorys/ANDROID/Theme/b.png");
       }},
      {"keys holding a string skip that level and keep the others",
       [](json& m) {
         // Level 9 is added behind the faulty level 8 to show that reading goes on past it.
         m["theme"]["levelDatas"].push_back({{"level", "8"}, {"keys", "1"}});
         m["theme"]["levelDatas"].push_back({{"level", "9"}, {"keys", json::array({{{"index", "2"}}})}});
       },
       true,
       [](const RepositorysData& d) {
         EXPECT_FALSE(d.m_themeData.m_themeLevelDatas.Contains("8"));
         EXPECT_TRUE(d.m_themeData.m_themeLevelDatas.Contains("9"));
       }},
      {"a thumbnail entry with object keys ends the thumbnail list",
       [](json& m) {
         // Level 9 is well formed here but comes after the object keys of level 8, so it is lost
         // as well. Only level 7, read before them, stays: unlike in the level list above, the
         // fault ends the list.
         m["theme"]["thumbnailLevelDatas"].push_back({{"level", "8"}, {"keys", json::object()}});
         m["theme"]["thumbnailLevelDatas"].push_back({{"level", "9"}, {"keys", json::array()}});
       },
       true,
       [](const RepositorysData& d) {
         EXPECT_EQ(d.m_themeData.m_thumbnailLevelDatas.size(), 1u);
         EXPECT_TRUE(d.m_themeData.m_thumbnailLevelDatas.Contains("7"));
       }},
      {"theme files that are no array stop the theme part",
       [](json& m) { m["theme"]["files"] = json::object(); }, true,
       [](const RepositorysData& d) {
         // The files are read before the level lists, so stopping at the files leaves both empty
         // while the manifest as a whole still counts as readable.
         EXPECT_TRUE(d.m_themeData.m_themeFiles.empty());
         EXPECT_TRUE(d.m_themeData.m_themeLevelDatas.empty()) << "the theme part stops filling";
       }},
      {"bundle files that are no array are skipped and the lists go on",
       [](json& m) { m["assetbundle"]["files"] = "none"; }, true,
       [](const RepositorysData& d) {
         // The bundle part reacts differently from the theme part: its files stay empty, yet its
         // level list is filled, so level 7 names an index without a file.
         EXPECT_TRUE(d.m_assetBundleData.m_asseteBundleFiles.empty());
         EXPECT_TRUE(d.m_assetBundleData.m_levelDatas.Contains("7"));
       }},
      {"a level written 07 is not level 7",
       [](json& m) { m["theme"]["levelDatas"][0]["level"] = "07"; }, true,
       [](const RepositorysData& d) { EXPECT_TRUE(d.m_themeData.GetFileDatasByLevel(7).empty()); }},
      {"not JSON", [](json& m) { m = "{"; }, false},
  };
  for (const MemberCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from its own sample, so the changes do not add up from row to row.
    json manifest = SampleManifest();
    c.change(manifest);
    // A case that turned the manifest into a bare string stands for text that is no JSON at all.
    const std::string text = manifest.is_string() ? manifest.get<std::string>() : manifest.dump();
    const auto data = ThemeJson::GetRepositorysDataByJson(*SystemSafety::StringEncryptByDES(text), true);
    ASSERT_EQ(data.has_value(), c.readable);
    // A std::function set to nullptr tests as false, so rows without a check end here.
    if (data && c.check) c.check(*data);
  }
}

// Paths a manifest names are written and read under a base folder: only plain relative paths are read.
TEST(ContentManifestTest, RefusesPathsThatCouldLeaveTheirFolder) {
  // Refused are an absolute path, a ".." at the start or in the middle, backslashes, an empty or
  // "." segment and an empty path. "Repositorys/../../outside.png" shows why the start alone is
  // not enough: it goes one folder down and two up, ending above the base folder.
  const struct {
    const char* path;
    bool readable;
  } cases[] = {
      {"Repositorys/ANDROID/Theme/a.png", true},
      {"/etc/passwd", false},
      {"../outside.png", false},
      {"Repositorys/../../outside.png", false},
      {"Repositorys\\ANDROID\\a.png", false},
      {"Repositorys//a.png", false},
      {"Repositorys/./a.png", false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // Both parts are tried, since each reads its own file list and one of them could miss the
    // rule.
    for (const char* part : {"theme", "assetbundle"}) {
      json manifest = SampleManifest();
      manifest[part]["files"][0]["path"] = c.path;
      // A new capture for every read, so the message found below belongs to this path and not to
      // an earlier one.
      testing_support::LogCapture log;
      EXPECT_EQ(Read(manifest).has_value(), c.readable) << part;
      if (!c.readable) {
        EXPECT_TRUE(log.Contains("GetRepositorysDataByJson->"));
      }
    }
  }
}

TEST(ContentManifestTest, ReadsAPlainManifestAfterLoggingThatItDoesNotDecipher) {
  testing_support::LogCapture log;
  // The text is plain although true announces an enciphered one. The reader logs that and goes on
  // with the text as it stands.
  const auto data = ThemeJson::GetRepositorysDataByJson(SampleManifest().dump(), true);
  ASSERT_TRUE(data.has_value());
  EXPECT_EQ(data->m_version, "1.80.0");
  EXPECT_TRUE(log.Contains("not enciphered"));
  EXPECT_FALSE(ThemeJson::GetRepositorysDataByJson("bm90IGpzb24=", true).has_value()) << "deciphers to nothing useful";
}

class ContentManifestWriterTest : public ::testing::Test {
 protected:
  // The writer rebuilds the bundle level lists from tables in the package, so the package folder
  // has to be set before anything is written.
  void SetUp() override { engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR); }
};

TEST_F(ContentManifestWriterTest, OutputReadsBack) {
  RepositorysData data;
  data.m_version = "1.80.4";
  // Files are stored under their index as text, and the record repeats it as a number; the two
  // must agree, as the level lists refer to the text form.
  data.m_themeData.m_themeFiles.Set("5", {5, "Repositorys/ANDROID/Theme/w.png", "DDDDDDDDDDDDDDDDDDDDDD==", 123});
  data.m_themeData.m_themeFiles.Set("6", {6, "Repositorys/ANDROID/Theme/t.png", "EEEEEEEEEEEEEEEEEEEEEE==", 0});
  data.m_themeData.m_themeLevelDatas.Set("3", {3, {"5", "6"}});
  data.m_themeData.m_thumbnailLevelDatas.Set("3", {3, {"6"}});
  // Level 4 has no keys on purpose: it is the entry the writer has to leave out of the theme
  // thumbnails.
  data.m_themeData.m_thumbnailLevelDatas.Set("4", {4, {}});
  data.m_assetBundleData.m_asseteBundleFiles.Set("1", {1, "Pack/Music/Music5.ab", "FFFFFFFFFFFFFFFFFFFFFF==", 77});
  data.m_assetBundleData.m_asseteBundleFiles.Set("2", {2, "Pack/Texture/RewardLevelGuide/RewardGuide13.ab", "GGGGGGGGGGGGGGGGGGGGGG==", 9});

  // Written with true and read with true, so the round trip covers the enciphering as well as the
  // JSON.
  const std::string written = ThemeJson::GetJsonByRepositorysData(data, true);
  const auto back = ThemeJson::GetRepositorysDataByJson(written, true);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->m_version, "1.80.4");
  ASSERT_EQ(back->m_themeData.m_themeFiles.size(), 2u);
  EXPECT_EQ(back->m_themeData.m_themeFiles.Find("5")->m_scale, 123);
  EXPECT_EQ(back->m_themeData.m_themeFiles.Find("6")->m_path, "Repositorys/ANDROID/Theme/t.png");
  // Compared as a vector, so the order of the keys must survive the round trip too.
  EXPECT_EQ(back->m_themeData.GetIndexsByLevel(3), (std::vector<std::string>{"5", "6"}));
  EXPECT_EQ(back->m_themeData.GetThumbnailIndexsByLevel(3), (std::vector<std::string>{"6"}));
  EXPECT_FALSE(back->m_themeData.m_thumbnailLevelDatas.Contains("4")) << "theme thumbnails without keys are left out";
  // The bundle part's level lists are rebuilt from the bundle tables: level 5's music, level 13's guide.
  EXPECT_EQ(back->m_assetBundleData.GetIndexsByLevel(5), (std::vector<std::string>{"1"}));
  EXPECT_EQ(back->m_assetBundleData.GetThumbnailIndexsByLevel(13), (std::vector<std::string>{"2"}));
  EXPECT_TRUE(back->m_assetBundleData.m_thumbnailLevelDatas.Contains("16")) << "bundle thumbnails are written even empty";
  // None of the two bundle files belongs to level 20, so its list of keys is empty.
  EXPECT_TRUE(back->m_assetBundleData.GetIndexsByLevel(20).empty());

  RepositorysData noBundles;
  noBundles.m_version = "1.80.4";
  // With false the writer returns readable JSON, which can be parsed here to look at its members
  // directly.
  const json plain = json::parse(ThemeJson::GetJsonByRepositorysData(noBundles, false));
  EXPECT_FALSE(plain.contains("assetbundle"));
  // The plain text alone would be accepted; it is refused because the bundle part is absent, the
  // same rule as in the "no bundle part" row.
  EXPECT_FALSE(ThemeJson::GetRepositorysDataByJson(plain.dump(), true).has_value());
}

TEST(ContentManifestTest, SharedBundleNamesComeFromTheUnitTable) {
  // The shared name belongs to the unit a path lies in, however deep: Music5 leads to the common
  // file of the music folder, and a path inside Level23/Enemies to the common file of Level23. A
  // path outside the units gives an empty name.
  EXPECT_EQ(RepositoryAssetBundleData::GetCommonPathName("Pack/Music/Music5"), "Pack/Music/Music_Common");
  EXPECT_EQ(RepositoryAssetBundleData::GetCommonPathName("Pack/World/Level23/Enemies/166_Level23TileDown"),
            "Pack/World/Level23/Level23_Common");
  EXPECT_EQ(RepositoryAssetBundleData::GetCommonPathName("Pack/Other/x"), "");

  // A path under no unit adds no shared name: an empty name would match every bundle file.
  RepositoryAssetBundleData part;
  // The file paths end in .ab while the level paths below do not, so the lookup has to match
  // without the ending.
  part.m_asseteBundleFiles.Set("1", {1, "Pack/Music/Music5.ab", "", 1});
  part.m_asseteBundleFiles.Set("2", {2, "Pack/Music/Music_Common.ab", "", 1});
  part.m_asseteBundleFiles.Set("3", {3, "Pack/World/Level23/Level23_Common.ab", "", 1});
  // Level 5 asks for Music5 and gets "1" for the file itself and "2" for the shared music file;
  // "3" belongs to another unit and stays out. Level 9 matches nothing but still gets its entry,
  // with no keys.
  const LevelMap levels = part.GetLevelDataByLevelPaths({{5, {"Pack/Music/Music5"}}, {9, {"Pack/Other/x"}}});
  EXPECT_EQ(levels.Find("5")->m_keys, (std::vector<std::string>{"1", "2"}));
  EXPECT_TRUE(levels.Find("9")->m_keys.empty());
}

}  // namespace
