#include "run/game_manager_shell.h"

#include <cstdlib>
#include <string>

#include "app/level/scene_switcher.h"
#include "ball/archiving_controller.h"
#include "engine/render/display.h"
#include "run/game_manager.h"
#include "run/game_manager_seed.h"
#include "run/run_course.h"
#include "save/encode_config.h"
#include "util/math/randomizer.h"

int GameManagerShell::EnterLevelNum() {
  const std::string text = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY, "0");
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  return text.empty() || *end != '\0' ? 0 : static_cast<int>(value);
}

void GameManagerShell::SetWorldNum(int worldNum) { GameManager::m_WorldNum = worldNum; }

void GameManagerShell::PreStart() { Randomizer::SeedRandom(GameManagerSeed::RandomSeed); }

void GameManagerShell::SetTargetFrameRate() {
  if (m_targetFrameRateSet) return;
  m_targetFrameRateSet = true;
  engine::Display::SetVSyncCount(1);
}

void GameManagerShell::TryClearWorld() { m_clearWorld = false; }

void GameManagerShell::EndGame(int level) {
  m_clearWorld = true;
  SetWorldNum(level);
  Restart(true);
}

void GameManagerShell::Restart(bool reloadScene) {
  if (!reloadScene) return;
  if (SceneSwitcher* switcher = SceneSwitcher::Find()) switcher->ReLoadSceneMain();
}

void GameManagerShell::ExitGame() {
  m_clearWorld = true;
  if (SceneSwitcher* switcher = SceneSwitcher::Find()) switcher->SwitchToSceneMenu();
}

void GameManagerShell::ArchivingEndGame(bool) { endGame = true; }

bool GameManagerShell::HasArchivingSnapshot() {
  const ArchivingController* archiving = m_archivingController;
  return archiving && (archiving->m_currentArchivingData || archiving->m_archivingInSituData);
}

RunCourse::Snapshots RunCourse::CurrentSnapshots() {
  Snapshots s;
  if (const ArchivingController* archiving = GameManagerShell::m_archivingController) {
    s.hasCheckpoint = archiving->m_currentArchivingData != nullptr;
    s.hasInSitu = archiving->m_archivingInSituData != nullptr;
  }
  return s;
}
