/*
 * Each of the two states sets the fixed panels on entry, holds a controller through a handle and
 * forwards the bus messages it subscribed to. Subscriptions made in OnEnter are undone in OnExit.
 * Panels are not touched on exit: the old state leaves after the new one has entered, so the new
 * state's choice of panels stands.
 */
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_pool.h"
#include "app/framework/view_tools.h"
#include "app/menu/menu_controller.h"
#include "app/states/game_state.h"
#include "app/states/menu_state.h"
#include "run/game_controller.h"

namespace {

// Shows the menu's fixed panels and hides the run's, or the other way round.
void ShowMenuPanels(bool menu) {
  ViewPool* pool = Singleton<ViewModuleManager>::GetSingleton().GetViewPool();
  // Without a pool the panels are left as they are, and the calling state still gets its
  // controller.
  if (!pool) return;
  ViewTools::SetActive(pool->m_login.Get(), menu);
  ViewTools::SetActive(pool->m_loadingView.Get(), menu);
  ViewTools::SetActive(pool->m_mainView.Get(), !menu);
  ViewTools::SetActive(pool->m_reslutUI.Get(), !menu);
  ViewTools::SetActive(pool->m_prompt.Get(), !menu);
  ViewTools::SetActive(pool->m_Turorial.Get(), !menu);
}

}  // namespace

void MenuState::OnEnter() {
  ShowMenuPanels(true);
  // A menu controller that still exists is kept, so entering never builds a second one beside it.
  if (!m_menuController) m_menuController = MenuController::Builder();
  auto& bus = Singleton<EventSystem>::GetSingleton();
  bus.SubscribeEvent(LocalMessageType::CC_REFRESH_GAMETYPE, this);
  bus.SubscribeEvent(LocalMessageType::CC_REFRESH_MISUSE, this);
}

void MenuState::OnExit() {
  if (MenuController* controller = m_menuController.Get()) controller->DestroyLocal();
  // Clearing the handle makes the next OnEnter build a new controller, and a message that arrives
  // in between is dropped by HandleEvent.
  m_menuController = nullptr;
  auto& bus = Singleton<EventSystem>::GetSingleton();
  bus.UnSubscribeEvent(LocalMessageType::CC_REFRESH_GAMETYPE, this);
  bus.UnSubscribeEvent(LocalMessageType::CC_REFRESH_MISUSE, this);
}

void MenuState::HandleEvent(const EventObject& eventObject) {
  if (MenuController* controller = m_menuController.Get()) controller->HandleEvent(eventObject);
}

void GameState::OnEnter() {
  CreateGameController();
  Singleton<EventSystem>::GetSingleton().SubscribeEvent(LocalMessageType::CC_GAME_ESC, this);
}

void GameState::CreateGameController() {
  // May run while the state is already current: a live controller is kept, and the run's panels
  // are shown again either way. The subscription stays in OnEnter, so such a call does not repeat
  // it.
  if (!m_gameController) m_gameController = GameController::Builder();
  ShowMenuPanels(false);
}

void GameState::OnExit() {
  if (GameController* controller = m_gameController.Get()) controller->DestroyLocal();
  m_gameController = nullptr;
  Singleton<EventSystem>::GetSingleton().UnSubscribeEvent(LocalMessageType::CC_GAME_ESC, this);
}

void GameState::HandleEvent(const EventObject& eventObject) {
  if (GameController* controller = m_gameController.Get()) controller->HandleEvent(eventObject);
}
