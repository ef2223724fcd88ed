#pragma once
// PlayerDataModule ("PlayerDataModule"): the player's local counters that are neither progress nor goods
// (launches, the app version of the last launch, per-world run counts and flags, the first-play flag) and
// the daily reset of other screens' per-day keys. All values go through the preference gate.
//
// The day check (RefreshTime) compares the stamp "GetLastLoginTime" ("yyyy-MM-dd HH:mm:ss", local time)
// with now by whole days; a stamp on a later day (the clock set back) counts as the same day. A stamp
// that does not parse is logged and read as no stamp. The daily reset (RefreshPerDayLocalData) writes the
// per-day keys once per local calendar day: after a day check found a new day, the first call writes them
// and later calls of that day write nothing, so limits used up after the reset stay used up.

#include <cstdint>
#include <string>

#include "app/framework/data_names.h"
#include "app/framework/module.h"

class PlayerDataModule : public DataModule {
 public:
  static constexpr const char* kAppVersionKey = "AppVersion";
  static constexpr const char* kLoginTimesKey = "LoginTimes";
  static constexpr const char* kLastLoginTimeKey = "GetLastLoginTime";
  static constexpr const char* kNumberOfGamesKey = "NumberOfGamesByWorld";
  static constexpr const char* kWorldOverKey = "IsWorldOverByWorld";
  static constexpr const char* kBuyOffGamesKey = "IsBuyOffGamesByWorld";

  // Whether the last day check found the stamp on today (or later).
  bool m_isSameDay = true;

  PlayerDataModule() = default;
  ~PlayerDataModule() override;
  PlayerDataModule(const PlayerDataModule&) = delete;
  PlayerDataModule& operator=(const PlayerDataModule&) = delete;

  std::string GetName() const override { return DataNames::PlayerDataModule; }
  // CC_REFRESH_TIME: the day check, then the daily reset.
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;

  int LoginTimes() const;
  void SetLoginTimes(int times);
  std::string AppVersion() const;
  void SetAppVersion(const std::string& version);
  int GetNumberOfGamesByWorld(int world) const;
  void SetNumberOfGamesByWorld(int world, int number);
  bool GetIsWorldOverByWorld(int world) const;
  void GetIsWorldOverByWorld(int world, bool isWorldOver);
  bool GetIsBuyOffGamesByWorld(int world) const;
  void SetIsBuyOffGamesByWorld(int world, bool isBuyOff);
  bool IsFirstSessionPlay() const;

  void RefreshTime();
  void RefreshPerDayLocalData();
  bool IsHaveLastLoginTime() const;
  void SetLastLoginTime();

 private:
  bool m_subscribed = false;
  int64_t m_resetDay = -1;  // the day number whose per-day keys this process has written
};
