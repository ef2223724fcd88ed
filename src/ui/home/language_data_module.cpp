/*
 * Turns a language announced on the bus into the stored preference. HandleEvent reduces the
 * payload to an int, checks its range, stores it and then sends a second event for the world
 * lists. The module keeps no copy of the language, so CurrentLanguage and SetCurrentLanguage meet
 * in the preference store alone.
 */
#include "ui/home/language_data_module.h"

#include <optional>

#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "data/localizer.h"
#include "save/player_prefences.h"

LanguageDataModule::~LanguageDataModule() {
  Singleton<EventSystem>::GetSingleton().UnSubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void LanguageDataModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

int LanguageDataModule::CurrentLanguage() { return PlayerPrefences::GetInt(Localizer::kLanguageKey, 0); }

void LanguageDataModule::SetCurrentLanguage(int language) { PlayerPrefences::SetInt(Localizer::kLanguageKey, language); }

// The key's presence is the whole test, its value is not read. The first call writes and saves it
// before answering true, so a second call in the same run already answers false.
bool LanguageDataModule::IsFirstLogin() {
  if (PlayerPrefences::HasKey(Localizer::kFirstLaunchKey)) return false;
  PlayerPrefences::SetInt(Localizer::kFirstLaunchKey, 1);
  PlayerPrefences::Save();
  return true;
}

void LanguageDataModule::HandleEvent(const EventObject& eventObject) {
  if (!eventObject.Is(LocalMessageType::CC_REFRESH_LANGUAGE)) return;
  std::optional<int> language;
  if (const auto* type = eventObject.PayloadIf<LanguageType>()) {
    language = static_cast<int>(*type);
  } else if (const int* value = eventObject.PayloadAs<int>()) {
    language = *value;
  }
  // Only one of the twelve languages is stored: anything else would leave every screen in a language
  // the text tables do not have.
  if (!language || *language < kFirstLanguage || *language > kLastLanguage) {
    Debuger::LogWarning("LANG: a language change without one of the twelve languages is ignored");
    return;
  }
  // Stored before the reload event goes out: a listener that asks CurrentLanguage in response must
  // read the new language, not the previous one.
  SetCurrentLanguage(*language);
  Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER));
}
