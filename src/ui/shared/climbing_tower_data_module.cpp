/*
 * Builds the floor table at construction and keeps the climb itself in the preference store, so
 * the getters parse text at every call and fall back to a default when it is unusable. A tower run
 * reports its percent to SetPhase, which compares it with the stored best, picks the phase from
 * the floor's reward bits and writes both back. HasReward, Level and Rewards then answer for the
 * floor stored at that moment. CanShow works on keys of its own that limit how often the page
 * opens by itself.
 */
#include "ui/shared/climbing_tower_data_module.h"

#include <string_view>

#include "app/core/date_time_tool.h"
#include "app/core/debuger.h"
#include "app/core/singleton.h"
#include "app/framework/view_tools.h"
#include "data/language_manager.h"
#include "data/local_model_manager.h"
#include "save/encode_config.h"
#include "save/player_prefences.h"
#include "save/records/prop_util.h"
#include "ui/shared/home_shell.h"
#include "util/math/parse_utils.h"

namespace {

using Key = EncodeConfig::Key;

std::string Plain(Key key, std::string_view fallback) { return EncodeConfig::GetConfigUnecode(key, fallback); }
std::string Plain(Key key, int floor, std::string_view fallback) {
  return EncodeConfig::GetConfigUnecode(EncodeConfig::KeyName(key, floor), fallback);
}
void Store(Key key, std::string_view value) { EncodeConfig::SetConfigUnecode(key, value); }
void Store(Key key, int floor, std::string_view value) {
  EncodeConfig::SetConfigUnecode(EncodeConfig::KeyName(key, floor), value);
}

// A stored whole number; a text that does not parse is logged and read as the key's default.
int ReadInt(const std::string& text, int fallback, std::string_view what) {
  const std::optional<int> value = ParseUtils::ParseWholeInt(text);
  if (!value) {
    Debuger::LogErrorFormat("CTDM: ERROR: {0} holds \"{1}\", not a whole number; it reads as {2}", what, text, fallback);
  }
  // The default is only returned, not stored, so a broken text stays in place and is logged again
  // at the next read.
  return value.value_or(fallback);
}

// A stored showing time; one after now (stored while the clock ran ahead) is taken as now and stored so.
std::optional<DateTime> ReadTime(Key key) {
  const std::string_view what = EncodeConfig::KeyName(key);
  const std::string text = Plain(key, "");
  if (text.empty()) return std::nullopt;
  auto time = DateTimeTool::StringToDateTime(text, DateTimeTool::DefaultPattern);
  if (!time) Debuger::LogErrorFormat("CTDM: ERROR: {0} holds \"{1}\", not a time; it reads as empty", what, text);
  const DateTime now = DateTimeTool::NowTime();
  // CanShow compares days, and a time stored as tomorrow would not match today; pulled back to
  // now, it counts as a showing of today.
  if (time && *time > now) {
    time = now;
    Store(key, DateTimeTool::DateTimeToString(now, DateTimeTool::DefaultPattern));
  }
  return time;
}

}  // namespace

ClimbingTowerDataModule::ClimbingTowerDataModule() : PlainDataModule(DataNames::ClimbingTowerDataModule) {
  handPos = {{200, -290, 0}, {-80, -290, 0}, {-80, 30, 0}, {200, 30, 0}, {200, 350, 0}, {-80, 350, 0}};
  // The mark is kept apart from the health itself, so health spent down to 0 is not filled up
  // again at the next start.
  if (Plain(Key::KEY_INIT_HEALTH, "0") == "0") {
    const PlayerPrefences::Batch together;  // the first health and its mark
    PropUtil::health(5);
    Store(Key::KEY_INIT_HEALTH, "1");
  }
  // Consecutive rows of one level make one floor; a change of level starts the next.
  int floor = 0;
  int previousLevel = 0;
  for (const auto& row : Singleton<LocalModelManager>::GetSingleton().GetActivity_rewardModelInstance().GetAllElements()) {
    // The test for floor 0 opens floor 1 for the first row whatever its level is. Levels 4, 4, 9,
    // 9 give floor 1 (level 4) and floor 2 (level 9), each with two rewards.
    if (floor == 0 || row->level != previousLevel) {
      ++floor;
      mRewardDic[floor].level = row->level;
    }
    previousLevel = row->level;
    mRewardDic[floor].rewards.push_back(
        Reward{row->role_frag, row->level_frag, row->health, row->shield, row->heart, row->new_role == 1});
  }
  if (floor != kFloors) Debuger::LogErrorFormat("CTDM: ERROR: the tower table gives {0} floors, not {1}", floor, kFloors);
}

int ClimbingTowerDataModule::CurrentLevelIndex() const {
  const int index = ReadInt(Plain(Key::KEY_CLIMBING_TOWER_CURRENT_LEVEL, "1"), 1, EncodeConfig::KeyName(Key::KEY_CLIMBING_TOWER_CURRENT_LEVEL));
  return index >= 1 && index <= kOverIndex ? index : 1;
}

void ClimbingTowerDataModule::CurrentLevelIndex(int index) {
  if (index >= 1 && index <= kOverIndex) Store(Key::KEY_CLIMBING_TOWER_CURRENT_LEVEL, std::to_string(index));
}

ClimbingTowerDataModule::EPhase ClimbingTowerDataModule::CurrentPhase() const {
  const int phase = ReadInt(Plain(Key::KEY_CLIMBING_TOWER_CURRENT_STATE, "1"), 1, EncodeConfig::KeyName(Key::KEY_CLIMBING_TOWER_CURRENT_STATE));
  return phase >= 1 && phase <= 4 ? static_cast<EPhase>(phase) : EPhase::Play;
}

int ClimbingTowerDataModule::CurrentLevelMaxProgress() const {
  return ReadInt(Plain(Key::KEY_CLIMBING_TOWER_CURRENT_LEVEL_PROGRESS, "0"), 0, EncodeConfig::KeyName(Key::KEY_CLIMBING_TOWER_CURRENT_LEVEL_PROGRESS));
}

int ClimbingTowerDataModule::Level() const {
  const auto it = mRewardDic.find(CurrentLevelIndex());
  // With six floors in the table this is also reached once the tower is over, since index 7 has no
  // entry.
  if (it == mRewardDic.end()) {
    Debuger::LogErrorFormat("CTDM: ERROR: the tower has no floor {0}", CurrentLevelIndex());
    return 0;
  }
  return it->second.level;
}

std::vector<ClimbingTowerDataModule::Reward> ClimbingTowerDataModule::Rewards() const {
  const auto it = mRewardDic.find(CurrentLevelIndex());
  if (it == mRewardDic.end()) {
    Debuger::LogErrorFormat("CTDM: ERROR: the tower has no floor {0}", CurrentLevelIndex());
    return {};
  }
  return it->second.rewards;
}

bool ClimbingTowerDataModule::Reset() const { return Plain(Key::KEY_RESET_CLIMB_TOWER_DATA, "0") == "1"; }

void ClimbingTowerDataModule::Reset(bool value) {
  if (value) {
    for (int floor = 1; floor <= kFloors; ++floor) Store(Key::KEY_CLIMB_TOWER_TOAST_ONCE, floor, "1");
  }
  Store(Key::KEY_RESET_CLIMB_TOWER_DATA, value ? "1" : "0");
}

bool ClimbingTowerDataModule::PlayMaskAni() const { return Plain(Key::KEY_CLIMB_TOWER_MASK_CHANGE, "0") == "1"; }

void ClimbingTowerDataModule::StorePhase(EPhase phase) {
  Store(Key::KEY_CLIMBING_TOWER_CURRENT_STATE, std::to_string(static_cast<int>(phase)));
}

void ClimbingTowerDataModule::StoreMaxProgress(int progress) {
  Store(Key::KEY_CLIMBING_TOWER_CURRENT_LEVEL_PROGRESS, std::to_string(progress));
}

int ClimbingTowerDataModule::RewardBits(int floor) {
  // A floor never written reads as 3, both rewards still to earn.
  return ReadInt(Plain(Key::KEY_CLIMB_TOWER_LEVEL_REWARD_STATE, floor, "3"), 3, EncodeConfig::KeyName(Key::KEY_CLIMB_TOWER_LEVEL_REWARD_STATE));
}

void ClimbingTowerDataModule::StoreRewardBits(int floor, int bits) {
  Store(Key::KEY_CLIMB_TOWER_LEVEL_REWARD_STATE, floor, std::to_string(bits));
}

// The phase doubles as the mark of an unpaid reward: anything but Play means one is due.
bool ClimbingTowerDataModule::HasReward() const { return !IsOver() && CurrentPhase() != EPhase::Play; }

bool ClimbingTowerDataModule::IsRewardReceived() const { return (RewardBits(CurrentLevelIndex()) & 1) == 0; }

// On a fresh floor (bits 3) a run of 60 gives Reward_50 and leaves bits 2, and a later 100 gives
// Reward_100 and leaves 0; a first run of 100 gives Reward_Double and leaves 0 at once. The bits
// are cleared when the reward falls due, not when it is paid, so the phase alone remembers what is
// still owed.
void ClimbingTowerDataModule::SetPhase(int progress) {
  if (CurrentLevelMaxProgress() >= progress) return;
  StoreMaxProgress(progress);
  const int floor = CurrentLevelIndex();
  const int bits = RewardBits(floor);
  if (progress >= 100) {
    if (bits == 3) {
      StorePhase(EPhase::Reward_Double);
      StoreRewardBits(floor, 0);
    } else if (bits == 2) {
      StorePhase(EPhase::Reward_100);
      StoreRewardBits(floor, 0);
    } else if (bits == 0) {
      // Both rewards were earned before, so none falls due. The best goes back to 0, or the next
      // floor's runs would be measured against this floor's percent.
      CurrentLevelIndex(floor + 1);
      StoreMaxProgress(0);
      StorePhase(EPhase::Play);
    }
  } else if (progress >= 50) {
    if (bits == 3 || bits == 1) {
      StorePhase(EPhase::Reward_50);
      StoreRewardBits(floor, bits - 1);
    } else if (bits == 0) {
      StorePhase(EPhase::Play);
    }
  }
  // Reads the phase stored above, so it has to come last. A reward still due from an earlier run
  // raises the flag again at a new best.
  if (HasReward()) Store(Key::KEY_CLIMB_TOWER_MASK_CHANGE, "1");
}

void ClimbingTowerDataModule::ShowToast() {
  if (!IsClimbing) return;
  const int floor = CurrentLevelIndex();
  if (Plain(Key::KEY_CLIMB_TOWER_TOAST_ONCE, floor, "1") != "1") return;
  auto& texts = Singleton<LanguageManager>::GetSingleton();
  ViewTools::ShowToast(texts.GetInfoByID(kToastTextIds[0]) + "\n" + texts.GetInfoByID(kToastTextIds[1]), 3.0f);
  Store(Key::KEY_CLIMB_TOWER_TOAST_ONCE, floor, "0");
}

// Not a plain question: a true answer uses up one showing. With the default of 2 days it says yes
// twice on the first day and twice on the next day it is asked; on a later day the count falls to
// 0 and the answer stays no.
bool ClimbingTowerDataModule::CanShow() {
  if (HomeShell::Current().IsNewUser() || IsOver()) return false;
  const auto promotion = ReadTime(Key::KEY_SHOW_LOCAL_ZINDLE_TIME);
  if (!promotion) return false;
  const DateTime now = DateTimeTool::NowTime();
  if (DateTimeTool::IsSameDay(*promotion, now)) return false;
  int days = ReadInt(Plain(Key::KEY_SHOW_CLIMB_TOWER_DAYS, "2"), 2, EncodeConfig::KeyName(Key::KEY_SHOW_CLIMB_TOWER_DAYS));
  if (days <= 0) return false;
  if (const auto shown = ReadTime(Key::KEY_SHOW_CLIMB_TOWER_TIME)) {
    if (DateTimeTool::IsSameDay(*shown, now)) {
      const int times = ReadInt(Plain(Key::KEY_SHOW_CLIMB_TOWER, "0"), 0, EncodeConfig::KeyName(Key::KEY_SHOW_CLIMB_TOWER));
      if (times > 1) return false;
      Store(Key::KEY_SHOW_CLIMB_TOWER, std::to_string(times + 1));
      return true;
    }
    // A day is charged at the first call on another day than the last showing. It is stored before
    // the test, because the recommended level waits for this number to reach 0.
    days -= 1;
    Store(Key::KEY_SHOW_CLIMB_TOWER_DAYS, std::to_string(days));
    if (days < 1) return false;
  }
  Store(Key::KEY_SHOW_CLIMB_TOWER, "1");
  Store(Key::KEY_SHOW_CLIMB_TOWER_TIME, DateTimeTool::DateTimeToString(now, DateTimeTool::DefaultPattern));
  return true;
}
