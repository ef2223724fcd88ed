#include "app/autopilot.h"

#include <algorithm>
#include <cmath>

#include "ball/ball.h"
#include "engine/device/device.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "track/route_cells.h"
#include "track/smart_board.h"

Autopilot::Autopilot(Style style) : m_style(style), m_random(style.seed) {
  m_seen.assign(static_cast<size_t>(std::max(0, m_style.reactionFrames)), 2);
}

void Autopilot::Frame(std::vector<engine::InputEvent>& out) {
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
    m_at = engine::Vector2(std::clamp(GameInput::screenWidth / 2.0f, 1.0f, screen.x - 1.0f), screen.y / 2.0f);
    out.push_back(engine::InputEvent::TouchDown(0, m_at));
    m_down = true;
    m_aim = 2;
    return;
  }
  if (!RunView::GameStarted() || GameManager::GameOver || !RunView::Board()) return;
  const Ball* ball = RunView::TheBall();
  const int row = static_cast<int>(Ball::TilePosition.y);
  const int column = std::clamp(static_cast<int>(std::floor(Ball::Position.x)), 0, 4);
  // In the air the plan of the jump's start holds; on the ground a column change is seen through until the
  // ball is in the column it aimed for, and then the way is planned again from there (so the second column
  // of a move of two follows at once). When no way is found the aim stays.
  const bool flying = ball && ball->IsJumping();
  int aim = m_aim;
  if (!flying && column == m_aim) {
    aim = autoplay::NextColumn(*RunView::Board(), row, column, m_aim);
  } else if (flying && !m_flying) {
    // Taking off: the way on is planned from the jump tile, so the flight steers to where it lands.
    const SmartBoard& board = *RunView::Board();
    int from = row;
    const Tile* here = board.Get(from, column);
    if ((!here || !here->IsType(tile_types::Type::Jump)) && from > 0) --from;
    aim = autoplay::NextColumn(board, from, column, m_aim);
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
