#include "anim/tile_animator.h"

void TileAnimator::TryRemove(MathUtils::IntTrio tileIndex, bool allowReplacement) {
  // No tile is registered until the animation registry exists, so there is nothing to remove.
  (void)tileIndex;
  (void)allowReplacement;
}
