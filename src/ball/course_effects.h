#pragma once
// The course services of the ball's subsystem that the tile rules call: particle bursts, the states
// remembered for a revive in place and the run's progress (the ball's snowman form is snow_mode.h).

#include "ball/archiving_data.h"
#include "ball/finish_manager.h"
#include "ball/particle_manager.h"
#include "ball/snow_mode.h"
#include "track/ball_state.h"
#include "track/ball_tile_hooks.h"
