#pragma once
// TileAnimator: the entry points of the tile animation engine that the track model calls.

#include "util/math/int_pair.h"

class TileAnimator {
 public:
  // Removes the registration of the tile at tileIndex when it has one. allowReplacement lets a queued
  // replacement take the tile's place; resetting a tile passes false.
  static void TryRemove(MathUtils::IntTrio tileIndex, bool allowReplacement);
};
