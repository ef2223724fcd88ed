/*
 * Decides whether a level may be entered and keeps the stored part of that decision. GetLockState
 * works through its sources in a fixed order and returns at the first that settles the matter, so
 * a free entry wins over a stored lock. It is const, yet it can write: a lapsed window is stored
 * as LOCK while it is being read. The event half records which level the unlock screen is for
 * before opening it, and stores UNLOCK when matching goods arrive. Writers and the query meet in
 * the preference store, under the row's name and the per-level time keys.
 */
#include "ui/home/unlock_data_module.h"

#include "app/core/date_time_tool.h"
#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "bridges/cloud_utils.h"
#include "engine/prefs/pref_store.h"
#include "run/game_manager.h"
#include "save/encode_config.h"
#include "save/persistant_date_time.h"
#include "save/records/debug_config.h"
#include "save/records/progress_manager.h"
#include "ui/home/home_data_modules.h"
#include "ui/home/login_view_module.h"
#include "ui/shared/recommend_level_data_module.h"
#include "util/math/parse_utils.h"

namespace {

using S = UnlockDataModule::eLockState;

// Appends the level number to the key's name, so every level has an entry of its own: level 49
// gives the name followed by "49".
std::string PerLevelKey(EncodeConfig::Key key, int level) {
  return std::string(EncodeConfig::KeyName(key)) + std::to_string(level);
}

int64_t UtcTicksNow() { return Persistant::DateTime::TicksOf(DateTimeTool::NowGreenTime()); }
int64_t LocalTicksNow() { return Persistant::DateTime::TicksOf(DateTimeTool::NowTime()); }

// The row's unlock_level is passed less one, so a row naming 5 asks for GetProgress(4). Progress
// equal to unlock_process already counts as reached.
bool ProgressBelow(const Prop_unlock& row) {
  return ProgressManager::GetProgress(row.unlock_level - 1) < row.unlock_process;
}

}  // namespace

// The bus was handed this pointer, so a subscribed module has to withdraw it before it dies. An
// instance that never subscribed leaves without touching the event system, which matters for the
// static fallback in unlock_screens::LockState, destroyed at process exit.
UnlockDataModule::~UnlockDataModule() {
  if (!m_subscribed) return;
  auto& bus = Singleton<EventSystem>::GetSingleton();
  bus.UnSubscribeEvent(LocalMessageType::CC_OPEN_UNLOCK_VIEW, this);
  bus.UnSubscribeEvent(LocalMessageType::CC_PROP_REFRESH, this);
}

std::string_view UnlockDataModule::LockStateName(eLockState state) { return LevelLockStateName(state); }

const UnlockDataModule::UnlockRow* UnlockDataModule::GetPropItem(int level) {
  return Singleton<LocalModelManager>::GetSingleton().GetProp_unlockModelInstance().GetElementById(level);
}

double UnlockDataModule::DateDiff(int64_t lastTicks, int64_t nowTicks) {
  return TimeSpan(nowTicks - lastTicks).TotalSeconds();
}

int64_t UnlockDataModule::ReadTicks(std::string_view key) {
  const std::string text = EncodeConfig::GetConfigUnecode(key, "0");
  // An absent key yields the default "0", which parses, so only a malformed value reaches the log
  // line.
  if (auto ticks = ParseUtils::ParseWholeLong(text)) return *ticks;
  Debuger::LogErrorFormat("UNDM: ERROR: the stored time \"{0}\" of {1} is not a tick count; 0 is used", text, key);
  return 0;
}

void UnlockDataModule::SetLockState(int level, eLockState state) {
  if (const UnlockRow* row = GetPropItem(level)) engine::Prefs().SetInt(row->name, static_cast<int>(state));
}

UnlockDataModule::eLockState UnlockDataModule::GetLockState(int level) const {
  // The debug switch counts only in a build where IsRelease is false, and it then answers for
  // every level, with or without a row.
  if (DebugConfig::LevelUnlock() && !DebugConfig::IsRelease) return S::UNLOCK;
  if (RecommendLevelDataModule::canEnter) {
    const std::string text = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_CURRENT_RECOMMEND_LEVEL, "0");
    if (ParseUtils::ParseWholeLong(text).value_or(0) == level) return S::FREE_PLAY_ONCE;
  }
  // Asked before the stored state, so the one-off entry also works on a level that is stored as
  // locked.
  if (EncodeConfig::GetConfigUnecode(PerLevelKey(EncodeConfig::Key::KEY_LEVEL_SET_FREE_ENTER_, level), "0") == "1") {
    return S::FREE_PLAY_ONCE;
  }
  const UnlockRow* row = GetPropItem(level);
  // A level the table does not list has nothing to lock it. SetLockState ignores such a level too,
  // so this answer cannot be changed by storing a state.
  if (!row) return S::UNLOCK;
  // The stored state lives in the engine's store itself, outside the preference gate.
  const int stored = engine::Prefs().GetInt(row->name, 1);
  Debuger::LogFormat("CurrentLevelIsLock currentLevel = {0} == lock_state == {1}", level, stored);
  if (stored == 2) return S::UNLOCK;
  if (stored == 3) {
    const std::string startKey = PerLevelKey(EncodeConfig::Key::KEY_UNLOCK_TIME_Level_, level);
    int64_t start = ReadTicks(startKey);
    const int64_t now = UtcTicksNow();
    if (start > now) {
      // Unlocked while the clock ran ahead: the window runs from now, not until the clock reaches that time.
      start = now;
      EncodeConfig::SetConfigUnecode(startKey, std::to_string(now));
    }
    // With the start clamped to now, the difference is not negative. A window of exactly 600 s is
    // still open; 600.5 s has lapsed.
    const double seconds = DateDiff(start, now);
    Debuger::LogFormat("temp 1111 ==   {0}", seconds);
    if (seconds <= kVideoUnlockSeconds) return S::VIDEO_TEMPORARY_UNLOCK;
    // Storing LOCK makes the lapse final: the next query no longer sees 3 and goes on to the
    // unlock type, even if the clock is set back.
    SetLockState(level, S::LOCK);
    return S::LOCK;
  }
  switch (row->unlock_type) {
    // Progress comes first, then the cloud switch, where "0" opens the level for good, and last
    // the reward deadline.
    case 1: {
      if (ProgressBelow(*row)) return S::UNFIFISH_lEVEL_LOCK;
      if (CloudUtils::Get_Cloud_CLOSE_LEVEL_16_LOCK() == "0") return S::UNLOCK;
      const int64_t deadline = ReadTicks(PerLevelKey(EncodeConfig::Key::KEY_UNLOCK_REWARD_TIME_Level_, level));
      // Zero means that no deadline is stored, or that it could not be parsed, and the reward
      // access then has no end.
      if (deadline == 0) return S::REWARD_TEMPORARY_UNLOCK;
      // The deadline is compared with local time, whereas the video window above uses
      // NowGreenTime. Whoever stores either value has to use the matching clock.
      if (LocalTicksNow() >= deadline) {
        SetLockState(level, S::LOCK);
        return S::LOCK;
      }
      return S::REWARD_TEMPORARY_UNLOCK;
    }
    case 2: return S::LOCK;
    // Only a reward level found in the world list can open by progress; an unknown level or one of
    // another type stays locked.
    case 3: {
      const SelectView::WorldNode* node = ExtendedView::GetWorldNodeByLevelNumber(SelectView::m_worlds, level);
      if (!node || node->m_levelType != static_cast<int>(LevelType::LEVEL_REWARD)) return S::LOCK;
      return ProgressBelow(*row) ? S::UNFIFISH_lEVEL_LOCK : S::UNLOCK;
    }
    case 4: return S::TICKETS;
    case 5: return S::ACCUMULATE_BUY;
    case 6: return S::VIDEO_BUY;
    case 7: return S::VIDEO_TOKENS;
    default: return S::LOCK;
  }
}

// Any state but UNLOCK counts, one-off entries and temporary windows included. Without a
// registered module the level is taken as locked, so 49 then gives true.
bool UnlockDataModule::FreeExperienceLevel() {
  const int level = GameManager::WorldNum();
  if (!freeExperienceLevel.contains(level)) return false;
  auto* self = Singleton<DataModuleManager>::GetSingleton().GetDataModule<UnlockDataModule>(DataNames::UnlockDataModule);
  const S state = self ? self->GetLockState(level) : S::LOCK;
  return state != S::UNLOCK;
}

void UnlockDataModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_OPEN_UNLOCK_VIEW, this);
  eventSystem.SubscribeEvent(LocalMessageType::CC_PROP_REFRESH, this);
  m_subscribed = true;
}

void UnlockDataModule::HandleEvent(const EventObject& eventObject) {
  if (eventObject.Is(LocalMessageType::CC_OPEN_UNLOCK_VIEW)) {
    const int* level = eventObject.PayloadIf<int>();
    if (!level) {
      Debuger::LogError("打开解锁页面需要传递当前关卡的参数");
      return;
    }
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    auto* home = views.GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
    // The index and number are set before OpenView because the unlock screen reads them while it
    // opens. Without a home view the index is 0.
    mCurrentLevelIndex = home ? home->getIndexByLevelNumber(*level) : 0;
    mCurrentLevelNumber = *level;
    views.OpenView(ViewsName::UnlockViewModule);
    return;
  }
  if (eventObject.Is(LocalMessageType::CC_PROP_REFRESH)) {
    const int* prop = eventObject.PayloadIf<int>();
    if (!prop) return;
    for (const auto& [level, trial] : LevelInformationDataModule::levelExperienceDic) {
      if (trial.propId == *prop) {
        SetLockState(level, S::UNLOCK);
        // Stops at the first level whose trial uses this prop; later entries with the same prop id
        // keep their state.
        break;
      }
    }
    if (*prop == 2003) SetLockState(49, S::UNLOCK);
    if (*prop == 2004) SetLockState(50, S::UNLOCK);
  }
}
