/*
 * Keeps the player's role fragments, those earned but not yet received, and two claim windows. A
 * run's percent goes to AddLevelFragNum, which pays each milestone of a level once into the
 * not-received count and sends the gain out as an event. The role data come from two tables that
 * BuildMessages checks against each other, at construction or, while the map is empty, at the next
 * lookup. A claim window pairs a start time with a counter; the Refresh calls renew an expired
 * pair and the Can functions only read the counter, so refresh first.
 */
#include "ui/shared/role_frag_collect_data_module.h"

#include <set>

#include "app/core/date_time_tool.h"
#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/device/device_quality_checker.h"
#include "app/framework/data_names.h"
#include "data/local_model_manager.h"
#include "save/encode_config.h"
#include "save/records/prop_util.h"
#include "ui/shared/climbing_tower_data_module.h"
#include "ui/shared/home_shell.h"
#include "util/math/parse_utils.h"

namespace {

using Key = EncodeConfig::Key;
using BallType = BallManager::BallType;

// A saved decimal integer, or the fallback (with a log line) when the stored text is no number.
int SavedInt(std::string_view key, std::string_view fallback) {
  const std::string text = EncodeConfig::GetConfigUnecode(key, fallback);
  int value = 0;
  if (ParseUtils::CanParseToInt(text, &value)) return value;
  // The broken text is not replaced, so it is logged again at each read.
  Debuger::LogWarningFormat("ROLE: the saved {0} \"{1}\" is no number; {2} instead", key, text, fallback);
  ParseUtils::CanParseToInt(fallback, &value);
  return value;
}

int SavedInt(Key key, std::string_view fallback) { return SavedInt(EncodeConfig::KeyName(key), fallback); }

// Starts a new 24-hour window (now, and its counter back to "0") when none was started or the last one
// has run out. A start that does not read as a date-time starts a new window too.
void RefreshWindow(Key startKey, Key counterKey) {
  const std::string stored = EncodeConfig::GetConfigUnecode(startKey, "");
  const DateTime now = DateTimeTool::NowTime();
  bool renew = stored.empty();
  if (!renew) {
    const std::optional<DateTime> start = DateTimeTool::StringToDateTime(stored, DateTimeTool::DefaultPattern);
    if (!start) {
      Debuger::LogWarningFormat("ROLE: the window start {0} \"{1}\" is no date-time; a new window starts now",
                                EncodeConfig::KeyName(startKey), stored);
      renew = true;
    } else if (*start > now) {
      // Started while the clock ran ahead: the window runs from now, with what was counted in it.
      EncodeConfig::SetConfigUnecode(startKey, DateTimeTool::DateTimeToString(now, DateTimeTool::DefaultPattern));
      return;
    } else {
      // The window is counted from its start, not from the last claim: a claim counted in hour 23
      // is wiped by a refresh an hour later.
      renew = DateTimeTool::TimeSpanForDateTime(*start, now).TotalHours() >= RoleFragCollectDataModule::kWindowHours;
    }
  }
  if (!renew) return;
  // Start and counter are renewed as a pair; a new start with the old count would keep the claims
  // used up for another window.
  EncodeConfig::SetConfigUnecode(startKey, DateTimeTool::DateTimeToString(now, DateTimeTool::DefaultPattern));
  EncodeConfig::SetConfigUnecode(counterKey, "0");
}

// The milestones a run at that per cent reaches, as state bits: a finish all three, 70 % or more (short
// of exactly 100) the first two, 40 % or more the first.
int ReachedMilestones(int percent) {
  // Tested from the top down, because 80 also passes the test for 40.
  if (percent == 100) return 7;
  if (percent >= 70) return 3;
  if (percent >= 40) return 1;
  return 0;
}

}  // namespace

RoleFragCollectDataModule::OpenRolePageData::OpenRolePageData(EOpenType openType)
    : mOpenType(openType), mBallType(RoleFragCollectDataModule::UseType()) {}

RoleFragCollectDataModule::RoleFragCollectDataModule() { BuildMessages(); }

std::string RoleFragCollectDataModule::GetName() const { return DataNames::RoleFragCollectDataModule; }

void RoleFragCollectDataModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_LAST_MAX_ROLE_FRAG, this);
  eventSystem.SubscribeEvent(LocalMessageType::CC_ON_GAMEPLAY_START, this);
  eventSystem.SubscribeEvent(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE, this);
}

void RoleFragCollectDataModule::HandleEvent(const EventObject& eventObject) {
  switch (eventObject.Type()) {
    case LocalMessageType::CC_ON_GAMEPLAY_START:
      ++mEnterLevelNum;
      break;
    case LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE:
      // A payload of another type is logged by the bus and ignored.
      if (const auto* data = eventObject.PayloadAs<OpenRolePageData>()) {
        mOpenType = data->mOpenType;
        mStartCenterType = data->mBallType;
      }
      break;
    case LocalMessageType::CC_LAST_MAX_ROLE_FRAG:
      // A snapshot: fragments added after this event do not change it.
      mBeforeOpenResultNum = FragNum();
      break;
    default:
      break;
  }
}

void RoleFragCollectDataModule::BuildMessages() {
  auto& tables = Singleton<LocalModelManager>::GetSingleton();
  for (const auto& row : tables.GetBalls_ballMessageModelInstance().GetAllElements()) {
    if (!row) continue;
    const auto type = static_cast<BallType>(row->balltype);
    // emplace keeps the first row of a ball type; a second one is logged and has no effect.
    const auto [it, fresh] = mDicMessage.emplace(
        type, BallMessage{row->languageid, row->sublanguageid, row->iconname, row->sortid, row->unlocknum});
    if (!fresh) Debuger::LogErrorFormat("ROLE: ERROR: ball type {0} has a second row in the role table", row->balltype);
  }
  if (mDicMessage.empty()) return;  // no tables yet: read again at the first lookup
  // Every role must have its ball row (its trial key and its probability) too; a gap leaves the role out.
  std::set<int> gaps;
  // Checks the types 1..kRoleCount only. A ball row counts when its test key is filled and its
  // probability parses, whatever the number is.
  for (int t = 1; t <= kRoleCount; ++t) {
    const auto type = static_cast<BallType>(t);
    const Balls_ballsTable* ball = tables.GetBalls_ballsTableModelInstance().GetElementById(t);
    int percent = 0;
    const bool ballRow = ball && !ball->testkey.empty() && ParseUtils::CanParseToInt(ball->probability, &percent);
    if (!mDicMessage.contains(type) || !ballRow) gaps.insert(t);
  }
  for (const int t : gaps) mDicMessage.erase(static_cast<BallType>(t));
  // BuildMessages runs again at every lookup while the map is empty, so without this flag the same
  // gaps could be logged over and over.
  if (!gaps.empty() && !m_reportedGaps) {
    m_reportedGaps = true;
    for (const int t : gaps) {
      Debuger::LogErrorFormat("ROLE: ERROR: ball type {0} lacks its role row or its ball row; the gallery leaves it out", t);
    }
  }
}

const std::map<BallManager::BallType, RoleFragCollectDataModule::BallMessage>& RoleFragCollectDataModule::Messages() {
  if (mDicMessage.empty()) BuildMessages();
  return mDicMessage;
}

const RoleFragCollectDataModule::BallMessage* RoleFragCollectDataModule::Message(BallManager::BallType type) {
  const auto& messages = Messages();
  const auto it = messages.find(type);
  // The pointer leads into the map and stays good as long as the entry is there; null stands for
  // an unknown or left-out role.
  return it == messages.end() ? nullptr : &it->second;
}

int RoleFragCollectDataModule::UnlockFragNum(BallManager::BallType type) {
  const BallMessage* message = Message(type);
  // The 0 for an unknown role is no price; CanRoleUnlock looks the row up itself and refuses such
  // a role.
  return message ? message->mUnlockFragNum : 0;
}

BallManager::BallType RoleFragCollectDataModule::UseType() { return BallManager::StoredBallType(); }

int RoleFragCollectDataModule::FragNum() { return PropUtil::Role_Fragment(); }

void RoleFragCollectDataModule::FragNum(int value) { PropUtil::Role_Fragment(value); }

int RoleFragCollectDataModule::CanReceivedRoleFragNum() { return SavedInt(Key::KEY_NOT_RECEIVED_ROLE_FRAG_NUM, "0"); }

void RoleFragCollectDataModule::CanReceivedRoleFragNum(int value) {
  EncodeConfig::SetConfigUnecode(Key::KEY_NOT_RECEIVED_ROLE_FRAG_NUM, std::to_string(value));
}

bool RoleFragCollectDataModule::CanRoleUnlock(BallManager::BallType type) {
  const BallMessage* message = Message(type);
  // Only compares; no fragments are spent here.
  return message && FragNum() >= message->mUnlockFragNum;
}

int RoleFragCollectDataModule::LevelFragState(int level) {
  // A set bit is a milestone still to be paid; a level without an entry has them all.
  return SavedInt(EncodeConfig::KeyName(Key::KEY_LEVEL_FRAG_STATE, level), std::to_string(kAllMilestones));
}

// From state 7, a run of 75 reaches bits 3, adds mPercent40 and mPercent70 and leaves 4; a later
// 100 reaches 7, earns only bit 4, adds mPercent100 and leaves 0. Repeating either run adds
// nothing.
void RoleFragCollectDataModule::AddLevelFragNum(int level, int percent) {
  if (ClimbingTowerDataModule::IsClimbing) return;
  const int state = LevelFragState(level);
  const int reached = ReachedMilestones(percent);
  const int earned = state & reached;
  const int added = ((earned & 1) ? mPercent40 : 0) + ((earned & 2) ? mPercent70 : 0) + ((earned & 4) ? mPercent100 : 0);
  // The gain goes to the not-received count; FragNum is not touched.
  if (added >= 1) CanReceivedRoleFragNum(CanReceivedRoleFragNum() + added);
  // Written back every time, also when nothing changed.
  EncodeConfig::SetConfigUnecode(EncodeConfig::KeyName(Key::KEY_LEVEL_FRAG_STATE, level), std::to_string(state & ~reached));
  // Sent with 0 as well, so a listener also hears of a run that earned nothing; a tower run has
  // returned above and sends no event.
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_LEVEL_ADD_FRAG_NUM_CURRENT, added);
}

bool RoleFragCollectDataModule::IsCanShowWhenBallTestOver() const {
  // A new player passes from the 16th counted gameplay start on.
  return !HomeShell::Current().IsNewUser() || mEnterLevelNum > 15;
}

// Call it before CanFreeFragBeGeted, which would otherwise go on reading the counter of a window
// that has run out.
void RoleFragCollectDataModule::RefreshFreeFrag() {
  RefreshWindow(Key::KEY_LAST_FREE_ROLE_FRAG_TIME, Key::KEY_GET_ROLE_FRAG_BY_FREE);
}

bool RoleFragCollectDataModule::CanFreeFragBeGeted() { return SavedInt(Key::KEY_GET_ROLE_FRAG_BY_FREE, "0") == 0; }

void RoleFragCollectDataModule::RefreshAdFrag() {
  RefreshWindow(Key::KEY_LAST_REFRESH_AD_ROLE_FRAG_TIME, Key::KEY_GET_ROLE_FRAG_BY_AD_COUNT);
}

bool RoleFragCollectDataModule::CanAdFragBeGeted() { return AdFragCountInWindow() < ShowAdCount; }

int RoleFragCollectDataModule::AdFragCountInWindow() { return SavedInt(Key::KEY_GET_ROLE_FRAG_BY_AD_COUNT, "0"); }

int RoleFragCollectDataModule::Quality() { return DeviceQualityChecker::GetDeviceQualityAsInt(); }

std::string RoleFragCollectDataModule::FirstGetFrag() {
  // Without an entry this reads "1", so CanPopFragCollectUI says yes until another value is
  // stored.
  return EncodeConfig::GetConfigUnecode(Key::KEY_FIRST_OVER_PERCENT40, "1");
}

void RoleFragCollectDataModule::FirstGetFrag(const std::string& value) {
  EncodeConfig::SetConfigUnecode(Key::KEY_FIRST_OVER_PERCENT40, value);
}

bool RoleFragCollectDataModule::CanPopFragCollectUI() { return FirstGetFrag() == "1"; }

bool RoleFragCollectDataModule::IsCenterEquip() const { return mCenterType == UseType(); }
