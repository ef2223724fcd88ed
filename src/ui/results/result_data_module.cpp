/*
 * Holds what the result screens share: the remembered progress, the prize draw, the welfare flags
 * and one common background object. Screens ask for the background when they open and offer to
 * release it when they close; it is destroyed only once none of the result screens listed in
 * IsOpenResult is open. The prize draw takes its odds from the cloud settings and falls back to a
 * fixed prize when they cannot be read. Other answers are read from saved preferences on each
 * call, so nothing here has to be refreshed after a save.
 */
#include "ui/results/result_data_module.h"

#include <chrono>
#include <optional>
#include <stdexcept>
#include <vector>

#include "app/core/date_time_tool.h"
#include "app/core/debuger.h"
#include "app/core/event_object.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/screen_access.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "bridges/cloud_utils.h"
#include "bridges/resources_manager.h"
#include "engine/log.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "run/end_game_tools.h"
#include "run/game_manager.h"
#include "save/encode_config.h"
#include "save/player_prefences.h"
#include "save/records/diamond_crown_util.h"
#include "save/records/progress_manager.h"
#include "ui/home/home_data_modules.h"
#include "ui/store/store_modules.h"
#include "util/math/parse_utils.h"

namespace {

uint32_t ClockSeed() {
  // Only the low 32 bits of the tick count are kept, which is enough for a seed that varies
  // between starts.
  return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

ResultDataModule::ResultDataModule() { SeedGenerators(ClockSeed()); }

// The same seed repeats both sequences. The second generator gets a changed seed so that the two
// do not run in step, and drawing from one never moves the other.
void ResultDataModule::SeedGenerators(uint32_t seed) {
  mRandom.seed(seed);
  mMysticRandom.seed(seed ^ 0x9e3779b9u);
}

std::string ResultDataModule::GetName() const { return DataNames::ResultDataModule; }

void ResultDataModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_LAST_MAX_SCORE, this);
}

void ResultDataModule::HandleEvent(const EventObject& eventObject) {
  // A snapshot taken when the event arrives; progress made afterwards does not change it until the
  // event comes again.
  if (eventObject.Is(LocalMessageType::CC_LAST_MAX_SCORE)) mLastMaxScore = ProgressManager::GetProgress();
}

bool ResultDataModule::IsOpenResult() {
  // The welfare gift screen is not in this list, so on its own it does not count as an open result
  // and does not hold the background.
  for (const char* name : {ViewsName::ResultCountDownViewModule, ViewsName::ResultDoubleRewardViewModule,
                           ViewsName::ResultLevelViewModule, ViewsName::ResultNormalViewModule}) {
    if (Views().IsOpened(name)) return true;
  }
  return false;
}

bool ResultDataModule::IsPassedLevel() {
  // The mark is kept per world number. A world without an entry reads 0 and counts as not passed,
  // as does any value other than 1.
  return PlayerPrefences::GetInt(EndGameTools::PassLevelKey + std::to_string(GameManager::WorldNum()), 0) == 1;
}

bool ResultDataModule::ShowCrown() {
  return Singleton<DiamondCrownUtil>::GetSingleton().ifUseCrownInWorld(GameManager::WorldNum());
}

// Only the fifth number of the comma-separated odds matters here, and the roll must be strictly
// above it for the second prize. With "10,20,30,40,70" a roll of 70 gives "3,1" and 71 gives
// "3,2". Short or unreadable odds are logged and give "3,1", so no exception from parsing reaches
// the caller.
std::string ResultDataModule::PrizeFor(const std::string& odds, int roll) {
  try {
    std::vector<std::string> pieces;
    size_t start = 0;
    // Empty pieces between two commas are kept, so the later numbers hold their positions.
    for (size_t at; (at = odds.find(',', start)) != std::string::npos; start = at + 1) pieces.push_back(odds.substr(start, at - start));
    pieces.push_back(odds.substr(start));
    // Must come before pieces[4] is read, which is unchecked.
    if (pieces.size() < 5) throw std::out_of_range("the result odds \"" + odds + "\" have fewer than five numbers");
    const std::optional<int> threshold = ParseUtils::ParseToNullableInt(pieces[4]);
    if (!threshold) throw std::invalid_argument("\"" + pieces[4] + "\" is not a decimal integer");
    return roll > *threshold ? "3,2" : "3,1";
  } catch (const std::exception& error) {
    engine::LogError(error.what());
    return "3,1";
  }
}

std::string ResultDataModule::GetRandomPropID() {
  // Both ends are included, so there are 99 outcomes. A threshold of 70 leaves the 29 rolls from
  // 71 to 99 for "3,2"; 99 or more rules it out, and 0 or less makes it certain.
  const int roll = std::uniform_int_distribution<int>(1, 99)(mRandom);
  return PrizeFor(CloudUtils::Get_Cloud_For_Result_Random(), roll);
}

// The presence of the key is what counts, not its value, so storing 0 there would still read as
// rated.
bool ResultDataModule::HasRatedGame() { return PlayerPrefences::HasKey(kRateGameKey); }

void ResultDataModule::FlagHasRatedGame() { PlayerPrefences::SetInt(kRateGameKey, 1); }

bool ResultDataModule::CanShowMystic() {
  const std::string shown = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_SHOW_MYSTIC_GIFT, "");
  // A plain text comparison with today's date. Whoever stores the mark must use this same format,
  // or the gift would count as not yet shown today.
  return shown != DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), "yyyy-MM-dd");
}

LoginDataModule* ResultDataModule::GetLoginDataModule() {
  return Singleton<DataModuleManager>::GetSingleton().GetDataModule<LoginDataModule>(DataNames::LoginDataModule);
}

PresentGiftDataModule* ResultDataModule::GetPresentGiftData() {
  return Singleton<DataModuleManager>::GetSingleton().GetDataModule<PresentGiftDataModule>(DataNames::PresentGiftDataModule);
}

RoleFragCollectDataModule* ResultDataModule::GetRoleFragCollectData() {
  return Singleton<DataModuleManager>::GetSingleton().GetDataModule<RoleFragCollectDataModule>(
      DataNames::RoleFragCollectDataModule);
}

// Returns the living background or builds one, so several screens can call it and share a single
// object. On failure bg stays empty and the next call tries again; callers must accept null.
engine::GameObject* ResultDataModule::EnsureBackground() {
  if (engine::GameObject* existing = bg.Get()) return existing;
  auto tmpl = ResourcesManager::Load<engine::TemplateAsset>(kBackgroundTemplate);
  if (!tmpl) {
    Debuger::LogErrorFormat("RSLT: ERROR: no template for the result background at {0}", kBackgroundTemplate);
    return nullptr;
  }
  // The launcher hands its UI root to the screen registry at start-up.
  engine::InstantiateOptions options;
  // Without a UI root the background is still made, only with no parent.
  if (engine::GameObject* root = Views().GetUIRoot()) options.parent = root->GetTransform();
  engine::GameObject* made = engine::Instantiate(*tmpl, options);
  if (!made) return nullptr;
  // Set after parenting, so position and scale are relative to the UI root and not to the
  // template's own values.
  made->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
  made->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
  bg = made;
  return made;
}

void ResultDataModule::ReleaseBackgroundIfUnused() {
  if (IsOpenResult()) return;
  if (engine::GameObject* existing = bg.Get()) engine::Object::Destroy(existing);
  // Cleared along with the object, so the next EnsureBackground builds a new one.
  bg = nullptr;
}
