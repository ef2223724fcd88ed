/*
 * Passes each question of the course events to the function the run installed for it, or gives the
 * default when that entry is empty. All calls share one Side, and the steering also has a flag of
 * its own for when no side handles it.
 */
#include "ball/course_run.h"

#include <utility>

namespace course_run {
namespace {
// Built on first use, so a call made before any Install finds an empty Side and gets the defaults.
Side& Installed() {
  static Side side;
  return side;
}
bool& OwnReversedFlag() {
  static bool reversed = false;
  return reversed;
}
}  // namespace

void Install(Side side) {
  Installed() = std::move(side);
  // Clearing the flag keeps reversed steering set under one side from showing up under the next.
  OwnReversedFlag() = false;
}

void ApplyScoreForBig() {
  if (Installed().applyScoreForBig) Installed().applyScoreForBig();
}
void StartEndingWorld() {
  if (Installed().startEndingWorld) Installed().startEndingWorld();
}
int GemsThisGame() { return Installed().gemsThisGame ? Installed().gemsThisGame() : 0; }
int CrownsThisGame() { return Installed().crownsThisGame ? Installed().crownsThisGame() : 0; }
bool GameStarted() { return Installed().gameStarted ? Installed().gameStarted() : false; }
EArchivingType ArchivingType() {
  return Installed().archivingType ? Installed().archivingType() : EArchivingType::None;
}
void DisplayProgress(int percentage, float percent) {
  if (Installed().displayProgress) Installed().displayProgress(percentage, percent);
}
void ResetFlyingIcons() {
  if (Installed().resetFlyingIcons) Installed().resetFlyingIcons();
}
float MusicTime() { return Installed().musicTime ? Installed().musicTime() : 0.0f; }
// Reading and writing each test their own entry, so a side should supply both or neither if a
// value set is to be the value read.
bool InputReversed() { return Installed().inputReversed ? Installed().inputReversed() : OwnReversedFlag(); }
void SetInputReversed(bool reversed) {
  if (Installed().setInputReversed) {
    Installed().setInputReversed(reversed);
  } else {
    OwnReversedFlag() = reversed;
  }
}
bool IsClimbing() { return Installed().isClimbing ? Installed().isClimbing() : false; }
void ShowInvincible(float time) {
  if (Installed().showInvincible) Installed().showInvincible(time);
}
void HideInvincible() {
  if (Installed().hideInvincible) Installed().hideInvincible();
}

}  // namespace course_run
