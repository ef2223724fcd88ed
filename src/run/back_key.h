#pragma once
// The back key during a run (Escape in the window): one press does one thing, the first rule of a fixed
// list that matches. It is swallowed while the transition overlay or an unskippable screen is up, closes
// the topmost closable pop-up, sends the revive screens on to their next screen, pauses a live run and
// leaves a paused one, and otherwise leaves the run for the menu. The run asks it once a frame, from the
// delayed first screens of a run on (GameManager::m_isCanListen).

#include <functional>
#include <string>

struct BackKeyFacts {
  // Whether a screen is open, by its registered name.
  std::function<bool(const std::string&)> isOpen;
  bool gameStarted = false;
  bool gameOver = false;
  bool gamePaused = false;
  bool gameOverTimeElapsed = false;
  bool unpauseCountdown = false;  // the HUD's unpause countdown runs
  bool climbing = false;
  bool inSituBackAllowed = true;       // the in-place revive screen lets the back key act now
  bool archivePointBackAllowed = true;  // so does the checkpoint revive screen
};

class BackKey {
 public:
  enum class Kind {
    Nothing,             // the press is swallowed
    Close,               // close `screen`
    CloseSuperHeart,     // the super-heart offer's own close handler
    InSituToTowerRetain, // the in-place revive in the tower: the retain screen opens
    InSituDeclined,      // close the in-place revive; the checkpoint revive or the result opens
    ArchivePointDeclined,  // close the checkpoint revive; the progress is saved and the result opens
    Pause,               // event 9: the overlay pauses the run
    Leave,               // event 10 (a tower run costs one health)
    CloseTower,          // the tower screen's own close handler
    EndGameEsc,          // "----->end game esc!!": the pending double reward, the result's close, event 10
  };
  struct Action {
    Kind kind = Kind::Nothing;
    std::string screen;
    friend bool operator==(const Action&, const Action&) = default;
  };

  // The rule that applies to this press.
  static Action Choose(const BackKeyFacts& facts);
  // Carries the action out.
  static void Apply(const Action& action);
  // The facts of the run now.
  static BackKeyFacts Current();
  // One frame: when the back key went down and the run listens, the chosen action.
  static void OnFrame(bool keyDown);
};
