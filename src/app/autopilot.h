#pragma once
// The autopilot: one finger that plays a run the way the route planner finds (track/route_planner.h). Each
// frame it reads the run's board ahead of the ball (RunView::Board(), with the marks spread dangers
// and moved tiles left), plans the way on and steers toward the next row's column. It presses in the middle
// of the steering width to start a waiting run and keeps the finger down until it is lifted. The headless
// demo plays world 1 with it; the automatic player of the tests records and judges its runs.
//
// A style can make it play like a person: each new aim reaches the finger only after a reaction time, and
// the finger is off the column's middle by a random amount that drifts every few tenths of a second.

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "engine/input/input.h"

// How the autopilot's finger follows its plan; the default follows it at once and exactly.
struct AutopilotStyle {
  int reactionFrames = 0;  // frames from seeing a new aim to moving the finger to it
  float noise = 0.0f;      // the finger's most distance from the column's middle, in columns
  int noiseFrames = 20;    // frames between new offsets
  uint32_t seed = 1;
};

class Autopilot {
 public:
  using Style = AutopilotStyle;

  explicit Autopilot(Style style = {});

  // This frame's touches: a press when a run waits for one, then moves of the held finger while the run
  // is live. Nothing once the run is over, until the finger is lifted and a run waits again.
  void Frame(std::vector<engine::InputEvent>& out);
  // Lifts the finger on the next frame (at the end of a run), so the next run starts with a new press.
  void Lift() { m_lift = true; }
  bool FingerDown() const { return m_down; }
  // How often the aim changed column.
  int ColumnChanges() const { return m_changes; }

 private:
  Style m_style;
  std::mt19937 m_random;
  std::deque<int> m_seen;  // the aims of the last reaction time, oldest first
  int m_frames = 0;
  float m_offset = 0.0f;
  bool m_down = false;
  bool m_flying = false;
  bool m_lift = false;
  int m_aim = 2;
  int m_changes = 0;
  engine::Vector2 m_at{0.0f, 0.0f};
};
