/*
 * Carries the player's props and level lock states to and from the lottery as JSON. On the way
 * out, GetLotteryUploadData gathers both lists and LotteryUploadDataToJson writes them as text. On
 * the way in, the JsonTo methods share Parse, which gives a whole record or nothing, and the two
 * Set methods accept that optional directly, so a failed parse changes nothing. Reading checks
 * only shape and integer range; whether a lock state is a known one is checked in SetLevelData,
 * just before it is stored.
 */
#include "ui/store/lottery_data_module.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "app/core/debuger.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "bridges/native_utils.h"
#include "data/local_model_manager.h"
#include "save/player_prefences.h"
#include "save/records/prop_util.h"
#include "ui/home/select_view.h"
#include "ui/home/unlock_data_module.h"

namespace {

using Ordered = nlohmann::ordered_json;
using Json = nlohmann::json;

// The ordered JSON type keeps fields in the order written here, so id comes before count; the
// plain type would sort the names and put count first. One prop with id 2 and count 50 in scene 0
// becomes {"propDatas":[{"id":2,"count":50}],"scene":0}.
Ordered ToJson(const PropNumberData& data) {
  Ordered nodes = Ordered::array();
  for (const PropNumberNodeData& node : data.propDatas) nodes.push_back(Ordered{{"id", node.id}, {"count", node.count}});
  return Ordered{{"propDatas", std::move(nodes)}, {"scene", data.scene}};
}

Ordered ToJson(const LevelData& data) {
  Ordered nodes = Ordered::array();
  for (const LevelNodeData& node : data.levelDatas) {
    nodes.push_back(Ordered{{"levelNumber", node.levelNumber}, {"lockedState", node.lockedState}});
  }
  return Ordered{{"levelDatas", std::move(nodes)}, {"scene", data.scene}};
}

// An integer field of a record: absent keeps the default; present it must be a whole number in int range.
bool ReadInt(const Json& object, const char* key, int& out) {
  auto it = object.find(key);
  if (it == object.end()) return true;
  // A fraction, a quoted number and null all fail here; even 3.0 is refused, since the parser
  // stores it as a floating-point number.
  if (!it->is_number_integer()) return false;
  const auto value = it->get<long long>();
  // Checked in the wider type before the cast, so 3000000000 is refused and not turned into some
  // other int.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(value);
  return true;
}

// A list field: absent is empty; present it must be an array of objects, each read by `readNode`.
template <class Node, class ReadNode>
bool ReadList(const Json& object, const char* key, std::vector<Node>& out, ReadNode readNode) {
  auto it = object.find(key);
  if (it == object.end()) return true;
  if (!it->is_array()) return false;
  for (const Json& item : *it) {
    if (!item.is_object()) return false;
    Node node;
    // One bad element fails the whole list. Elements read before it stay in the output, which does
    // no harm because Parse then drops the entire record.
    if (!readNode(item, node)) return false;
    out.push_back(node);
  }
  return true;
}

bool Read(const Json& json, PropNumberData& out) {
  if (!json.is_object()) return false;
  return ReadList(json, "propDatas", out.propDatas,
                  [](const Json& item, PropNumberNodeData& node) {
                    return ReadInt(item, "id", node.id) && ReadInt(item, "count", node.count);
                  }) &&
         ReadInt(json, "scene", out.scene);
}

bool Read(const Json& json, LevelData& out) {
  if (!json.is_object()) return false;
  return ReadList(json, "levelDatas", out.levelDatas,
                  [](const Json& item, LevelNodeData& node) {
                    return ReadInt(item, "levelNumber", node.levelNumber) && ReadInt(item, "lockedState", node.lockedState);
                  }) &&
         ReadInt(json, "scene", out.scene);
}

bool Read(const Json& json, LotteryUploadData& out) {
  if (!json.is_object()) return false;
  // An absent part keeps its defaults, but a present one must read in full: "propNumberData": null
  // refuses the whole record.
  if (auto it = json.find("propNumberData"); it != json.end() && !Read(*it, out.propNumberData)) return false;
  if (auto it = json.find("levelData"); it != json.end() && !Read(*it, out.levelData)) return false;
  return ReadInt(json, "showType", out.showType);
}

template <class Record>
std::optional<Record> Parse(std::string_view text, std::string_view errorPrefix) {
  // With exceptions switched off, malformed text gives a discarded value instead of a throw. Empty
  // text is malformed too, whereas "{}" is valid and gives a record of defaults.
  const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
  Record record;
  if (json.is_discarded() || !Read(json, record)) {
    Debuger::LogError(fmt::format("{0}{1}", errorPrefix, text));
    return std::nullopt;
  }
  return record;
}

// Tests a range, so it relies on LOCK and VIDEO_TOKENS being the lowest and highest states, with
// no gaps between them. A state added outside that range would be refused until the bounds here
// are changed.
bool IsLockState(int value) {
  return value >= static_cast<int>(UnlockDataModule::eLockState::LOCK) &&
         value <= static_cast<int>(UnlockDataModule::eLockState::VIDEO_TOKENS);
}

}  // namespace

std::vector<PropNumberNodeData> LotteryDataModule::GetAllPropNumbers() const {
  std::vector<PropNumberNodeData> nodes;
  const auto& rows = Singleton<LocalModelManager>::GetSingleton().GetProp_propModelInstance().GetAllElements();
  nodes.reserve(rows.size());
  // Each row of the prop table gives one entry, in table order, whatever its count is.
  for (const auto& row : rows) nodes.emplace_back(row->id, PropUtil::getPropCount(row->id));
  return nodes;
}

PropNumberData LotteryDataModule::GetPropNumberData() const {
  PropNumberData data;
  data.propDatas = GetAllPropNumbers();
  return data;
}

// The level list comes from SelectView::m_worlds, so while that is empty the result is empty as
// well. Without the unlock data module, each level is reported as LOCK.
std::vector<LevelNodeData> LotteryDataModule::GetAllLevelNodeDatas() const {
  std::vector<LevelNodeData> nodes;
  nodes.reserve(SelectView::m_worlds.size());
  auto* unlock = Singleton<DataModuleManager>::GetSingleton().GetDataModule<UnlockDataModule>(DataNames::UnlockDataModule);
  for (const SelectView::WorldNode& world : SelectView::m_worlds) {
    const auto state = unlock ? unlock->GetLockState(world.m_levelNumber) : UnlockDataModule::eLockState::LOCK;
    nodes.push_back(LevelNodeData{world.m_levelNumber, static_cast<int>(state)});
  }
  return nodes;
}

LevelData LotteryDataModule::GetLevelData() const {
  LevelData data;
  data.levelDatas = GetAllLevelNodeDatas();
  return data;
}

LotteryUploadData LotteryDataModule::GetLotteryUploadData(int showType) const {
  LotteryUploadData data;
  data.showType = showType;
  data.propNumberData = GetPropNumberData();
  data.levelData = GetLevelData();
  // The condition also saves the work of building both JSON texts when logging is off.
  if (Debuger::EnableLog) {
    Debuger::LogFormat("propNumberData----Up--->{0}", PropNumberDataToJson(data.propNumberData));
    Debuger::LogFormat("levelData----Up--->{0}", LevelDataToJson(data.levelData));
  }
  return data;
}

std::string LotteryDataModule::PropNumberDataToJson(const PropNumberData& data) { return ToJson(data).dump(); }

std::string LotteryDataModule::LevelDataToJson(const LevelData& data) { return ToJson(data).dump(); }

std::string LotteryDataModule::LotteryUploadDataToJson(const LotteryUploadData& data) {
  return Ordered{{"propNumberData", ToJson(data.propNumberData)},
                 {"levelData", ToJson(data.levelData)},
                 {"showType", data.showType}}
      .dump();
}

std::optional<PropNumberData> LotteryDataModule::JsonToPropNumberData(std::string_view text) {
  return Parse<PropNumberData>(text, "JsonToPropNumberData--->");
}

std::optional<LevelData> LotteryDataModule::JsonToLevelData(std::string_view text) {
  return Parse<LevelData>(text, "LevelData--->");
}

std::optional<LotteryUploadData> LotteryDataModule::JsonToLotteryUploadData(std::string_view text) {
  return Parse<LotteryUploadData>(text, "JsonToLotteryUploadData--->");
}

void LotteryDataModule::SetAddPropNumberData(const std::optional<PropNumberData>& data) {
  if (!data) return;
  const PlayerPrefences::Batch together;  // every prize of the draw
  // Each entry is sent as its own prize, so an id that occurs twice is sent twice.
  for (size_t i = 0; i < data->propDatas.size(); ++i) {
    const PropNumberNodeData& node = data->propDatas[i];
    Debuger::LogFormat("SetAddPropNumberData--{0}--> scene={1},id={2},count={3}", i, data->scene, node.id, node.count);
    // The fields are joined by bars in the order scene, id, count: scene 3, id 2 and count 50 give
    // "3|2|50".
    NativeUtils::sendPrize(fmt::format("{0}|{1}|{2}", data->scene, node.id, node.count));
  }
}

void LotteryDataModule::SetLevelData(const std::optional<LevelData>& data) {
  const PlayerPrefences::Batch together;  // every level's state
  if (!data) return;
  for (size_t i = 0; i < data->levelDatas.size(); ++i) {
    const LevelNodeData& node = data->levelDatas[i];
    Debuger::LogFormat("SetLevelData--{0}--> levelNumber={1},lockedState={2}", i, node.levelNumber, node.lockedState);
    // The parser accepts any int as a state, so the value is checked here. A bad entry is logged
    // and skipped, and the levels after it are still stored.
    if (!IsLockState(node.lockedState)) {
      Debuger::LogErrorFormat("LTRY: ERROR: lock state {0} for level {1} is no lock state; it is not stored",
                              node.lockedState, node.levelNumber);
      continue;
    }
    UnlockDataModule::SetLockState(node.levelNumber, node.lockedState);
  }
}
