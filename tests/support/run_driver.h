#pragma once
// A small automatic player for the run: it reads the run's board ahead of the ball and steers with one
// finger through the engine's input frame hook, as a player's touches arrive. The finger goes down in
// the middle of the screen (which starts the run with no steering offset), stays down, and each frame sits
// at the screen x that maps to the column it aims for. It aims for the column whose cells stay solid and
// harmless the deepest into the rows ahead, by a small search over the board (ChooseColumn).

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "ball/ball.h"
#include "ball/ball_run_services.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "track/smart_board.h"
#include "track/tile.h"

namespace run_driver {

// Whether the ball can roll on the cell (row, column) of the run's board and trust it.
inline bool Safe(int row, int column) {
  if (column < 0 || column > 4) return false;
  SmartBoard* board = RunView::Board();
  if (!board || !board->IsValid(row, column)) return false;
  Tile* tile = board->Get(row, column);
  if (!tile || !BallRunServices::DefaultTileIsSolid(row, column) || tile->CanKillBall()) return false;
  // Fragile ground gives way under the ball, and moving tiles leave their column: neither is trusted.
  switch (tile->groundType) {
    case Tile::GroundType::Fragile0: case Tile::GroundType::Fragile1: case Tile::GroundType::Fragile2:
    case Tile::GroundType::FragileChecker: case Tile::GroundType::FragileRow: case Tile::GroundType::FragileColumn:
      return false;
    default:
      break;
  }
  return tile->type != Tile::Type::Mover && tile->type != Tile::Type::MoverAuto;
}

inline bool IsJump(int row, int column) {
  SmartBoard* board = RunView::Board();
  Tile* tile = board && board->IsValid(row, column) ? board->Get(row, column) : nullptr;
  return tile && (tile->type == Tile::Type::Jump || tile->type == Tile::Type::SuperJump);
}

// The column to aim for from the ball's row and column: the first step of the way that gets deepest into
// the next kHorizon rows (staying put among equals, then the fewest column changes). A step keeps the
// column for a row, or changes it by one over two rows, both columns holding the ball in the row it starts
// in and the two after (the ball closes in on its target at four times the distance a second); a jump tile
// throws the ball four rows on in its column.
inline constexpr int kHorizon = 24;
inline int ChooseColumn(int row, int column) {
  struct Best {
    int depth = -1;
    int moves = 0;
    int first = -1;
  };
  // best[r][c]: the deepest row reachable from (row + r, c), its column changes and the first column.
  std::vector<std::array<Best, 5>> best(kHorizon + 5);
  for (int r = kHorizon; r >= 0; --r) {
    for (int c = 0; c < 5; ++c) {
      Best b;
      const int at = row + r;
      if (!Safe(at, c) && r > 0) {
        best[r][c] = b;
        continue;
      }
      b.depth = r;
      b.first = c;
      auto consider = [&](int toR, int toC, int addMoves) {
        if (toR > kHorizon) {
          if (kHorizon > b.depth || (kHorizon == b.depth && addMoves < b.moves)) b = Best{kHorizon, addMoves, toC};
          return;
        }
        const Best& next = best[toR][toC];
        if (next.depth < 0) return;
        const int moves = next.moves + addMoves;
        if (next.depth > b.depth || (next.depth == b.depth && moves < b.moves)) b = Best{next.depth, moves, toC};
      };
      if (IsJump(at, c)) {
        consider(r + 4, c, 0);
      } else {
        consider(r + 1, c, 0);
        for (int d : {-1, 1}) {
          const int to = c + d;
          bool ok = to >= 0 && to < 5;
          for (int k = 0; k <= 2 && ok; ++k) ok = (k == 0 && r == 0 ? true : Safe(at + k, c)) && Safe(at + k, to);
          if (ok) consider(r + 2, to, 1);
        }
      }
      best[r][c] = b;
    }
  }
  const Best& here = best[0][column];
  return here.first < 0 ? column : here.first;
}

// Drives the run through the input hook while installed; `steer` false only presses to start.
class Driver {
 public:
  explicit Driver(bool steer = true) : m_steer(steer) {
    engine::Input::SetFrameHook([this](uint64_t, std::vector<engine::InputEvent>& out) { Frame(out); });
  }
  ~Driver() { engine::Input::SetFrameHook(nullptr); }
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Lifts the finger (at the end of a run) so the next run starts with a new press.
  void Lift() { m_lift = true; }
  int ColumnChanges() const { return m_changes; }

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
      if (RunView::GameStarted()) return;
      // The middle of the steering's own width: the press then leaves no offset behind.
      m_at = engine::Vector2(std::clamp(GameInput::screenWidth / 2.0f, 1.0f, screen.x - 1.0f), screen.y / 2.0f);
      out.push_back(engine::InputEvent::TouchDown(0, m_at));
      m_down = true;
      m_aim = 2;
      return;
    }
    if (!m_steer || !RunView::GameStarted() || GameManager::GameOver) return;
    const int row = Ball::TilePosition.y;
    const int column = std::clamp(static_cast<int>(std::floor(Ball::Position.x)), 0, 4);
    // A column change is seen through: the ball plans again once it has arrived (it stops a fifth of a
    // column short of the centre).
    const bool arrived = std::fabs(Ball::Position.x - (static_cast<float>(m_aim) + 0.5f)) < 0.35f;
    // The plan is made again only when the ball has a new cell.
    int aim = m_aim;
    if (arrived || m_aim == column) {
      if (row != m_plannedRow || column != m_plannedColumn) {
        m_plannedRow = row;
        m_plannedColumn = column;
        m_planned = ChooseColumn(row, column);
      }
      aim = m_planned;
    }
    if (aim != m_aim) ++m_changes;
    m_aim = aim;
    float x = GameInput::PressedXForTrackX(static_cast<float>(aim) + 0.5f);
    if (GameInput::m_IsReverse) x = screen.x - x;
    x = std::clamp(x, 1.0f, screen.x - 1.0f);
    if (std::fabs(x - m_at.x) > 0.01f) {
      m_at.x = x;
      out.push_back(engine::InputEvent::TouchMove(0, m_at));
    }
  }

  bool m_steer;
  bool m_down = false;
  bool m_lift = false;
  int m_aim = 2;
  int m_changes = 0;
  int m_plannedRow = -1;
  int m_plannedColumn = -1;
  int m_planned = 2;
  engine::Vector2 m_at{0.0f, 0.0f};
};

}  // namespace run_driver
