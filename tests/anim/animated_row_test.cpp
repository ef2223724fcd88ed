// The registry's records: the edge tests, offsets, removal and the row's distance cache.
#include "anim/animated_row.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace anim_test {
namespace {

using A = tile_types::AnimType;
using Row = TileAnimator::AnimatedRow;

// Each slot differs in offset and stored flag: 0.5 and unset, none and true, 2.0 and false. A
// removal that shifts one of these lists but not another is therefore noticed.
Row ThreeTiles() {
  Row row(MathUtils::IntTrio(0, 4, 0), false);
  row.Add(MathUtils::IntTrio(0, 4, 0), A::Riser, MathUtils::Tri(false), Direction::Null, 0.5f);
  row.Add(MathUtils::IntTrio(0, 4, 1), A::Tower, MathUtils::Tri(true), Direction::Left, std::nullopt, true);
  row.Add(MathUtils::IntTrio(0, 4, 2), A::Tree, MathUtils::Tri(false), Direction::Null, 2.0f, false);
  return row;
}

// Each edge test against each stored flag: the answer and the flag it leaves.
TEST(AnimatedRow, EdgeTestsAnswerAndLatch) {
  enum Op { First, Second, Third, SwitchTrue, SwitchFalse };
  struct Case {
    Op op;
    std::optional<bool> before;
    bool answer;
    std::optional<bool> after;
  };
  // The flag has three states: unset, true and false. FirstCheck fires from unset, SecondCheck
  // from true and ThirdCheck from false, and each leaves its own value behind whether it fired or
  // not. JustSwitchedCycle(true) matches ThirdCheck and JustSwitchedCycle(false) matches
  // SecondCheck.
  const Case cases[] = {
      {First, std::nullopt, true, true},     {First, true, false, true},          {First, false, false, true},
      {Second, std::nullopt, false, false},  {Second, true, true, false},         {Second, false, false, false},
      {Third, std::nullopt, false, true},    {Third, true, false, true},          {Third, false, true, true},
      {SwitchTrue, std::nullopt, false, true}, {SwitchTrue, true, false, true},   {SwitchTrue, false, true, true},
      {SwitchFalse, std::nullopt, false, false}, {SwitchFalse, true, true, false}, {SwitchFalse, false, false, false},
  };
  for (const Case& c : cases) {
    // A new row for each case, because every check overwrites the flag it reads.
    Row row(MathUtils::IntTrio(0, 0, 0), false);
    row.Add(MathUtils::IntTrio(0, 0, 0), A::Riser, MathUtils::Tri(false), Direction::Null, std::nullopt, c.before);
    bool answer = false;
    switch (c.op) {
      case First: answer = row.FirstCheck(0); break;
      case Second: answer = row.SecondCheck(0); break;
      case Third: answer = row.ThirdCheck(0); break;
      case SwitchTrue: answer = row.JustSwitchedCycle(0, true); break;
      case SwitchFalse: answer = row.JustSwitchedCycle(0, false); break;
    }
    // Turns the three states into -1, 0 and 1 for the failure message.
    const int before = c.before ? (*c.before ? 1 : 0) : -1;
    EXPECT_EQ(answer, c.answer) << "op " << c.op << " on flag " << before;
    EXPECT_EQ(row.GetCyclePure(0), c.after) << "op " << c.op << " on flag " << before;
  }
}

// The flag goes from unset to true, to false and back to true, and each repeat finds it already
// moved on. The order matters: a SecondCheck on an unset flag leaves false, after which FirstCheck
// can no longer fire.
TEST(AnimatedRow, AChainOfOneShotsFiresEachOnce) {
  Row row(MathUtils::IntTrio(0, 0, 0), false);
  row.Add(MathUtils::IntTrio(0, 0, 0), A::Riser, MathUtils::Tri(false), Direction::Null);
  EXPECT_TRUE(row.FirstCheck(0));
  EXPECT_FALSE(row.FirstCheck(0));
  EXPECT_TRUE(row.SecondCheck(0));
  EXPECT_FALSE(row.SecondCheck(0));
  EXPECT_TRUE(row.ThirdCheck(0));
  EXPECT_FALSE(row.ThirdCheck(0));
}

TEST(AnimatedRow, RemovingATileMovesTheLaterOnesDownWithTheirFlagsAndOffsets) {
  Row row = ThreeTiles();
  row.animatedTiles[0].RecordCount();
  row.Remove(0);
  // Stops here on a wrong length, since Item returns null outside the row and the lines below
  // dereference it.
  ASSERT_EQ(row.Length(), 2);
  EXPECT_EQ(row.Item(0)->animType, A::Tower);
  EXPECT_EQ(row.GetCyclePure(0), std::optional<bool>(true));
  EXPECT_TRUE(row.HasNotOffset(0));
  EXPECT_EQ(row.Item(1)->animType, A::Tree);
  EXPECT_EQ(row.GetCyclePure(1), std::optional<bool>(false));
  EXPECT_EQ(row.GetOffset(1), 2.0f);
}

TEST(AnimatedRow, OffsetsAndTheMissingOffset) {
  Row row = ThreeTiles();
  EXPECT_TRUE(row.HasOffset(0));
  EXPECT_EQ(row.GetOffset(0), 0.5f);
  // Set up before the call so that it catches the message GetOffset logs for the missing offset.
  testing_support::LogCapture log;
  EXPECT_EQ(row.GetOffset(1), 0.0f) << "a tile without an offset answers 0";
  EXPECT_TRUE(log.Contains("has no offset"));
  // A negative offset is a valid value and is stored as given, distinct from having none.
  row.SetOffset(1, -0.1f);
  EXPECT_EQ(row.GetOffsetPure(1), std::optional<float>(-0.1f));
}

TEST(AnimatedRow, OutsideTheRowNothingIsWrittenAndTheAnswerIsTheDefault) {
  Row row = ThreeTiles();
  testing_support::LogCapture log;
  // Slots run from 0 to 2, so 3 is the first one past the end; -1 and 5 below try the other side
  // and a removal.
  EXPECT_FALSE(row.FirstCheck(3));
  EXPECT_EQ(row.Item(-1), nullptr);
  row.Remove(5);
  EXPECT_EQ(row.Length(), 3);
  EXPECT_TRUE(log.Contains("TLAN: ERROR"));
}

TEST(AnimatedRow, TheDistanceIsReadOncePerFrame) {
  Row row(MathUtils::IntTrio(0, 10, 0), true);
  TileAnimator::BallPos = engine::Vector3(2.5f, 4.0f, 0.0f);
  EXPECT_EQ(row.Distance(), row.RowPos - 4.0f);
  const float first = row.Distance();
  // Moving the ball from 4 to 9 would shorten the distance by 5, but the value computed first must
  // hold for the whole pass, so that all the tiles of a row see the same distance.
  TileAnimator::BallPos.y = 9.0f;
  EXPECT_EQ(row.Distance(), first) << "cached until the row's pass ends";
  row.OnRowEnd();
  EXPECT_EQ(row.Distance(), row.RowPos - 9.0f);
  // BallPos is static and outlives this test, so it is put back to zero for the next ones.
  TileAnimator::BallPos = engine::Vector3(0.0f, 0.0f, 0.0f);
}

TEST(AnimatedRow, RecyclingWithoutTheIndexKeepsTheOldPosition) {
  Row row(MathUtils::IntTrio(0, 10, 0), true);
  EXPECT_EQ(row.RowPosMid, row.RowPos + 0.5f);
  const float old = row.RowPos;
  // With false the row takes the new number 12 but keeps the position of row 10. The later call
  // with true moves it by 2, one unit per row.
  row.Recycle(MathUtils::IntTrio(0, 12, 0), false);
  EXPECT_EQ(row.RowNum, 12);
  EXPECT_EQ(row.RowPos, old);
  row.Recycle(MathUtils::IntTrio(0, 12, 0), true);
  EXPECT_EQ(row.RowPos, old + 2.0f);
}

TEST(AnimatedRow, TextForms) {
  Row row = ThreeTiles();
  EXPECT_EQ(row.Item(1)->ToString(), "Tile: 1 = Tower-alternate");
  // The number after each Tile is its column from the index, and the suffix appears for the one
  // tile whose alternate flag is true.
  EXPECT_EQ(row.ToString(), "Row: 0, 4 @ 0 - Tile: 0 = Riser, Tile: 1 = Tower-alternate, Tile: 2 = Tree");
  row.Reset();
  // Finding the text at position 0 means the string starts with it; what follows is left open.
  EXPECT_EQ(row.ToString().rfind("EMPTY - Row: 0, 4", 0), 0u);
}

TEST(AnimatedTile, CopiesKeepIndexFlagAndDirectionButNotTheCount) {
  TileAnimator::AnimatedTile tile(MathUtils::IntTrio(1, 2, 3), A::Star, MathUtils::Tri(true), Direction::Right);
  tile.RecordCount();
  tile.RecordCount();
  EXPECT_EQ(tile.GetRecordCount(), 2);
  // The copy takes the kind passed in, Jump here, in place of Star, and starts counting from 0
  // again although the source stands at 2.
  const TileAnimator::AnimatedTile copy = tile.GetCopy(A::Jump);
  EXPECT_EQ(copy.index, MathUtils::IntTrio(1, 2, 3));
  EXPECT_EQ(copy.animType, A::Jump);
  EXPECT_TRUE(copy.altAnim.IsTrue());
  EXPECT_EQ(copy.animDir, Direction::Right);
  EXPECT_EQ(copy.GetRecordCount(), 0);
}

}  // namespace
}  // namespace anim_test
