#include "engine/platform/vibration.h"

#include <string>

#include "engine/log.h"

namespace engine {

namespace {
Vibration::Handler& CurrentHandler() {
  static Vibration::Handler handler;
  return handler;
}
}  // namespace

void Vibration::SetHandler(Handler handler) { CurrentHandler() = std::move(handler); }

void Vibration::Vibrate(int milliseconds) {
  ++s_count;
  if (auto& handler = CurrentHandler()) {
    handler(milliseconds);
    return;
  }
  LogInfo("VIBR: the device would vibrate for " + std::to_string(milliseconds) + " ms");
}

}  // namespace engine
