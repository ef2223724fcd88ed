#include "ui/home/select_view.h"

#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "ui/home/login_view_module.h"
#include "ui/home/logo_view.h"

void SelectView::OnClickCloseButton(engine::GameObject*) {
  auto& bus = Singleton<EventSystem>::GetSingleton();
  bus.DispatchEvent(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, LoginViewModule::SelectType::DefaultIn);
  bus.DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::Home);
}
