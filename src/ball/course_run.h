#pragma once
// What the course events (finish walls, checkpoints, crowns, the revive cushion) ask of the run, the HUD,
// the music and the input, which sit above the ball. Each call answers its stated default until the run
// installs its side.

#include <functional>

#include "ball/archiving_data.h"

namespace course_run {

// The high-score wall scores a big pickup (default: nothing).
void ApplyScoreForBig();
// The finish wall starts the end of the level (default: nothing).
void StartEndingWorld();
// The run's gems and crowns so far (default 0).
int GemsThisGame();
int CrownsThisGame();
// Whether the player has started the run (default false).
bool GameStarted();
// The revive kind the run is in (default None).
EArchivingType ArchivingType();
// The HUD shows a new per cent (default: nothing).
void DisplayProgress(int percentage, float percent);
// The HUD puts its three flying pickup icons back at rest (default: nothing).
void ResetFlyingIcons();
// The music's playback time in seconds (default 0).
float MusicTime();
// The touch input's reversed steering (default: a flag of its own, false at start).
bool InputReversed();
void SetInputReversed(bool reversed);
// Whether the player is climbing the tower (default false).
bool IsClimbing();
// The ball's invincibility effect breathes with the cushion's time, and is hidden (default: nothing).
void ShowInvincible(float time);
void HideInvincible();

// The run's side, installed at run set-up; an empty entry keeps the default.
struct Side {
  std::function<void()> applyScoreForBig;
  std::function<void()> startEndingWorld;
  std::function<int()> gemsThisGame;
  std::function<int()> crownsThisGame;
  std::function<bool()> gameStarted;
  std::function<EArchivingType()> archivingType;
  std::function<void(int, float)> displayProgress;
  std::function<void()> resetFlyingIcons;
  std::function<float()> musicTime;
  std::function<bool()> inputReversed;
  std::function<void(bool)> setInputReversed;
  std::function<bool()> isClimbing;
  std::function<void(float)> showInvincible;
  std::function<void()> hideInvincible;
};
// Replaces the installed side (an empty Side puts every default back).
void Install(Side side);

}  // namespace course_run
