#pragma once
// Connects the player records to the device bridges: the phone vibration when the shield fires, the
// attribution report of key gains (the desktop's is an empty operation), the analytics line of ball-skin
// grants, the debug panel's prizes, which take the bridge's prize path (NativeUtils::sendPrize), and the
// release of the debug panel's template. The shell's wiring installs Side() at start-up.

class RecordDeviceServices;

class RecordBridge {
 public:
  static const RecordDeviceServices& Side();
};
