#pragma once
// The bean effects: what each bean code does to the ball, the camera or the track when the ball reaches
// it. One row per code; the table lives in tile_trigger_rules.cpp.

#include <span>

#include "track/tile_val.h"

class Tile;
class BallTileHooks;

struct BeanEffectRow {
  TileVal code;
  // Runs the effect; answers whether the bean is consumed (a bean not consumed is tried again next frame).
  bool (*effect)(Tile& tile, BallTileHooks& ball);
};

namespace bean_effects {
std::span<const BeanEffectRow> Table();
// The row of a code; null for a code without an effect.
const BeanEffectRow* Find(int code);
}  // namespace bean_effects
