#include "ui/home/player_data_module.h"

#include "app/core/date_time_tool.h"
#include "save/encode_config.h"
#include "save/player_prefences.h"

std::string PlayerDataModule::AppVersion() const { return PlayerPrefences::GetString(kAppVersionKey, ""); }
void PlayerDataModule::SetAppVersion(const std::string& version) { PlayerPrefences::SetString(kAppVersionKey, version); }
int PlayerDataModule::LoginTimes() const { return PlayerPrefences::GetInt(kLoginTimesKey, 0); }
void PlayerDataModule::SetLoginTimes(int times) { PlayerPrefences::SetInt(kLoginTimesKey, times); }

void PlayerDataModule::RefreshTime() {
  const std::string today = DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), "yyyy-MM-dd");
  m_isSameDay = PlayerPrefences::GetString(kLastLoginDayKey, "") == today;
  if (!m_isSameDay) PlayerPrefences::SetString(kLastLoginDayKey, today);
}

void PlayerDataModule::RefreshPerDayLocalData() {
  if (!m_isSameDay) EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY, "0");
}
