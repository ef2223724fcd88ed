#pragma once
// The automatic player in a run: the game's autopilot (app/autopilot.h) steers by the route planner through
// the engine's input frame hook, so its input is a player's, and everything it sends is recorded, in
// frames counted from the one it was installed in, as a script of the engine's scripted-input format
// (engine/input/input_recorder.h). It also counts the frames the ball rolled on a deadly cell that
// something held off, which a finished run must not have.
//
// The "human" style plays like a person: each new aim reaches the finger only after a reaction time, and
// the finger is off the column's middle by a random amount that drifts every few tenths of a second.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/autopilot.h"
#include "ball/ball.h"
#include "engine/input/input.h"
#include "engine/input/input_recorder.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "track/smart_board.h"
#include "track/tile.h"

namespace autoplay {

using Style = Autopilot::Style;
// A quarter of a second to react at 60 frames a second, and a finger up to a fifth of a column off.
inline Style HumanStyle(uint32_t seed = 1) { return Style{15, 0.2f, 20, seed}; }

class RunPlayer {
 public:
  explicit RunPlayer(Style style = {}) : m_pilot(style) {
    engine::Input::SetFrameHook([this](uint64_t frame, std::vector<engine::InputEvent>& out) {
      if (m_origin == 0) m_origin = frame - 1;
      CountAbsorbed();
      const size_t before = out.size();
      m_pilot.Frame(out);
      std::vector<engine::InputEvent> mine(out.begin() + static_cast<std::ptrdiff_t>(before), out.end());
      if (!mine.empty()) trace.Record(frame - m_origin, mine);
    });
  }
  ~RunPlayer() { engine::Input::SetFrameHook(nullptr); }
  RunPlayer(const RunPlayer&) = delete;
  RunPlayer& operator=(const RunPlayer&) = delete;

  engine::InputRecorder trace;
  int ColumnChanges() const { return m_pilot.ColumnChanges(); }
  // Frames the ball rolled on a cell that can kill it while something held the kill off (a revived run's
  // cushion, a shield): a finished run with any counts as a failure.
  int AbsorbedFrames() const { return m_absorbed; }
  // The row where that first happened, and what stood there.
  int AbsorbedRow() const { return m_absorbedRow; }
  // Lifts the finger on the next frame (at the end of a run), so the next run starts with a new press.
  void Lift() { m_pilot.Lift(); }

 private:
  void CountAbsorbed() {
    if (!m_pilot.FingerDown() || !GameManager::isInitialized || !GameInput::m_isListen || !RunView::GameStarted() ||
        GameManager::GameOver || !RunView::Board()) {
      return;
    }
    const Ball* ball = RunView::TheBall();
    if (ball && ball->IsJumping()) return;
    const int row = static_cast<int>(Ball::TilePosition.y);
    const int column = std::clamp(static_cast<int>(std::floor(Ball::Position.x)), 0, 4);
    const Tile* under = RunView::Board()->Get(row, column);
    if (under && under->CanKillBall() && !under->IsSecondFloor) {
      if (m_absorbed++ == 0) m_absorbedRow = row;
    }
  }

  Autopilot m_pilot;
  uint64_t m_origin = 0;
  int m_absorbed = 0;
  int m_absorbedRow = -1;
};

}  // namespace autoplay
