#pragma once
// Every request to play a level goes through here. From the menu, EnterLevelInMenuByState reads the
// level's lock state and either starts the level or sends the player to the unlocking screen, dialog or
// information screen the state calls for; screens that have settled the entry call
// EnterLevelInMenuImmediately. During a run, EnterLevelInGame restarts the run in place on another level
// behind the loading overlay, or leaves the run for the level selection when the level cannot be played;
// the result screens' Next asks DecideEntryFromRun, the same check, with the result's own lock rule.
// Screens that enter a level by its content alone (the level set, the home carousel) ask DecideContentInMenu
// first.
// Nothing is kept between calls.

#include <functional>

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
  // What a level's content allows from the menu. Ready: the level ships in the package, the game is not in
  // downloaded-content mode, or the level's downloaded files pass the content check; Damaged: they fail
  // it; Missing: in downloaded-content mode the level's content was never completed. Unmarked: outside
  // downloaded-content mode a level not built in whose content was never marked present (it ships in the
  // package), answered only to a caller that asks for it.
  enum class MenuContent { Ready, Damaged, Missing, Unmarked };
  // What such a level is to the caller: the level set enters it (Ready); the home carousel first marks it
  // present and shows its full picture, so the player taps it again to play (Unmarked).
  enum class ShippedUnmarked { Ready, Unmarked };
  // `decided` hears the answer at once, or when the content check answers.
  static void DecideContentInMenu(int level, std::function<void(MenuContent)> decided,
                                  ShippedUnmarked unmarked = ShippedUnmarked::Ready);
  // The one check before a level is entered from the run: the music stops; the level's content must be
  // complete on the device, and is checked again where content is downloaded; then `allowed` judges the
  // level (its lock state). `decided(true)` enters it, `decided(false)` goes to the level selection: at
  // once, or when the content check answers.
  static void DecideEntryFromRun(int level, const std::function<bool(int level)>& allowed,
                                 std::function<void(bool enter)> decided);
  static void EnterLevelInGameImmediately(int level);
  // Closes every screen, remembers the level for the home screen and leaves the run.
  static void JumptoSelectViewInGame(int level);
  // Closes the loading overlay at the end of the frame.
  static engine::Routine CloseView();

  static bool GetIsPerfectForLevelNumber(int levelNumber);
  static void SetIsPerfectForLevelNumber(int levelNumber, int isPerfect);
};
