#pragma once
// The level tables: how each world is presented, its flags and totals, the trial worlds, the difficulty
// groups of the level list and the price of unlimited revives.

#include "data/table_row.h"

// Values of the `levelType` column.
enum class LevelType { LEVEL_MAIN = 0, LEVEL_REWARD = 1, LEVEL_HIDE_LIST = 2 };
// Values of the `LevelDifficulty` column.
enum class LevelDifficulty { ONE = 1, TWO = 2, THREE = 3, FOUR = 4, FIVE = 5, Six = 6 };

// One row per world node of the world list. The colour columns hold eight hexadecimal digits RRGGBBAA;
// `LanguageID` is the text id of the world's name; `HideLanguage` is -1 or the language whose lists leave
// the world out.
#define TR_LEVELS_LEVELATTRIBUTE(C)                                                                    \
  C(Int, id) C(Int, level) C(String, levelName) C(String, Disabled) C(String, levelNameEffect)        \
  C(String, EffectDisabled) C(String, wroldFront) C(Int, FontSize) C(Int, LanguageID) C(Int, levelType) \
  C(Int, LevelDifficulty) C(Int, HideLanguage)
TR_TABLE(Levels_LevelAttribute, "Levels_LevelAttribute", TR_LEVELS_LEVELATTRIBUTE)

// One row per world, `id` being the world number.
#define TR_LEVELS_LEVELTABLE(C)                                                                    \
  C(Int, id) C(String, notes) C(Int, isbuild) C(Int, isopen) C(Int, diamonds) C(Int, crowns)      \
  C(Int, crowns_type) C(Int, single_leaderboard)
TR_TABLE(Levels_levelTable, "Levels_levelTable", TR_LEVELS_LEVELTABLE)

// The worlds that can be tried before they are unlocked; `product_id` names a Prop_product row.
#define TR_LEVELS_LEVELEXPERIENCE(C)                                                                       \
  C(Int, id) C(String, notes) C(Int, level) C(Float, experience_progress) C(Int, frag_num)                \
  C(String, level_icon_path) C(String, title) C(String, sub_title) C(String, title_color)                 \
  C(String, sub_title_color) C(Int, sortID) C(String, redeem_level_icon_path) C(Int, product_id)
TR_TABLE(Levels_LevelExperience, "Levels_LevelExperience", TR_LEVELS_LEVELEXPERIENCE)

// Difficulty groups: `levelNumber` lists world numbers joined by "-".
#define TR_LEVELS_LEVELLIST(C) C(Int, id) C(String, notes) C(String, levelNumber)
TR_TABLE(Levels_LevelList, "Levels_LevelList", TR_LEVELS_LEVELLIST)

// The diamond price of a world's unlimited-revive pass.
#define TR_LEVELS_LEVELUNLIMITED(C) C(Int, id) C(String, notes) C(Int, diamond_price) C(Int, levelNumber)
TR_TABLE(Levels_LevelUnlimited, "Levels_LevelUnlimited", TR_LEVELS_LEVELUNLIMITED)
