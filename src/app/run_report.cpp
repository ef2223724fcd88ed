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

const char* GameTypeName(GameType type) {
  switch (type) {
    case GameType::Loading: return "loading";
    case GameType::Ready: return "ready";
    case GameType::Transitioning: return "moving between worlds";
  }
  return "unknown";
}

// A screen as the player knows it: the common ones by their own name, the others by their registered name
// cut to words ("ResultNormalViewModule" is "result normal"). The registered name follows in brackets.
std::string ScreenName(const std::string& key) {
  static const std::map<std::string, std::string, std::less<>> kKnown = {
      {"LoadingViewModule", "the loading screen"},
      {"LoginViewModule", "the home screen"},
      {"SettingViewModule", "the settings"},
      {"SelectLanguageViewModule", "the language choice"},
      {"ShoppingViewModule", "the shop"},
      {"TopViewModule", "the level loading overlay"},
      {"PromptViewModule", "the tap prompt"},
      {"TutorialViewModule", "the tutorial"},
      {"ProcessingViewModule", "the busy spinner"},
      {"DialogViewModule", "a yes-or-no dialog"},
      {"DialogYesViewModule", "a dialog"},
      {"ToastViewModule", "a short note"},
      {"LevelListViewModule", "the level list"},
  };
  if (auto it = kKnown.find(key); it != kKnown.end()) return fmt::format("{0} ({1})", it->second, key);
  std::string_view stem = key;
  for (std::string_view suffix : {"ViewModule", "UI"}) {
    if (stem.size() > suffix.size() && stem.ends_with(suffix)) {
      stem.remove_suffix(suffix.size());
      break;
    }
  }
  std::string words;
  for (std::size_t i = 0; i < stem.size(); ++i) {
    const char c = stem[i];
    if (std::isupper(static_cast<unsigned char>(c)) && i > 0) words += ' ';
    words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return fmt::format("{0} ({1})", words, key);
}

// What the last run came to, in a line: how it ended, where, and what it collected.
std::string DescribeLastRun() {
  const GameManager::RunSummary& run = GameManager::LastRun;
  std::string how;
  switch (run.end) {
    case GameManager::RunEnd::None:
      how = GameManager::GameStarted ? "still rolling" : "waiting for the first touch";
      return fmt::format("run {0}: world {1}, {2} on row {3} at {4}%", GameManager::RunsStarted, run.world, how,
                         GameManager::BallRowNum, FinishManager::ProgressPercentage);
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

std::vector<std::string> DescribeRun() {
  std::vector<std::string> lines;
  const State* state = Singleton<GameApp>::GetSingleton().CurrentState();
  lines.push_back("state: " + (state ? state->GetName() : std::string("none")));

  if (engine::GameObject* menu = engine::GameObject::Find("MenuController")) {
    if (const MenuController* controller = menu->GetComponent<MenuController>()) {
      lines.push_back(std::string("menu: ") + GameTypeName(controller->m_gameType));
    }
  }

  const ViewModuleManager& views = Singleton<ViewModuleManager>::GetSingleton();
  std::string open;
  for (const std::string& name : views.GetAllKeys()) {
    if (!views.IsOpened(name)) continue;
    open += (open.empty() ? "" : ", ") + ScreenName(name);
  }
  lines.push_back("open screens: " + (open.empty() ? std::string("none") : open));

  if (GameManager::RunsStarted > 0) {
    lines.push_back(DescribeLastRun());
  } else if (GameManager::isInitialized) {
    lines.push_back(fmt::format("run: world {0} set up, waiting for the first touch", GameManager::WorldNum()));
  }

  char time[64];
  std::snprintf(time, sizeof time, "game time: %.1f s", engine::Time::TimeSinceStart());
  lines.push_back(time);
  return lines;
}
