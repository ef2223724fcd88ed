/*
 * Checks grids whose cells can be addressed by a flat index, an index list, a pair or a trio. The
 * multi-part forms are converted to a flat index with the first dimension running fastest, and the
 * flagged grids keep a two-, three- or four-state flag for each cell. Many cases write through one
 * form and read through another, so a wrong conversion shows. Others pass addresses that the grid
 * refuses and check the answers given in their place.
 */
#include "collections/multi_collection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collections/booleaned_multi_array.h"
#include "collections/quaded_multi_array.h"
#include "collections/trinitied_multi_array.h"
#include "support/log_capture.h"

using ArrayUtils::BooleanedMultiArray;
using ArrayUtils::MultiArray;
using ArrayUtils::QuadedMultiArray;
using ArrayUtils::TrinitiedMultiArray;
using IntPair = MathUtils::IntPair;
using IntTrio = MathUtils::IntTrio;
using testing_support::LogCapture;
using Indices = std::vector<int>;

namespace {

// Each cell holds its flat index plus one, so the printed text shows the storage order directly.
MultiArray<int> Counted(const Indices& sizes) {
  MultiArray<int> grid(sizes);
  for (int i = 0; i < grid.Length(); ++i) grid.SetItem(i, i + 1);
  return grid;
}

}  // namespace

TEST(MultiArray, EveryAddressFormReachesTheSameCell) {
  MultiArray<int> grid(IntPair(3, 2));
  EXPECT_EQ(grid.Length(), 6);
  // With sizes 3 and 2 this is 2 + 1 * 3 = 5, so the list {5} and the plain index 5 must find the
  // same 7.
  grid.SetItem(IntPair(2, 1), 7);
  EXPECT_EQ(grid.Item(Indices{2, 1}), 7);
  EXPECT_EQ(grid.Item(Indices{5}), 7);
  EXPECT_EQ(grid.Item(5), 7);
  grid.SetItem({0, 1}, 3);  // a braced list is an index list
  EXPECT_EQ(grid.Item({0, 1}), 3);
  EXPECT_EQ(grid.Item(3), 3);

  MultiArray<int> cube(IntTrio(2, 2, 2));
  // The steps are 1, 2 and 4, which gives 1 + 0 * 2 + 1 * 4 = 5.
  cube.SetItem(IntTrio(1, 0, 1), 4);
  EXPECT_EQ(cube.Item(5), 4);
}

TEST(MultiArray, RefusedListsReadTheDefaultAndWriteNothing) {
  MultiArray<int> grid(IntPair(3, 2));
  // The lists are one with too many indices, a flat index equal to the size, and two with an index
  // equal to its own dimension. {3, 0} would flatten to 3, inside the grid, so the per-dimension
  // check is what refuses it.
  for (const Indices& refused : {Indices{1, 1, 1}, Indices{6}, Indices{0, 2}, Indices{3, 0}}) {
    LogCapture log;
    EXPECT_EQ(grid.Item(refused), 0);
    grid.SetItem(refused, 9);
    // The read and the write each log one line; the text after the loop shows that no 9 was
    // stored.
    EXPECT_EQ(log.Lines().size(), 2u);
  }
  EXPECT_EQ(grid.ToString(), "0, 0, 0\n0, 0, 0");
}

TEST(MultiArray, GridTextForm) {
  EXPECT_EQ(Counted({3, 2}).ToString(), "1, 2, 3\n4, 5, 6");
  // A new row starts a line, and a new layer of the third dimension adds a blank one.
  EXPECT_EQ(Counted({2, 2, 2}).ToString(), "1, 2\n3, 4\n\n5, 6\n7, 8");
  MultiArray<int> cleared(IntPair(2, 1));
  cleared.Clear();
  EXPECT_EQ(cleared.ToString(), "Null");
  EXPECT_EQ(cleared.Item(1), 0);  // comes back full
  EXPECT_EQ(cleared.Length(), 2);
}

TEST(MultiArray, EmptyOrZeroDimensions) {
  {
    LogCapture log;
    // An empty size list is reported once and still leaves a grid of one cell.
    MultiArray<int> grid(Indices{});
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(grid.Length(), 1);
  }
  LogCapture log;
  MultiArray<int> flat(Indices{4, 0});
  EXPECT_EQ(flat.Length(), 1);  // the base's minimum of one entry
  EXPECT_EQ(flat.Item(Indices{0}), 0);
  EXPECT_EQ(log.Lines().size(), 2u);  // the size report and the refused index
}

TEST(BooleanedMultiArray, FlagsPerCellResetByWrites) {
  BooleanedMultiArray<int> grid(IntPair(3, 2));
  // {1, 1} is flat index 1 + 1 * 3 = 4, the cell that the plain reads check.
  grid.Flag(Indices{1, 1});
  EXPECT_TRUE(grid.IsTrue(4));
  EXPECT_TRUE(grid.IsTrue(Indices{1, 1}));
  grid.SetItem(IntPair(1, 1), 5);
  EXPECT_FALSE(grid.IsTrue(4));
  EXPECT_EQ(grid.ToString(), "0 : False, 0 : False, 0 : False\n0 : False, 5 : False, 0 : False");

  LogCapture log;
  // A refused address answers like a false cell here, whereas the three-state grid below answers
  // false to IsFalse too.
  EXPECT_FALSE(grid.IsTrue(Indices{3, 3}));
  EXPECT_TRUE(grid.IsFalse(Indices{3, 3}));
  grid.FlagAs(true, Indices{9});
  EXPECT_EQ(grid.ToIndex({2, 1}), 5);
  EXPECT_EQ(grid.ToIndices(5), (Indices{2, 1}));
}

TEST(TrinitiedMultiArray, ThreeStateFlags) {
  TrinitiedMultiArray<std::string> grid(IntPair(3, 2));
  // A fresh cell is false and normal, and the negated queries must agree with that.
  for (int i = 0; i < 6; ++i) {
    EXPECT_FALSE(grid.IsTrue(i));
    EXPECT_FALSE(grid.IsSpecialTrue(i));
    EXPECT_FALSE(grid.IsNormalTrue(i));
    EXPECT_TRUE(grid.IsFalse(i));
    EXPECT_TRUE(grid.IsNormal(i));
    EXPECT_TRUE(grid.IsNotSpecialTrue(i));
    EXPECT_TRUE(grid.IsNotNormalTrue(i));
  }
  grid.Flag(IntPair(2, 1));
  EXPECT_TRUE(grid.IsTrue(5));
  EXPECT_TRUE(grid.IsNormalTrue(IntPair(2, 1)));

  grid.FlagSpecialTrue(0);  // a false cell becomes (false, special)
  // Special is kept apart from truth, so IsSpecialTrue answers true for this cell while IsTrue
  // answers false.
  EXPECT_TRUE(grid.IsSpecialTrue(0));
  EXPECT_FALSE(grid.IsTrue(0));
  EXPECT_TRUE(grid.IsNotNormalTrue(0));

  grid.FlagSpecialTrue(5);
  grid.FlagSpecialTrueAs(false, 5);  // keeps its truth
  EXPECT_TRUE(grid.IsNormalTrue(5));

  grid.SetItem(5, "x");  // a new value resets the flag
  EXPECT_FALSE(grid.IsTrue(5));
}

TEST(TrinitiedMultiArray, RefusedAddressAgainstBadFlatIndex) {
  TrinitiedMultiArray<int> grid(IntPair(3, 2));
  LogCapture log;
  EXPECT_FALSE(grid.IsFalse(IntPair(2, 2)));  // refused by the indexer: every query answers false
  EXPECT_FALSE(grid.IsNormal(IntPair(2, 2)));
  // A flat index skips the conversion, so index 6, one past the end, gets as far as the flags and
  // logs the only SMCL line.
  EXPECT_TRUE(grid.IsFalse(6));  // read by the flag store, which answers the default flag
  EXPECT_EQ(log.Count("SMCL: attempt to get value from Smart Collection"), 1u);
  log.Clear();
  grid.FlagSpecialTrueAs(true, 6);  // reports the read of the truth and the write
  EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(QuadedMultiArray, FourStatesThroughTheirWriters) {
  QuadedMultiArray<int> grid(IntTrio(2, 2, 2));
  EXPECT_TRUE(grid.IsNormalFalse(0));
  EXPECT_FALSE(grid.HasTrue(0));
  EXPECT_TRUE(grid.HasFalse(0));

  // The flat index is 1 + 1 * 2 + 0 * 4 = 3, which the last check on this cell uses.
  const IntTrio cell(1, 1, 0);
  grid.FlagNormalTrue(cell);
  grid.FlagSpecial(cell);
  EXPECT_TRUE(grid.IsSpecialTrue(cell));
  grid.FlagAs(false, cell);
  EXPECT_TRUE(grid.IsSpecialFalse(cell));
  // A special cell answers true to both HasTrue and HasFalse, whatever its truth; a normal false
  // cell, like cell 0 above, answers true to HasFalse alone.
  EXPECT_TRUE(grid.HasTrue(cell));
  EXPECT_TRUE(grid.HasFalse(cell));
  EXPECT_FALSE(grid.IsTrue(cell));
  grid.FlagSpecialAs(false, cell);
  EXPECT_TRUE(grid.IsNormalFalse(3));

  struct Case {
    const char* name;
    // The int parameter in this pointer type selects the flat-index overload of each writer.
    void (QuadedMultiArray<int>::*writer)(int);
    bool isTrue;
    bool isSpecial;
  };
  const std::vector<Case> cases = {
      {"FlagNormalTrue", &QuadedMultiArray<int>::FlagNormalTrue, true, false},
      {"FlagNormalFalse", &QuadedMultiArray<int>::FlagNormalFalse, false, false},
      {"FlagSpecialTrue", &QuadedMultiArray<int>::FlagSpecialTrue, true, true},
      {"FlagSpecialFalse", &QuadedMultiArray<int>::FlagSpecialFalse, false, true},
  };
  // Cell 7 is not reset between cases, so each writer must set both truth and special itself,
  // whatever the one before it left.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    (grid.*c.writer)(7);
    EXPECT_EQ(grid.IsTrue(7), c.isTrue);
    EXPECT_EQ(grid.IsSpecial(7), c.isSpecial);
    EXPECT_EQ(grid.IsNormal(7), !c.isSpecial);
  }
  // Twenty characters cover exactly the first row of two cells, which the writes to cells 3 and 7
  // do not touch.
  EXPECT_EQ(grid.ToString().substr(0, 20), "0 : False, 0 : False");
}

TEST(QuadedMultiArray, RefusedListAnswers) {
  QuadedMultiArray<int> grid(IntPair(2, 2));
  LogCapture log;
  const Indices refused{1, 1, 1};
  EXPECT_FALSE(grid.IsTrue(refused));
  EXPECT_FALSE(grid.IsSpecial(refused));
  EXPECT_TRUE(grid.IsFalse(refused));
  EXPECT_TRUE(grid.IsNormal(refused));
  // For a refused list HasTrue and HasFalse both answer true, although IsTrue answers false.
  EXPECT_TRUE(grid.HasTrue(refused));
  EXPECT_TRUE(grid.HasFalse(refused));
  grid.Flag(refused);
  EXPECT_TRUE(grid.IsNormalFalse(0));
}
