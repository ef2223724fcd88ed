#pragma once
// The gift box ("LevelRewardViewModule"): a pop-up that shows a closed box, shakes it after 1.5 s, opens it
// and shows what was granted. Prepared by CC_OPEN_LEVEL_REWARD_VIEW with an OpenLevelRewardMessage, it opens
// for a result-screen gift (Level: the gift of LevelRewardDataModule, a red box) or for a tower floor
// (ClimbTower: the floor's due rows by the tower phase, in a box coloured by floor: 1-2 green, 3-4 blue,
// 5-6 red). Everything is granted as the box opens, before any animation, so closing early keeps it; the
// button only closes. Closing announces CC_CLOSE_LEVEL_REWARD_VIEW.

#include <string>
#include <vector>

#include "app/framework/module.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/views_name.h"
#include "engine/routines/routine.h"
#include "ui/results/level_reward_data_module.h"
#include "ui/shared/climbing_tower_data_module.h"
#include "ui/shared/level_reward_message.h"

class LevelRewardViewModule : public ViewModule {
 public:
  using EOpenType = LevelRewardOpenType;
  static constexpr const char* kTemplate = "Prefab/UI/LevelRewardUI";
  // The horizontal step between the reward items of a tower panel.
  static constexpr float intervalPos = 180.0f;
  static constexpr float kShakeDelay = 1.5f;
  static constexpr float kFrontDelay = 0.2f;
  static constexpr int kNewRoleProp = 111;

  EOpenType mOpenType = EOpenType::Level;
  int mlevelIndex = 0;
  std::string mClosePath, mOpenPath;
  LevelRewardDataModule* mData = nullptr;
  ClimbingTowerDataModule* mClimbTowerData = nullptr;
  // The tower rows granted at the last opening, half-way row first.
  std::vector<ClimbingTowerDataModule::Reward> mGranted;

  std::string GetName() const override { return ViewsName::LevelRewardViewModule; }
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;
  const ScreenWidgets& Widgets() const { return m_w; }

  // The box picture of a floor's colour, closed or open; "" for a floor outside 1..6.
  static std::string BoxPath(int floor, bool isClose);
  void SetGiftBox(bool isClose);
  // Fills, places and grants one floor panel.
  void SetReward(const ClimbingTowerDataModule::Reward& reward, bool isHalf);
  void OnClickClose();
  static engine::Routine WaitForShake(LevelRewardViewModule* view);

 private:
  void OpenLevelGift();
  void OpenTowerGift();
  ScreenWidgets m_w;
};
