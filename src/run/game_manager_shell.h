#pragma once
// The part of the run controller's class-wide state and entry points that the menu, the shared dialogs and
// level entry use: the end-of-run and dialog flags, the checkpoint controller, the day's level count, and
// the calls that start, restart and leave runs. GameManager derives from it.

class ArchivingController;

class GameManagerShell {
 public:
  // Ends the run at the next frame.
  static inline bool endGame = false;
  // True while the two-button dialog is open.
  static inline bool isDialogShow = false;
  // The run's checkpoint controller; null outside a run.
  static inline ArchivingController* m_archivingController = nullptr;
  // A world is to be cleared at the next run's start.
  static inline bool m_clearWorld = false;
  static inline bool m_targetFrameRateSet = false;

  // Levels entered today (plain save value KEY_ENTER_LEVEL_NUM_PER_DAY, 0 when absent or not a number).
  static int EnterLevelNum();
  static void SetWorldNum(int worldNum);
  // At the start of every run: restarts the shared random sequence from the run seed.
  static void PreStart();
  // Once per process: vertical sync on every frame.
  static void SetTargetFrameRate();
  static void TryClearWorld();
  // Restarts the run on another level with a reload of the run set.
  static void EndGame(int level);
  static void Restart(bool reloadScene);
  // Leaves the run for the menu set.
  static void ExitGame();
  // Ends a run that has a checkpoint snapshot, through the checkpoint.
  static void ArchivingEndGame(bool);
  // Whether the run's checkpoint controller holds a snapshot, of a checkpoint or of an in-place revive.
  static bool HasArchivingSnapshot();
};
