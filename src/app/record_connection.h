#pragma once
// Connects the player records (save/records) to the parts of the game they read and drive: the run state,
// the world look's ball material, the device tier, the segment tracker and the segment kinds, the crown
// colours of the world catalogue, the diamond top-up state, the resource cache and the device bridges.
// The launcher calls it once at start-up, after the data modules are registered; the run connects its
// ball's shield itself (Ball::ConnectShield) when it makes the ball.

void ConnectRecordServices();
