#pragma once
// What every screen reaches besides its own widgets: the screen manager that opens and closes the
// screens, the event bus, and the language texts by id. One place for the three, so a screen reads
// `Views().OpenView(...)`, `Bus().DispatchEvent(...)` and `Text(id)` wherever it stands.

#include <string>

class EventSystem;
class ViewModuleManager;

ViewModuleManager& Views();
EventSystem& Bus();
// The language text of that id in the player's language.
std::string Text(int textId);
