/*
 * Rounds the finish progress down to whole per cent, so 99.9 reads 99.
 */
#include "run/run_course.h"

#include <cmath>

#include "ball/course_effects.h"
#include "run/game_manager.h"

void RunCourse::SaveProgress(bool) {}

int RunCourse::ProgressPercentage() { return static_cast<int>(std::floor(FinishManager::ProgressPercent)); }

