#pragma once
// The loading overlay of a level entry during a run ("TopViewModule"). setTopViewModuleStatue records the
// level and the callback, and runs the loading on routine slot ENTER_GAME_LOADING, which calls the
// callback when the loading is done.

#include <functional>

#include "app/framework/plain_modules.h"
#include "app/framework/views_name.h"
#include "engine/routines/routine.h"

class TopViewModule : public PlainViewModule {
 public:
  using SuccessCallback = std::function<void()>;

  int m_level = 0;
  bool m_isLoad = false;
  SuccessCallback m_callback;

  TopViewModule() : PlainViewModule(ViewsName::TopViewModule) {}

  void setTopViewModuleStatue(bool isLoad, int level, SuccessCallback callback);
  // Loads for a frame and reports.
  engine::Routine Loading();
};
