#include "ui/home/home_data_modules.h"

#include "app/core/event_system.h"
#include "save/player_prefences.h"

void LevelInformationDataModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE, this);
}

void LevelInformationDataModule::HandleEvent(const EventObject& eventObject) {
  if (!eventObject.Is(LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE)) return;
  if (const int* level = eventObject.PayloadAs<int>()) m_currentLevel = *level;
}
