/*
 * Turns the experience table into static lists of trial levels, and answers from them, the lock
 * states and the current world number whether a run is a trial, shows fragment walls or has
 * reached its end. Building the module fills the lists, so the static questions find no trial
 * level before that. The run gets two of the answers through a small adapter object that forwards
 * to the static methods. The daily gift works apart from this, on two saved keys: a claim count
 * and the time of the last claim. Events change only the flag for a passed trial point and the
 * level the screens show.
 */
#include "ui/home/level_information_data_module.h"

#include <algorithm>

#include "app/core/date_time_tool.h"
#include "app/core/debuger.h"
#include "app/core/event_object.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "data/local_model_manager.h"
#include "data/table_color.h"
#include "run/game_manager.h"
#include "run/game_manager_services.h"
#include "save/encode_config.h"
#include "ui/home/rules_for_run.h"
#include "ui/home/unlock_data_module.h"
#include "util/math/parse_utils.h"

namespace {

using Key = EncodeConfig::Key;
using State = UnlockDataModule::eLockState;

// The registered lock-state module (tests script it), else one of our own: the rules need no state.
const UnlockDataModule& Locks() {
  if (auto* registered = Singleton<DataModuleManager>::GetSingleton().GetDataModule<UnlockDataModule>(
          DataNames::UnlockDataModule)) {
    return *registered;
  }
  // Built only when no module is registered; the lookup above runs at each call, so a module
  // registered later takes over.
  static const UnlockDataModule fallback;
  return fallback;
}

bool Unlocked(int level) { return Locks().GetLockState(level) == State::UNLOCK; }

engine::Color ColorOf(const std::string& hex) {
  engine::Color color{1, 1, 1, 1};
  if (!data::ParseTableColor(hex, color)) {
    Debuger::LogErrorFormat("LVIF: ERROR: \"{0}\" is not a colour of eight hexadecimal digits; white is used", hex);
    // A new white is returned instead of the local, so the result does not depend on what a failed
    // parse left in it.
    return engine::Color{1, 1, 1, 1};
  }
  return color;
}

// The trial rules as the run asks for them.
class TrialRules final : public RunTrialServices {
 public:
  bool CanShowFragWall() const override { return LevelInformationDataModule::CanShowFragWall(); }
  bool TrialPlayEnded(float fraction) const override { return LevelInformationDataModule::TrialPlayEnded(fraction); }
};

}  // namespace

const RunTrialServices& TrialRulesForRun() {
  static const TrialRules rules;
  return rules;
}

LevelInformationDataModule::LevelInformationDataModule() { LoadTable(); }

LevelInformationDataModule::~LevelInformationDataModule() {
  if (!m_subscribed) return;
  auto& bus = Singleton<EventSystem>::GetSingleton();
  bus.UnSubscribeEvent(LocalMessageType::CC_ON_GAMEPLAY_START, this);
  bus.UnSubscribeEvent(LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE, this);
}

void LevelInformationDataModule::LoadTable() {
  // The lists are static and outlive an instance: without clearing, a second load would list each
  // level twice. Clearing also ends the life of records that Find handed out earlier.
  levelExperienceDic.clear();
  levelSort.clear();
  auto& tables = Singleton<LocalModelManager>::GetSingleton();
  for (const auto& row : tables.GetLevels_LevelExperienceModelInstance().GetAllElements()) {
    if (!row) continue;
    LevelExperienceData data;
    data.fragNum = row->frag_num;
    data.levelIconPath = row->level_icon_path;
    data.redeemLevelIconPath = row->redeem_level_icon_path;
    data.title = row->title;
    data.subTitle = row->sub_title;
    data.titleColor = ColorOf(row->title_color);
    data.subTitleColor = ColorOf(row->sub_title_color);
    data.level = row->level;
    data.experienceProgress = row->experience_progress;
    data.productId = row->product_id;
    const Prop_product* product = tables.GetProp_productModelInstance().GetElementById(row->product_id);
    data.propId = product ? product->prop_id : 0;
    levelSort.push_back({row->level, row->sortID});
    levelExperienceDic.emplace_back(row->level, std::move(data));
  }
  // A stable sort keeps table order between equal sort ids; levelExperienceDic itself stays in
  // table order.
  std::stable_sort(levelSort.begin(), levelSort.end(),
                   [](const LevelSort& a, const LevelSort& b) { return a.sortId < b.sortId; });
}

const LevelInformationDataModule::LevelExperienceData* LevelInformationDataModule::Find(int level) {
  // The first row wins if a level occurs twice. The pointer leads into the static list, so it
  // holds only until the next LoadTable.
  for (const auto& [trialLevel, data] : levelExperienceDic) {
    if (trialLevel == level) return &data;
  }
  return nullptr;
}

const LevelInformationDataModule::LevelExperienceData& LevelInformationDataModule::CurrentData() const {
  if (const LevelExperienceData* data = Find(currentLevel)) return *data;
  Debuger::LogErrorFormat("LVIF: ERROR: level {0} is no trial level; an empty record is shown", currentLevel);
  static const LevelExperienceData empty;
  return empty;
}

int LevelInformationDataModule::ClaimsMade() {
  const std::string text = EncodeConfig::GetConfigUnecode(Key::KEY_GET_FREE_LEVEL_FRAG_NUM, "0");
  const std::optional<int> parsed = ParseUtils::ParseWholeInt(text);
  if (!parsed) {
    Debuger::LogErrorFormat("LVIF: ERROR: the free fragment claims \"{0}\" are no number; 0 is used", text);
    return 0;
  }
  const int count = *parsed;
  if (count < 0 || count > kMaxFreeClaims) {
    // A stored 9 reads as 7 and a stored -2 as 0; the saved text is not rewritten.
    const int nearer = std::clamp(count, 0, kMaxFreeClaims);
    Debuger::LogErrorFormat("LVIF: ERROR: {0} free fragment claims lie outside 0..{1}; {2} is used", count,
                            kMaxFreeClaims, nearer);
    return nearer;
  }
  return count;
}

bool LevelInformationDataModule::CanGetFreeFrag() {
  // Counts 0 to 6 pass, and 7 ends the gifts whatever the date.
  if (ClaimsMade() > kMaxFreeClaims - 1) return false;
  const std::string last = EncodeConfig::GetConfigUnecode(Key::KEY_LAST_GET_FREE_LEVEL_FRAG_TIME, "");
  if (last.empty()) return true;
  const std::optional<DateTime> at = DateTimeTool::StringToDateTime(last, DateTimeTool::DefaultPattern);
  if (!at) {
    Debuger::LogErrorFormat("LVIF: ERROR: the last free claim \"{0}\" is no time; a claim is allowed", last);
    return true;
  }
  const DateTime now = DateTimeTool::NowTime();
  if (*at > now) {
    // Claimed while the clock ran ahead: the claim counts as today's, and tomorrow allows the next.
    EncodeConfig::SetConfigUnecode(Key::KEY_LAST_GET_FREE_LEVEL_FRAG_TIME,
                                   DateTimeTool::DateTimeToString(now, DateTimeTool::DefaultPattern));
    return false;
  }
  // Calendar days count, not 24 hours: a claim at 23:50 allows the next at 00:10, when the day
  // number is higher by 1.
  return DateTimeTool::DayNumber(now) - DateTimeTool::DayNumber(*at) > 0;
}

bool LevelInformationDataModule::IsInExperience() {
  if (RunLevelServices::Current().IsClimbing()) return false;
  const int level = GameManager::WorldNum();
  return Find(level) && !Unlocked(level);
}

void LevelInformationDataModule::SubTicketsNum() {
  if (IsInExperience()) --ticketsNum;
}

bool LevelInformationDataModule::CanShowFragWall() {
  if (RunLevelServices::Current().IsClimbing()) return false;
  bool result = false;
  // One locked trial level is enough, since its fragments are still worth earning; an empty list
  // gives no walls.
  for (const auto& [level, data] : levelExperienceDic) {
    if (!Unlocked(level)) {
      result = true;
      break;
    }
  }
  const int level = GameManager::WorldNum();
  // A trial level shows no walls, even once it is unlocked.
  if (Find(level)) {
    result = false;
  } else {
    result = result && !UnlockDataModule::freeExperienceLevel.contains(level);
  }
  showWall = result;
  return result;
}

bool LevelInformationDataModule::TrialPlayEnded(float progressFraction) {
  if (IsInExperience()) {
    const LevelExperienceData* data = Find(GameManager::WorldNum());
    // IsInExperience has already found this record, so the null test is only a guard. With a trial
    // progress of 0.25 the run ends at 0.25 itself, not just beyond it.
    return data && progressFraction >= data->experienceProgress;
  }
  if (UnlockDataModule::FreeExperienceLevel()) {
    // at() throws for a world without an entry, so this relies on FreeExperienceLevel being true
    // only for worlds in that map.
    return progressFraction >= UnlockDataModule::freeExperienceLevel.at(GameManager::WorldNum());
  }
  return false;
}

void LevelInformationDataModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_ON_GAMEPLAY_START, this);
  eventSystem.SubscribeEvent(LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE, this);
  m_subscribed = true;
}

void LevelInformationDataModule::HandleEvent(const EventObject& eventObject) {
  if (eventObject.Is(LocalMessageType::CC_ON_GAMEPLAY_START)) {
    passTestPoint = false;
  } else if (eventObject.Is(LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE)) {
    // An event without an int payload leaves the shown level as it was.
    if (const int* level = eventObject.PayloadAs<int>()) currentLevel = *level;
  }
}
