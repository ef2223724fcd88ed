#include "ui/home/home_data_modules.h"

#include "app/core/event_system.h"
#include "save/player_prefences.h"

const std::string& LoginDataModule::Get_Cloud_Hiden_LevelIds() {
  static const std::string none;
  return none;
}

bool LoginDataModule::GetIsPerfectForLevelNumber(int level) const {
  return PlayerPrefences::GetInt("IsPerfectForLevel" + std::to_string(level), 0) != 0;
}

void LevelInformationDataModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE, this);
}

void LevelInformationDataModule::HandleEvent(const EventObject& eventObject) {
  if (!eventObject.Is(LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE)) return;
  if (const int* level = eventObject.PayloadAs<int>()) m_currentLevel = *level;
}
