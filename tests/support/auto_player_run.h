#pragma once
// The automatic player in a run: each frame it reads the run's board ahead of the ball
// (GameManager::TileBoard, with the marks spread dangers and moved tiles left), plans the way on with the
// planner (auto_player.h) and steers toward the next row's column with one finger, through the engine's
// input frame hook, so its input is a player's. It presses in the middle of the steering width to start the
// run and keeps the finger down. Everything it sends is recorded, in frames counted from the one it was
// installed in, as a script of the engine's scripted-input format (engine/input/input_recorder.h).
//
// The "human" style plays like a person: each new aim reaches the finger only after a reaction time, and
// the finger is off the column's middle by a random amount that drifts every few tenths of a second.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "ball/ball.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/input/input_recorder.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "support/auto_player.h"
#include "support/auto_player_board.h"
#include "support/auto_player_reach.h"
#include "track/smart_board.h"

namespace autoplay {

inline constexpr int kPlanRows = 30;

// A laser's shot comes when the ball is five rows before it and heats its column there: the planner
// treats those cells as deadly from the moment it sees the laser (auto_player_reach.h).
inline void ForeseeShots(const SmartBoard& board, int firstRow, Track& track) {
  const int rows = static_cast<int>(track.rows.size());
  for (int i = 0; i < rows + kShotRows && firstRow + i < board.Length; ++i) {
    for (int c = 0; c < kColumns; ++c) {
      const Tile* tile = board.Get(firstRow + i, c);
      if (!tile || !Shoots(tile->animType) || tile->IsHidden) continue;
      for (int k = std::max(0, i - kShotRows); k < std::min(i, rows); ++k) {
        track.rows[static_cast<size_t>(k)].cells[static_cast<size_t>(c)] = Cell::Kill;
        track.rows[static_cast<size_t>(k)].what[static_cast<size_t>(c)] = "Heat";
      }
    }
  }
}

// The column to steer for from the ball's cell, or `otherwise` when no way is found.
inline int NextColumn(const SmartBoard& board, int row, int column, int otherwise) {
  Track track;
  int last = row + kPlanRows;
  if (board.WorldIsFinished) last = std::min(last, board.FinalRow);
  last = std::min(last, board.Length - 1);
  for (int r = row; r <= last; ++r) track.rows.push_back(RowOf(board, r));
  ForeseeShots(board, row, track);
  const Plan plan = PlanRun(track, 0, column, last - row);
  return plan.finished && plan.columns.size() > 1 ? plan.columns[1] : otherwise;
}

struct Style {
  int reactionFrames = 0;  // frames from seeing a new aim to moving the finger to it
  float noise = 0.0f;      // the finger's most distance from the column's middle, in columns
  int noiseFrames = 20;    // frames between new offsets
  uint32_t seed = 1;
};
// A quarter of a second to react at 60 frames a second, and a finger up to a fifth of a column off.
inline Style HumanStyle(uint32_t seed = 1) { return Style{15, 0.2f, 20, seed}; }

class RunPlayer {
 public:
  explicit RunPlayer(Style style = {}) : m_style(style), m_random(style.seed) {
    m_seen.assign(static_cast<size_t>(std::max(0, m_style.reactionFrames)), 2);
    engine::Input::SetFrameHook([this](uint64_t frame, std::vector<engine::InputEvent>& out) {
      if (m_origin == 0) m_origin = frame - 1;
      const size_t before = out.size();
      Frame(out);
      std::vector<engine::InputEvent> mine(out.begin() + static_cast<std::ptrdiff_t>(before), out.end());
      if (!mine.empty()) trace.Record(frame - m_origin, mine);
    });
  }
  ~RunPlayer() { engine::Input::SetFrameHook(nullptr); }
  RunPlayer(const RunPlayer&) = delete;
  RunPlayer& operator=(const RunPlayer&) = delete;

  engine::InputRecorder trace;
  int ColumnChanges() const { return m_changes; }
  // Frames the ball rolled on a cell that can kill it while something held the kill off (a revived run's
  // cushion, a shield): a finished run with any counts as a failure.
  int AbsorbedFrames() const { return m_absorbed; }
  // The row where that first happened, and what stood there.
  int AbsorbedRow() const { return m_absorbedRow; }
  // Lifts the finger on the next frame (at the end of a run), so the next run starts with a new press.
  void Lift() { m_lift = true; }

 private:
  void Frame(std::vector<engine::InputEvent>& out) {
    const engine::Vector2 screen(static_cast<float>(engine::Device::ScreenWidth()),
                                 static_cast<float>(engine::Device::ScreenHeight()));
    if (m_lift) {
      m_lift = false;
      if (m_down) out.push_back(engine::InputEvent::TouchUp(0, m_at));
      m_down = false;
      return;
    }
    if (!GameManager::isInitialized || !GameInput::m_isListen) return;
    if (!m_down) {
      if (GameManager::GameStarted) return;
      m_at = engine::Vector2(std::clamp(GameInput::screenWidth / 2.0f, 1.0f, screen.x - 1.0f), screen.y / 2.0f);
      out.push_back(engine::InputEvent::TouchDown(0, m_at));
      m_down = true;
      m_aim = 2;
      return;
    }
    if (!GameManager::GameStarted || GameManager::GameOver || !GameManager::TileBoard) return;
    const Ball* ball = GameManager::theBall;
    const int row = static_cast<int>(Ball::TilePosition.y);
    const int column = std::clamp(static_cast<int>(std::floor(Ball::Position.x)), 0, 4);
    // In the air the plan of the jump's start holds; on the ground a column change is seen through until the
    // ball is in the column it aimed for, and then the way is planned again from there (so the second column
    // of a move of two follows at once). When no way is found the aim stays.
    const bool flying = ball && ball->IsJumping();
    if (!flying) {
      const Tile* under = GameManager::TileBoard->Get(row, column);
      if (under && under->CanKillBall() && !under->IsSecondFloor) {
        if (m_absorbed++ == 0) m_absorbedRow = row;
      }
    }
    int aim = m_aim;
    if (!flying && column == m_aim) {
      aim = NextColumn(*GameManager::TileBoard, row, column, m_aim);
    } else if (flying && !m_flying) {
      // Taking off: the way on is planned from the jump tile, so the flight steers to where it lands.
      const SmartBoard& board = *GameManager::TileBoard;
      int from = row;
      const Tile* here = board.Get(from, column);
      if ((!here || !here->IsType(tile_types::Type::Jump)) && from > 0) --from;
      aim = NextColumn(board, from, column, m_aim);
    }
    m_flying = flying;
    if (aim != m_aim) ++m_changes;
    m_aim = aim;
    // The finger follows the aim seen a reaction time ago.
    m_seen.push_back(aim);
    const int steer = m_seen.front();
    m_seen.pop_front();
    if (m_style.noise > 0.0f && m_frames++ % std::max(1, m_style.noiseFrames) == 0) {
      m_offset = std::uniform_real_distribution<float>(-m_style.noise, m_style.noise)(m_random);
    }
    float x = GameInput::PressedXForTrackX(static_cast<float>(steer) + 0.5f + m_offset);
    if (GameInput::m_IsReverse) x = screen.x - x;
    x = std::clamp(x, 1.0f, screen.x - 1.0f);
    if (std::fabs(x - m_at.x) > 0.01f) {
      m_at.x = x;
      out.push_back(engine::InputEvent::TouchMove(0, m_at));
    }
  }

  Style m_style;
  std::mt19937 m_random;
  std::deque<int> m_seen;  // the aims of the last reaction time, oldest first
  int m_frames = 0;
  float m_offset = 0.0f;
  uint64_t m_origin = 0;
  bool m_down = false;
  bool m_flying = false;
  bool m_lift = false;
  int m_aim = 2;
  int m_changes = 0;
  int m_absorbed = 0;
  int m_absorbedRow = -1;
  engine::Vector2 m_at{0.0f, 0.0f};
};

}  // namespace autoplay
