#pragma once
// The result screen's grid of recommended levels: the toolkit grid, except that in a vertical layout it
// leaves room for an advertisement card (mNativeHeight high, mInterval apart) at the top of its column
// while mHasNativeAd is set.
//
// Template properties: those of UIGrid, and "hasNativeAd" (bool), "nativeHeight", "interval" (UI units).

#include "engine/ui/ui_grid.h"

namespace engine {
class PropertyIO;
}

class UIResultRecommendGrid : public engine::UIGrid {
 public:
  bool mHasNativeAd = true;
  float mNativeHeight = 350.0f;
  float mInterval = 10.0f;

  // The local position of the child at line index x (row) in column y before the pivot shift.
  engine::Vector2 CellPosition(int x, int y) const;
  void Reposition() override;
  void Properties(engine::PropertyIO& io);
};
