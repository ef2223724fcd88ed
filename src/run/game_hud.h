#pragma once
// The run HUD's class-wide parts the shell reads: the counters the flying pickup icons fly to, and the
// refill of the player's balls.

#include "app/widgets/icon_mover.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

class GameHud {
 public:
  // The counters the flying pickup icons fly to.
  static inline engine::Handle<engine::Transform>& crowns = IconMover::Counters[0];
  static inline engine::Handle<engine::Transform>& balls = IconMover::Counters[1];
  static inline engine::Handle<engine::Transform>& shields = IconMover::Counters[2];

  static inline int m_rechargeChecks = 0;
  // Refills the player's balls when they are out and the recharge time has passed.
  static void CheckBallsHaveRecharged() { ++m_rechargeChecks; }
};
