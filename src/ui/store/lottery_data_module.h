#pragma once
// LotteryDataModule ("LotteryDataModule"): the records exchanged with the lottery page that the app's
// Android side shows over the game. The game hands the page a snapshot of every prop count and of every
// world's lock state (out with the Java call "jumpToLottery"); the page answers with props to add and lock
// states to set (back with the messages "setAddPropNumberData" and "setLevelData").
//
// JSON form: one object per record, its fields as keys in the order they are declared below, integers
// as numbers, lists as arrays of objects, no white space, e.g.
//   {"propNumberData":{"propDatas":[{"id":1,"count":5}],"scene":0},"levelData":{"levelDatas":[
//    {"levelNumber":1,"lockedState":2}],"scene":0},"showType":0}
// Reading never throws: text that is not such a record is logged ("JsonToPropNumberData--->" and the
// text, and alike) and answers nothing, so nothing of it is applied.
//
// Answers are applied in list order. Props go through the bridge's prize path (NativeUtils::sendPrize),
// which checks the id and the count; a lock state that is no eLockState value is refused with a log line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/framework/data_names.h"
#include "app/framework/module.h"

struct PropNumberNodeData {
  int id = 0;
  int count = 0;
  PropNumberNodeData() = default;
  PropNumberNodeData(int id_, int count_) : id(id_), count(count_) {}
  bool operator==(const PropNumberNodeData&) const = default;
};

struct PropNumberData {
  std::vector<PropNumberNodeData> propDatas;
  int scene = 0;  // 0 in the snapshot; the prize scene in the page's answer
  bool operator==(const PropNumberData&) const = default;
};

struct LevelNodeData {
  int levelNumber = 0;
  int lockedState = 0;  // an UnlockDataModule::eLockState value
  bool operator==(const LevelNodeData&) const = default;
};

struct LevelData {
  std::vector<LevelNodeData> levelDatas;
  int scene = 0;  // 0 in the snapshot; ignored in an answer
  bool operator==(const LevelData&) const = default;
};

struct LotteryUploadData {
  PropNumberData propNumberData;
  LevelData levelData;
  int showType = 0;  // passed through from the opener (the home-page notice passes 0)
  bool operator==(const LotteryUploadData&) const = default;
};

class LotteryDataModule : public DataModule {
 public:
  std::string GetName() const override { return DataNames::LotteryDataModule; }
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}

  // The snapshot: every prop-table row in file order with its count, and every world node of the
  // start-up world list with its lock state. Both parts are logged as JSON.
  LotteryUploadData GetLotteryUploadData(int showType) const;
  PropNumberData GetPropNumberData() const;
  std::vector<PropNumberNodeData> GetAllPropNumbers() const;
  LevelData GetLevelData() const;
  std::vector<LevelNodeData> GetAllLevelNodeDatas() const;

  static std::string PropNumberDataToJson(const PropNumberData& data);
  static std::string LevelDataToJson(const LevelData& data);
  static std::string LotteryUploadDataToJson(const LotteryUploadData& data);
  static std::optional<PropNumberData> JsonToPropNumberData(std::string_view text);
  static std::optional<LevelData> JsonToLevelData(std::string_view text);
  static std::optional<LotteryUploadData> JsonToLotteryUploadData(std::string_view text);

  // The page's answers; no record does nothing.
  void SetAddPropNumberData(const std::optional<PropNumberData>& data);
  void SetLevelData(const std::optional<LevelData>& data);
};
