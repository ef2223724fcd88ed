/*
 * Binds a loading screen already in the scene to its view module and moves the bar on at each
 * loading event. OnCreate gives null when the view pool or its loading view is missing.
 */
#include "app/menu/loading_view_module.h"

#include <algorithm>

#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_pool.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "engine/time/time.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"

std::string LoadingViewModule::GetName() const { return ViewsName::LoadingViewModule; }

void LoadingViewModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_LOADING_AMMOUNT, this);
}

void LoadingViewModule::HandleEvent(const EventObject& eventObject) {
  if (!eventObject.Is(LocalMessageType::CC_LOADING_AMMOUNT)) return;
  // Each event adds its frame's share of the two seconds: frames adding up to 0.5 s give 0.25.
  // timer itself runs on past 1 and is clamped only for the bar.
  timer += engine::Time::DeltaTime() / duration;
  if (engine::UIBasicSprite* bar = mLoadingBar.Get()) bar->SetFillAmount(std::clamp(timer, 0.0f, 1.0f));
}

engine::GameObject* LoadingViewModule::OnCreate() {
  ViewPool* pool = Singleton<ViewModuleManager>::GetSingleton().GetViewPool();
  engine::GameObject* root = pool ? pool->m_loadingView.Get() : nullptr;
  if (!root) return nullptr;
  m_gameobject = root;
  const auto widgets = ScreenWidgets::Of(root);
  mMessage = widgets.Find<engine::UILabel>("mMessage");
  mLoadingBar = widgets.Find<engine::UIBasicSprite>("LoadingBarFilled");
  return root;
}
