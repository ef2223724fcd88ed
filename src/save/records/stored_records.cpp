/*
 * Calls SimulateRestart on four record classes in turn, beginning with the persisted values, so
 * their next use reads afresh.
 */
#include "save/records/stored_records.h"

#include "save/persistant.h"
#include "save/records/player_profiler.h"
#include "save/records/progress_manager.h"
#include "save/records/prop_util.h"

void stored_records::ReadAnew() {
  Persistant::SimulateRestart();
  ProgressManager::SimulateRestart();
  PropUtil::SimulateRestart();
  PlayerProfiler::SimulateRestart();
}
