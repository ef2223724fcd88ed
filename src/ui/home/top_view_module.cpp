#include "ui/home/top_view_module.h"

#include "app/core/coroutine_manager.h"

void TopViewModule::setTopViewModuleStatue(bool isLoad, int level, SuccessCallback callback) {
  m_isLoad = isLoad;
  m_level = level;
  m_callback = std::move(callback);
  CoroutineManager::CreateCoroutine(CoroutineManagerType::ENTER_GAME_LOADING, Loading());
}

engine::Routine TopViewModule::Loading() {
  co_await engine::WaitForNextFrame();
  if (m_callback) {
    SuccessCallback done = m_callback;
    done();
  }
}
