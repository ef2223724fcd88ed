/*
 * Checks the conversion between index lists and flat indices that lays a grid out in one run. A
 * dimension's base is the product of the sizes before it, and a flat index is the sum of each
 * index times its base. ToIndices goes the other way, and the text separators depend on which
 * dimensions start again at an index. CanGetIndex is the checked route: a refusal returns false
 * and logs the reason. The last case covers the helpers that print and count out int arrays.
 */
#include "collections/multi_indexer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collections/array_utils.h"
#include "support/log_capture.h"

using ArrayUtils::MultiIndexer;
using testing_support::LogCapture;

TEST(MultiIndexer, LayoutOfTheFirstDimensionFastest) {
  MultiIndexer grid(std::vector<int>{3, 2});
  EXPECT_EQ(grid.Dimension(), 2);
  EXPECT_EQ(grid.Size(), 6);
  EXPECT_EQ(grid.DimensionBases(), (std::vector<int>{1, 3}));
  // 2 * 1 + 1 * 3 = 5, the last of the six cells.
  EXPECT_EQ(grid.ToIndex({2, 1}), 5);
  EXPECT_EQ(grid.ToIndices(4), (std::vector<int>{1, 1}));
  // A negative flat index gives all zeros instead of negative parts.
  EXPECT_EQ(grid.ToIndices(-3), (std::vector<int>{0, 0}));
  // 7 is 1 + 2 * 3, so the second index becomes 2 although that dimension has size 2; ToIndices
  // does not check the range.
  EXPECT_EQ(grid.ToIndices(7), (std::vector<int>{1, 2}));  // the excess stays in the last dimension

  MultiIndexer fromPair(MathUtils::IntPair(3, 2));
  EXPECT_EQ(fromPair.Size(), 6);
  MultiIndexer fromTrio(MathUtils::IntTrio(2, 3, 4));
  // The bases are 1, then 2, then 2 * 3 = 6.
  EXPECT_EQ(fromTrio.DimensionBases(), (std::vector<int>{1, 2, 6}));
  EXPECT_EQ(fromTrio.Size(), 24);
}

TEST(MultiIndexer, SeparatorsCountRolledOverDimensions) {
  struct Case {
    std::vector<int> sizes;
    int index;
    int resets;
    std::string separator;
  };
  // In a 3 by 2 grid, index 3 begins the second row, so one dimension starts again and one newline
  // results. In the 2 by 2 by 2 grid, index 4 restarts two dimensions and gets two. Index 0 counts
  // none, so the text has no leading break.
  const std::vector<Case> cases = {
      {{3, 2}, 3, 1, "\n"},      {{3, 2}, 4, 0, ", "},    {{3, 2}, 0, 0, ", "},
      {{2, 2, 2}, 4, 2, "\n\n"}, {{2, 2, 2}, 2, 1, "\n"}, {{2, 2, 2}, 5, 0, ", "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    MultiIndexer grid(c.sizes);
    EXPECT_EQ(grid.GetIndexResetsFor(c.index), c.resets);
    EXPECT_EQ(grid.GetSeperatorFor(c.index), c.separator);
  }
}

TEST(MultiIndexer, RefusedPositionsAndTheirMessages) {
  MultiIndexer grid(std::vector<int>{3, 2});
  struct Case {
    std::vector<int> indices;
    // The out value expected despite the refusal: the computed flat index where there is one, as
    // in 2 + 2 * 3 = 8, and -1 when the number of indices is wrong.
    int single;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{6},
       6,
       "ARUT: CTMC: Problem with received single index: 6,\n  which is outside the range of this array (whose "
       "indexes are 0 to 5)\n  dimensionBases: 1, 3"},
      {{2, 2},
       8,
       "ARUT: CTMC: Problem converting indices: 2, 2 indexes to a 2-dimensional index: 8,\n  which is outside the "
       "range of this array (whose indexes are 0 to 5)\n  dimensionBases: 1, 3"},
      {{1, 1, 1}, -1, "ARUT: CTMC: Received 3 indexes for a 2-dimensional array"},
      {{}, -1, "ARUT: CTMC: Received 0 indexes for a 2-dimensional array"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ArrayUtils::IntArrayToString(c.indices));
    LogCapture log;
    // 99 matches no expected result, so the check proves that a refused call still writes the out
    // value.
    int single = 99;
    EXPECT_FALSE(grid.CanGetIndex(c.indices, single));
    EXPECT_EQ(single, c.single);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{c.message});
  }
}

// A cell index beyond its own dimension, or a negative one, used to be accepted whenever the flat index it
// spilled into lay inside the grid; each index is now checked against its dimension.
TEST(MultiIndexer, EachIndexIsCheckedAgainstItsOwnDimension) {
  MultiIndexer grid(std::vector<int>{3, 4});
  // These would flatten to 5, 2 and 10, all within 0 to 11, so checking the flat result alone
  // would accept them.
  for (const std::vector<int>& spilling : {std::vector<int>{5, 0}, std::vector<int>{-1, 1}, std::vector<int>{4, 2}}) {
    LogCapture log;
    int single = 0;
    EXPECT_FALSE(grid.CanGetIndex(spilling, single));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("which is outside the range of that dimension"), std::string::npos);
  }
  int single = -1;
  // The largest index in each dimension gives 2 + 3 * 3 = 11, the last cell. The one-entry list
  // after it is taken as a flat index.
  EXPECT_TRUE(grid.CanGetIndex({2, 3}, single));
  EXPECT_EQ(single, 11);
  EXPECT_TRUE(grid.CanGetIndex({0}, single));
  EXPECT_EQ(single, 0);
}

TEST(MultiIndexer, NoSizesGiveOneCell) {
  LogCapture log;
  MultiIndexer grid(std::vector<int>{});
  EXPECT_EQ(log.Texts(), std::vector<std::string>{
                             "ARUT:  MTIN: Received zero indexes for configuring a multi-dimensional collection"});
  EXPECT_EQ(grid.Size(), 1);
  EXPECT_EQ(grid.Dimension(), 1);
  // The dimension count is 1 although the list of sizes stays empty, so the two must not be
  // assumed to match.
  EXPECT_TRUE(grid.Dimensions().empty());
  int single = -1;
  EXPECT_TRUE(grid.CanGetIndex({0}, single));
}

// A size of 0 or below used to send ToIndices into an endless loop; it is now reported and the grid has no
// cell to address.
TEST(MultiIndexer, SizesBelowOneAreReportedAndAddressNothing) {
  // The product of -2 and -3 is 6, so a test of the product alone would let this pair pass. Two
  // bad sizes still give one message.
  for (const std::vector<int>& sizes : {std::vector<int>{0, 3}, std::vector<int>{-2, -3}}) {
    LogCapture log;
    MultiIndexer grid(sizes);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(grid.Size(), 0);
    // The result keeps one entry per dimension, all zero, even though no cell exists.
    EXPECT_EQ(grid.ToIndices(5), (std::vector<int>{0, 0}));
    EXPECT_EQ(grid.GetSeperatorFor(1), ", ");
    int single;
    EXPECT_FALSE(grid.CanGetIndex({0}, single));
  }
}

TEST(ArrayUtilities, IntArrayTextAndCounting) {
  EXPECT_EQ(ArrayUtils::IntArrayToString(std::vector<int>{7, 8, 9}), "7, 8, 9");
  EXPECT_EQ(ArrayUtils::IntArrayToString(std::vector<int>{}), "EMPTY");
  // A null array and an empty one have different texts, so a log can tell them apart.
  EXPECT_EQ(ArrayUtils::IntArrayToString(nullptr), "NULL");
  // The arguments are the last and the first value, both included. A last value below the first
  // gives no array at all, not an empty one.
  EXPECT_EQ(ArrayUtils::CountOutArray(5, 2), (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(ArrayUtils::CountOutArray(3, 3), (std::vector<int>{3}));
  EXPECT_FALSE(ArrayUtils::CountOutArray(2, 3).has_value());
}
