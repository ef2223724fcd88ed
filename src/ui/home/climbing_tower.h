#pragma once
// The climbing tower's data module ("ClimbingTowerDataModule") and screen ("ClimbingTowerViewModule").

#include "app/framework/data_names.h"
#include "app/framework/plain_modules.h"
#include "app/framework/views_name.h"
#include "run/game_manager_services.h"

class ClimbingTowerDataModule : public PlainDataModule {
 public:
  bool m_isOver = false;

  ClimbingTowerDataModule() : PlainDataModule(DataNames::ClimbingTowerDataModule) {}
  // A climbing-tower run is being played (the run's switch of the tower mode).
  static bool IsClimbing() { return RunServices::Current().IsClimbing(); }
  // Whether the tower page opens by itself at the menu.
  bool CanShow() const { return false; }
  // The tower is finished.
  bool IsOver() const { return m_isOver; }
};

class ClimbingTowerViewModule : public PlainViewModule {
 public:
  ClimbingTowerViewModule() : PlainViewModule(ViewsName::ClimbingTowerViewModule) {}
  // Closes the tower screen.
  void OnClickClose(engine::GameObject* clicked);
};
