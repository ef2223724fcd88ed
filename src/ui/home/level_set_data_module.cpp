/*
 * Moves the levels of a themed set from waiting, through one free start, to enabled, and keeps
 * every step in the player's saved settings. RefreshLevelStateInSet walks the set in order and
 * writes the new states; the queries read those states, the lock states and the play progress
 * afresh at each call, so nothing is cached in memory. A wait that has run out shows up in the
 * queries after the next refresh, not by itself. Purchases and level entries come in as events and
 * go straight to the store.
 */
#include "ui/home/level_set_data_module.h"

#include <fmt/format.h>

#include <string_view>

#include "app/core/date_time_tool.h"
#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "data/local_model_manager.h"
#include "save/encode_config.h"
#include "save/player_prefences.h"
#include "save/records/diamond_manager.h"
#include "save/records/progress_manager.h"
#include "ui/home/unlock_data_module.h"
#include "util/math/parse_utils.h"

namespace {

using Key = EncodeConfig::Key;
using S = LevelSetDataModule::ELevelInSetState;

// Stands before the underscore in the saved last-entered value. It must hold no underscore itself,
// because the reader cuts the text at the first one.
constexpr std::string_view kSetName = "HalloWeen";

std::string StateKey(int level) { return EncodeConfig::KeyName(Key::KEY_LEVEL_IN_SET_STATE_, level); }

std::string NowText() { return DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), DateTimeTool::DefaultPattern); }

// Levels count from 1 here and progress records from 0, so level 53 reads record 52.
int Progress(int level) { return ProgressManager::GetProgress(level - 1); }

// Relies on Can_Enable being the lowest enumerator and Pre_Level_Percent20 the highest. A state
// added after them is rejected as unknown until the upper bound moves with it.
bool IsKnownState(int state) {
  return state >= static_cast<int>(S::Can_Enable) && state <= static_cast<int>(S::Pre_Level_Percent20);
}

// The per cent a waiting state asks of the previous level, 0 for the other states.
int PercentNeeded(S state) {
  switch (state) {
    case S::Pre_Level_Percent30: return 30;
    case S::Pre_Level_Percent10: return 10;
    case S::Pre_Level_Percent20: return 20;
    default: return 0;
  }
}

}  // namespace

LevelSetDataModule::LevelSetDataModule() {
  // Each row is level, first state, place and goods id. Places must run 0, 1, 2 in list order: the
  // refresh finds the previous level by list position, while the screen and the saved place use
  // the index. The first level starts enabled, so every per cent wait has a level before it; level
  // 52 waits for 30 per cent in level 53.
  mLevelSets[ELevelSetName::HalloWeen] = {
      {53, S::Enable, 0, 1},
      {52, S::Pre_Level_Percent30, 1, 2},
      {31, S::Time_1min, 2, 3},
      {12, S::Pre_Level_Percent20, 3, 4},
      {11, S::Time_1min, 4, 5},
      {30, S::Pre_Level_Percent10, 5, 6},
  };
}

void LevelSetDataModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND, this);
  eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_COMEONWORLD, this);
}

void LevelSetDataModule::HandleEvent(const EventObject& eventObject) {
  const int* value = eventObject.PayloadAs<int>();
  // Both events must carry an int; with any other payload the event is dropped.
  if (!value) return;
  if (eventObject.Is(LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND)) {
    // A level bought out (unlimited revives in a world) sends its level number, not the set's goods id.
    if (Singleton<DiamondManager>::GetSingleton().CurrentIsLevel()) return;
    Buy(*value);
  } else if (eventObject.Is(LocalMessageType::CC_REFRESH_COMEONWORLD)) {
    if (!Singleton<ViewModuleManager>::GetSingleton().IsOpened(ViewsName::LevelSetViewModule)) return;
    // Entering a level outside the set leaves the saved place as it was.
    if (const LevelInSetMessage* entry = FindInSet(ELevelSetName::HalloWeen, *value)) LastComeInIndex(entry->index);
  }
}

// Writes both stores for each match: the set state makes the card playable, the lock state makes
// the unlock permanent. Goods 3 matches level 31 alone, goods 7 takes all six, and an id that
// matches nothing writes nothing.
void LevelSetDataModule::Buy(int goodsId) {
  const PlayerPrefences::Batch together;  // every level's set state and lock state
  for (const LevelInSetMessage& entry : Set()) {
    if (goodsId != kUnlockAllGoodsId && entry.productID != goodsId) continue;
    SetState(entry.level, S::Enable);
    UnlockDataModule::SetLockState(entry.level, UnlockDataModule::eLockState::UNLOCK);
  }
}

const std::vector<LevelSetDataModule::LevelInSetMessage>& LevelSetDataModule::Set() const {
  // Gives the function something to return by reference when the public map has no such set.
  static const std::vector<LevelInSetMessage> empty;
  auto it = mLevelSets.find(ELevelSetName::HalloWeen);
  return it == mLevelSets.end() ? empty : it->second;
}

const LevelSetDataModule::LevelInSetMessage* LevelSetDataModule::FindInSet(ELevelSetName set, int level) const {
  auto it = mLevelSets.find(set);
  if (it == mLevelSets.end()) return nullptr;
  for (const LevelInSetMessage& entry : it->second) {
    if (entry.level == level) return &entry;
  }
  return nullptr;
}

const LevelSetDataModule::LevelInSetMessage* LevelSetDataModule::FindByProduct(int productID) const {
  for (const LevelInSetMessage& entry : Set()) {
    if (entry.productID == productID) return &entry;
  }
  return nullptr;
}

// An empty text means nothing is stored yet and is not logged. A stored "9" is logged and gives
// the original state, so GetSetState can cast the result without leaving the enumeration.
int LevelSetDataModule::GetState(int levelNum) const {
  const LevelInSetMessage* entry = FindInSet(ELevelSetName::HalloWeen, levelNum);
  const int original = entry ? static_cast<int>(entry->originalState) : static_cast<int>(S::Can_Enable);
  const std::string key = StateKey(levelNum);
  const std::string text = EncodeConfig::GetConfigUnecode(key, "");
  if (text.empty()) return original;
  int state = 0;
  if (!ParseUtils::CanParseToInt(text, &state) || !IsKnownState(state)) {
    Debuger::LogWarningFormat("LVST: the stored set state \"{0}\" of {1} is no set state; {2} is used", text, key,
                              original);
    return original;
  }
  return state;
}

void LevelSetDataModule::SetState(int levelNum, int state) {
  EncodeConfig::SetConfigUnecode(StateKey(levelNum), std::to_string(state));
}

bool LevelSetDataModule::IsUnlocked(int level) {
  const UnlockDataModule* unlock = Singleton<DataModuleManager>::GetSingleton().GetDataModule<UnlockDataModule>(DataNames::UnlockDataModule);
  if (!unlock) {
    static const UnlockDataModule fallback;  // reads the same stored states and tables
    unlock = &fallback;
  }
  return unlock->GetLockState(level) == UnlockDataModule::eLockState::UNLOCK;
}

void LevelSetDataModule::RefreshLevelStateInSet() {
  const PlayerPrefences::Batch together;  // every level's set state and lock state
  const std::vector<LevelInSetMessage>& set = Set();
  for (std::size_t i = 0; i < set.size(); ++i) {
    const LevelInSetMessage& entry = set[i];
    // The lock state overrules a stored wait, so an unlock made elsewhere is copied into the set
    // state here.
    if (IsUnlocked(entry.level)) {
      SetState(entry.level, S::Enable);
      continue;
    }
    // A level played to 100 per cent is unlocked for good, even if it was only started for free.
    if (Progress(entry.level) == 100) {
      SetState(entry.level, S::Enable);
      UnlockDataModule::SetLockState(entry.level, UnlockDataModule::eLockState::UNLOCK);
      continue;
    }
    // Evaluated afresh for every entry, so a level that advanced earlier in this pass already counts.
    const LevelInSetMessage* first = LatestLevelMessageInCondition();
    // While 52 waits, 31 is passed over. Once 52 turns Can_Enable in this pass, 31 is the first
    // waiting level and its minute starts in the same pass.
    if (!first || first->level != entry.level) continue;
    const S state = GetSetState(entry.level);
    if (state == S::Time_1min) {
      RefreshOneMinute(entry);
    } else if (const int needed = PercentNeeded(state); needed > 0 && i > 0) {
      // The state stops at Can_Enable; the player's free start is what turns it into Enable.
      if (Progress(set[i - 1].level) >= needed) SetState(entry.level, S::Can_Enable);
    }
  }
}

// All timed levels share one saved start, and a second value says whose it is. After level 31's
// wait that value is "31"; when 11 comes to wait, the mismatch writes "11" and a new start.
void LevelSetDataModule::RefreshOneMinute(const LevelInSetMessage& entry) {
  const std::string latest = EncodeConfig::GetConfigUnecode(Key::KEY_LATEST_TIME_UNLOCK_LEVEL, "0");
  int latestLevel = 0;
  if (!ParseUtils::CanParseToInt(latest, &latestLevel) || latestLevel != entry.level) {
    EncodeConfig::SetConfigUnecode(Key::KEY_LATEST_TIME_UNLOCK_LEVEL, std::to_string(entry.level));
    EncodeConfig::SetConfigUnecode(Key::KEY_LEVEL_SET_UNLOCK_TIME, NowText());
  }
  const std::string startText = EncodeConfig::GetConfigUnecode(Key::KEY_LEVEL_SET_UNLOCK_TIME, "");
  const DateTime now = DateTimeTool::NowTime();
  const std::optional<DateTime> start = DateTimeTool::StringToDateTime(startText, DateTimeTool::DefaultPattern);
  if (!start) {
    Debuger::LogWarningFormat("LVST: the wait start \"{0}\" of level {1} does not read; the wait starts again now",
                              startText, entry.level);
    EncodeConfig::SetConfigUnecode(Key::KEY_LEVEL_SET_UNLOCK_TIME, NowText());
    return;
  }
  if (DateTimeTool::TimeSpanForDateTime(*start, now).Ticks() < 0) {
    // The clock went back: the wait starts again from now.
    EncodeConfig::SetConfigUnecode(Key::KEY_LEVEL_SET_UNLOCK_TIME, NowText());
    return;
  }
  // A start at 12:00:00 ends at 12:01:00. Inside that span the state stays as it is, and the first
  // refresh after it writes Can_Enable.
  const DateTime end = *start + TimeSpan(std::chrono::seconds(kWaitSeconds));
  if (DateTimeTool::IsInTimeInterval(now, *start, end)) return;
  SetState(entry.level, S::Can_Enable);
}

// Asks an instance built once from the constructor's list, so it needs no registered module and
// ignores saved states.
bool LevelSetDataModule::IsHalloweenLevel(int level) {
  static const LevelSetDataModule set;
  return set.FindInSet(ELevelSetName::HalloWeen, level) != nullptr;
}

bool LevelSetDataModule::UnlockAll() const {
  for (const LevelInSetMessage& entry : Set()) {
    if (!IsUnlocked(entry.level)) return false;
  }
  return true;
}

int LevelSetDataModule::GetUnlockLevelNum() const {
  int count = 0;
  for (const LevelInSetMessage& entry : Set()) count += IsUnlocked(entry.level) ? 1 : 0;
  return count;
}

int LevelSetDataModule::PriceOf(int productID) {
  const Prop_tokensproduct* row =
      Singleton<LocalModelManager>::GetSingleton().GetProp_tokensproductModelInstance().GetElementById(productID);
  return row ? row->count : 0;
}

// The screen passes this sum as the price of goods 7, so every level already unlocked lowers it.
// With 53 and 52 unlocked it adds the prices of goods 3 to 6.
int LevelSetDataModule::UnlockAllNeedNum() const {
  int sum = 0;
  for (const LevelInSetMessage& entry : Set()) {
    if (!IsUnlocked(entry.level)) sum += PriceOf(entry.productID);
  }
  return sum;
}

// Reads set states, not lock states, so a level unlocked by its lock state alone still counts as
// waiting until a refresh has run.
const LevelSetDataModule::LevelInSetMessage* LevelSetDataModule::LatestLevelMessageInCondition() const {
  for (const LevelInSetMessage& entry : Set()) {
    if (IsWaiting(GetState(entry.level))) return &entry;
  }
  return nullptr;
}

// Despite the name this is the first level still to be unlocked. A level free to start can be
// returned, since neither reaching Can_Enable nor the free start writes the lock state here.
const LevelSetDataModule::LevelInSetMessage* LevelSetDataModule::LatestUnlock() const {
  for (const LevelInSetMessage& entry : Set()) {
    if (!IsUnlocked(entry.level)) return &entry;
  }
  return nullptr;
}

const LevelSetDataModule::LevelInSetMessage* LevelSetDataModule::LatestUnfinished() const {
  for (const LevelInSetMessage& entry : Set()) {
    if (Progress(entry.level) != 100) return &entry;
  }
  return nullptr;
}

const LevelSetDataModule::LevelInSetMessage* LevelSetDataModule::FirstCanEnable() const {
  for (const LevelInSetMessage& entry : Set()) {
    if (GetState(entry.level) == static_cast<int>(S::Can_Enable)) return &entry;
  }
  return nullptr;
}

// "HalloWeen_4" gives 4. "HalloWeen_9" or a text without an underscore is logged and gives 0, so
// the result can index a non-empty set.
int LevelSetDataModule::LastComeInIndex() const {
  const std::string text = EncodeConfig::GetConfigUnecode(Key::KEY_LEVEL_SET_LAST_COME_IN_INFO, "");
  if (text.empty()) return 0;
  const std::size_t bar = text.find('_');
  int index = 0;
  const bool read = bar != std::string::npos && ParseUtils::CanParseToInt(std::string_view(text).substr(bar + 1), &index);
  if (!read || index < 0 || index >= static_cast<int>(Set().size())) {
    Debuger::LogWarningFormat("LVST: the last entered set place \"{0}\" is not a place in the set; 0 is used", text);
    return 0;
  }
  return index;
}

void LevelSetDataModule::LastComeInIndex(int value) {
  EncodeConfig::SetConfigUnecode(Key::KEY_LEVEL_SET_LAST_COME_IN_INFO, fmt::format("{0}_{1}", kSetName, value));
}
