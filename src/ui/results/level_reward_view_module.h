#pragma once
// The gift box ("LevelRewardViewModule"), as least as the tower needs it: prepared by CC_OPEN_LEVEL_REWARD_VIEW
// with a tower message, it grants the current floor's due reward rows when it opens (the half-way row for a
// half-way reward, the finish row for a finish, both for a first run that finishes), lists them, and
// announces CC_CLOSE_LEVEL_REWARD_VIEW when it closes.

#include <string>
#include <vector>

#include "app/framework/module.h"
#include "app/framework/views_name.h"
#include "ui/home/climbing_tower_data_module.h"
#include "ui/results/screen_widgets.h"

class LevelRewardViewModule : public ViewModule {
 public:
  enum class EOpenType : int { Normal = 0, ClimbTower = 1 };
  static constexpr const char* kTemplate = "Prefab/UI/LevelRewardUI";

  EOpenType mOpenType = EOpenType::Normal;
  int mFloor = 0;
  // The rows granted at the last opening.
  std::vector<ClimbingTowerDataModule::Reward> mGranted;

  std::string GetName() const override { return ViewsName::LevelRewardViewModule; }
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;
  const ScreenWidgets& Widgets() const { return m_w; }

  // The rows a phase pays out of a floor's rows (half-way first, finish second).
  static std::vector<ClimbingTowerDataModule::Reward> DueRows(ClimbingTowerDataModule::EPhase phase,
                                                              const std::vector<ClimbingTowerDataModule::Reward>& rows);
  static void Grant(const ClimbingTowerDataModule::Reward& reward);

 private:
  ScreenWidgets m_w;
};

// The payload of CC_OPEN_LEVEL_REWARD_VIEW.
struct OpenLevelRewardMessage {
  LevelRewardViewModule::EOpenType type = LevelRewardViewModule::EOpenType::Normal;
  int floor = 0;
};
