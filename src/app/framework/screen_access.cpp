/*
 * Fetches the process-wide singletons here, so that a screen can use them without including the
 * singleton or language headers itself.
 */
#include "app/framework/screen_access.h"

#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "data/language_manager.h"

ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }
EventSystem& Bus() { return Singleton<EventSystem>::GetSingleton(); }
std::string Text(int textId) { return Singleton<LanguageManager>::GetSingleton().GetInfoByID(textId); }
