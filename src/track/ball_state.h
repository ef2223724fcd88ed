#pragma once
// The ball's 39 states. The value is stored and compared as a number; states marked "never entered" keep
// their numbers so that later states keep theirs.

enum class BallState : int {
  Waiting = 0,
  Rolling = 1,
  Jumping = 2,
  Landing = 3,
  Stopped = 4,  // never entered
  Falling = 5,
  Flying = 6,   // never entered
  Crushed = 7,  // never entered
  Sliding = 8,  // never entered
  Exploding = 9,
  Exploded = 10,
  Ending = 11,
  EndingJumping = 12,
  Ended = 13,
  BrideUp = 14,
  BrideRolling = 15,
  BrideDown = 16,
  TeleportingStart = 17,
  Teleportinging = 18,
  TeleportingEnd = 19,
  ShangPoLeft = 20,
  ShangPoLefting = 21,  // never entered
  ShangPoLeftEnd = 22,  // never entered
  ShangPoRight = 23,
  ShangPoRighting = 24,  // never entered
  ShangPoRightEnd = 25,  // never entered
  BackJump = 26,
  ShootBall = 27,
  ClownShoot = 28,
  StartFlyBall = 29,
  FlyBalling = 30,
  EndFlyBall = 31,
  SecondFloorRolling = 32,
  SecondFloorJumping = 33,
  SecondFloorFallDown = 34,
  SecondFloorWaiting = 35,
  ChangeXPos = 36,
  ChangeSecondXPos = 37,
  SecondJumping = 38,
};
