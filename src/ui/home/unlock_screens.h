#pragma once
// What the unlocking screens share: the registries, texts, lock states, the unlock and ads report tables,
// and the two ways of starting a level from a screen (at once in the menu; from a result screen during a
// run, by leaving the run's screens and entering the level in place).

#include <string>

#include "ui/home/unlock_data_module.h"

class EventSystem;
class ViewModuleManager;

namespace unlock_screens {

ViewModuleManager& Views();
EventSystem& Bus();
std::string Text(int id);
// The lock state of a level, by the registered lock-state module.
UnlockDataModule::eLockState LockState(int level);
// The registered lock-state module, or null.
UnlockDataModule* LockModule();
// The app is in the menu (HomeShell::inMenuState; true when no shell answers).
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

}  // namespace unlock_screens
