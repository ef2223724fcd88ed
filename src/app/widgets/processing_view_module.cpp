/*
 * Spins a waiting indicator and closes it by itself if nobody else does. OnCreate looks up the
 * rotation tween in the scene's tree, OnOpen rewinds it and arms the time-out, and OnClose halts
 * both. Opening and closing work on the same coroutine slot, which is how one can cancel the wait
 * the other started.
 */
#include "app/widgets/processing_view_module.h"

#include "app/core/coroutine_manager.h"
#include "app/core/singleton.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_pool.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "engine/ui/tweens.h"

std::string ProcessingViewModule::GetName() const { return ViewsName::ProcessViewModule; }

engine::GameObject* ProcessingViewModule::OnCreate() {
  ViewPool* pool = Singleton<ViewModuleManager>::GetSingleton().GetViewPool();
  engine::GameObject* root = pool ? pool->m_processView.Get() : nullptr;
  // Without a view pool or its tree there is no view, and m_tweenRotation keeps the value it had.
  if (!root) return nullptr;
  m_tweenRotation = ScreenWidgets::Of(root).Find<engine::TweenRotation>("rotate");
  return root;
}

void ProcessingViewModule::OnOpen() {
  if (m_tweenRotation) {
    m_tweenRotation->ResetToBeginning();
    m_tweenRotation->PlayForward();
  }
  // One time-out per opening: a re-opening starts the 20 seconds again.
  CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_PROCESS_LOADING);
  CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_PROCESS_LOADING, CloseProcessView());
}

engine::Routine ProcessingViewModule::CloseProcessView() {
  co_await engine::WaitForSeconds(kTimeoutSeconds);
  Singleton<ViewModuleManager>::GetSingleton().CloseView(ViewsName::ProcessViewModule);
}

void ProcessingViewModule::OnClose() {
  if (m_tweenRotation) m_tweenRotation->SetEnabled(false);
  // Ends a wait that is still pending, so it can't call CloseView for an opening that is already
  // over.
  CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_PROCESS_LOADING);
}
