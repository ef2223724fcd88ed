#pragma once
// The player records' (save/records) sides of the parts of the game they read and drive: the home
// screen's login day, the gem top-up page and the screen registry (ScreensSideForRecords); the run state,
// the world look's ball material, the device tier, the segment tracker and the segment kinds, and the
// crown colours of the world catalogue (RunSideForRecords). The shell's wiring installs them
// (ConnectRecordScreens, ConnectRecordServices in app/run_connection.h); the run connects its ball's
// shield (Ball::ConnectShield) when it makes the ball.

class RecordRunServices;
class RecordScreenServices;

const RecordScreenServices& ScreensSideForRecords();
const RecordRunServices& RunSideForRecords();
