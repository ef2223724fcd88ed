#pragma once
// Connects the player records to the device bridges: the phone vibration when the shield fires, the
// attribution report of key gains (the desktop's is an empty operation), the analytics line of ball-skin
// grants and the debug panel's prizes. The launcher calls Connect once at start-up.

#include <string_view>

class RecordBridge {
 public:
  static void Connect();

  // A prize from the native side: "scene|prop id|count"; the three numbers are logged and the count of the
  // prop is granted. A text that is not three numbers is logged and grants nothing.
  static void SendPrize(std::string_view prize);
};
