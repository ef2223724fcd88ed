#pragma once
// The level-select view of the home screen and its world catalogue. The start-up fills one WorldNode per
// row of the level-attribute table.

#include <string>
#include <vector>

#include "engine/math/types.h"

namespace engine {
class GameObject;
}

// The five colours of a world's name on the carousel.
struct SkinColors {
  engine::Color m_levelName{1, 1, 1, 1};
  engine::Color m_levelNameDisabled{0.5f, 0.5f, 0.5f, 1};
  engine::Color m_levelNameEffect{0, 0, 0, 1};
  engine::Color m_levelNameEffectDisabled{0, 0, 0, 1};
  engine::Color m_wroldFront{1, 1, 1, 1};
};

struct SkinFonts {
  int m_levelNameFontSize = 70;
  int m_levelNameLanguageID = 511;
};

class SelectView {
 public:
  // One world of the catalogue.
  struct WorldNode {
    int m_levelNumber = 1;
    SkinColors m_skinColors;
    SkinFonts m_skinFonts;
    int m_levelType = 0;
    int m_LevelDifficulty = 1;
    int m_HideLanguage = -1;
  };

  // The world catalogue, one node per row of the level-attribute table; the launcher fills it at start-up.
  static inline std::vector<WorldNode> m_worlds;

  // Leaves level selection (CC_LOGINVIEW_REFRESH_SELECTTYPE back to the default, then the home tab).
  void OnClickCloseButton(engine::GameObject* clicked);
};
