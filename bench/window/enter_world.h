#pragma once
// Into a world's run in a window, as its owner plays it: the game booted to the home page, world 1 entered
// from there, and another world switched to from world 1's run (a trial world unlocked first), then the run
// stepped until its first press has come. The window's run benchmark and the frame shots share it.

#include <chrono>
#include <functional>

#include "run/game_manager_shell.h"
#include "run/run_bench_game.h"
#include "ui/home/level_information_data_module.h"
#include "ui/home/unlock_data_module.h"

namespace window_bench {

// False, with the reason in `why`, when the world's run did not start. A world's entry waits `atLeastFrames`
// frames or `atLeastSeconds` of wall time, whichever lasts longer: an uncapped window's frames follow the
// wall clock, a window on a fixed clock its frames.
inline bool EnterWorld(int world, const std::function<void()>& step, const char*& why, double atLeastSeconds,
                       int atLeastFrames = 600) {
  if (!run_bench::EnterWorldOne(step, why, atLeastSeconds)) return false;
  if (world != 1) {
    if (LevelInformationDataModule::Find(world) || UnlockDataModule::freeExperienceLevel.contains(world)) {
      UnlockDataModule::SetLockState(world, UnlockDataModule::eLockState::UNLOCK);
    }
    GameManagerShell::EndGame(world);
    const auto switched = std::chrono::steady_clock::now();
    auto since = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - switched).count(); };
    for (int i = 0; !(GameManager::isInitialized && GameInput::m_isListen && !GameManager::GameOver &&
                      GameManager::WorldNum() == world) &&
                    (i < atLeastFrames || since() < atLeastSeconds);
         ++i) {
      step();
    }
  }
  if (GameManager::WorldNum() != world || !GameInput::m_isListen) {
    why = "the world's run did not start";
    return false;
  }
  return true;
}

}  // namespace window_bench
