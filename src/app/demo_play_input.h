#pragma once
// The touches of the play command's run without a display: once the home screen takes taps it brings world
// 1 into view on the carousel and taps its card; once the run listens the autopilot presses, which starts
// the ball, and steers it along the way it plans through the dangers to the end of the run, when the finger
// is lifted; three seconds later the demo asks to stop. A consent pop-up in the way is answered yes first. A
// player's own input script replaces it.

#include <cstdint>
#include <vector>

#include "app/autopilot.h"
#include "engine/input/input.h"

class DemoPlayInput final : public engine::InputSource {
 public:
  void Collect(uint64_t frame, std::vector<engine::InputEvent>& out) override;
  // The demo is over a little after its run ends, once the screen that follows has had time to open.
  bool QuitRequested() const override { return m_overFrames >= kAfterRunFrames; }

 private:
  // A tap: down this frame, up the next.
  void Tap(engine::Vector2 at, std::vector<engine::InputEvent>& out);
  static constexpr int kHomeSettleFrames = 60;
  static constexpr int kAfterRunFrames = 180;
  static constexpr int kConsentSettleFrames = 10;
  int m_consentFrames = 0;
  int m_homeFrames = 0;
  bool m_playPressed = false;
  bool m_runStarted = false;
  bool m_runOver = false;
  int m_overFrames = 0;  // frames since the run ended
  Autopilot m_pilot;
  bool m_up = false;
  engine::Vector2 m_at{0.0f, 0.0f};
};
