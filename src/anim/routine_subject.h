#pragma once
// What every pose routine starts from: its registered row and tile, the board cell the tile animates and
// the row's distance to the ball this frame (d: rows, positive while the row lies ahead). Also the small
// steps several routine families share: band percents, the tile's sounds and addition switch, and the
// once-per-registration report of a rig part that is missing.

#include <fmt/format.h>

#include <string_view>

#include "anim/tile_animator.h"
#include "app/core/debuger.h"
#include "track/tile.h"
#include "track/tile_anim_type.h"
#include "util/math/math_utils.h"

namespace anim_routine {

struct Subject {
  TileAnimator::AnimatedRow* row = nullptr;
  TileAnimator::AnimatedTile* tile = nullptr;
  Tile* cell = nullptr;
  int rowNum = 0;
  int tileNum = 0;
  float d = 0.0f;

  // The row, its tile and the board cell; false when any of them is missing.
  bool Take(int animRowNum, int animTileNum) {
    rowNum = animRowNum;
    tileNum = animTileNum;
    row = TileAnimator::Row(animRowNum);
    if (!row) return false;
    tile = row->Item(animTileNum);
    if (!tile) return false;
    cell = TileAnimator::BoardTile(tile->index);
    d = row->Distance();
    return cell != nullptr;
  }

  bool First() { return row->FirstCheck(tileNum); }
  bool Second() { return row->SecondCheck(tileNum); }
  void Release() const { TileAnimator::completedTiles.push_back(tileNum); }
  void Sound() const {
    TileActs::Current().PlaySound(*cell);
  }
  void AltSound() const {
    TileActs::Current().PlayAltSound(*cell);
  }
  void SwitchAddition() const { cell->SwitchAddition(false); }

  // Reports a missing rig part once per registration and answers false; true when the part is there.
  template <class P>
  bool Has(P* part, std::string_view what) {
    if (part) return true;
    if (!tile->missingPartLogged) {
      tile->missingPartLogged = true;
      Debuger::LogWarning(fmt::format("TLAN: WARNING: {0} on tile {1} ({2}) lacks {3}; that step is skipped",
                                      anim_types::Name(tile->animType), tile->index.ToString(), cell->ToString(), what));
    }
    return false;
  }
};

// The percent of the band start to end (start > end) for the row distance d, with its side flags: before
// the band (d > start) 0 and `before`; inside it (both ends included) (start - d) / (start - end); past it
// (d < end) 1 and `past`.
struct Band {
  float p = 0.0f;
  bool before = false;
  bool past = false;
  Band(float d, float start, float end) { p = MathUtils::ToPercent01(d, start, end, &before, &past); }
  bool Inside() const { return !before && !past; }
};

// The window [lo, hi] of a percent, clamped to 0..1.
inline float Window(float q, float lo, float hi) { return MathUtils::ToPercent01(q, lo, hi); }

}  // namespace anim_routine
