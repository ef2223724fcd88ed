/*
 * Counts each vibration request and passes its length to the installed handler, or logs it when
 * there is none.
 */
#include "engine/platform/vibration.h"

#include <string>
#include <fmt/format.h>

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
  // Counted first, so handled and logged requests both add one.
  ++s_count;
  if (auto& handler = CurrentHandler()) {
    handler(milliseconds);
    return;
  }
  LogInfo(fmt::format("VIBR: the device would vibrate for {0} ms", milliseconds));
}

}  // namespace engine
