/*
 * Reads and writes the player's local counters in the preferences and works out when a new
 * calendar day has begun. The counter accessors go straight to PlayerPrefences and keep no copy
 * here. On the time event HandleEvent runs RefreshTime, which compares the stored stamp with now
 * and leaves its answer in m_isSameDay; RefreshPerDayLocalData then acts on that flag and puts the
 * per-day keys back to their start values.
 */
#include "ui/home/player_data_module.h"

#include <optional>

#include "app/core/date_time_tool.h"
#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "save/encode_config.h"
#include "save/player_prefences.h"
#include "save/records/session_plays.h"

namespace {

// World 7 under kNumberOfGamesKey gives "NumberOfGamesByWorld7". Changing this form would cut
// players off from the values already saved.
std::string WorldKey(const char* key, int world) { return key + std::to_string(world); }

// The per-day keys and their start values, in the order they are written.
struct PerDayKey {
  EncodeConfig::Key key;
  const char* value;
};
// The shop's red point starts the day at "1", the other keys at "0".
constexpr PerDayKey kPerDayKeys[] = {
    {EncodeConfig::Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "0"},  {EncodeConfig::Key::KEY_CURRENT_RECOMMEND_LEVEL, "0"},
    {EncodeConfig::Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM, "0"}, {EncodeConfig::Key::KEY_GETED_RECOMMEND_LEVEL_GIFT, "0"},
    {EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY, "0"},     {EncodeConfig::Key::KEY_SHOW_SHOP_RED_POINT_PER_DAY, "1"},
};

// The stored stamp; nothing when there is none or it does not parse (logged).
std::optional<DateTime> LastLoginTime() {
  const std::string text = PlayerPrefences::GetString(PlayerDataModule::kLastLoginTimeKey, "");
  if (text.empty()) return std::nullopt;
  auto time = DateTimeTool::StringToDateTime(text, DateTimeTool::DefaultPattern);
  if (!time) {
    Debuger::LogErrorFormat("PLDM: ERROR: the last login time \"{0}\" is not a date; it is read as none", text);
  }
  return time;
}

}  // namespace

PlayerDataModule::~PlayerDataModule() {
  if (m_subscribed) Singleton<EventSystem>::GetSingleton().UnSubscribeEvent(LocalMessageType::CC_REFRESH_TIME, this);
}

void PlayerDataModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_TIME, this);
  m_subscribed = true;
}

void PlayerDataModule::HandleEvent(const EventObject& eventObject) {
  if (!eventObject.Is(LocalMessageType::CC_REFRESH_TIME)) return;
  // The reset must follow this check directly: RefreshTime stamps a new day at once, so a second
  // check on that day sets m_isSameDay to true and the reset would then return early.
  RefreshTime();
  RefreshPerDayLocalData();
}

int PlayerDataModule::LoginTimes() const { return PlayerPrefences::GetInt(kLoginTimesKey, 0); }
void PlayerDataModule::SetLoginTimes(int times) { PlayerPrefences::SetInt(kLoginTimesKey, times); }
std::string PlayerDataModule::AppVersion() const { return PlayerPrefences::GetString(kAppVersionKey, ""); }
void PlayerDataModule::SetAppVersion(const std::string& version) { PlayerPrefences::SetString(kAppVersionKey, version); }

int PlayerDataModule::GetNumberOfGamesByWorld(int world) const {
  return PlayerPrefences::GetInt(WorldKey(kNumberOfGamesKey, world), 0);
}
void PlayerDataModule::SetNumberOfGamesByWorld(int world, int number) {
  PlayerPrefences::SetInt(WorldKey(kNumberOfGamesKey, world), number);
}
bool PlayerDataModule::GetIsWorldOverByWorld(int world) const {
  return PlayerPrefences::GetInt(WorldKey(kWorldOverKey, world), 0) != 0;
}
// Despite its name, the overload with a second argument writes the flag, stored as 1 or 0.
void PlayerDataModule::GetIsWorldOverByWorld(int world, bool isWorldOver) {
  PlayerPrefences::SetInt(WorldKey(kWorldOverKey, world), isWorldOver ? 1 : 0);
}
bool PlayerDataModule::GetIsBuyOffGamesByWorld(int world) const {
  return PlayerPrefences::GetInt(WorldKey(kBuyOffGamesKey, world), 0) != 0;
}
void PlayerDataModule::SetIsBuyOffGamesByWorld(int world, bool isBuyOff) {
  PlayerPrefences::SetInt(WorldKey(kBuyOffGamesKey, world), isBuyOff ? 1 : 0);
}
bool PlayerDataModule::IsFirstSessionPlay() const { return SessionPlays::IsFirst(); }

bool PlayerDataModule::IsHaveLastLoginTime() const {
  return !PlayerPrefences::GetString(kLastLoginTimeKey, "").empty();
}

void PlayerDataModule::SetLastLoginTime() {
  PlayerPrefences::SetString(kLastLoginTimeKey, DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), DateTimeTool::DefaultPattern));
}

void PlayerDataModule::RefreshTime() {
  // A missing or unparsable stamp gives no value, so the day counts as new and a fresh stamp
  // replaces it.
  const std::optional<DateTime> stamp = IsHaveLastLoginTime() ? LastLoginTime() : std::nullopt;
  m_isSameDay = stamp && DateTimeTool::IsSameDay(*stamp, DateTimeTool::NowTime());
  if (!m_isSameDay) SetLastLoginTime();
}

void PlayerDataModule::RefreshPerDayLocalData() {
  if (m_isSameDay) return;
  const int64_t today = DateTimeTool::DayNumber(DateTimeTool::NowTime());
  // m_isSameDay stays false until the next day check, so a repeated call gets past the first test;
  // the remembered day number stops it from wiping values counted since the reset.
  if (m_resetDay == today) return;
  m_resetDay = today;
  for (const PerDayKey& entry : kPerDayKeys) EncodeConfig::SetConfigUnecode(entry.key, entry.value);
}
