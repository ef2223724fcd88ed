// The name tables of the large enumerations: every value has exactly one spelling and the values that
// other tables rely on sit where the file formats put them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "track/material_name.h"
#include "track/prefab_name.h"
#include "track/prefab_type.h"
#include "track/tile_types.h"
#include "track/tile_val.h"
#include "track/tile_val_enum.h"

namespace {

// Walks the values 0 to count - 1, so it needs an enumeration without gaps. The set refuses a name
// it already holds, which is how a repeated spelling is found.
template <class NameOf>
void ExpectDistinctNames(int count, NameOf nameOf) {
  std::set<std::string> seen;
  for (int v = 0; v < count; ++v) {
    const std::string name(nameOf(v));
    EXPECT_FALSE(name.empty()) << v;
    EXPECT_TRUE(seen.insert(name).second) << "repeated " << name;
  }
}

TEST(EnumTablesTest, EveryValueHasOneDistinctName) {
  ExpectDistinctNames(prefab_names::Count, [](int v) { return prefab_names::Name(static_cast<PrefabName>(v)); });
  ExpectDistinctNames(prefab_types::Count, [](int v) { return prefab_types::Name(static_cast<PrefabType>(v)); });
  ExpectDistinctNames(material_names::Count, [](int v) { return material_names::Name(static_cast<MaterialName>(v)); });
  ExpectDistinctNames(danger_types::Count, [](int v) { return danger_types::Name(static_cast<tile_types::DangerType>(v)); });
  ExpectDistinctNames(anim_types::Count, [](int v) { return anim_types::Name(static_cast<tile_types::AnimType>(v)); });
  // 589 is one past PrefabName::Null; a value without a name gives an empty string.
  EXPECT_TRUE(prefab_names::Name(static_cast<PrefabName>(589)).empty());
}

TEST(EnumTablesTest, ValuesTheFormatsFix) {
  // An enumerator added or removed in the middle shifts the values after it. These samples are
  // spread over the list, so such a shift breaks the checks behind it.
  EXPECT_EQ(static_cast<int>(PrefabName::TileLv10), 16);
  EXPECT_EQ(static_cast<int>(PrefabName::Riser), 17);
  EXPECT_EQ(static_cast<int>(PrefabName::Root), 101);
  EXPECT_EQ(static_cast<int>(PrefabName::Sound), 114);
  EXPECT_EQ(static_cast<int>(PrefabName::MoveJumpRight), 209);
  EXPECT_EQ(static_cast<int>(PrefabName::GroundTileRight), 363);
  EXPECT_EQ(static_cast<int>(PrefabName::BeanLv34Jump1Tile), 369);
  EXPECT_EQ(static_cast<int>(PrefabName::GroundTileAfter), 395);
  EXPECT_EQ(static_cast<int>(PrefabName::Enemy_669_Level52_Nanguaguai_Forword), 566);
  EXPECT_EQ(static_cast<int>(PrefabName::Null), 588);
  // The same spelling has a different number in each enumeration: 47, 66 and 119. Moving between
  // them has to go by name, never by a cast.
  EXPECT_EQ(static_cast<int>(tile_types::DangerType::EnemyRedLaserH), 47);
  EXPECT_EQ(static_cast<int>(tile_types::AnimType::EnemyRedLaserH), 66);
  EXPECT_EQ(static_cast<int>(PrefabName::EnemyRedLaserH), 119);
  EXPECT_EQ(static_cast<int>(tile_types::DangerType::Null), 451);
  EXPECT_EQ(static_cast<int>(tile_types::AnimType::Null), 466);
  EXPECT_EQ(static_cast<int>(MaterialName::DisplayDefaultBall), 24);
}

TEST(EnumTablesTest, NamesRoundTrip) {
  PrefabName p{};
  // The result is written through the pointer and is used only after the lookup has succeeded,
  // hence the ASSERT.
  ASSERT_TRUE(prefab_names::FromName("EnemyLv44Scoreboard", &p));
  EXPECT_EQ(prefab_names::Name(p), "EnemyLv44Scoreboard");
  EXPECT_FALSE(prefab_names::FromName("enemylv44scoreboard", &p)) << "spelling is exact";
  tile_types::AnimType a{};
  ASSERT_TRUE(anim_types::FromName("TurnTileLeft2", &a));
  EXPECT_EQ(anim_types::Name(a), "TurnTileLeft2");
  EXPECT_EQ(static_cast<int>(a), 158);
}

TEST(TileValTest, ExactlyTheUnnamedCodesLackANameAndTheLoaderCanAsk) {
  // Codes run from 0 to 671, which makes 672; without these seven, 665 have names.
  const std::set<int> unnamed = {48, 207, 208, 209, 210, 334, 538};
  int named = 0;
  std::set<std::string> seen;
  for (int code = 0; code <= tile_vals::MaxCode; ++code) {
    EXPECT_EQ(tile_vals::HasName(code), unnamed.count(code) == 0) << code;
    if (tile_vals::HasName(code)) {
      ++named;
      EXPECT_TRUE(seen.insert(std::string(tile_vals::Name(code))).second) << code;
    }
  }
  EXPECT_EQ(named, 665);
  // -1 and 672 lie just outside the range on either side and must answer false.
  EXPECT_FALSE(tile_vals::HasName(-1));
  EXPECT_FALSE(tile_vals::HasName(672));
  // A number inside a name is not its code: code 551 is spelled with 550.
  EXPECT_EQ(tile_vals::Name(551), "Enemy_550_Level48DoorLife");
  EXPECT_EQ(static_cast<int>(TileVal::Second_Jump), 671);
  EXPECT_EQ(static_cast<int>(TileVal::StartSecondGroundTile), 589);
}

}  // namespace

namespace {

TEST(TileValTest, TheGenericEnumerationHelpersKnowEveryNamedCode) {
  // The range starts one below the first code and ends one above the last, so both outside
  // neighbours and the seven unnamed codes must be refused by the generic helper as well.
  for (int code = -1; code <= tile_vals::MaxCode + 1; ++code) {
    EXPECT_EQ(EnumUtils::CanParseToEnum<TileVal>(code), tile_vals::HasName(code)) << code;
  }
  EXPECT_EQ(EnumUtils::ToString(TileVal::EnemyLv20Rollerright), "EnemyLv20Rollerright");
}

}  // namespace
