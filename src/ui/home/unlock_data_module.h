#pragma once
// UnlockDataModule ("UnlockDataModule"): the lock state of any level, and the unlock screen's entry on
// CC_OPEN_UNLOCK_VIEW (a level number): it remembers the level and opens "UnlockViewModule".
// A level without an unlock row is UNLOCK; a level with one stays LOCK until a state is set for it.

#include <map>
#include <optional>
#include <string_view>

#include "app/framework/data_names.h"
#include "app/framework/plain_modules.h"

class UnlockDataModule : public PlainDataModule {
 public:
  enum class eLockState : int {
    LOCK = 1,
    UNLOCK = 2,
    VIDEO_TEMPORARY_UNLOCK = 3,
    REWARD_TEMPORARY_UNLOCK = 4,
    UNFIFISH_lEVEL_LOCK = 5,
    TICKETS = 6,
    FREE_PLAY_ONCE = 7,
    ACCUMULATE_BUY = 8,
    VIDEO_BUY = 9,
    VIDEO_TOKENS = 10,
  };

  // The columns of a level's unlock row that level entry reads.
  struct UnlockRow {
    int unlock_level = 0;    // the level whose progress unlocks this one
    int unlock_process = 0;  // the progress in per cent needed there
  };

  int m_level = 0;  // the level the unlock screen was last opened for

  UnlockDataModule() : PlainDataModule(DataNames::UnlockDataModule) {}

  static std::string_view LockStateName(eLockState state);

  eLockState GetLockState(int level) const;
  void SetLockState(int level, eLockState state) { m_states[level] = state; }
  std::optional<UnlockRow> GetPropItem(int level) const;
  void SetPropItem(int level, UnlockRow row) { m_rows[level] = row; }

  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;

 private:
  std::map<int, eLockState> m_states;
  std::map<int, UnlockRow> m_rows;
};
