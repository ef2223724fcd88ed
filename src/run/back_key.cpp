/*
 * Turns a press of the back key into one action in two steps: a choice made from a plain record of
 * facts, then its side effects. OnFrame gathers the facts only when a press counts, Choose walks
 * two screen tables with the run's own state between them, and Apply closes or opens screens,
 * sends events or calls a service. Choose itself changes nothing, so its decisions can be tried
 * out with a made-up BackKeyFacts.
 */
#include "run/back_key.h"

#include <array>
#include <string>

#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/screen_access.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "ball/archiving_controller.h"
#include "run/end_game_tools.h"
#include "run/game_hud.h"
#include "run/game_manager.h"
#include "save/records/prop_util.h"

namespace {

using Kind = BackKey::Kind;
// The position in a table is the priority: with two listed screens open, the earlier row decides.
struct Rule {
  const char* screen;
  Kind kind;
};

// Rules 1 to 18: the first open screen of this list decides (Close closes that screen).
constexpr std::array kBeforeTheRun{
    Rule{ViewsName::TopViewModule, Kind::Nothing},
    Rule{ViewsName::ProcessViewModule, Kind::Nothing},
    Rule{ViewsName::ResultLevelViewModule, Kind::Nothing},
    Rule{ViewsName::FirstCollectFragUI, Kind::Close},
    Rule{ViewsName::RoleFragCollectViewModule, Kind::Close},
    Rule{ViewsName::ShoppingViewModule, Kind::Close},
    Rule{ViewsName::ClimbTowerRetainViewModule, Kind::Close},
    Rule{ViewsName::PurchaseSuperHeartViewModule, Kind::CloseSuperHeart},
    Rule{ViewsName::DialogYesViewModule, Kind::Close},
    Rule{ViewsName::DialogViewModule, Kind::Close},
    Rule{ViewsName::BuyDiamondViewModule, Kind::Close},
    Rule{ViewsName::BuyDiamondSuccessViewModule, Kind::Close},
    Rule{ViewsName::InSituResurrectionViewModule, Kind::InSituDeclined},
    Rule{ViewsName::ArchivePointResurrectionViewModule, Kind::ArchivePointDeclined},
    Rule{ViewsName::ReceiveCollectionRewardViewModule, Kind::Close},
    Rule{ViewsName::PresentGiftViewModule, Kind::Close},
    Rule{ViewsName::ShareViewModule, Kind::Nothing},
    Rule{ViewsName::StartWelfareViewModule, Kind::Close},
};

// Rules 20 to 29, after the run's own rule.
constexpr std::array kAfterTheRun{
    Rule{ViewsName::ExperienceRuleViewModule, Kind::Close},
    Rule{ViewsName::VeylandSaleViewModule, Kind::Close},
    Rule{ViewsName::FragPopUpViewModule, Kind::Close},
    Rule{ViewsName::RedeemPresentViewModule, Kind::Close},
    Rule{ViewsName::LevelRewardViewModule, Kind::Close},
    Rule{ViewsName::RoleFragCollectViewModule, Kind::Close},
    Rule{ViewsName::TicketsUseUpViewModule, Kind::Nothing},
    Rule{ViewsName::ReceiveUnlockLevelFragViewModule, Kind::Close},
    Rule{ViewsName::LevelInformationFlowViewModule, Kind::Close},
    Rule{ViewsName::ClimbingTowerViewModule, Kind::CloseTower},
};

}  // namespace

BackKey::Action BackKey::Choose(const BackKeyFacts& f) {
  // Without an isOpen function every screen counts as closed, and the run's flags alone decide.
  const auto open = [&f](const char* name) { return f.isOpen && f.isOpen(name); };
  for (const Rule& rule : kBeforeTheRun) {
    if (!open(rule.screen)) continue;
    Action action{rule.kind, rule.screen};
    if (rule.kind == Kind::InSituDeclined) {
      // A revive screen that refuses the key swallows the press; the search does not go on to the
      // rules below it.
      if (!f.inSituBackAllowed) return {Kind::Nothing, rule.screen};
      if (f.climbing) action.kind = Kind::InSituToTowerRetain;
    } else if (rule.kind == Kind::ArchivePointDeclined && !f.archivePointBackAllowed) {
      return {Kind::Nothing, rule.screen};
    }
    return action;
  }
  // An open screen from the first table has already won by now, so a live run is paused only when
  // none of those is up. A paused run is left, unless the unpause countdown is going. After game
  // over the press is swallowed until gameOverTimeElapsed is set; then the second table applies,
  // as it does when no run has started.
  if (f.gameStarted) {
    if (!f.gameOver) {
      if (!f.gamePaused) return {Kind::Pause, {}};
      return f.unpauseCountdown ? Action{Kind::Nothing, {}} : Action{Kind::Leave, {}};
    }
    if (!f.gameOverTimeElapsed) return {Kind::Nothing, {}};
  }
  for (const Rule& rule : kAfterTheRun) {
    if (open(rule.screen)) return {rule.kind, rule.screen};
  }
  return {Kind::EndGameEsc, {}};
}

BackKeyFacts BackKey::Current() {
  BackKeyFacts f;
  // Asks the view manager at each call, whereas the flags below are values taken once for this
  // press.
  f.isOpen = [](const std::string& name) { return Views().IsOpened(name); };
  f.gameStarted = RunView::GameStarted();
  f.gameOver = GameManager::GameOver;
  f.gamePaused = GameManager::GamePaused;
  f.gameOverTimeElapsed = GameManager::gameOverTimeElapsed;
  f.unpauseCountdown = GameHud::isCountdown;
  f.climbing = RunLevelServices::Current().IsClimbing();
  f.inSituBackAllowed = RunInSituServices::Current().InSituBackAllowed();
  f.archivePointBackAllowed = RunScreenServices::Current().ArchivePointBackAllowed();
  return f;
}

void BackKey::Apply(const Action& action) {
  switch (action.kind) {
    case Kind::Nothing:
      return;
    case Kind::Close:
      Views().CloseView(action.screen);
      return;
    case Kind::CloseSuperHeart:
      RunScreenServices::Current().SuperHeartClose();
      return;
    case Kind::InSituToTowerRetain:
      // The in-place revive screen is not closed in this case.
      Bus().DispatchEvent(LocalMessageType::CC_OPEN_RETAIN_VIEW, 0);
      Views().OpenView(ViewsName::ClimbTowerRetainViewModule);
      return;
    case Kind::InSituDeclined: {
      Views().CloseView(ViewsName::InSituResurrectionViewModule);
      // CloudValue takes its fallback as text, so the default limit is passed as a string and goes
      // through the same parsing as a fetched one.
      const int maxRevives = EndGameTools::ParseMaxRevives(RunPlatformServices::Current().CloudValue(
          EndGameTools::ArchivingCountKey, std::to_string(EndGameTools::DefaultMaxRevives)));
      const ArchivingController* archiving = GameManager::m_archivingController;
      const bool hasCheckpoint = archiving && archiving->m_currentArchivingData;
      // The checkpoint screen needs a kept snapshot, a revive left or Not_Archiving, and the
      // service's consent, which is asked last. With a limit of 3 and m_Archiving_Time at 3, the
      // result opens instead unless Not_Archiving is set.
      if (hasCheckpoint && (GameManager::m_Archiving_Time < maxRevives || GameManager::Not_Archiving) &&
          RunArchivePointServices::Current().ArchivePointCanShow()) {
        Views().OpenView(ViewsName::ArchivePointResurrectionViewModule);
      } else {
        Views().OpenView(ViewsName::ResultNormalViewModule);
      }
      return;
    }
    case Kind::ArchivePointDeclined:
      Views().CloseView(ViewsName::ArchivePointResurrectionViewModule);
      Views().OpenView(ViewsName::ResultNormalViewModule);
      return;
    case Kind::Pause:
      Bus().DispatchEvent(LocalMessageType::CC_VIEWMODULE_GAMEPAUSE, true);
      return;
    case Kind::Leave:
      // The health is taken before the event that leaves the run goes out. EndGameEsc sends the
      // same event without this charge.
      if (RunLevelServices::Current().IsClimbing()) PropUtil::health(PropUtil::health() - 1);
      Bus().DispatchEvent(LocalMessageType::CC_GAME_ESC);
      return;
    case Kind::CloseTower:
      RunLevelServices::Current().TowerViewClose();
      return;
    case Kind::EndGameEsc:
      Debuger::Log("----->end game esc!!");
      // The reward and the result's close come before CC_GAME_ESC, which is sent whether or not
      // either screen is open.
      if (Views().IsOpened(ViewsName::ResultDoubleRewardViewModule)) {
        RunScreenServices::Current().GrantDoubleReward(true);
      }
      if (RunScreenServices::Current().ResultIsOpen()) {
        Bus().DispatchEvent(LocalMessageType::CC_CLOSE_RESULT_BY_PHYSICALRETURN);
      }
      Bus().DispatchEvent(LocalMessageType::CC_GAME_ESC);
      return;
  }
}

void BackKey::OnFrame(bool keyDown) {
  // The facts are not collected on frames without a press.
  if (!keyDown || !GameManager::m_isCanListen) return;
  Apply(Choose(Current()));
}
