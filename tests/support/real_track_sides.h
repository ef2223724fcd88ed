#pragma once
// Installs the game's own sides of the track's doors for a fixture that lays a track without booting the
// game (the boot's wiring, app/run_connection.cpp, installs the same ones): InstallAnimationSides the
// animation engine as the track's registry and the tile's own rules its routines call back (unless the
// test installed its own first); InstallCrownSides the run's crown pool and the level table's crowns types;
// InstallCourseSide what the tile rules ask of the run's ball.

#include "anim/tile_animator.h"
#include "anim/tile_animator_sides.h"
#include "ball/ball_sides.h"
#include "track/course_services.h"
#include "track/crown_lottery.h"
#include "track/crown_table.h"
#include "track/tile_animation_registry.h"

namespace testing_support {

inline void InstallAnimationSides() {
  TileAnimationRegistry::Install(&TileAnimatorForTrack());
  if (!TileActs::IsInstalled()) TileActs::Install(&TileRulesForAnimation());
}

inline void InstallCrownSides() {
  CrownLottery::Install(&CrownPoolForTrack());
  CrownLevels::Install(&LevelTableCrowns());
}

inline void InstallCourseSide() { CourseServices::Install(&BallSideForCourse()); }

}  // namespace testing_support
