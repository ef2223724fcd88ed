/*
 * Checks that a number from a level file becomes the right tile. The table is first tested as
 * data; then LevelConstructor::DecideType is called with single codes and the returned tile's
 * fields are read. Codes that carry a crown also consult the level table and, where crowns are
 * drawn, take the next slot of the shared CrownRandom::RunPool, so there the order of building
 * matters. The pool and the root lender outlive a single build, so tests set or restore them
 * around the builds they affect.
 */
#include "ball/crown_random.h"
#include "track/tile_code_table.h"

#include <gtest/gtest.h>

#include <set>

#include "support/log_capture.h"
#include "track/crown_lottery.h"
#include "track/level_constructor.h"
#include "track_fixture.h"
#include "support/fake_crown_levels.h"
#include "support/real_track_sides.h"

namespace track_test {
namespace {

using T = Tile::Type;
using CT = CrownRandom::CrownType;

// The 672 codes split into 637 that build a tile, 28 listed as having none and, by subtraction, 7
// unnamed. Giving a code another form changes these sums, so the totals and the list below must be
// kept in step with the table.
TEST(TileCodeTableTest, EveryCodeIsARowACopyANoTileCodeOrUnnamed) {
  const auto table = tile_codes::Table();
  ASSERT_EQ(table.size(), 672u);
  int rows = 0;
  int copies = 0;
  std::set<int> noTile;
  for (int code = 0; code <= 671; ++code) {
    const TileCodeRow& row = table[static_cast<size_t>(code)];
    SCOPED_TRACE(code);
    EXPECT_EQ(static_cast<int>(row.code), code);
    EXPECT_EQ(row.form == TileCodeForm::Unnamed, !tile_vals::HasName(code));
    switch (row.form) {
      case TileCodeForm::Row: ++rows; break;
      case TileCodeForm::Copy: {
        ++copies;
        // Copies go one level deep: the source must itself be a full row, so resolving a copy
        // takes a single lookup.
        const TileCodeRow* source = tile_codes::Find(static_cast<int>(row.copyOf));
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->form, TileCodeForm::Row) << "a copy copies a row";
        break;
      }
      case TileCodeForm::NoTile: noTile.insert(code); break;
      case TileCodeForm::Unnamed: break;
    }
  }
  EXPECT_EQ(rows + copies, 637);
  const std::set<int> expectedNoTile = {0,   181, 182, 183, 184, 185, 186, 187, 188, 201, 202, 203, 204, 205,
                                        206, 221, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 232, 589};
  EXPECT_EQ(noTile, expectedNoTile);
  EXPECT_EQ(tile_codes::Find(-1), nullptr);
  EXPECT_EQ(tile_codes::Find(672), nullptr);
}

TEST_F(TrackTest, EveryBuildingCodeYieldsATileCarryingItsOwnCode) {
  testing_support::LogCapture log;
  int built = 0;
  for (int code = 1; code <= 671; ++code) {
    const TileCodeRow* row = tile_codes::Find(code);
    if (row->form != TileCodeForm::Row && row->form != TileCodeForm::Copy) continue;
    Tile* t = LevelConstructor::DecideType(code, 0.0f, 0, 0, 2, false);
    ASSERT_NE(t, nullptr) << code;
    // A copy takes its contents from another row, yet its tile must carry the code that was asked
    // for, not the source's.
    EXPECT_EQ(t->TypeVal, code);
    ++built;
  }
  EXPECT_EQ(built, 637);
  EXPECT_FALSE(log.Contains("DTY_UFK"));
  EXPECT_FALSE(log.Contains("CEN_UET")) << "no code reaches an enemy rule it has not got";
}

TEST_F(TrackTest, CodesWithoutARowAreLoggedWithTheirValue) {
  testing_support::LogCapture log;
  // Three kinds of failing code: 181, 201 and 589 are listed as having no tile, 672 and -1 fall
  // outside the table, and the rest are unnamed. Each gives exactly one message, while 0, which
  // has no tile either, gives none.
  for (int code : {48, 181, 201, 207, 334, 538, 589, 672, -1}) {
    log.Clear();
    EXPECT_EQ(LevelConstructor::DecideType(code, 0.0f, 0, 0, 0, false), nullptr);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Error DTY_UFK - unable to find TileVal number '" +
                                                    std::to_string(code) + "'"});
  }
  log.Clear();
  EXPECT_EQ(LevelConstructor::DecideType(0, 0.0f, 0, 0, 0, false), nullptr);
  EXPECT_TRUE(log.Lines().empty()) << "an empty cell is silent";
}

// Code 1 has a row, so here the null comes from the missing root object. The message is the same
// as for an unknown code, so the log alone does not tell the two cases apart.
TEST_F(TrackTest, AFailedBuildIsLoggedAndAnswersNoTile) {
  LevelConstructor::SetRootLender([] { return nullptr; });
  testing_support::LogCapture log;
  EXPECT_EQ(LevelConstructor::DecideType(1, 0.0f, 0, 0, 0, false), nullptr);
  LevelConstructor::SetRootLender({});
  EXPECT_TRUE(log.Contains("Error DTY_UFK - unable to find TileVal number '1'"));
}

TEST_F(TrackTest, CoreRowsAsListed) {
  // The arguments after the code are the segment's row offset, then slot, row and column. The
  // position is the cell's centre: x = 4 + 0.5 and y = 20 + 3 + 0.5 = 23.5.
  Tile* ground = LevelConstructor::DecideType(1, 20.0f, 2, 3, 4, false);
  EXPECT_EQ(ground->type, T::Ground);
  EXPECT_EQ(ground->groundType, Tile::GroundType::Standard);
  EXPECT_EQ(ground->pickupType, Tile::PickupType::Null);
  EXPECT_EQ(ground->dangerType, Tile::DangerType::Null);
  EXPECT_EQ(ground->Index, MathUtils::IntTrio(2, 3, 4));
  EXPECT_EQ(ground->position, engine::Vector3(4.5f, 23.5f, 0.0f));

  Tile* pickupJump = LevelConstructor::DecideType(86, 0.0f, 0, 0, 0, false);
  EXPECT_EQ(pickupJump->type, T::Jump);
  EXPECT_EQ(pickupJump->pickupType, Tile::PickupType::Big);
  EXPECT_EQ(LevelConstructor::DecideType(11, 0, 0, 0, 0, false)->groundType, Tile::GroundType::Fragile0);
  EXPECT_EQ(LevelConstructor::DecideType(12, 0, 0, 0, 0, false)->groundType, Tile::GroundType::FragileChecker);
  EXPECT_EQ(LevelConstructor::DecideType(121, 0, 0, 0, 0, false)->direction, Direction::Top);
  EXPECT_EQ(LevelConstructor::DecideType(124, 0, 0, 0, 0, false)->direction, Direction::Top);
  EXPECT_EQ(LevelConstructor::DecideType(141, 0, 0, 0, 0, false)->animValue, 1.0f);
  EXPECT_EQ(LevelConstructor::DecideType(169, 0, 0, 0, 0, false)->animValue, 3.0f);
  // Having no value is distinct from a value of 0, which is why the field is an optional.
  EXPECT_FALSE(LevelConstructor::DecideType(150, 0, 0, 0, 0, false)->animValue.has_value());
  EXPECT_EQ(LevelConstructor::DecideType(336, 0, 0, 0, 0, false)->type, T::Bean);
  Tile* firePlace = LevelConstructor::DecideType(340, 0, 0, 0, 0, false);
  EXPECT_EQ(firePlace->type, T::Bean);
  EXPECT_EQ(firePlace->dangerType, Tile::DangerType::Null);
  EXPECT_EQ(LevelConstructor::DecideType(551, 0, 0, 0, 0, false)->dangerType,
            Tile::DangerType::Enemy_550_Level48DoorLife);
  EXPECT_EQ(LevelConstructor::DecideType(645, 0, 0, 0, 0, false)->dangerType,
            Tile::DangerType::Enemy_645_Level52_YanjinrenLeft);
}

// The table row keeps Left; mirroring is applied when the tile is configured, so one row serves
// both plain and flipped segments.
TEST_F(TrackTest, AFlippedSegmentPassesItsFlagToTheTile) {
  EXPECT_EQ(tile_codes::Find(27)->direction, Direction::Left);
  Tile* t = LevelConstructor::DecideType(27, 0, 0, 0, 0, true);
  EXPECT_TRUE(t->IsFlipped);
  EXPECT_EQ(t->direction, Direction::Right) << "the tile's configuration mirrors it";
}

// Hidden tiles are still built with their type, danger and animation value; what 433 lacks at the
// start is an active game object.
TEST_F(TrackTest, HiddenStartTiles) {
  Tile* down = LevelConstructor::DecideType(433, 0, 0, 0, 0, false);
  EXPECT_EQ(down->TypeVal, 433);
  EXPECT_EQ(down->type, T::Ground);
  EXPECT_TRUE(down->IsHidden);
  EXPECT_FALSE(down->GetGameObject()->ActiveSelf());
  Tile* pillar = LevelConstructor::DecideType(441, 0, 0, 0, 0, false);
  EXPECT_TRUE(pillar->IsHidden);
  EXPECT_EQ(pillar->animValue, 1.0f);
  EXPECT_EQ(pillar->dangerType, Tile::DangerType::Pillar);
  EXPECT_FALSE(LevelConstructor::DecideType(1, 0, 0, 0, 0, false)->IsHidden);
}

// 621 and 625 both repeat the danger, animation and addition of 117, but of the two only 625
// carries the second-floor flag. 629 and 630 are split the same way: one danger type, with the
// flag on 629.
TEST_F(TrackTest, SecondFloorCopies) {
  Tile* floor = LevelConstructor::DecideType(586, 0, 0, 0, 0, false);
  EXPECT_EQ(floor->type, T::Ground);
  EXPECT_TRUE(floor->IsSecondFloor);
  Tile* ground117 = LevelConstructor::DecideType(117, 0, 0, 0, 0, false);
  Tile* copy621 = LevelConstructor::DecideType(621, 0, 0, 0, 0, false);
  Tile* copy625 = LevelConstructor::DecideType(625, 0, 0, 0, 0, false);
  EXPECT_FALSE(copy621->IsSecondFloor);
  EXPECT_TRUE(copy625->IsSecondFloor);
  for (Tile* t : {copy621, copy625}) {
    EXPECT_EQ(t->dangerType, ground117->dangerType);
    EXPECT_EQ(t->animType, ground117->animType);
    EXPECT_EQ(t->AdditionPrefabID, ground117->AdditionPrefabID);
  }
  Tile* dapao2 = LevelConstructor::DecideType(629, 0, 0, 0, 0, false);
  Tile* dapao = LevelConstructor::DecideType(630, 0, 0, 0, 0, false);
  EXPECT_EQ(dapao2->dangerType, Tile::DangerType::Enemy_629_Level52_Dapao);
  EXPECT_EQ(dapao->dangerType, Tile::DangerType::Enemy_629_Level52_Dapao);
  EXPECT_TRUE(dapao2->IsSecondFloor);
  EXPECT_FALSE(dapao->IsSecondFloor);
}

// Building 459 or 460 appends the tile's position to a static list, so three builds leave three
// entries. The first lies at y = 30 + 2 + 0.5 = 32.5.
TEST_F(TrackTest, OutsideDangerWallsJoinTheRunsList) {
  Tile* left = LevelConstructor::DecideType(459, 30.0f, 1, 2, 0, false);
  ASSERT_EQ(LevelConstructor::mOutTileDanger.Length(), 1);
  EXPECT_EQ(engine::Vector3(LevelConstructor::mOutTileDanger[0]), left->position);
  EXPECT_EQ(left->position, engine::Vector3(0.5f, 32.5f, 0.0f));
  LevelConstructor::DecideType(460, 30.0f, 1, 3, 4, false);
  LevelConstructor::DecideType(459, 30.0f, 1, 4, 0, false);
  EXPECT_EQ(LevelConstructor::mOutTileDanger.Length(), 3);
}

class CrownRuleTest : public TrackTest {
 protected:
  // An answer of 2 for every level marks its crowns as drawn, which makes the crown codes read the
  // pool. The pool is shared, so the index goes back to 0 together with the new slots.
  void Randomised(std::array<CT, 10> pool) {
    testing_support::FakeCrownLevels::Answer([](int) { return std::optional<int>(2); });
    CrownRandom::RunPool.m_RandomPool = pool;
    CrownRandom::RunPool.m_CrownIndex = 0;
  }
};

// There are two ways to have no drawn crowns: the level table answers 1, or it has no row for the
// level. Neither may move the pool's index.
TEST_F(CrownRuleTest, WithoutDrawnCrownsTheStarStaysAndThePoolIsUntouched) {
  testing_support::FakeCrownLevels::Answer([](int) { return std::optional<int>(1); });
  Tile* t = LevelConstructor::DecideType(263, 0, 0, 0, 0, false);
  EXPECT_EQ(t->pickupType, Tile::PickupType::StarSlider);
  EXPECT_TRUE(t->HasPickup);
  EXPECT_EQ(CrownRandom::RunPool.m_CrownIndex, 0);
  testing_support::FakeCrownLevels::Clear();  // no level-table row
  LevelConstructor::DecideType(261, 0, 0, 0, 0, false);
  EXPECT_EQ(CrownRandom::RunPool.m_CrownIndex, 0);
}

// The pool is filled with NOTHING so that a draw would show: it would remove the star and move the
// index to 1, as happens once the lottery is installed again.
TEST_F(CrownRuleTest, WithoutAnInstalledLotteryNoWorldDrawsItsCrowns) {
  Randomised({CT::NOTHING, CT::NOTHING, CT::NOTHING, CT::NOTHING, CT::NOTHING, CT::NOTHING, CT::NOTHING,
              CT::NOTHING, CT::NOTHING, CT::NOTHING});
  CrownLottery::Install(nullptr);
  Tile* t = LevelConstructor::DecideType(263, 0, 0, 0, 0, false);
  EXPECT_EQ(t->pickupType, Tile::PickupType::StarSlider) << "the star stays, as in a world of fixed crowns";
  EXPECT_TRUE(t->HasPickup);
  EXPECT_EQ(CrownRandom::RunPool.m_CrownIndex, 0);
  CrownLottery::Install(&CrownPoolForTrack());  // the real pool, over the fake level table set above
  EXPECT_FALSE(LevelConstructor::DecideType(263, 0, 0, 0, 0, false)->HasPickup) << "the pool's empty slot";
  EXPECT_EQ(CrownRandom::RunPool.m_CrownIndex, 1);
}

// Each build takes one slot, and a star tile's CrownIndex is the slot it took: 265 takes slot 0,
// the two 262s slots 1 and 2, 264 slot 3, 438 slot 4 and 615 slot 5, leaving the index at 6. BOX
// and CROWN both set HasStar, while NOTHING leaves the tile without a pickup.
TEST_F(CrownRuleTest, SlotsAreTakenInBuildOrder) {
  Randomised({CT::NOTHING, CT::BOX, CT::CROWN, CT::NOTHING, CT::CROWN, CT::NOTHING, CT::NOTHING, CT::CROWN,
              CT::BOX, CT::NOTHING});
  Tile* nothing = LevelConstructor::DecideType(265, 0, 0, 0, 0, false);
  EXPECT_EQ(nothing->type, T::Jump);
  EXPECT_EQ(nothing->direction, Direction::Null) << "the no-crown jump drops its direction";
  EXPECT_FALSE(nothing->HasPickup);
  EXPECT_EQ(nothing->TypeVal, 265);

  Tile* box = LevelConstructor::DecideType(262, 0, 0, 0, 0, false);
  EXPECT_TRUE(box->HasStar);
  EXPECT_EQ(box->CrownIndex, 1);

  // Rebuilding a tile of the same code (a moved tile's copy) takes the next slot too.
  Tile* crown = LevelConstructor::DecideType(262, 0, 0, 0, 0, false);
  EXPECT_EQ(crown->CrownIndex, 2);

  Tile* slider = LevelConstructor::DecideType(264, 0, 0, 0, 0, false);
  EXPECT_EQ(slider->animType, Tile::AnimType::Slider);
  EXPECT_EQ(slider->direction, Direction::Right);
  EXPECT_FALSE(slider->HasPickup);

  Tile* hiddenCrown = LevelConstructor::DecideType(438, 0, 0, 0, 0, false);
  EXPECT_EQ(hiddenCrown->CrownIndex, 4);
  EXPECT_TRUE(hiddenCrown->IsHidden);
  EXPECT_TRUE(hiddenCrown->HasStar);

  Tile* secondFloor = LevelConstructor::DecideType(615, 0, 0, 0, 0, false);
  EXPECT_TRUE(secondFloor->IsSecondFloor);
  EXPECT_FALSE(secondFloor->HasPickup);
  EXPECT_EQ(CrownRandom::RunPool.m_CrownIndex, 6);
}

// Ten slots serve ten tiles. From the eleventh on, the index stays at 10 and the tile is built as
// if it had drawn NOTHING.
TEST_F(CrownRuleTest, AnExhaustedPoolGivesNoCrowns) {
  Randomised({CT::CROWN, CT::CROWN, CT::CROWN, CT::CROWN, CT::CROWN, CT::CROWN, CT::CROWN, CT::CROWN, CT::CROWN,
              CT::CROWN});
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(LevelConstructor::DecideType(261, 0, 0, 0, 0, false)->HasStar);
  Tile* eleventh = LevelConstructor::DecideType(261, 0, 0, 0, 0, false);
  EXPECT_FALSE(eleventh->HasPickup);
  EXPECT_EQ(eleventh->type, T::Ground);
  EXPECT_EQ(CrownRandom::RunPool.m_CrownIndex, 10);
  EXPECT_FALSE(LevelConstructor::DecideType(266, 0, 0, 0, 0, false)->HasPickup);
}

// The slot is taken before the tile is built, and a failure does not give it back: slot 0 is lost
// here and the next crown gets slot 1.
TEST_F(CrownRuleTest, ASlotTakenBeforeAFailedBuildStaysTaken) {
  Randomised({CT::CROWN, CT::CROWN, CT::CROWN, CT::CROWN, CT::CROWN, CT::CROWN, CT::CROWN, CT::CROWN, CT::CROWN,
              CT::CROWN});
  LevelConstructor::SetRootLender([] { return nullptr; });
  EXPECT_EQ(LevelConstructor::DecideType(261, 0, 0, 0, 0, false), nullptr);
  LevelConstructor::SetRootLender({});
  EXPECT_EQ(CrownRandom::RunPool.m_CrownIndex, 1);
  EXPECT_EQ(LevelConstructor::DecideType(261, 0, 0, 0, 0, false)->CrownIndex, 1);
}

}  // namespace
}  // namespace track_test
