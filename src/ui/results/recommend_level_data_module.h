#pragma once
// RecommendLevelDataModule ("RecommendLevelDataModule"): the recommended level of the result screens.

#include "app/framework/data_names.h"
#include "app/framework/plain_modules.h"

class RecommendLevelDataModule : public PlainDataModule {
 public:
  // The recommended level may be entered for free; level entry clears it when that level is entered.
  static inline bool canEnter = false;

  RecommendLevelDataModule() : PlainDataModule(DataNames::RecommendLevelDataModule) {}
  // Whether the recommended-level pop-up may open at the menu.
  static bool CanShow() { return false; }
  // Counts a play of the recommended level for the result screens' card; no level is recommended yet.
  static void TryAddRecommendLevelNum() {}
};
