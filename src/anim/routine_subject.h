#pragma once
// What every clip, enemy, gate, laser and level routine starts with: its row, registered tile and board cell,
// with the row's distance read once (which also fills the engine's scratch), and the few steps they share:
// showing a clip model, the tile's sound, and the one log line for a part the tile's model lacks.

#include <string_view>

#include "anim/tile_animator.h"

class Tile;
namespace engine {
class Animation;
}

namespace anim_routine {

struct Subject {
  TileAnimator::AnimatedRow* row = nullptr;
  TileAnimator::AnimatedTile* tile = nullptr;
  Tile* cell = nullptr;
  int tileNum = 0;
  float d = 0.0f;
};

// Fills the subject; false when the row, the tile or its board cell is missing (nothing to animate).
bool Take(int animRowNum, int animTileNum, Subject& s);

// Logs once per registration that the tile lacks a part the routine needs; the caller skips that step.
void ReportMissing(Subject& s, std::string_view routine, std::string_view part);

// The cell's clip player, reported once when missing.
engine::Animation* Clips(Subject& s, std::string_view routine);

// Activates or deactivates a clip player's model; nothing for a missing player.
void ShowModel(engine::Animation* clips, bool active);
// Starts a clip by name (an empty name plays nothing).
void PlayClip(engine::Animation* clips, std::string_view name);
// The tile's own sound, through the tile rules.
void Sound(Tile* cell);

}  // namespace anim_routine
