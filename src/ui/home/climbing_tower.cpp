#include "ui/home/climbing_tower.h"

#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"

void ClimbingTowerViewModule::OnClickClose(engine::GameObject*) {
  Singleton<ViewModuleManager>::GetSingleton().CloseView(ViewsName::ClimbingTowerViewModule);
}
