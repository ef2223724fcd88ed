#include "ui/home/login_view_module.h"

#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_pool.h"
#include "app/framework/view_tools.h"
#include "app/level/game_tools.h"
#include "app/level/scene_switcher.h"
#include "run/game_manager.h"

void LoginViewModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LOGINKEY, this);
  eventSystem.SubscribeEvent(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, this);
  eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_COMEONWORLD, this);
}

void LoginViewModule::HandleEvent(const EventObject& eventObject) {
  if (eventObject.Is(LocalMessageType::CC_REFRESH_LOGINKEY)) {
    if (const MoveInfo* move = eventObject.PayloadAs<MoveInfo>()) m_currentKey = move->m_key;
  } else if (eventObject.Is(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE)) {
    if (const SelectType* type = eventObject.PayloadAs<SelectType>()) m_selectType = *type;
  } else if (eventObject.Is(LocalMessageType::CC_REFRESH_COMEONWORLD)) {
    // The level-select view's load step: the world, then the run's object set.
    if (const int* level = eventObject.PayloadAs<int>()) {
      GameManager::SetWorldNum(*level);
      if (SceneSwitcher* switcher = SceneSwitcher::Find()) switcher->SwitchToSceneMain();
    }
  }
}

engine::GameObject* LoginViewModule::OnCreate() {
  ViewPool* pool = Singleton<ViewModuleManager>::GetSingleton().GetViewPool();
  if (engine::GameObject* root = pool ? pool->m_login.Get() : nullptr) {
    // Play enters world 1 through the level entry's lock check, as the carousel will.
    const auto widgets = ViewTools::CollectAllGameObjects(root);
    ViewTools::subscribeButtonEvent(ViewTools::FindObject(widgets, "PlayButton"),
                                    [] { GameTools::EnterLevelInMenuByState(kPlayLevel); });
    return root;
  }
  return PlainViewModule::OnCreate();
}

void LoginViewModule::OnOpen() {
  mIsOpenLoginView = true;
  if (m_NextToLevel != -1) {
    m_currentKey = getIndexByLevelNumber(m_NextToLevel);
    m_NextToLevel = -1;
  }
}

void LoginViewModule::OnClose() { mIsOpenLoginView = false; }

int LoginViewModule::getIndexByLevelNumber(int) const { return 0; }

void LoginViewModule::MoveToRight(float) { ++m_currentKey; }
