#pragma once
// Every request to play a level goes through here. From the menu, EnterLevelInMenuByState reads the
// level's lock state and either starts the level or sends the player to the unlocking screen, dialog or
// information screen the state calls for; screens that have settled the entry call
// EnterLevelInMenuImmediately. During a run, EnterLevelInGame restarts the run in place on another level
// behind the loading overlay, or leaves the run for the level selection when the level cannot be played.
// Nothing is kept between calls.

#include "engine/routines/routine.h"

class GameTools {
 public:
  static constexpr const char* kPerfectLevelKey = "IsPerfectForLevel";
  // An accumulated-purchase level is entered once this many levels were entered today.
  static constexpr int kAccumulateEnterLimit = 6;
  static constexpr float kCarouselMoveSeconds = 0.3f;

  static void EnterLevelInMenuByState(int levelNumber);
  // CC_REFRESH_GAMETYPE with Transitioning, then CC_REFRESH_COMEONWORLD with the level.
  static void EnterLevelInMenuImmediately(int level);
  // Scrolls the home carousel to the level (key 0 when it is not on the carousel).
  static void JumpToSelectViewInMenu(int level);
  static void EnterLevelInGame(int level);
  static void EnterLevelInGameImmediately(int level);
  // Closes every screen, remembers the level for the home screen and leaves the run.
  static void JumptoSelectViewInGame(int level);
  // Closes the loading overlay at the end of the frame.
  static engine::Routine CloseView();

  static bool GetIsPerfectForLevelNumber(int levelNumber);
  static void SetIsPerfectForLevelNumber(int levelNumber, int isPerfect);
};
