#pragma once
// The touches of the play command's run without a display: once the home screen takes taps it brings world
// 1 into view on the carousel and taps its card, then touches the middle of the screen once the run listens, which starts the ball;
// the ball then rolls unsteered until the run ends. A player's own input script replaces it.

#include <cstdint>
#include <vector>

#include "engine/input/input.h"

class DemoPlayInput final : public engine::InputSource {
 public:
  void Collect(uint64_t frame, std::vector<engine::InputEvent>& out) override;

 private:
  // A tap: down this frame, up the next.
  void Tap(engine::Vector2 at, std::vector<engine::InputEvent>& out);
  static constexpr int kHomeSettleFrames = 60;
  int m_homeFrames = 0;
  bool m_playPressed = false;
  bool m_runStarted = false;
  bool m_up = false;
  engine::Vector2 m_at{0.0f, 0.0f};
};
