#pragma once
// The home side's smaller data modules, registered at start-up.

#include <string>

#include "app/framework/data_names.h"
#include "app/framework/plain_modules.h"

class HomePageDataModule : public PlainDataModule {
 public:
  HomePageDataModule() : PlainDataModule(DataNames::HomePageDataModule) {}
};

class ZindleDataModule : public PlainDataModule {
 public:
  bool m_isShow = false;  // the cross-promotion page is showing
  ZindleDataModule() : PlainDataModule(DataNames::ZindleDataModule) {}
};

class GameDateModule : public PlainDataModule {
 public:
  GameDateModule() : PlainDataModule(DataNames::GameDateModule) {}
};

class LoginDataModule : public PlainDataModule {
 public:
  LoginDataModule() : PlainDataModule(DataNames::LoginDataModule) {}
  // The remote list of hidden level ids; no remote list is served, so none is hidden.
  static const std::string& Get_Cloud_Hiden_LevelIds();
  // The level's content is complete on the device (preference "IsPerfectForLevel" + level non-zero).
  bool GetIsPerfectForLevelNumber(int level) const;
};

class LevelListDataModule : public PlainDataModule {
 public:
  LevelListDataModule() : PlainDataModule(DataNames::LevelListDataModule) {}
};

class LocalZindleDataModule : public PlainDataModule {
 public:
  int m_showCount = 0;
  LocalZindleDataModule() : PlainDataModule(DataNames::LocalZindleDataModule) {}
  // Whether the newest-world promotion may show today.
  bool CanShow() const { return false; }
  void SetShowed() { ++m_showCount; }
};

class LevelInformationDataModule : public PlainDataModule {
 public:
  int m_currentLevel = 0;
  LevelInformationDataModule() : PlainDataModule(DataNames::LevelInformationDataModule) {}
  void SubscribeEvents(EventSystem& eventSystem) override;
  // CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE: the level becomes the current one.
  void HandleEvent(const EventObject& eventObject) override;
};

class ReceiveUnlockFragDataModule : public PlainDataModule {
 public:
  ReceiveUnlockFragDataModule() : PlainDataModule(DataNames::ReceiveUnlockLevelFragDataModule) {}
};

class LevelSetDataModule : public PlainDataModule {
 public:
  int m_refreshCount = 0;
  LevelSetDataModule() : PlainDataModule(DataNames::LevelSetDataModule) {}
  // Advances the level-set lock states.
  void RefreshLevelStateInSet() { ++m_refreshCount; }
};
