// Content versions and the server's version list (VersionData, VersionBase, ExtendedViewChecks::GetNewVersion),
// and the repository queries over a manifest's maps (ExtendedRepository, ThemeData, the file checks' sums).

#include "net/version_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "net/extended_view_checks.h"
#include "net/repository_data.h"
#include "support/log_capture.h"

namespace {

// Parts are compared from left to right as strings, and the first one that differs decides the
// result: the first part gives EVOLUTION, the second TRANSFORMATION, the third MODIFY. "2.0.0"
// against "1.80.0" differs in two parts and still gives EVOLUTION. "80" and "080" are equal as
// numbers but not as texts, so that pair counts as TRANSFORMATION. A fourth part takes no part in
// the comparison.
TEST(VersionDataTest, ComparesPartsAsTexts) {
  const struct {
    const char* mine;
    const char* other;  // nullptr: no version
    VersionUpdate expected;
  } cases[] = {
      {"1.80.0", "1.80.0", VersionUpdate::NULL_},
      {"1.80.0", "1.80.3", VersionUpdate::MODIFY},
      {"1.80.0", "1.81.0", VersionUpdate::TRANSFORMATION},
      {"2.0.0", "1.80.0", VersionUpdate::EVOLUTION},
      {"1.80.0", nullptr, VersionUpdate::MODIFY},
      {"1.80.0", "1.080.0", VersionUpdate::TRANSFORMATION},
      {"1.80.0", "01.80.0", VersionUpdate::EVOLUTION},
      {"1.80.0.7", "1.80.0", VersionUpdate::NULL_},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mine) + " vs " + (c.other ? c.other : "none"));
    const VersionData mine(c.mine);
    // The empty text just gives the constructor something to take; what tells Comparison that
    // there is no version is the null pointer passed below.
    const VersionData other(c.other ? c.other : "");
    EXPECT_EQ(mine.Comparison(c.other ? &other : nullptr), c.expected);
  }
  // The constructor keeps the whole text in m_version, although m_modify holds just the third
  // part. RefreshVersion writes m_version anew from the three parts, which drops the ".7".
  VersionData extra("1.80.0.7");
  EXPECT_EQ(extra.m_version, "1.80.0.7");
  EXPECT_EQ(extra.m_modify, "0");
  extra.RefreshVersion();
  EXPECT_EQ(extra.m_version, "1.80.0");
  EXPECT_EQ(VersionUpdateName(VersionUpdate::NULL_), "NULL");
  EXPECT_EQ(VersionUpdateName(VersionUpdate::TRANSFORMATION), "TRANSFORMATION");
  EXPECT_FALSE(VersionData::TryParse("1.80").has_value());
  EXPECT_TRUE(VersionData::TryParse("1.80.").has_value()) << "three parts, the last one empty";
}

// Both list keys have to be present, but either may be null, which reads as an empty list. One bad
// entry makes the whole text unreadable: "1.80.0" followed by "1.80" gives no result at all, not a
// list of one. A version has to be a JSON string, so the number 1.8 is refused.
TEST(VersionBaseTest, ReadsTheListByItsRules) {
  const struct {
    const char* name;
    const char* text;
    bool readable;
    std::vector<std::string> android;
  } cases[] = {
      {"both lists", R"({"androidversions":[{"version":"1.80.0"},{"version":"1.80.5"}],"iosversions":[{"version":"1.0.0"}]})",
       true, {"1.80.0", "1.80.5"}},
      {"null ios list", R"({"androidversions":[{"version":"1.80.0"}],"iosversions":null})", true, {"1.80.0"}},
      {"null android list", R"({"androidversions":null,"iosversions":[]})", true, {}},
      {"no ios list", R"({"androidversions":[{"version":"1.80.0"}]})", false, {}},
      {"no android list", R"({"iosversions":null})", false, {}},
      {"a two-part entry", R"({"androidversions":[{"version":"1.80.0"},{"version":"1.80"}],"iosversions":null})", false, {}},
      {"a version that is a number", R"({"androidversions":[{"version":1.8}],"iosversions":null})", false, {}},
      {"an entry without version", R"({"androidversions":[{}],"iosversions":null})", false, {}},
      {"a list that is an object", R"({"androidversions":{"version":"1.80.0"},"iosversions":null})", false, {}},
      {"garbage", "<html>502</html>", false, {}},
      {"an extra part", R"({"androidversions":[{"version":"1.80.2.9"}],"iosversions":null})", true, {"1.80.2.9"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A capture for each case keeps the log line of an earlier unreadable text from satisfying the
    // check of a later one.
    testing_support::LogCapture log;
    const auto base = VersionBase::GetVersionBaseByJson(c.text);
    ASSERT_EQ(base.has_value(), c.readable);
    if (!base) {
      EXPECT_TRUE(log.Contains("VersionBase.maggic 解析错误！！！"));
      continue;
    }
    std::vector<std::string> got;
    for (const VersionData& v : base->m_androidVersionDatas) got.push_back(v.m_version);
    EXPECT_EQ(got, c.android);
  }
}

// An entry fits a build when the first two parts agree, and among those the last in list order
// wins, not the highest. Build 1.80.0 gets 1.80.2 although 1.80.5 stands earlier in the list, and
// build 1.81.7 gets 1.81.0, which is lower than itself. Sorting the list would therefore change
// the choice.
TEST(VersionBaseTest, PicksTheLastEntryOfTheGenerationAndWritesTheList) {
  VersionBase base;
  for (const char* v : {"1.80.0", "1.80.5", "1.81.0", "1.80.2"}) base.m_androidVersionDatas.emplace_back(v);
  const struct {
    const char* build;
    const char* expected;  // nullptr: none
  } cases[] = {{"1.80.0", "1.80.2"}, {"1.81.7", "1.81.0"}, {"1.79.0", nullptr}, {"2.80.0", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.build);
    const auto chosen = base.GetNewVersion(VersionData(c.build));
    ASSERT_EQ(chosen.has_value(), c.expected != nullptr);
    if (chosen) {
      EXPECT_EQ(chosen->m_version, c.expected);
    }
  }
  EXPECT_EQ(ExtendedViewChecks::GetNewVersion(base.m_androidVersionDatas, "", "")->m_version, "1.80.2");
  EXPECT_EQ(ExtendedViewChecks::GetNewVersion(base.m_androidVersionDatas, "", "81")->m_version, "1.81.0");

  // The round trip has to keep the order as well as the entries, because the choice above depends
  // on which entry is last. Index 3 must still be 1.80.2 after writing and reading.
  base.m_iosVersionDatas.emplace_back("3.0.0");
  const auto back = VersionBase::GetVersionBaseByJson(VersionBase::GetJsonByVersionBase(base));
  ASSERT_TRUE(back.has_value());
  ASSERT_EQ(back->m_androidVersionDatas.size(), 4u);
  EXPECT_EQ(back->m_androidVersionDatas[3].m_version, "1.80.2");
  EXPECT_EQ(back->m_iosVersionDatas.at(0).m_version, "3.0.0");
}

// A part whose level 7 lists keys 3, 9, 3 and level 8 lists 9, 4; files under 3 and 4 only, unless added.
struct QueryFixture {
  // Levels and files are both keyed by the number written as text, and a level's own keys are
  // texts too. They point into the file map, where each file's m_index repeats its key as an int.
  LevelMap levels;
  FileMap files;
  QueryFixture() {
    levels.Set("7", {7, {"3", "9", "3"}});
    levels.Set("8", {8, {"9", "4"}});
    files.Set("3", {3, "a", "", 1});
    files.Set("4", {4, "b", "", 2});
  }
  // Reduces files to their indexes in the order given, duplicates included, so a test can state
  // both order and repetition as a plain list of numbers.
  static std::vector<int> Indexes(const std::vector<FileData>& list) {
    std::vector<int> out;
    for (const FileData& f : list) out.push_back(f.m_index);
    return out;
  }
};

// A query for one level follows the key list literally, while a query for several levels merges
// repeated keys. For level 7 the keys 3, 9, 3 give files 3, 3 as long as 9 has no file.
TEST(RepositoryQueriesTest, FilesOfLevels) {
  QueryFixture q;
  EXPECT_EQ(QueryFixture::Indexes(ExtendedRepository::GetFileDatasByLevel(&q.levels, &q.files, 7)), (std::vector<int>{3, 3}))
      << "a repeated key gives its file twice; a key without a file is skipped";
  // An unknown level and a null map both give an empty list, so callers need no check of their own
  // before asking.
  EXPECT_TRUE(ExtendedRepository::GetFileDatasByLevel(&q.levels, &q.files, 6).empty());
  EXPECT_TRUE(ExtendedRepository::GetIndexsByLevel(&q.levels, 6).empty());
  EXPECT_TRUE(ExtendedRepository::GetIndexsByLevel(nullptr, 7).empty());
  EXPECT_TRUE(ExtendedRepository::GetFileDatasByLevel(&q.levels, nullptr, 7).empty());
  // The addresses are compared, not the contents: the call returns a reference into the level map,
  // so the result is tied to the life of that entry.
  EXPECT_EQ(&ExtendedRepository::GetIndexsByLevel(&q.levels, 7), &q.levels.Find("7")->m_keys) << "the stored list itself";

  // With file 9 present, levels 7 and 8 together list 3, 9, 3, 9, 4, which merges to 3, 9, 4.
  // Asked in the order 8, 7 the keys run 9, 4, 3, 9, 3 and merge to 9, 4, 3.
  q.files.Set("9", {9, "c", "", 3});
  EXPECT_EQ(QueryFixture::Indexes(ExtendedRepository::GetFileDatasByLevels(&q.levels, &q.files, std::vector<int>{7, 8})),
            (std::vector<int>{3, 9, 4}))
      << "keys of several levels once each, in first order";
  EXPECT_EQ(QueryFixture::Indexes(ExtendedRepository::GetFileDatasByLevels(&q.levels, &q.files, std::vector<int>{8, 7})),
            (std::vector<int>{9, 4, 3}));
  // The overload that takes an int treats it as the highest level to include. 53 covers levels 7
  // and 8, 7 leaves out level 8 and with it file 4, and zero or a negative number covers nothing.
  // Levels without an entry are passed over.
  const struct {
    int maxLevel;
    std::vector<int> expected;
  } ranges[] = {{53, {3, 9, 4}}, {7, {3, 9}}, {0, {}}, {-4, {}}};
  for (const auto& r : ranges) {
    SCOPED_TRACE(r.maxLevel);
    EXPECT_EQ(QueryFixture::Indexes(ExtendedRepository::GetFileDatasByLevels(&q.levels, &q.files, r.maxLevel)), r.expected);
  }
}

// Level 7 stands in both level maps with different keys, so a wrapper that read the wrong map
// would return file 1 in place of file 2, or the reverse. The two level maps share one file map.
TEST(RepositoryQueriesTest, PartWrappersUseTheirOwnMaps) {
  RepositoryAssetBundleData bundles;
  bundles.m_asseteBundleFiles.Set("1", {1, "Pack/Music/Music7.ab", "", 5});
  bundles.m_asseteBundleFiles.Set("2", {2, "Pack/Texture/RewardLevelGuide/RewardGuide7.ab", "", 6});
  bundles.m_levelDatas.Set("7", {7, {"1"}});
  bundles.m_thumbnailLevelDatas.Set("7", {7, {"2"}});
  EXPECT_EQ(QueryFixture::Indexes(bundles.GetFileDatasByLevel(7)), (std::vector<int>{1}));
  EXPECT_EQ(QueryFixture::Indexes(bundles.GetThumbnailFileDatasByLevel(7)), (std::vector<int>{2}));
  EXPECT_EQ(QueryFixture::Indexes(bundles.GetThumbnailFileDatasByLevels(53)), (std::vector<int>{2}));

  ThemeData textures;
  auto t3 = std::make_shared<engine::Texture>(1, 1, "t3");
  textures.m_textures.Set("3", t3);
  // Key 8 has no texture and is skipped, which leaves t3 alone. The shared pointers are compared,
  // so the result must be the stored object itself and not an equal one.
  textures.m_themeLevelDatas.Set("7", {7, {"3", "8"}});
  EXPECT_EQ(textures.GetTexturesByLevel(7), (std::vector<std::shared_ptr<engine::Texture>>{t3}));
  EXPECT_TRUE(textures.GetThumbnailTexturesByLevel(7).empty());
  EXPECT_EQ(textures.GetAllTextures().size(), 1u);
}

// The sum is exact, with no rounding to a larger unit: 1048576 + 524289 = 1572865, where the odd
// last one survives. Paths and sizes keep the order of the files, so equal positions belong
// together.
TEST(RepositoryQueriesTest, SumsOfCheckResults) {
  const std::vector<CheckFileData> files = {{"a", 1048576, "x"}, {"b", 524289, "y"}};
  EXPECT_EQ(ExtendedViewChecks::GetNeedMems(files), 1572865);
  EXPECT_EQ(ExtendedViewChecks::GetNeedMems({}), 0);
  EXPECT_EQ(ExtendedViewChecks::GetPaths(files), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(ExtendedViewChecks::GetMems(files), (std::vector<int>{1048576, 524289}));
}

}  // namespace
