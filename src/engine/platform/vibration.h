#pragma once
// The phone's vibration motor. A desktop has none: it logs the request instead. Tests may install a
// handler to see the calls.

#include <functional>

namespace engine {

class Vibration {
 public:
  // A short buzz (the phone's default length).
  static void Vibrate() { Vibrate(kDefaultMilliseconds); }
  static void Vibrate(int milliseconds);
  static constexpr int kDefaultMilliseconds = 400;
  static int Count() { return s_count; }
  using Handler = std::function<void(int milliseconds)>;
  // Replaces the desktop's logging (empty: back to logging).
  static void SetHandler(Handler handler);

 private:
  static inline int s_count = 0;
};

}  // namespace engine
