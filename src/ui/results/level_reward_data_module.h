#pragma once
// LevelRewardDataModule ("LevelRewardDataModule"): the gift box's pictures and the result-screen gift.
// The gift follows the count of gifts opened from the recommended-level card (KEY_RECOMMEND_LEVEL_REWARD_NUM,
// raised by the card before it opens the box): the first gift is 4 revive hearts, the second 2 shields,
// the third a super heart, and every later one a roll of 1..100 (30 % five balls, 30 % five role
// fragments, 20 % two shields, 15 % four hearts, 5 % a super heart). The roll has a generator of its own,
// seeded from the clock.

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "app/framework/module.h"

class LevelRewardDataModule : public DataModule {
 public:
  enum class ERewardType : int { ball = 0, frag = 1, shield = 2, heart = 3, superheart = 4 };
  struct Grant {
    ERewardType type;
    int propId;
    int count;
  };

  static constexpr int kRoleFragmentProp = 1014;

  const std::string greenClosePath = "Icon/green_box_close";
  const std::string greenOpenPath = "Icon/green_box_open";
  const std::string blueClosePath = "Icon/blue_box_close";
  const std::string blueOpenPath = "Icon/blue_box_open";
  const std::string redClosePath = "Icon/red_box_close";
  const std::string redOpenPath = "Icon/red_box_open";

  std::string GetName() const override;
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}

  // Grants the result-screen gift and answers its kind; the count goes to `count`.
  ERewardType GetReward(int& count);
  // The gift for a stored gift count, with the roll used when the count asks for one (1..100).
  static Grant RewardFor(int giftCount, int roll);

  // The roll's generator, shared by the process.
  static std::mt19937& Random();
};
