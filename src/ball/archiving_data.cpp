/*
 * Copies and prints checkpoint snapshots, and keeps the list of ball states that a revive in place
 * puts back. The tile-code overloads translate a code into a state and pass it to the state
 * overloads, and EatBean later walks the list. The list is static, so it outlives the snapshot
 * objects and changes only when a state is added or removed.
 */
#include "ball/archiving_data.h"

#include <algorithm>

#include <fmt/format.h>

#include "ball/ball.h"
#include "ball/ball_run_services.h"
#include "runstate/run_state.h"
#include "track/tile_val.h"

void ArchivingData::CopyTo(ArchivingData* data) const {
  // Whole-record assignment, so a field added to the class is copied without a change here.
  if (!data) return;
  *data = *this;
}

std::shared_ptr<ArchivingData> ArchivingData::Copy() const {
  auto copy = std::make_shared<ArchivingData>();
  CopyTo(copy.get());
  return copy;
}

std::string ArchivingData::ToString() const {
  return fmt::format(
      "ArchivingData{{ m_position=({0}, {1}, {2}),m_rowNumber={3},m_time={4},m_progress={5},m_startingDistance={6},"
      "m_speed={7},m_themeIndexCurrent={8},m_themeIndexGenerating={9} }}",
      m_position.x, m_position.y, m_position.z, m_rowNumber, m_time, m_progress, m_startingDistance, m_speed,
      m_themeIndexCurrent, m_themeIndexGenerating);
}

void ArchivingInSituData::AddState(EBallState state) {
  if (std::find(stateList.begin(), stateList.end(), state) == stateList.end()) stateList.push_back(state);
}

void ArchivingInSituData::RemoveState(EBallState state) { std::erase(stateList, state); }

void ArchivingInSituData::AddState(int tileCode) {
  if (tileCode == static_cast<int>(TileVal::BeanLv32StartReverse)) AddState(EBallState::reverse);
}

void ArchivingInSituData::RemoveState(int tileCode) {
  if (tileCode == static_cast<int>(TileVal::BeanLv32StartReverse)) RemoveState(EBallState::reverse);
}

EBallState ArchivingInSituData::GetBallState(int tileCode) {
  return tileCode == static_cast<int>(TileVal::BeanLv32StartReverse) ? EBallState::reverse : EBallState::None;
}

void ArchivingInSituData::EatBean(EBallState except) {
  for (EBallState state : stateList) {
    // This toggles the flag instead of setting it: with reverse remembered and None as the
    // exception, false becomes true, and a second call would turn it back to false.
    if (state != EBallState::reverse || state == except) continue;
    const bool reversed = !BallRunViewServices::Current().IsReverse();
    BallRunViewServices::Current().SetReverse(reversed);
    if (RunView::TheBall()) RunView::TheBall()->ShowXunYunEffects(reversed);
  }
}
