// The back key's priority list during a run: which rule a press meets for the screens open and the run's
// state, as a table.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/core/event_object.h"
#include "app/core/event_observer.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/views_name.h"
#include "engine/prefs/pref_store.h"
#include "run/back_key.h"
#include "run/game_manager_services.h"
#include "save/records/prop_util.h"
#include "support/run_override.h"

namespace {

using Kind = BackKey::Kind;

// One row of the table: the screens open, the state of the run and the action expected. The five
// flags are given by position in every row, so true, true, false, true, false reads as started,
// over, not paused, game over reached, no countdown.
struct Case {
  const char* name;
  std::set<std::string> open;
  // The run: started, over, paused, game over reached, unpause countdown.
  bool started, over, paused, elapsed, countdown;
  BackKey::Action expected;
  // The last three members have defaults that suit most rows. A row that needs a later one must
  // spell out those before it, as the checkpoint row does with false, true, false.
  bool climbing = false;
  bool inSituBack = true;
  bool archiveBack = true;
};

BackKeyFacts FactsOf(const Case& c) {
  BackKeyFacts f;
  // The set is copied into the function, so the facts stay valid on their own and do not refer
  // back to the row.
  f.isOpen = [open = c.open](const std::string& name) { return open.count(name) != 0; };
  f.gameStarted = c.started;
  f.gameOver = c.over;
  f.gamePaused = c.paused;
  f.gameOverTimeElapsed = c.elapsed;
  f.unpauseCountdown = c.countdown;
  f.climbing = c.climbing;
  f.inSituBackAllowed = c.inSituBack;
  f.archivePointBackAllowed = c.archiveBack;
  return f;
}

// Rows with several matching conditions fix the order of the rules. With both dialogs open the
// one-button dialog closes, and with the transition overlay above a live run the press is
// swallowed instead of pausing. The reward pop-up ranks below the run's own rule, so the same
// screen gives Pause during play and Close after game over.
TEST(BackKeyRules, OnePressMeetsTheFirstRuleThatMatches) {
  const std::string overlay = ViewsName::MainViewModule;
  const std::string inSitu = ViewsName::InSituResurrectionViewModule;
  const std::string checkpoint = ViewsName::ArchivePointResurrectionViewModule;
  const std::vector<Case> cases = {
      {"a live run pauses", {overlay}, true, false, false, false, false, {Kind::Pause, ""}},
      {"a paused run is left", {overlay}, true, false, true, false, false, {Kind::Leave, ""}},
      {"not during the unpause countdown", {overlay}, true, false, true, false, true, {Kind::Nothing, ""}},
      {"not between death and game over", {overlay}, true, true, false, false, false, {Kind::Nothing, ""}},
      {"the transition overlay swallows it", {ViewsName::TopViewModule, overlay}, true, false, false, false, false,
       {Kind::Nothing, ViewsName::TopViewModule}},
      {"the busy spinner swallows it", {ViewsName::ProcessViewModule}, true, false, false, false, false,
       {Kind::Nothing, ViewsName::ProcessViewModule}},
      {"a dialog closes and nothing else", {ViewsName::DialogViewModule, overlay}, true, false, false, false, false,
       {Kind::Close, ViewsName::DialogViewModule}},
      {"the one-button dialog before the two-button one",
       {ViewsName::DialogViewModule, ViewsName::DialogYesViewModule}, true, false, false, false, false,
       {Kind::Close, ViewsName::DialogYesViewModule}},
      {"the super-heart offer closes by its own handler", {ViewsName::PurchaseSuperHeartViewModule}, true, true,
       false, true, false, {Kind::CloseSuperHeart, ViewsName::PurchaseSuperHeartViewModule}},
      {"the in-place revive is declined", {inSitu}, true, true, false, true, false, {Kind::InSituDeclined, inSitu}},
      {"the in-place revive in the tower opens the retain dialog", {inSitu}, true, true, false, true, false,
       {Kind::InSituToTowerRetain, inSitu}, true},
      {"the in-place revive after a revive was chosen", {inSitu}, true, true, false, true, false,
       {Kind::Nothing, inSitu}, false, false},
      {"the checkpoint revive is declined", {checkpoint}, true, true, false, true, false,
       {Kind::ArchivePointDeclined, checkpoint}},
      {"the checkpoint revive while it holds the key", {checkpoint}, true, true, false, true, false,
       {Kind::Nothing, checkpoint}, false, true, false},
      {"the share screen swallows it", {ViewsName::ShareViewModule}, true, false, false, false, false,
       {Kind::Nothing, ViewsName::ShareViewModule}},
      {"a pop-up after the run's rule closes only once the run is over", {ViewsName::LevelRewardViewModule}, true,
       false, false, false, false, {Kind::Pause, ""}},
      {"that pop-up after game over", {ViewsName::LevelRewardViewModule}, true, true, false, true, false,
       {Kind::Close, ViewsName::LevelRewardViewModule}},
      {"the tickets screen swallows it after game over", {ViewsName::TicketsUseUpViewModule}, true, true, false, true,
       false, {Kind::Nothing, ViewsName::TicketsUseUpViewModule}},
      {"the tower screen closes by its own handler", {ViewsName::ClimbingTowerViewModule}, false, false, false,
       false, false, {Kind::CloseTower, ViewsName::ClimbingTowerViewModule}},
      {"a result screen not in the list leaves the run", {ViewsName::ResultNormalViewModule}, true, true, false, true,
       false, {Kind::EndGameEsc, ""}},
      {"a run not started yet leaves too", {overlay}, false, false, false, false, false, {Kind::EndGameEsc, ""}},
  };
  for (const Case& c : cases) {
    // The comparison covers the kind and the screen name together. Rules about the run itself
    // carry an empty name, while a swallowed press names the screen that swallowed it.
    EXPECT_EQ(BackKey::Choose(FactsOf(c)), c.expected) << c.name;
  }
}

// Counts the run's leave events.
struct LeaveEvents : EventObserver {
  int count = 0;
  // The event is not inspected, so the count is right only because the observer is subscribed to
  // the one leave message.
  void HandleEvent(const EventObject&) override { ++count; }
};

// Apply is called directly with Leave, so no screens or paused run have to be set up and the
// choice of rule plays no part. Both rounds must send one leave event; only the health differs, 3
// staying 3 outside the tower and becoming 2 inside.
TEST(BackKeyActions, LeavingAPausedRunCostsAHealthOnlyInTheTower) {
  // Health is written through PropUtil, so a store in memory takes the place of the current one,
  // which is kept and handed back at the end.
  auto previousPrefs = engine::SetPrefs(engine::MakeMemoryPrefStore());
  PropUtil::SimulateRestart();
  LeaveEvents leaves;
  auto& bus = Singleton<EventSystem>::GetSingleton();
  bus.SubscribeEvent(LocalMessageType::CC_GAME_ESC, &leaves);
  for (bool climbing : {false, true}) {
    SCOPED_TRACE(climbing);
    testing_support::RunOverride::Clear();
    // The flag is captured by value because the override keeps the function until the next Clear,
    // longer than a reference to the loop variable would be good for.
    testing_support::RunOverride::Get().isClimbing = [climbing] { return climbing; };
    PropUtil::health(3);
    // The observer serves both rounds, so without this reset the second round would count 2.
    leaves.count = 0;
    BackKey::Apply({Kind::Leave, ""});
    EXPECT_EQ(PropUtil::health(), climbing ? 2 : 3);
    EXPECT_EQ(leaves.count, 1) << "the run is left";
  }
  // The bus was given the address of a local object, so it must be unsubscribed before the test
  // returns.
  bus.UnSubscribeAll(&leaves);
  testing_support::RunOverride::Clear();
  PropUtil::SimulateRestart();
  engine::SetPrefs(std::move(previousPrefs));
}

}  // namespace
