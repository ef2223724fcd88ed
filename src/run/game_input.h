#pragma once
// The run's touch input flags that the tile rules switch.

class GameInput {
 public:
  // Steering is reversed.
  static inline bool m_IsReverse = false;
  // The ball's sideways position follows a pipe move instead of the touch.
  static inline bool mInitiativeChangeX = false;
};
