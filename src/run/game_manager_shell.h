#pragma once
// The part of the run controller's class-wide state and entry points that the menu, the shared dialogs and
// level entry use: the end-of-run and dialog flags, the checkpoint controller, the day's level count, and
// the calls that leave, restart and clear runs. GameManager derives from it.
//
// Leaving and restarting: every ending clears the run's animated rows, stops the camera and takes the
// borrowed pieces back; a restart in place (the same level, or a start screen holding the start) builds
// the run again on the same objects, any other restart reloads the run's object set. Without the
// "SceneSwitcher" object a leave or a reload is logged and the run restarts in place.

#include "app/widgets/dialog_view_module.h"

class ArchivingController;

class GameManagerShell {
 public:
  // Ends the run at the next frame and builds the same level again.
  static inline bool endGame = false;
  // The run's checkpoint controller; null outside a run.
  static inline ArchivingController* m_archivingController = nullptr;
  static inline bool targetFpsSet = false;

  // Levels entered today (plain save value KEY_ENTER_LEVEL_NUM_PER_DAY, 0 when absent or not a number).
  static int EnterLevelNum();
  static void SetWorldNum(int worldNum);
  // At the start of every run: restarts the shared random sequence from the run seed.
  static void PreStart();
  // Once per process: vertical sync on every frame.
  static void SetTargetFrameRate();
  // Clears the previous world when it still needs it (twice in a row clears once).
  static void TryClearWorld();
  static void ClearWorld();
  static void ClearCores();
  // The same level again (false, in place) or the next one (true, reloaded).
  static void EndGame(bool moveToNextWorld);
  // Another level from within a run, reloaded.
  static void EndGame(int level);
  static void Restart(bool reloadScene);
  // Leaves the run for the menu set.
  static void ExitGame();
  // A revive: the screens set RunView::ArchivingType(), then end the run here (the argument is not used);
  // the run is cleared and rebuilt in place from the kind's snapshot.
  static void ArchivingEndGame(bool moveToNextWorld);
  static void ArchivingRestart(bool reloadScene);
  // The run's walls back to their pools: the checkpoint walls (and the collectibles), the fragment walls,
  // the tower walls. The managers stay until the next set-up replaces them.
  static void DestroyArchivingObjects();
  static void DestroyLevelFragWall();
  static void DestroyClimbingTowerWall();
  // Whether the run's checkpoint controller holds a snapshot, of a checkpoint or of an in-place revive.
  static bool HasArchivingSnapshot();

 private:
  static void ClearRunObjects();
};
