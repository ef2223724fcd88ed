#pragma once
// PlayerDataModule ("PlayerDataModule"): the player record the start-up stamps: the app version of the
// last launch ("AppVersion", empty on a new install), the launch count ("LoginTimes") and whether this
// launch falls on the same day as the last one.

#include <string>

#include "app/framework/data_names.h"
#include "app/framework/plain_modules.h"

class PlayerDataModule : public PlainDataModule {
 public:
  static constexpr const char* kAppVersionKey = "AppVersion";
  static constexpr const char* kLoginTimesKey = "LoginTimes";
  static constexpr const char* kLastLoginDayKey = "LastLoginDay";  // "yyyy-MM-dd" of the last launch

  bool m_isSameDay = true;

  PlayerDataModule() : PlainDataModule(DataNames::PlayerDataModule) {}

  std::string AppVersion() const;
  void SetAppVersion(const std::string& version);
  int LoginTimes() const;
  void SetLoginTimes(int times);

  // Compares today with the stored last login day; restamps it on a new day and sets m_isSameDay.
  void RefreshTime();
  // On a new day, puts the per-day counters back (the levels entered today).
  void RefreshPerDayLocalData();
};
