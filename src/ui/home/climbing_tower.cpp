#include "ui/home/climbing_tower.h"

#include "app/core/event_object.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "ui/home/home_view_modules.h"

void ClimbingTowerViewModule::OnClickClose(engine::GameObject*) {
  Singleton<ViewModuleManager>::GetSingleton().CloseView(ViewsName::ClimbingTowerViewModule);
}

void ClimbTowerRetainViewModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_OPEN_RETAIN_VIEW, this);
}

void ClimbTowerRetainViewModule::HandleEvent(const EventObject& eventObject) {
  if (!eventObject.Is(LocalMessageType::CC_OPEN_RETAIN_VIEW)) return;
  if (const int* openType = eventObject.PayloadIf<int>()) m_openType = *openType;
  Singleton<ViewModuleManager>::GetSingleton().OpenView(GetName());
}
