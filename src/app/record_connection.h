#pragma once
// Connects the player records (save/records) to the parts of the game they read and drive. The launcher
// calls ConnectRecordScreens first at start-up (the home screen's login day, the gem top-up page and the
// screen registry), then ConnectRecordServices once the data modules are registered (the screens again, so that a caller
// that connects only the services, as the screen tests do, still has them; then the run state, the
// world look's ball material, the device tier, the segment tracker and the segment kinds, the crown colours
// of the world catalogue, and the device bridges). The run connects its ball's shield itself
// (Ball::ConnectShield) when it makes the ball.

void ConnectRecordScreens();
void ConnectRecordServices();
