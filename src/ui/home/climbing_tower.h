#pragma once
// The climbing tower's screen ("ClimbingTowerViewModule"); its state is ClimbingTowerDataModule.

#include "app/framework/plain_modules.h"
#include "app/framework/views_name.h"
#include "ui/home/climbing_tower_data_module.h"

class ClimbingTowerViewModule : public PlainViewModule {
 public:
  ClimbingTowerViewModule() : PlainViewModule(ViewsName::ClimbingTowerViewModule) {}
  // Closes the tower screen.
  void OnClickClose(engine::GameObject* clicked);
};
