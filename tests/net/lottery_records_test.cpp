// The lottery page's records: the snapshot of every prop count and world lock state, the exact JSON text
// the page reads, reading its answers back, and applying them through the prize path and the lock states.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "bridge_fixture.h"
#include "engine/prefs/pref_store.h"
#include "support/log_capture.h"

namespace {

using S = UnlockDataModule::eLockState;

// The tests go through the lottery records in both directions. A snapshot taken from the live prop
// counts and lock states is written as JSON and read back, and page answers enter through
// NativeUtils::Receive and are judged by what they leave in PropUtil and in the stored
// preferences. The fixture adds no state to BridgeTest, which supplies Lottery(), and the expected
// totals need a start with zero diamonds.
class LotteryRecordsTest : public bridge_test::BridgeTest {};

TEST_F(LotteryRecordsTest, TheSnapshotListsEveryPropRowAndEveryWorldNode) {
  PropUtil::addProp(PropUtil::ID_DIAMOND, 40);
  UnlockDataModule::SetLockState(3, S::UNLOCK);
  const LotteryUploadData data = Lottery().GetLotteryUploadData(7);
  // The 7 handed to GetLotteryUploadData comes back unchanged as showType, while both scene fields
  // stay 0 in a snapshot.
  EXPECT_EQ(data.showType, 7);
  EXPECT_EQ(data.propNumberData.scene, 0);
  EXPECT_EQ(data.levelData.scene, 0);

  const auto& rows = Singleton<LocalModelManager>::GetSingleton().GetProp_propModelInstance().GetAllElements();
  // This has to be an ASSERT: the loop below uses one index for both lists, so a shorter snapshot
  // would be read past its end.
  ASSERT_EQ(data.propNumberData.propDatas.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(data.propNumberData.propDatas[i].id, rows[i]->id) << "file order, row " << i;
    EXPECT_EQ(data.propNumberData.propDatas[i].count, PropUtil::getPropCount(rows[i]->id)) << rows[i]->id;
  }
  // The optional keeps two cases apart: a prop missing from the snapshot gives an empty optional,
  // a prop listed with none owned gives 0. The key check below needs that difference.
  auto countOf = [&](int id) {
    for (const auto& node : data.propNumberData.propDatas) {
      if (node.id == id) return std::optional<int>(node.count);
    }
    return std::optional<int>();
  };
  EXPECT_EQ(countOf(PropUtil::ID_DIAMOND), 40);
  EXPECT_EQ(countOf(PropUtil::ID_KEY), 0) << "props the player has none of are listed too";

  // The expected list is built from lock states asked of a separate UnlockDataModule. Level 3
  // reads as unlocked because it was set above, level 2 was left alone and stays locked.
  UnlockDataModule unlock;
  std::vector<LevelNodeData> levels;
  for (int level : {1, 2, 3, 47}) levels.push_back({level, static_cast<int>(unlock.GetLockState(level))});
  EXPECT_EQ(levels[0].lockedState, static_cast<int>(S::UNLOCK)) << "no unlock row";
  EXPECT_NE(levels[1].lockedState, static_cast<int>(S::UNLOCK)) << "locked levels are listed too";
  EXPECT_EQ(levels[2].lockedState, static_cast<int>(S::UNLOCK));
  // Comparing the whole lists also fixes their length and order: exactly the levels 1, 2, 3 and
  // 47.
  EXPECT_EQ(data.levelData.levelDatas, levels);
}

TEST_F(LotteryRecordsTest, TheJsonKeepsTheFieldOrderWithoutBlanksAndReadsBack) {
  LotteryUploadData data;
  // The count -3 shows that the conversion passes negative numbers through; refusing them is left
  // to the prize path.
  data.propNumberData.propDatas = {{1, 5}, {12, -3}};
  data.levelData.levelDatas = {{2, 1}, {47, 10}};
  data.showType = 4;
  // The texts are compared character by character, so the list has to come before scene and no
  // blank may appear.
  const std::string props = R"({"propDatas":[{"id":1,"count":5},{"id":12,"count":-3}],"scene":0})";
  const std::string levels = R"({"levelDatas":[{"levelNumber":2,"lockedState":1},{"levelNumber":47,"lockedState":10}],"scene":0})";
  EXPECT_EQ(LotteryDataModule::PropNumberDataToJson(data.propNumberData), props);
  EXPECT_EQ(LotteryDataModule::LevelDataToJson(data.levelData), levels);
  // The full record embeds the two partial texts exactly as their own converters write them, then
  // adds showType last.
  EXPECT_EQ(LotteryDataModule::LotteryUploadDataToJson(data),
            R"({"propNumberData":)" + props + R"(,"levelData":)" + levels + R"(,"showType":4})");
  // An untouched record still writes all its fields: empty lists become [] and are not left out.
  EXPECT_EQ(LotteryDataModule::LotteryUploadDataToJson(LotteryUploadData{}),
            R"({"propNumberData":{"propDatas":[],"scene":0},"levelData":{"levelDatas":[],"scene":0},"showType":0})");

  EXPECT_EQ(LotteryDataModule::JsonToPropNumberData(props), data.propNumberData);
  EXPECT_EQ(LotteryDataModule::JsonToLevelData(levels), data.levelData);
  EXPECT_EQ(LotteryDataModule::JsonToLotteryUploadData(LotteryDataModule::LotteryUploadDataToJson(data)), data);
  // A whole snapshot survives the trip, and what the page writes with blanks or in another order reads alike.
  const LotteryUploadData snapshot = Lottery().GetLotteryUploadData(0);
  EXPECT_EQ(LotteryDataModule::JsonToLotteryUploadData(LotteryDataModule::LotteryUploadDataToJson(snapshot)), snapshot);
  // Fields are found by name here, so count before id and scene before the list give the same
  // record, with scene 3 kept.
  EXPECT_EQ(LotteryDataModule::JsonToPropNumberData(R"( { "scene" : 3, "propDatas" : [ { "count" : 5, "id" : 1 } ] } )"),
            (PropNumberData{{{1, 5}}, 3}));
}

TEST_F(LotteryRecordsTest, UnreadableAnswersAreLoggedAndApplyNothing) {
  // Each text fails for its own reason, from no text at all through a wrong root type to a wrong
  // field type. The scene "x" spoils an otherwise good list, and 99999999999 is beyond the 32-bit
  // maximum of 2147483647, so it is refused and not cut down.
  const char* bad[] = {
      "",
      "{",
      "not json",
      "[]",
      R"({"propDatas":{}})",
      R"({"propDatas":[3]})",
      R"({"propDatas":[{"id":"12","count":5}]})",
      R"({"propDatas":[{"id":12,"count":1.5}]})",
      R"({"propDatas":[{"id":12,"count":5}],"scene":"x"})",
      R"({"propDatas":[{"id":12,"count":99999999999}]})",
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    // A new capture for each text means the logged line must come from this text and not from an
    // earlier one.
    testing_support::LogCapture log;
    EXPECT_FALSE(LotteryDataModule::JsonToPropNumberData(text));
    EXPECT_TRUE(log.Contains(std::string("JsonToPropNumberData--->") + text));
    // Receive answers true because the message name is known. It says nothing about the text being
    // readable, so the diamond count is checked separately.
    EXPECT_TRUE(NativeUtils::Receive("setAddPropNumberData", text));
    EXPECT_EQ(PropUtil::Get_Diamond(), 0);
  }
  testing_support::LogCapture log;
  EXPECT_FALSE(LotteryDataModule::JsonToLevelData(R"({"levelDatas":[{"levelNumber":2,"lockedState":null}]})"));
  EXPECT_TRUE(log.Contains("LevelData--->"));
  EXPECT_FALSE(LotteryDataModule::JsonToLotteryUploadData(R"({"propNumberData":[]})"));
  EXPECT_TRUE(log.Contains("JsonToLotteryUploadData--->"));
  // The entry for level 2 is valid by itself and the text only breaks after level 3. The missing
  // key therefore shows that the whole answer is read before its first entry is stored.
  NativeUtils::Receive("setLevelData", R"({"levelDatas":[{"levelNumber":2,"lockedState":2},{"levelNumber":3}x)");
  EXPECT_FALSE(engine::Prefs().HasKey(UnlockDataModule::GetPropItem(2)->name)) << "nothing of a broken answer is applied";
}

TEST_F(LotteryRecordsTest, PropAnswersGrantInOrderAndSumRepeatedIds) {
  testing_support::LogCapture log;
  NativeUtils::Receive("setAddPropNumberData",
                       R"({"propDatas":[{"id":12,"count":5},{"id":3,"count":2},{"id":12,"count":7}],"scene":11})");
  // Prop 12 comes twice and both grants count: 5 + 7 = 12. A later entry does not replace an
  // earlier one.
  EXPECT_EQ(PropUtil::Get_Diamond(), 12);
  // Shields are measured from default_num, since a new inventory may already hold some.
  EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_SHIELD), PropUtil::getItem(PropUtil::ID_SHIELD)->default_num + 2);
  const std::vector<std::string> texts = log.Texts();
  std::vector<std::string> nodes;
  for (const std::string& t : texts) {
    // The search is case-sensitive, so the capital S picks the lines written per entry and skips
    // the setAddPropNumberData line that logs the whole message.
    if (t.find("SetAddPropNumberData--") != std::string::npos) nodes.push_back(t);
  }
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_NE(nodes[0].find("SetAddPropNumberData--0--> scene=11,id=12,count=5"), std::string::npos);
  // The number after the name is the entry's position in the answer, and the count is that entry's
  // own 7, not the running total of 12.
  EXPECT_NE(nodes[2].find("SetAddPropNumberData--2--> scene=11,id=12,count=7"), std::string::npos);
  EXPECT_TRUE(log.Contains("setAddPropNumberData----->{"));

  // An empty list grants nothing and logs no node; a node the prize path refuses grants nothing.
  log.Clear();
  NativeUtils::Receive("setAddPropNumberData", R"({"propDatas":[],"scene":11})");
  EXPECT_EQ(log.Count("SetAddPropNumberData--"), 0u);
  // Had -5 been applied, the diamonds would have dropped from 12 to 7.
  NativeUtils::Receive("setAddPropNumberData", R"({"propDatas":[{"id":12,"count":-5},{"id":777,"count":1}]})");
  EXPECT_EQ(PropUtil::Get_Diamond(), 12);
}

TEST_F(LotteryRecordsTest, LevelAnswersStoreRealLockStatesOfLevelsWithAnUnlockRow) {
  testing_support::LogCapture log;
  ASSERT_EQ(UnlockDataModule::GetPropItem(1), nullptr) << "level 1 has no unlock row";
  // The entries are handled one by one, and a refused one does not stop those behind it: 11 for
  // level 3 is turned down, yet the 6 at the end still arrives.
  NativeUtils::Receive("setLevelData", R"({"levelDatas":[)"
                                       R"({"levelNumber":2,"lockedState":2},)"
                                       R"({"levelNumber":1,"lockedState":1},)"
                                       R"({"levelNumber":3,"lockedState":11},)"
                                       R"({"levelNumber":47,"lockedState":0},)"
                                       R"({"levelNumber":3,"lockedState":6}],"scene":0})");
  // The default of -1 stands for nothing stored. The helper reads the row's name, so it may only
  // be asked about levels that have an unlock row, which rules out level 1.
  auto stored = [](int level) { return engine::Prefs().GetInt(UnlockDataModule::GetPropItem(level)->name, -1); };
  EXPECT_EQ(stored(2), 2);
  EXPECT_EQ(stored(3), 6) << "11 is refused, the later 6 stored";
  EXPECT_EQ(stored(47), -1) << "0 is no lock state";
  // The two refusals are 11 for level 3 and 0 for level 47.
  EXPECT_EQ(log.Count("is no lock state"), 2u);
  // An entry for a level without a row is logged at its position like the others, although there
  // is no key to store it under.
  EXPECT_TRUE(log.Contains("SetLevelData--1--> levelNumber=1,lockedState=1"));
  EXPECT_TRUE(log.Contains("setLevelData----->{"));
}

}  // namespace
