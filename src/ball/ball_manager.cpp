/*
 * Decides which skin the player may wear from the ball table, the inventory and a few stored
 * texts. A pick goes through IsCanTestBall; if it passes, CC_CHANGE_BALL comes back to
 * HandleEvent, which stores the choice and has the run's ball rebuilt. RecordTestBallNumber moves
 * the trial counters that the same test reads. The sorted lists, the level map and the level
 * record are class-wide and built on first use, so table changes made after that are not seen.
 */
#include "ball/ball_manager.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "ball/ball.h"
#include "ball/ball_run_services.h"
#include "bridges/cloud_utils.h"
#include "data/language_manager.h"
#include "data/local_model_manager.h"
#include "runstate/run_state.h"
#include "save/encode_config.h"
#include "save/records/prop_util.h"
#include "util/math/parse_utils.h"

using Key = EncodeConfig::Key;

std::string BallWithLevel::ToJson() const {
  nlohmann::json doc;
  doc["ballDic"] = nlohmann::json::object();
  for (const auto& [id, value] : ballDic) doc["ballDic"][id] = value;
  return doc.dump();
}

std::optional<BallWithLevel> BallWithLevel::FromJson(const std::string& text) {
  // Parsing runs without exceptions: bad text comes back as a discarded value and ends in nothing.
  // Inside a valid record, entries that are not strings are dropped one by one.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  const auto it = doc.find("ballDic");
  if (it == doc.end() || !it->is_object()) return std::nullopt;
  BallWithLevel record;
  for (const auto& [id, value] : it->items()) {
    if (value.is_string()) record.ballDic[id] = value.get<std::string>();
  }
  return record;
}

std::optional<BallManager::BallType> BallManager::TypeOf(int value) {
  // The cast relies on the enumerators running from 1 to the size of AllBallTypes without gaps: 0
  // and 14 give nothing, 13 is the last type.
  if (value < 1 || value > static_cast<int>(AllBallTypes.size())) return std::nullopt;
  return static_cast<BallType>(value);
}

std::vector<BallManager::BallType> BallManager::OwnedBallTypes() {
  std::vector<BallType> owned;
  for (BallType type : AllBallTypes) {
    if (type == BallType::DefaultBall) continue;
    if (PropUtil::HasBall(PropIdOf(type))) owned.push_back(type);
  }
  return owned;
}

void BallManager::SubscribeEvents(EventSystem& events) {
  events.SubscribeEvent(LocalMessageType::CC_CHANGE_BALL, this);
  events.SubscribeEvent(LocalMessageType::CC_RECORD_TEST_BALL, this);
}

namespace {
// An integer or BallType payload; nothing without one.
std::optional<int> BallPayload(const EventObject& e) {
  if (const auto* type = e.PayloadIf<BallManager::BallType>()) return static_cast<int>(*type);
  if (const int* value = e.PayloadIf<int>()) return *value;
  return std::nullopt;
}
}  // namespace

void BallManager::HandleEvent(const EventObject& e) {
  if (e.Is(LocalMessageType::CC_CHANGE_BALL)) {
    const std::optional<int> value = BallPayload(e);
    if (!value) return;
    // Stored before the rebuild, because a new run skin is chosen by reading this key. The number
    // is not checked here; StoredBallType does that on reading.
    EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_USER_BALL, std::to_string(*value));
    // A run's ball is built again with the new skin.
    if (Ball* ball = RunView::TheBall()) ball->ChangeBall();
  } else if (e.Is(LocalMessageType::CC_RECORD_TEST_BALL)) {
    const std::optional<int> value = BallPayload(e);
    if (!value) return;
    if (const auto type = TypeOf(*value)) RecordTestBallNumber(*type);
  }
}

int BallManager::ReadStoredInt(const std::string& text) {
  int value = 0;
  return ParseUtils::CanParseToInt(text, &value) ? value : 0;
}

int BallManager::TrialCounter(const Balls_ballsTable& row) {
  return ReadStoredInt(EncodeConfig::GetConfigUnecode(row.testkey, "0"));
}

namespace {
const Balls_ballsTable* RowOf(BallManager::BallType type) {
  return Singleton<LocalModelManager>::GetSingleton().GetBalls_ballsTableModelInstance().GetElementById(
      static_cast<int>(type));
}
}  // namespace

BallManager::BallType BallManager::StoredBallType() {
  const std::string text =
      EncodeConfig::GetConfigUnecode(Key::KEY_CURRENT_USER_BALL, std::to_string(GetNewestBallId()));
  int value = 0;
  if (ParseUtils::CanParseToInt(text, &value)) {
    if (const auto type = TypeOf(value)) return *type;
  }
  Debuger::LogWarning(fmt::format("BLMN: the stored ball \"{0}\" is no ball skin; the default ball is used", text));
  return BallType::DefaultBall;
}

BallManager::BallTestType BallManager::IsCanTestBall(BallType type) {
  if (type == BallType::DefaultBall) return BallTestType::OWN;
  const Balls_ballsTable* row = RowOf(type);
  if (!row) return BallTestType::OWN;  // a type without a row has no trials to count
  if (PropUtil::getPropCount(row->prop_id) > 0) return BallTestType::OWN;
  // The limit itself still passes; only testnum + 1, the value RecordTestBallNumber writes at the
  // end, closes the trial.
  if (TrialCounter(*row) <= row->testnum) return BallTestType::CAN_TEST;
  return row->test_type == 3 ? BallTestType::NOT_TEST_MERGE : BallTestType::NOT_TEST;
}

void BallManager::RecordTestBallNumber(BallType type) {
  const Balls_ballsTable* row = RowOf(type);
  if (!row) return;
  const int n = TrialCounter(*row) + 1;
  if (n < row->testnum) {
    EncodeConfig::SetConfigUnecode(row->testkey, std::to_string(n));
    return;
  }
  // Jumps past the limit so that the test in IsCanTestBall fails. With testnum 3 the counter goes
  // 1, 2, then 4 on the third play.
  EncodeConfig::SetConfigUnecode(row->testkey, std::to_string(row->testnum + 1));
  if (!PropUtil::HasBall(row->prop_id)) {
    // Only the stored choice changes; no event is sent, so the ball in play keeps its skin until
    // the next build.
    EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_USER_BALL, std::to_string(GetNewestBallId()));
  }
}

void BallManager::ChangeUseSwitchBall(BallType ballType) {
  auto& events = Singleton<EventSystem>::GetSingleton();
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  switch (IsCanTestBall(ballType)) {
    case BallTestType::OWN:
    case BallTestType::CAN_TEST:
      events.DispatchEvent(LocalMessageType::CC_CHANGE_BALL, ballType);
      break;
    case BallTestType::NOT_TEST:
      views.OpenView(ViewsName::ShoppingViewModule);
      events.DispatchEvent(LocalMessageType::CC_SHOP_LOCATE, ShopLocateOffset);
      break;
    case BallTestType::NOT_TEST_MERGE: {
      // Anything but "1" turns the lottery offer off, and the player goes to the shop without the
      // scroll event.
      if (CloudUtils::Get_Cloud_Lottery_Open() != "1") {
        views.OpenView(ViewsName::ShoppingViewModule);
        break;
      }
      auto& language = Singleton<LanguageManager>::GetSingleton();
      ViewTools::ShowYesOrNoDialog(
          language.GetInfoByID(MergeMessageTextId), language.GetInfoByID(MergeYesTextId),
          language.GetInfoByID(MergeNoTextId),
          [] { BallScreenServices::Current().OpenLotteryH5(LotteryShowGameSelectRole); },
          [] { Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::ShoppingViewModule); }, true, false);
      break;
    }
  }
}

int BallManager::GetNewestBallId() {
  // Newest means first by sortid. The row dropped from the list can never be the answer, even when
  // owned.
  for (const Balls_ballsTable& row : GetBallsSortetList()) {
    if (PropUtil::HasBall(row.prop_id)) return row.id;
  }
  return static_cast<int>(BallType::DefaultBall);
}

const std::vector<Balls_ballsTable>& BallManager::GetBallsSortetList() {
  if (!ballsList) {
    std::vector<Balls_ballsTable> rows;
    for (const auto& row : Singleton<LocalModelManager>::GetSingleton().GetBalls_ballsTableModelInstance().GetAllElements()) {
      if (row) rows.push_back(*row);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.sortid < b.sortid; });
    // The row with the highest sortid goes, and with it its part in everything built on this list:
    // the newest ball, the recommendation and the level balls. Among equal sortids the stable sort
    // drops the one latest in the table.
    if (!rows.empty()) rows.pop_back();
    ballsList = std::move(rows);
  }
  return *ballsList;
}

const std::vector<Balls_ballMessage>& BallManager::GetBallsFragSortetList() {
  if (!ballsFragList) {
    std::vector<Balls_ballMessage> rows;
    for (const auto& row :
         Singleton<LocalModelManager>::GetSingleton().GetBalls_ballMessageModelInstance().GetAllElements()) {
      if (row) rows.push_back(*row);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.unlocknum < b.unlocknum; });
    if (!rows.empty()) rows.erase(rows.begin());
    ballsFragList = std::move(rows);
  }
  return *ballsFragList;
}

bool BallManager::CanAnyRoleBeTried(BallType& type) {
  // Set first, so a caller that gets false finds the default ball in type.
  type = BallType::DefaultBall;
  const BallType current = StoredBallType();
  if (current != BallType::DefaultBall && !PropUtil::HasBall(PropIdOf(current))) return false;
  for (const Balls_ballsTable& row : GetBallsSortetList()) {
    if (TrialCounter(row) > row.testnum) continue;
    if (PropUtil::HasBall(row.prop_id)) continue;
    // Undoes PropIdOf: prop 104 gives type 5. A prop id outside the ball range gives nothing and
    // the row is passed over.
    const auto candidate = TypeOf(row.prop_id - 99);
    if (candidate && *candidate != current) {
      type = *candidate;
      return true;
    }
  }
  return false;
}

const std::map<std::string, std::string>& BallManager::GetLevel2BallDic() {
  if (!level2BallDic) {
    std::map<std::string, std::string> dic;
    for (const Balls_ballsTable& row : GetBallsSortetList()) {
      if (row.level_num == "-1") continue;
      std::size_t start = 0;
      while (start <= row.level_num.size()) {
        const std::size_t comma = row.level_num.find(',', start);
        const std::size_t end = comma == std::string::npos ? row.level_num.size() : comma;
        // A row with id 5 and "3,7" adds 3 -> 5 and 7 -> 5. If two rows name the same level, the
        // later one in the list wins. The pieces are not trimmed, so a space stays part of the
        // key.
        dic[row.level_num.substr(start, end - start)] = std::to_string(row.id);
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
    }
    level2BallDic = std::move(dic);
  }
  return *level2BallDic;
}

BallWithLevel& BallManager::GetBallInItsLevel() {
  if (!ballInItsLevel) {
    const std::string text = EncodeConfig::getConfig(Key::KEY_BALL_TAG, "");
    // Unreadable text gives an empty record, so the level balls can be handed out again. Callers
    // get the live record and must save their changes themselves, as CreateBall does.
    ballInItsLevel = BallWithLevel::FromJson(text).value_or(BallWithLevel());
  }
  return *ballInItsLevel;
}

