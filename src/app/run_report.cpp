#include "app/run_report.h"

#include <cstdio>

#include "app/core/singleton.h"
#include "app/framework/game_type.h"
#include "app/framework/view_module_manager.h"
#include "app/menu/menu_controller.h"
#include "app/states/game_app.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace {

const char* GameTypeName(GameType type) {
  switch (type) {
    case GameType::Loading: return "loading";
    case GameType::Ready: return "ready";
    case GameType::Transitioning: return "moving between worlds";
  }
  return "unknown";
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
    open += (open.empty() ? "" : ", ") + name;
  }
  lines.push_back("open screens: " + (open.empty() ? std::string("none") : open));

  char time[64];
  std::snprintf(time, sizeof time, "game time: %.1f s", engine::Time::TimeSinceStart());
  lines.push_back(time);
  return lines;
}
