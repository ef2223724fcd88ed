#pragma once
// The player records' (save/records) sides of the parts of the game they read: the home screen's login
// day (ScreensSideForRecords); the run state, the segment tracker and the segment kinds, and the crown
// colours of the world catalogue (RunSideForRecords). The shell's wiring installs them (ConnectRecordScreens,
// ConnectRecordServices in app/run_connection.h).
//
// And the listener of what the records announce (save/records/record_events.h), which ConnectRecordServices
// subscribes (ListenToTheRecords, once however often it is called): the shield shows, hides and sounds on
// the connected ball (the run connects its ball, Ball::ConnectShield, when it makes it); the shield's blink
// colours the ball's material, by texture index on the lowest device quality; the debug switch keeps the
// run's ball alive; the lives go to the HUD's saves display and a recharge's start to its notifications;
// the gem top-up page hears the price of each purchase; and the revive offer's event
// (CC_SET_SHOWBUYREVIVEONCE) opens the shop.

class RecordRunServices;
class RecordScreenServices;

const RecordScreenServices& ScreensSideForRecords();
const RecordRunServices& RunSideForRecords();
void ListenToTheRecords();
