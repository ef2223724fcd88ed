/*
 * Marks the next celebration as a level's and keeps its end callback before opening the pop-up
 * that reads both.
 */
#include "ui/shared/redeem_present_request.h"

#include <utility>

#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"

void RedeemPresentRequest::CelebrateLevel(std::function<void()> done) {
  unlockLevel = true;
  s_levelDone = std::move(done);
  Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::RedeemPresentViewModule);
}
