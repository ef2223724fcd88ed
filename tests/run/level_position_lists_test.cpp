// The checkpoint layouts and the collectible layouts are one shape read by one reader: the same document,
// with each layout's position key, keeps the same levels and positions and reports the same lines in each
// layout's words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ball/archiving_scriptable.h"
#include "run/collect_managers.h"

namespace {

// One expectation serves both layouts. The two number lists run in parallel: positions[i] is the
// node count of levels[i], and entries that were refused appear in neither.
struct Case {
  const char* what;
  const char* datas;  // the "m_datas" list, its position key written as KEY
  std::vector<int> levels;
  std::vector<size_t> positions;  // per kept level
  std::vector<std::string> problems;  // in the checkpoints' words; the collectibles say "position" for "checkpoint"
};

// Replaces each KEY in a copy of the text. The search resumes behind the inserted key, so inserted
// text is never scanned again and the loop ends even for a key that itself contains KEY.
std::string WithKey(std::string text, const std::string& key) {
  for (size_t at = text.find("KEY"); at != std::string::npos; at = text.find("KEY", at + key.size())) {
    text.replace(at, 3, key);
  }
  return text;
}

TEST(LevelPositionLists, BothLayoutsKeepAndReportTheSameEntries) {
  // Two rules are easy to miss here. A level number counts as seen even when its node list was
  // refused, so the second entry for level 5 is a repeat and nothing is kept. The level range
  // includes its upper end: 100000 is kept with no nodes, while 100001 is reported.
  const std::vector<Case> cases = {
      {"good levels in order", R"([{"m_levelNumber": 4, "m_nodes": [{"KEY": [1, 2, 0]}, {"KEY": [2, 3, 0]}]},
                                   {"m_levelNumber": 2}])",
       {4, 2}, {2, 0}, {}},
      {"a repeat keeps the first", R"([{"m_levelNumber": 3, "m_nodes": [{}]}, {"m_levelNumber": 3, "m_nodes": []}])",
       {3}, {1}, {"entry 1 repeats level 3; the first one is kept"}},
      {"a refused node list still counts its level as read",
       R"([{"m_levelNumber": 5, "m_nodes": {}}, {"m_levelNumber": 5, "m_nodes": []}])", {}, {},
       {"level 5: \"m_nodes\" is not a list", "entry 1 repeats level 5; the first one is kept"}},
      {"level numbers", R"([{"m_levelNumber": 0}, {"m_levelNumber": 2.5}, "x", {"m_levelNumber": 100001},
                            {"m_levelNumber": 100000}])",
       {100000}, {0},
       {"entry 0 names level 0, outside 1 to 100000", "entry 1 has no whole level number",
        "entry 2 has no whole level number", "entry 3 names level 100001, outside 1 to 100000"}},
      {"bad nodes are skipped, good ones kept",
       R"([{"m_levelNumber": 1, "m_nodes": [7, {"KEY": [1, "x", 0]}, {"KEY": [1e30, 0, 0]}, {"KEY": [1, 2]},
                                            {"KEY": [1, 2, 3]}]}])",
       {1}, {1},
       {"level 1: checkpoint 0 is not an object",
        "level 1: checkpoint 1 has no position of three finite numbers within 1000000",
        "level 1: checkpoint 2 has no position of three finite numbers within 1000000",
        "level 1: checkpoint 3 has no position of three finite numbers within 1000000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    // Both readers get the same list text; only the position key and the wrapper around the list
    // differ.
    const auto checkpoints = ArchivingScriptable::FromJson(
        nlohmann::json::parse(WithKey(std::string(R"({"m_datas": )") + c.datas + "}", "m_archivingPosition")), &error);
    const auto collectibles = User::Collect::CollectDataTable::FromJson(
        nlohmann::json::parse(WithKey(std::string(R"({"m_Number": "1", "m_datas": )") + c.datas + "}", "m_CollectPosition")),
        &error);
    // Must be fatal, because both results are dereferenced from here on. The size assertions below
    // guard the indexing in the same way.
    ASSERT_TRUE(checkpoints && collectibles) << error;
    ASSERT_EQ(checkpoints->m_datas.size(), c.levels.size());
    ASSERT_EQ(collectibles->m_datas.size(), c.levels.size());
    for (size_t i = 0; i < c.levels.size(); ++i) {
      EXPECT_EQ(checkpoints->m_datas[i].m_levelNumber, c.levels[i]);
      EXPECT_EQ(collectibles->m_datas[i].m_levelNumber, c.levels[i]);
      ASSERT_EQ(checkpoints->m_datas[i].m_nodes.size(), c.positions[i]);
      ASSERT_EQ(collectibles->m_datas[i].m_nodes.size(), c.positions[i]);
      for (size_t n = 0; n < c.positions[i]; ++n) {
        const engine::Vector3 at = collectibles->m_datas[i].m_nodes[n].m_CollectPosition;
        const engine::Vector3 checkpointAt = checkpoints->m_datas[i].m_nodes[n].m_archivingPosition;
        EXPECT_EQ(at.y, checkpointAt.y);
      }
    }
    EXPECT_EQ(checkpoints->problems, c.problems);
    std::vector<std::string> collectWords;
    // Each line is taken by value because it is rewritten. For example, "level 1: checkpoint 1 has
    // no position of three finite numbers within 1000000" becomes "level 1: position 1 is not
    // three finite numbers within 1000000".
    for (std::string line : c.problems) {
      const size_t at = line.find("checkpoint ");
      if (at != std::string::npos) line.replace(at, 10, "position");
      // Searched only after the first replacement, which shortens the line by two characters and
      // would make an earlier offset wrong. Lines with neither phrase, such as those about
      // repeated levels, pass through unchanged.
      const size_t has = line.find("has no position of");
      if (has != std::string::npos) line.replace(has, 18, "is not");
      collectWords.push_back(line);
    }
    // The lists are compared whole, so the order of the reports counts as well as their wording.
    EXPECT_EQ(collectibles->problems, collectWords);
    // What each writes it reads back the same.
    EXPECT_EQ(ArchivingScriptable::FromJson(checkpoints->ToJson(), &error)->ToJson(), checkpoints->ToJson());
    // The comparison is between two written documents, so it covers what survived the first read,
    // not the entries that were skipped.
    EXPECT_EQ(User::Collect::CollectDataTable::FromJson(collectibles->ToJson(), &error)->ToJson(), collectibles->ToJson());
  }
}

// A missing position is not an error: the node is kept at its layout's default, x 2.5 for a
// checkpoint and the origin for a collectible. A position that is present but malformed drops the
// node instead, as the test above shows.
TEST(LevelPositionLists, ANodeWithoutAPositionStandsWhereItsLayoutSays) {
  std::string error;
  const auto checkpoints =
      ArchivingScriptable::FromJson(nlohmann::json::parse(R"({"m_datas": [{"m_levelNumber": 1, "m_nodes": [{}]}]})"), &error);
  const auto collectibles = User::Collect::CollectDataTable::FromJson(
      nlohmann::json::parse(R"({"m_datas": [{"m_levelNumber": 1, "m_nodes": [{}]}]})"), &error);
  ASSERT_TRUE(checkpoints && collectibles) << error;
  EXPECT_EQ(checkpoints->m_datas.at(0).m_nodes.at(0).m_archivingPosition, engine::Vector3(2.5f, 0.0f, 0.0f));
  EXPECT_EQ(collectibles->m_datas.at(0).m_nodes.at(0).m_CollectPosition, engine::Vector3(0.0f, 0.0f, 0.0f));
  // The number is optional, so a document without it is still accepted and leaves the field empty.
  EXPECT_TRUE(collectibles->m_Number.empty());
  // The three ways to be refused outright: not an object, a list key that holds something else,
  // and no list key at all.
  for (const char* document : {"[]", R"({"m_datas": 3})", R"({"m_Number": "1"})"}) {
    // Both readers write into the same string, so each message is checked right after its own
    // call.
    error.clear();
    EXPECT_FALSE(ArchivingScriptable::FromJson(nlohmann::json::parse(document), &error)) << document;
    EXPECT_EQ(error, "the checkpoint layouts are not an object with an \"m_datas\" list");
    EXPECT_FALSE(User::Collect::CollectDataTable::FromJson(nlohmann::json::parse(document), &error)) << document;
    EXPECT_EQ(error, "the collectible layouts are not an object with an \"m_datas\" list");
  }
}

}  // namespace
