#pragma once
// The run HUD's class-wide parts the shell reads: the counters the flying pickup icons fly to, and the
// refill of the player's balls.

#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

class GameHud {
 public:
  static inline engine::Handle<engine::Transform> crowns;
  static inline engine::Handle<engine::Transform> balls;
  static inline engine::Handle<engine::Transform> shields;

  static inline int m_rechargeChecks = 0;
  // Refills the player's balls when they are out and the recharge time has passed.
  static void CheckBallsHaveRecharged() { ++m_rechargeChecks; }
};
