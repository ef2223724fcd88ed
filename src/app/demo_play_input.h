#pragma once
// The touches of the play command's run without a display: it plays world 1 as a returning player's start
// lets it. A consent pop-up in the way is answered yes; whatever else a start opens over the home screen
// (the newest-world pop-up, the tower, a tab, a gift) is put away with the back key, as a player would;
// once nothing covers it, world 1 is brought into view on the carousel and its Play button tapped. In the
// run a start screen that holds the ball (the tutorial, a start gift) is answered, and once the run
// listens the autopilot presses, which starts the ball, and steers it along the way it plans through the
// dangers to the end of the run, when the finger is lifted; three seconds later the demo asks to stop.
// When something stands in its way that it cannot put away, it gives up and says what (CouldNotPlay). A
// player's own input script replaces it.

#include <cstdint>
#include <string>
#include <vector>

#include "app/autopilot.h"
#include "engine/input/input.h"

class DemoPlayInput final : public engine::InputSource {
 public:
  void Collect(uint64_t frame, std::vector<engine::InputEvent>& out) override;
  // The demo is over a little after its run ends, once the screen that follows has had time to open, or
  // at once when it gave up.
  bool QuitRequested() const override { return m_overFrames >= kAfterRunFrames || !m_gaveUp.empty(); }

  // Whether its run was played to its end.
  bool Played() const { return m_runOver; }
  // Why it could not play, in a line; empty while it still can (or did).
  const std::string& CouldNotPlay() const { return m_gaveUp; }
  // The same, said when the run was cut short before its run ended: what held it at that moment.
  std::string WhatHeldIt() const;

 private:
  // A tap: down this frame, up the next.
  void Tap(engine::Vector2 at, std::vector<engine::InputEvent>& out);
  // The back key: down this frame, up the next.
  void Back(std::vector<engine::InputEvent>& out);
  // The steps before the run: false when it has nothing to do this frame.
  bool AnswerHome(std::vector<engine::InputEvent>& out);
  // The start screens of a run that hold the ball; false when none is open.
  bool AnswerRunStart(std::vector<engine::InputEvent>& out);
  void GiveUp(const std::string& why) {
    if (m_gaveUp.empty()) m_gaveUp = why;
  }

  static constexpr int kHomeSettleFrames = 60;   // the home screen takes taps a second after it opens
  static constexpr int kStepFrames = 30;         // between two steps of the demo, so each screen can open
  static constexpr int kMoveFrames = 31;         // after the carousel's move of 0.3 s, before the next step
  static constexpr int kAfterRunFrames = 180;
  static constexpr int kConsentSettleFrames = 10;
  static constexpr int kMostBacks = 12;          // back presses over the home screen before it gives up
  static constexpr int kMostPlayTaps = 4;        // Play taps that bring no run before it gives up
  static constexpr int kRunStartFrames = 60 * 20;  // a run that waits longer than this for its press is stuck
  int m_consentFrames = 0;
  int m_homeFrames = 0;     // frames since the home screen opened
  int m_nextStep = kHomeSettleFrames;  // the home frame of the next step
  int m_waitFrames = 0;     // frames since the last step in the run
  int m_backs = 0;
  int m_playTaps = 0;
  int m_waitingFrames = 0;  // frames the present run has waited for its press
  bool m_runStarted = false;
  bool m_runOver = false;
  int m_overFrames = 0;  // frames since the run ended
  std::string m_gaveUp;
  Autopilot m_pilot;
  bool m_up = false;
  bool m_backUp = false;
  engine::Vector2 m_at{0.0f, 0.0f};
};
