#pragma once
// What the unlocking screens share: the lock-state registry, lock states, the unlock and ads report tables,
// and the two ways of starting a level from a screen (at once in the menu; from a result screen during a
// run, by leaving the run's screens and entering the level in place).

#include <functional>
#include <string>

#include "app/core/coroutine_manager.h"
#include "app/framework/screen_access.h"
#include "bridges/ad_utils.h"
#include "engine/routines/routine.h"
#include "ui/home/unlock_data_module.h"

class ScreenWidgets;

namespace unlock_screens {

// The lock state of a level, by the registered lock-state module.
UnlockDataModule::eLockState LockState(int level);
// The registered lock-state module, or null.
UnlockDataModule* LockModule();
// The app is in the menu (HomeShell::InMenuState; true when no shell answers).
bool InMenu();
// In the menu: the level starts at once. In a run: CC_ENTER_SPECITAL_LEVEL, every screen closed, and the
// level entered from the run (GameTools::EnterLevelInGame).
void StartLevel(int level);
// "level={0}&action={1}" to the unlock table.
void ReportUnlock(int level, int action);
// A query text to the ads table.
void ReportAds(const std::string& query);
// The carousel key of a level on the home screen; 0 when none.
int CarouselKey(int level);

// The rewarded-video watcher of a screen's try button "btn_try", run in slot, in cycles of `cycle` one-second
// steps. Each cycle starts with the button disabled, the countdown "label_without_video" shown and the group
// "with_video" hidden; once a video of the scene can be shown, the button is enabled and bound to onTry alone,
// the countdown hidden, the group shown, and the slot stopped. In the other steps of a cycle the countdown,
// time, drops by one. The countdown reads text 90, followed by time while it is 1 or more.
engine::Routine WatchForVideo(const ScreenWidgets& widgets, int& time, int cycle, ADUtils::AD_SENCE scene,
                              CoroutineManagerType slot, std::function<void()> onTry);

}  // namespace unlock_screens
