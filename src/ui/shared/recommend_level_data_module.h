#pragma once
// The daily recommended level ("RecommendLevelDataModule"): whether the menu may offer one level in a pop-up
// today, which level (a built-in world never played first, else a rotation between the started and the
// unplayed worlds), the free entry that comes with it, the pop-up's colours per level, and the plays of the
// recommended level that the result screens' card counts up to ten.

#include <map>
#include <string>

#include "app/framework/data_names.h"
#include "app/framework/plain_modules.h"
#include "engine/math/types.h"

class RecommendLevelDataModule : public PlainDataModule {
 public:
  // The pop-up's look for one level.
  struct RecommendLevelAttribute {
    engine::Color mOutlineColor{1, 1, 1, 1};
    engine::Color mMidColor{1, 1, 1, 1};
    engine::Color mTitleColor{1, 1, 1, 1};
    engine::Color mSubTitleColor{1, 1, 1, 1};
    engine::Color mFrontBgColor{1, 1, 1, 1};
    int mLanguageId = 0;

    RecommendLevelAttribute() = default;
    // The five colours as RRGGBBAA texts (either letter case); a text that is not one reads as white, logged.
    RecommendLevelAttribute(const std::string& outline, const std::string& mid, const std::string& title,
                            const std::string& subTitle, const std::string& frontBg, int languageId);
  };

  // The recommended level may be entered once for free; level entry clears it when that level is entered.
  // Not kept across starts of the game.
  static inline bool canEnter = false;
  static constexpr int kMaxPlays = 10;

  // Level number to its pop-up look, levels 1 to 53.
  std::map<int, RecommendLevelAttribute> levelAttributeDic;

  RecommendLevelDataModule();

  // Whether the pop-up may open now; when it may, the level has been chosen.
  static bool CanShow();
  // Chooses today's level and stores it; false when there is no candidate.
  static bool CanRecommendLevel();
  static void SetRecommendLevel(int level);
  // The result screens offer their recommended-level card: the pop-up was shown today and the card's gift
  // is not taken.
  static bool CanShowLevelRecommendItem();
  // Counts a play of the recommended level (only after today's pop-up, only on that level, up to ten).
  static void TryAddRecommendLevelNum();
  // Today's recommended level; 0 for none.
  static int CurrentLevel();
};
