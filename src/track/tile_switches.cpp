// The small visual switches the play rules and the animation engine call on a displayed tile.

#include "track/tile.h"

void Tile::SwitchGround() {
  if (IsGroundSwitchable) tileGroundSwitch.ShowLast();
}

bool Tile::IsAdditionSwitched() const { return IsAdditionSwitchable && tileAdditionSwitch.isLast(); }

void Tile::SwitchBeam() {
  if (IsBeamSwitchable) tileBeamSwitch.Next();
}

void Tile::HideBeam() {
  if (IsBeamSwitchable) tileBeamSwitch.Hide();
}
