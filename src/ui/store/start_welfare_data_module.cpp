/*
 * Decides whether the start welfare page may open on the current run. Gameplay starts raise
 * mEnterLevelNum, and the page is due when it equals mShowNum; saved day counts and in-memory
 * launch counts then limit how often it opens. The queries compare these counts and, on a new day,
 * reset the saved ones, but they never raise them: that is left to the code that opens the page or
 * starts a video. OnGameStartInit has to run before the queries, since it settles the shield-video
 * flag and a new player's due run.
 */
#include "ui/store/start_welfare_data_module.h"

#include "app/core/date_time_tool.h"
#include "app/core/event_object.h"
#include "app/core/event_system.h"
#include "app/core/local_message_type.h"
#include "bridges/ad_utils.h"
#include "bridges/cloud_utils.h"
#include "run/game_manager_services.h"
#include "save/encode_config.h"
#include "save/player_prefences.h"
#include "ui/shared/climbing_tower_data_module.h"
#include "ui/shared/home_shell.h"
#include "util/math/parse_utils.h"

namespace {

using Key = EncodeConfig::Key;

constexpr int kNewUserShowNum = 9;

// The remote text when it is a whole number, else the fallback.
std::string Name(Key key) { return std::string(EncodeConfig::KeyName(key)); }

// One day-limited count: a stored date and its count; a new day writes 0 and today and answers true.
bool WithinDayLimit(Key dateKey, Key countKey, int perDay, int inLaunch, int perLaunch) {
  const std::string today = StartWelfareDataModule::Today();
  // Both limits are strict and are tested on a day already recorded: with perDay 3, saved counts 0
  // to 2 pass and 3 does not. The call that starts a new day returns true without testing either.
  if (PlayerPrefences::GetString(Name(dateKey), "") == today) {
    return PlayerPrefences::GetInt(Name(countKey), 0) < perDay && inLaunch < perLaunch;
  }
  PlayerPrefences::SetInt(Name(countKey), 0);
  PlayerPrefences::SetString(Name(dateKey), today);
  return true;
}

}  // namespace

StartWelfareDataModule::StartWelfareDataModule() {
  // The member initialisers have already run here, so a remote text that is no whole number leaves
  // the built-in launch limit in place. The day limits have no remote value.
  mShowPageNumMaxPerLaunch = ParseUtils::ParseWholeInt(CloudUtils::Get_Cloud_Start_Welfare_Page_Num_Launch()).value_or(mShowPageNumMaxPerLaunch);
  mShowDunAdNumMaxPerLaunch = ParseUtils::ParseWholeInt(CloudUtils::Get_Cloud_Start_Welfare_Dun_Num_Launch()).value_or(mShowDunAdNumMaxPerLaunch);
}

std::string StartWelfareDataModule::Today() { return DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), "yyyy-MM-dd"); }

void StartWelfareDataModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_GAME_START_INIT, this);
  eventSystem.SubscribeEvent(LocalMessageType::CC_SHOW_NORMAL_DUN_AD, this);
  eventSystem.SubscribeEvent(LocalMessageType::CC_ON_GAMEPLAY_START, this);
}

void StartWelfareDataModule::HandleEvent(const EventObject& eventObject) {
  switch (eventObject.Type()) {
    case LocalMessageType::CC_GAME_START_INIT:
      OnGameStartInit();
      break;
    case LocalMessageType::CC_SHOW_NORMAL_DUN_AD:
      // IsShowedNormalDunAd reads this key afresh, so the page is blocked from this moment on, not
      // from the next launch.
      EncodeConfig::setConfig(Key::KEY_SHOW_DUN_AD, "1");
      break;
    case LocalMessageType::CC_ON_GAMEPLAY_START:
      // The count starts at 1, so the fifth run is reached after four gameplay starts.
      ++mEnterLevelNum;
      break;
    default:
      break;
  }
}

void StartWelfareDataModule::OnGameStartInit() {
  const std::string today = Today();
  const std::string stored = EncodeConfig::getConfig(Key::KEY_LATEST_ACTIVE_DATE, "");
  // A new day keeps the previous active day's flag for this launch; a first start has none.
  const bool shownOnLatestDay = !stored.empty() && EncodeConfig::getConfig(Key::KEY_SHOW_DUN_AD, "0") == "1";
  // The flag has to be read before this reset. If it was "1" on Monday, Tuesday's first launch
  // carries true in memory and saves "0"; a second launch on Tuesday reads "0" and is no longer
  // blocked.
  if (stored.empty() || stored != today) {
    EncodeConfig::setConfig(Key::KEY_SHOW_DUN_AD, "0");
    EncodeConfig::setConfig(Key::KEY_LATEST_ACTIVE_DATE, today);
  }
  mIsShowedAdInLatest = shownOnLatestDay;
  if (HomeShell::Current().IsNewUser()) mShowNum = kNewUserShowNum;
}

// The memory flag holds for the whole launch, while the saved one covers a video watched today.
bool StartWelfareDataModule::IsShowedNormalDunAd() const {
  return mIsShowedAdInLatest || EncodeConfig::getConfig(Key::KEY_SHOW_DUN_AD, "0") == "1";
}

bool StartWelfareDataModule::CanShowWelfarePage() {
  return WithinDayLimit(Key::KEY_START_WELFARE_PAGE_DATE, Key::KEY_START_WELFARE_PAGE_COUNT, mShowPageNumMaxPerDay,
                        mShowPageInOneLaunch, mShowPageNumMaxPerLaunch);
}

bool StartWelfareDataModule::CanShowDunAd() {
  return WithinDayLimit(Key::KEY_START_WELFARE_DUN_DATE, Key::KEY_START_WELFARE_DUN_COUNT, mShowDunAdNumMaxPerDay,
                        mShowDunAdInOneLaunch, mShowDunAdNumMaxPerLaunch);
}

// Raises the saved count without looking at its date. CanShowDunAd should have run first that day;
// otherwise the addition goes to the old day's count and is lost at the reset.
void StartWelfareDataModule::AddLocalShowDunNum() {
  const std::string key = Name(Key::KEY_START_WELFARE_DUN_COUNT);
  PlayerPrefences::SetInt(key, PlayerPrefences::GetInt(key, 0) + 1);
}

void StartWelfareDataModule::AddLocalShowPageNum() {
  const std::string key = Name(Key::KEY_START_WELFARE_PAGE_COUNT);
  PlayerPrefences::SetInt(key, PlayerPrefences::GetInt(key, 0) + 1);
}

// Evaluation stops at the first test that fails, so a run that is not due leaves the day counts
// untouched.
bool StartWelfareDataModule::CanShowView() {
  // The order matters: the two day tests start a new day's count as a side effect.
  return ADUtils::HasInternet() &&
         ADUtils::adCanShow(ADUtils::AD_SENCE::SCENE_START_WELFARE, ADUtils::AD_TYPE::TYPE_AD_VIDEO) &&
         !IsShowedNormalDunAd() && IsEqualsShowNum() && CanShowWelfarePage() && CanShowDunAd() &&
         !RunScreenServices::Current().RoleFragOpensAtStart() && !ClimbingTowerDataModule::IsClimbing;
}

// Asking again in the same run is harmless: the day tests find today's date and merely compare.
bool StartWelfareDataModule::CanAddShowNum() {
  return !IsShowedNormalDunAd() && IsEqualsShowNum() && CanShowWelfarePage() && CanShowDunAd();
}
