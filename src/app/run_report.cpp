/*
 * Builds a short text report of where the game stands, pulling from the state machine, the menu
 * controller, the view manager, the run's statics and the clock. DescribeRun gathers the lines and
 * leaves the wording to helpers: ScreenName for an open screen, DescribeLastRun for the run.
 * ScreenName asks PlainScreenName first and derives words from the registered name when the table
 * has no entry. Nothing is cached between calls except that table, so two reports can differ as
 * the game moves on.
 */
#include "app/run_report.h"

#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <string_view>

#include <fmt/format.h>

#include "app/core/singleton.h"
#include "app/framework/game_type.h"
#include "app/framework/view_module_manager.h"
#include "app/menu/menu_controller.h"
#include "app/states/game_app.h"
#include "engine/scene/game_object.h"
#include "ball/finish_manager.h"
#include "engine/time/time.h"
#include "run/game_manager.h"
#include "track/tile_danger_type.h"

namespace {

// With no default case, a compiler that checks switches over enums can point at an enumerator
// added later. Until it gets a case, such a value gives "unknown", so the caller never appends a
// null pointer.
const char* GameTypeName(GameType type) {
  switch (type) {
    case GameType::Loading: return "loading";
    case GameType::Ready: return "ready";
    case GameType::Transitioning: return "moving between worlds";
  }
  return "unknown";
}

// A screen as the player knows it, by its registered name, or by that name cut to words when it has none
// here ("ResultNormalViewModule" is "result normal"). The registered name follows in brackets.
std::string ScreenName(const std::string& key) {
  if (const char* plain = PlainScreenName(key)) return fmt::format("{0} ({1})", plain, key);
  std::string_view stem = key;
  // At most one suffix is cut, the first that matches. The size test is strict, so a key that is
  // nothing but "UI" keeps its text instead of turning into an empty name.
  for (std::string_view suffix : {"ViewModule", "UI"}) {
    if (stem.size() > suffix.size() && stem.ends_with(suffix)) {
      stem.remove_suffix(suffix.size());
      break;
    }
  }
  std::string words;
  for (std::size_t i = 0; i < stem.size(); ++i) {
    const char c = stem[i];
    // A space goes before each capital except the first letter, so a stem "BonusRound" gives
    // "bonus round". Capitals in a row are split too: "HDPanel" gives "h d panel". The casts to
    // unsigned char matter because the cctype functions are undefined for negative char values.
    if (std::isupper(static_cast<unsigned char>(c)) && i > 0) words += ' ';
    words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return fmt::format("{0} ({1})", words, key);
}

// What the last run came to, in a line: how it ended, where, and what it collected.
std::string DescribeLastRun() {
  // Expects that a run has started; DescribeRun checks RunsStarted before calling. The summary's
  // end field picks the sentence and also decides which source the numbers come from.
  const GameManager::RunSummary& run = GameManager::LastRun;
  std::string how;
  switch (run.end) {
    case GameManager::RunEnd::None:
      // No ending is recorded yet, so row and percentage are read live from RunView and
      // FinishManager rather than from the summary's row and percent. This branch returns early
      // and leaves out gems and crowns, which only the line for an ended run prints.
      how = RunView::GameStarted() ? "still rolling" : "waiting for the first touch";
      return fmt::format("run {0}: world {1}, {2} on row {3} at {4}%", GameManager::RunsStarted, run.world, how,
                         RunView::BallRowNum(), FinishManager::ProgressPercentage);
    // The braces give danger its own scope; without them the later case labels would jump past its
    // initialisation, which does not compile. A danger number without a name reads "killed by a
    // danger" instead of ending in a blank.
    case GameManager::RunEnd::Killed: {
      const std::string_view danger = danger_types::Name(static_cast<tile_types::DangerType>(run.danger));
      how = fmt::format("the ball was killed by {0}", danger.empty() ? std::string_view("a danger") : danger);
      break;
    }
    case GameManager::RunEnd::Fell: how = "the ball fell off the track"; break;
    case GameManager::RunEnd::Finished: how = "the ball reached the finish"; break;
    case GameManager::RunEnd::Left: how = "the player left the run"; break;
  }
  return fmt::format("run {0}: world {1}, {2} on row {3} at {4}%; gems {5}, crowns {6}", GameManager::RunsStarted,
                     run.world, how, run.row, run.percent, run.gems, run.crowns);
}

}  // namespace

// Keys must equal the registered names letter for letter, odd spellings such as "ReslutViewModle"
// included; a corrected key would no longer match, and the lookup would return null. The map is
// built on the first call and its values are string literals, so a returned pointer stays valid
// for the whole process.
const char* PlainScreenName(std::string_view key) {
  // The names a player would give each screen, one name per thing, as the README names them too.
  static const std::map<std::string, const char*, std::less<>> kPlain = {
      {"LoginViewModule", "the home screen"},
      {"SelectLanguageViewModule", "the language choice"},
      {"LoadingViewModule", "the loading screen"},
      {"MainViewModule", "the run's buttons and counters"},
      {"Main3DViewModule", "the run's 3D overlay"},
      {"SettingsViewModule", "the settings"},
      {"TopViewModule", "the curtain between the menu and a run"},
      {"ReslutViewModle", "the old result screen"},
      {"PromptViewModule", "the tap-to-start prompt"},
      {"TutorialViewModule", "the tutorial"},
      {"ProcessingViewModule", "the busy spinner"},
      {"ShoppingViewModule", "the store"},
      {"DialogViewModule", "a yes-or-no question"},
      {"DialogYesViewModule", "a message with an OK button"},
      {"UnlockViewModule", "the ways to unlock a world"},
      {"RedeemViewModule", "the gift code box"},
      {"RewardLevelGuideViewModule", "the hint of which world to finish to open another"},
      {"ResumeProgressViewModule", "the restore of saved progress"},
      {"ShareViewModule", "the share card"},
      {"LeaderboardViewModule", "the leaderboard"},
      {"SingleLeaderboardViewModule", "a world's leaderboard"},
      {"DialogChangeNameViewModule", "the player name box"},
      {"DialogChoiceCountryViewModule", "the country list"},
      {"LevelListViewModule", "the level list"},
      {"DownLoadViewModule", "a world's download"},
      {"DialogAllScreenTipsViewModule", "a full-screen tip"},
      {"ResultWelfareViewModule", "the free gift after a run"},
      {"StartWelfareViewModule", "the free shield before a run"},
      {"LocalZindleViewModule", "the newest world's announcement"},
      {"PresentGiftViewModule", "the collectibles event"},
      {"ReceiveCollectionRewardViewModule", "the collectibles event's reward"},
      {"FirstCollectFragUI", "the collectibles event's first piece"},
      {"ResultNormalViewModule", "the result screen"},
      {"ResultDoubleRewardViewModule", "the result screen of a world's first finish"},
      {"ResultCountDownViewModule", "the out-of-balls screen"},
      {"ResultLevelViewModule", "the next world screen"},
      {"FragPopUpViewModule", "the role pieces just won"},
      {"RoleFragCollectViewModule", "the role gallery"},
      {"RedeemPresentViewModule", "the new role celebration"},
      {"ToastViewModule", "a short note"},
      {"RecommendLevelViewModule", "today's recommended world"},
      {"LevelRewardViewModule", "the gift box"},
      {"ArchivePointResurrectionViewModule", "the revive from the checkpoint"},
      {"InSituResurrectionViewModule", "the revive where the ball died"},
      {"PurchaseSuperHeartViewModule", "the super heart offer"},
      {"LevelInformationFlowViewModule", "a trial world's page"},
      {"TicketsUseUpViewModule", "the end of a trial world's tries"},
      {"ReceiveUnlockLevelFragViewModule", "the world pieces a run won"},
      {"ClimbingTowerViewModule", "the tower"},
      {"ClimbTowerViewModule", "the question before leaving the tower"},
      {"VeylandSaleViewModule", "the three-world sale"},
      {"ExperienceRuleViewModule", "the rules of unlocking a world by playing"},
      {"AccumulateUnlockViewModule", "a world unlocked by playing"},
      {"BuyDiamondViewModule", "the diamond top-up"},
      {"BuyDiamondSuccessViewModule", "the diamond top-up's thanks"},
      {"LevelSetViewModule", "the level set"},
      {"GetRoleDialogViewModule", "the level set's role"},
  };
  // The transparent comparator std::less<> lets find take the string_view directly, without
  // building a std::string for each lookup.
  auto it = kPlain.find(key);
  return it == kPlain.end() ? nullptr : it->second;
}

// The state, open screens and game time lines are present in every report; the menu and run lines
// appear only when there is something to tell. The result therefore has three to five lines, and a
// reader should go by the prefix of a line, not its position.
std::vector<std::string> DescribeRun() {
  std::vector<std::string> lines;
  const State* state = Singleton<GameApp>::GetSingleton().CurrentState();
  lines.push_back("state: " + (state ? state->GetName() : std::string("none")));

  // Both the object and its component may be absent, for example when no menu is loaded; the menu
  // line is then dropped rather than filled with a placeholder.
  if (engine::GameObject* menu = engine::GameObject::Find("MenuController")) {
    if (const MenuController* controller = menu->GetComponent<MenuController>()) {
      lines.push_back(std::string("menu: ") + GameTypeName(controller->m_gameType));
    }
  }

  const ViewModuleManager& views = Singleton<ViewModuleManager>::GetSingleton();
  std::string open;
  for (const std::string& name : views.GetAllKeys()) {
    if (!views.IsOpened(name)) continue;
    // The right side is evaluated before the append, so open.empty() still sees the earlier text
    // and the first screen gets no leading comma.
    open += (open.empty() ? "" : ", ") + ScreenName(name);
  }
  lines.push_back("open screens: " + (open.empty() ? std::string("none") : open));

  // A started run takes precedence over a world that is merely set up. With neither, no run line
  // is written.
  if (GameManager::RunsStarted > 0) {
    lines.push_back(DescribeLastRun());
  } else if (GameManager::isInitialized) {
    lines.push_back(fmt::format("run: world {0} set up, waiting for the first touch", GameManager::WorldNum()));
  }

  char time[64];
  // snprintf never writes past the buffer and ends the text with a terminator, so an oversized
  // number would be cut, not overflow. A time of 12.34 prints as "12.3 s".
  std::snprintf(time, sizeof time, "game time: %.1f s", engine::Time::TimeSinceStart());
  lines.push_back(time);
  return lines;
}
