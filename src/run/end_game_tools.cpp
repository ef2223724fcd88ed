/*
 * Decides what follows a run in three steps: EndGame gathers the facts from the managers and
 * services, Choose turns them into a route without touching any state, and EndGame carries the
 * route out. A new condition therefore needs a field in Facts, a line that fills it and a place in
 * the order of Choose.
 */
#include "run/end_game_tools.h"

#include <charconv>

#include "app/core/debuger.h"
#include "app/core/singleton.h"
#include "app/core/whole_number.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "data/language_manager.h"
#include "engine/prefs/pref_store.h"
#include "run/game_hud.h"
#include "run/game_manager.h"
#include "ball/archiving_controller.h"
#include "ball/finish_manager.h"
#include "run/game_manager_services.h"
#include "save/player_prefences.h"
#include "save/records/prop_util.h"

// "8" gives 8, while a text such as "six" is logged and gives the default of 6.
int EndGameTools::ParseMaxRevives(const std::string& text) {
  if (const std::optional<int> value = WholeNumber::Int(text)) return *value;
  Debuger::LogErrorFormat("archiving cloud parse Error = the value \"{0}\" is not a decimal integer", text);
  return DefaultMaxRevives;
}

// The first matching branch wins, so the order of the conditions is the priority of the screens.
EndGameTools::Route EndGameTools::Choose(const Facts& f) {
  Route route;
  if (f.worldJustCompleted) {
    if (f.climbing) {
      route.screens = {ViewsName::ResultNormalViewModule};
      route.towerDialogTextId = f.towerHasReward ? TowerRewardTextId : TowerNoRewardTextId;
      return route;
    }
    route.unlockLevel = f.halloweenLevel;
    route.screens = {f.firstPassTaken ? ViewsName::ResultNormalViewModule : ViewsName::ResultDoubleRewardViewModule};
    return route;
  }
  // With a limit of 6, a count of 5 still allows a revive and 6 does not, unless notArchiving
  // lifts the limit.
  const bool revivesLeft = f.archivingTime < f.maxRevives || f.notArchiving;
  // Progress is in percent and the checkpoint a fraction, hence the factor 100. With a checkpoint
  // at 0.5, progress 57 is 7 points past it and near; progress 60 is 10 points past and no longer
  // near.
  const bool nearCheckpoint =
      static_cast<float>(f.progressPercentage) - 100.0f * f.checkpointProgress < static_cast<float>(CheckpointRangePoints);
  const bool checkpointRevive = f.hasCheckpoint && revivesLeft && f.archivePointCanShow && !f.climbing;
  const bool inSituPaid = f.superHearts >= f.inSituCost || f.inSituPrivilege;
  // A near checkpoint goes before the revive in place; a distant one is offered only if the revive
  // in place is missing or cannot be paid.
  if (checkpointRevive && nearCheckpoint) {
    route.screens = {ViewsName::ArchivePointResurrectionViewModule};
  } else if (f.hasInSitu && inSituPaid) {
    route.screens = {ViewsName::InSituResurrectionViewModule};
  } else if (checkpointRevive) {
    // The revive in place cannot be paid (super hearts are not sold): the checkpoint's revive, which can be
    // taken, is offered instead of it.
    route.screens = {ViewsName::ArchivePointResurrectionViewModule};
  } else if (f.hasInSitu && f.climbing) {
    // In the tower the super-heart screen leads on to the tower's own offer to stay.
    route.screens = {ViewsName::PurchaseSuperHeartViewModule};
  } else {
    route.screens = {ViewsName::ResultNormalViewModule};
    // The tower screen is opened after the result, and only when no health is left.
    if (f.climbing && f.towerHealth == 0) route.screens.push_back(ViewsName::ClimbingTowerViewModule);
  }
  return route;
}

void EndGameTools::EndGame() {
  // The run's result, its counters and an unlock it earns are saved together, whenever the game is killed.
  const PlayerPrefences::Batch together;
  const int routed = PlayerPrefences::GetInt(ResultPlayTimesKey, 0);
  // Stops at 16: a stored 15 becomes 16, and 16 is not written again.
  if (routed <= MaxCountedResults - 1) PlayerPrefences::SetInt(ResultPlayTimesKey, routed + 1);

  const int world = GameManager::WorldNum();
  Facts facts;
  facts.worldJustCompleted = GameHud::worldJustCompleted;
  facts.climbing = RunLevelServices::Current().IsClimbing();
  // Only the facts of the branch that Choose will take are filled; the others keep their defaults.
  if (facts.worldJustCompleted) {
    facts.towerHasReward = facts.climbing && RunLevelServices::Current().TowerHasReward();
    facts.halloweenLevel = !facts.climbing && RunLevelServices::Current().IsHalloweenLevel(world);
    facts.firstPassTaken = PlayerPrefences::GetInt(PassLevelKey + std::to_string(world), 0) != 0;
  } else {
    facts.maxRevives = ParseMaxRevives(
        RunPlatformServices::Current().CloudValue(ArchivingCountKey, std::to_string(DefaultMaxRevives)));
    // Without a controller both revive facts stay false, so neither revive can be chosen.
    if (const ArchivingController* archiving = GameManager::m_archivingController) {
      facts.hasCheckpoint = archiving->m_currentArchivingData != nullptr;
      if (facts.hasCheckpoint) facts.checkpointProgress = archiving->m_currentArchivingData->m_progress;
      facts.hasInSitu = archiving->m_archivingInSituData != nullptr;
    }
    facts.archivingTime = GameManager::m_Archiving_Time;
    facts.notArchiving = GameManager::Not_Archiving;
    facts.archivePointCanShow = facts.hasCheckpoint && RunArchivePointServices::Current().ArchivePointCanShow();
    facts.progressPercentage = FinishManager::ProgressPercentage;
    // Otherwise the defaults, 0 hearts against a cost of 1, count as not paid.
    if (facts.hasInSitu) {
      facts.superHearts = PropUtil::Super_Heart();
      facts.inSituCost = RunInSituServices::Current().InSituRequiredNum();
      facts.inSituPrivilege = RunInSituServices::Current().InSituCanUsePrivilege();
    }
    // Outside the tower a 1 stands in, so the check for zero health cannot match.
    facts.towerHealth = facts.climbing ? PropUtil::health() : 1;
  }

  const Route route = Choose(facts);
  // Done before any screen opens, so the screens come up with the level already unlocked.
  if (route.unlockLevel) RunLevelServices::Current().UnlockLevel(world);
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  for (const std::string& screen : route.screens) views.OpenView(screen);
  if (route.towerDialogTextId != 0) {
    auto& texts = Singleton<LanguageManager>::GetSingleton();
    // Static, so the callback still exists when the button is pressed after EndGame has returned.
    static const ViewTools::Callback openTower = [] {
      Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::ClimbingTowerViewModule);
    };
    ViewTools::ShowYesDialog(texts.GetInfoByID(route.towerDialogTextId), texts.GetInfoByID(TowerButtonTextId), openTower,
                             false);
  }
  // Asked for on every route, after the screens and any dialog have been requested.
  RunPlatformServices::Current().ShowInterstitial();
}
