#pragma once
// UnlockDataModule ("UnlockDataModule"): the lock state of every level, from four sources in order: the
// debug unlock switch, one-off free entries (the recommended level, a level-set free entry), the level's
// row of the unlock table (Prop_unlock) and the state stored in the preference store under the row's
// `name`. Only the stored values 2 (unlocked) and 3 (video window open) decide by themselves; every other
// stored value leaves it to the row's unlock type. The query writes LOCK back in exactly two cases: a
// lapsed video window (more than 600 s) and a passed reward deadline.
//
// It opens the unlock screen on CC_OPEN_UNLOCK_VIEW (a level number) and unlocks levels whose goods
// arrive on CC_PROP_REFRESH (a prop id): the first trial level of that prop, and 2003 / 2004 for levels
// 49 / 50. Stored tick counts that do not parse are logged and read as "0".

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "app/framework/data_names.h"
#include "app/framework/module.h"
#include "app/level/level_entry_screens.h"
#include "data/local_model_manager.h"

class UnlockDataModule : public DataModule {
 public:
  // The states, kept with level entry, which routes by them.
  using eLockState = LevelLockState;
  // The unlock table's row of a level.
  using UnlockRow = Prop_unlock;

  static constexpr double kVideoUnlockSeconds = 600.0;
  static constexpr int reachNum = 6;  // level entries a day that open an accumulated-purchase level
  // Free-experience levels and the run fraction at which their experience ends.
  static inline const std::map<int, float> freeExperienceLevel = {{49, 0.62f}};
  // The level the accumulate screen acts on: level entry hands over the ACCUMULATE_BUY level it opens it for.
  static inline int accumulateLevel = 49;

  UnlockDataModule() = default;
  ~UnlockDataModule() override;
  UnlockDataModule(const UnlockDataModule&) = delete;
  UnlockDataModule& operator=(const UnlockDataModule&) = delete;

  static std::string_view LockStateName(eLockState state);

  // The state of a level (see above). Virtual so that a test of level entry can script the states.
  virtual eLockState GetLockState(int level) const;
  // Stores a state under the level's row key; a level without a row is ignored.
  static void SetLockState(int level, eLockState state);
  static void SetLockState(int level, int state) { SetLockState(level, static_cast<eLockState>(state)); }
  // The unlock-table row of a level, or null.
  static const UnlockRow* GetPropItem(int level);
  // The run's level is a free-experience level that is not unlocked.
  static bool FreeExperienceLevel();
  // (now - last) in seconds.
  static double DateDiff(int64_t lastTicks, int64_t nowTicks);
  // A stored decimal tick count; "0" when absent, 0 (logged) when it does not parse.
  static int64_t ReadTicks(std::string_view key);

  int CurrentLevelIndex() const { return mCurrentLevelIndex; }
  int CurrentLevelNumber() const { return mCurrentLevelNumber; }
  int CountDownTime() const { return mCountDownTime; }
  int CountDownTimeClock() const { return mCountDownTimeClock; }

  std::string GetName() const override { return DataNames::UnlockDataModule; }
  // CC_OPEN_UNLOCK_VIEW and CC_PROP_REFRESH.
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;

 private:
  int mCurrentLevelIndex = 0;
  int mCurrentLevelNumber = 0;
  int mCountDownTime = 10;
  int mCountDownTimeClock = 120;
  bool m_subscribed = false;
};
