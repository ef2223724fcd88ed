/*
 * Converts between grid cells and flat indexes by means of one step width (base) per dimension,
 * computed once at construction. ToIndex multiplies and adds, ToIndices divides the bases out
 * again, and CanGetIndex wraps ToIndex in range checks with logging. The grid text builds on
 * ToIndices: GetSeperatorFor counts the indexes that fell back to 0 since the previous cell.
 */
#include "collections/multi_indexer.h"

#include <algorithm>

#include "app/core/debuger.h"
#include "collections/array_utils.h"

namespace ArrayUtils {

MultiIndexer::MultiIndexer(const std::vector<int>& dimensions) { InitializeMultiIndexer(dimensions); }

MultiIndexer::MultiIndexer(MathUtils::IntPair dimensions) { InitializeMultiIndexer({dimensions.x, dimensions.y}); }

MultiIndexer::MultiIndexer(MathUtils::IntTrio dimensions) {
  InitializeMultiIndexer({dimensions.x, dimensions.y, dimensions.z});
}

// Each base is the product of the sizes before it: sizes (4, 3, 2) give the bases 1, 4, 12 and 24
// cells.
void MultiIndexer::InitializeMultiIndexer(const std::vector<int>& dimensions) {
  if (dimensions.empty()) {
    Debuger::LogError("ARUT:  MTIN: Received zero indexes for configuring a multi-dimensional collection");
    // Without sizes the indexer acts as one dimension with a single cell, so only the list {0} is
    // accepted. m_dimensions stays empty.
    m_dimension = 1;
    m_dimensionBases = {1};
    m_size = 1;
    return;
  }
  m_dimensions = dimensions;
  m_dimension = static_cast<int>(dimensions.size());
  m_dimensionBases.assign(dimensions.size(), 1);
  long long size = 1;
  bool sizesValid = true;
  for (size_t k = 0; k < dimensions.size(); ++k) {
    if (k > 0) m_dimensionBases[k] = m_dimensionBases[k - 1] * dimensions[k - 1];
    if (dimensions[k] < 1) sizesValid = false;
    size *= dimensions[k];
  }
  // A size below 1 leaves no cell to address; the grid answers every position with a refusal.
  if (!sizesValid) {
    Debuger::LogErrorFormat(
        "ARUT:  MTIN: Received the sizes {0} for configuring a multi-dimensional collection; every size must be 1 or "
        "more",
        IntArrayToString(dimensions));
    // Set outright because the product can mislead: sizes -2 and -3 multiply to 6. With m_size at
    // 0, IsValid refuses every index.
    size = 0;
  }
  m_size = static_cast<int>(size);
}

// Only the return value tells whether singleIndex is usable. After a refusal it may hold the
// out-of-range number, -1 for a wrong count of indexes, or even the valid flat index of a
// different cell.
bool MultiIndexer::CanGetIndex(const std::vector<int>& indices, int& singleIndex) const {
  const std::string bases = IntArrayToString(m_dimensionBases);
  if (indices.size() == 1) {
    singleIndex = indices[0];
    if (IsValid(singleIndex)) return true;
    Debuger::LogErrorFormat(
        "ARUT: CTMC: Problem with received single index: {0},\n  which is outside the range of this array (whose "
        "indexes are 0 to {1})\n  dimensionBases: {2}",
        singleIndex, m_size - 1, bases);
    return false;
  }
  if (static_cast<int>(indices.size()) == m_dimension && m_dimension > 1) {
    singleIndex = ToIndex(indices);
    if (!IsValid(singleIndex)) {
      Debuger::LogErrorFormat(
          "ARUT: CTMC: Problem converting indices: {0} indexes to a {1}-dimensional index: {2},\n  which is outside "
          "the range of this array (whose indexes are 0 to {3})\n  dimensionBases: {4}",
          IntArrayToString(indices), m_dimension, singleIndex, m_size - 1, bases);
      return false;
    }
    // Each index must lie within its own dimension: otherwise an index past one dimension (or a negative
    // one) spills into the next and reaches some other cell.
    for (size_t k = 0; k < indices.size(); ++k) {
      // With sizes (3, 2) the list (3, 0) gives flat index 3, which passes the check above but
      // belongs to cell (0, 1); this test refuses it.
      if (indices[k] < 0 || indices[k] >= m_dimensions[k]) {
        Debuger::LogErrorFormat(
            "ARUT: CTMC: Problem converting indices: {0} indexes to a {1}-dimensional index: index {2} of dimension "
            "{3},\n  which is outside the range of that dimension (whose indexes are 0 to {4})\n  dimensionBases: {5}",
            IntArrayToString(indices), m_dimension, indices[k], k, m_dimensions[k] - 1, bases);
        return false;
      }
    }
    return true;
  }
  Debuger::LogErrorFormat("ARUT: CTMC: Received {0} indexes for a {1}-dimensional array", indices.size(), m_dimension);
  singleIndex = -1;
  return false;
}

int MultiIndexer::ToIndex(const std::vector<int>& indices) const {
  int flat = 0;
  // A short list counts its absent indexes as 0, and surplus ones are ignored.
  int count = std::min(m_dimension, static_cast<int>(indices.size()));
  for (int k = 0; k < count; ++k) flat += indices[static_cast<size_t>(k)] * m_dimensionBases[static_cast<size_t>(k)];
  return flat;
}

std::vector<int> MultiIndexer::ToIndices(int singleIndex) const {
  std::vector<int> indices(static_cast<size_t>(m_dimension), 0);
  if (singleIndex <= 0) return indices;
  // Runs from the largest base down, so each division leaves the remainder for the smaller ones.
  // With bases 1, 4, 12, index 21 gives 1 (9 left), then 2 (1 left), then 1: the cell (1, 2, 1).
  for (int k = m_dimension - 1; k >= 0; --k) {
    int base = m_dimensionBases[static_cast<size_t>(k)];
    // A base below 1 comes only from a size below 1, which the constructor reported.
    if (base < 1) return std::vector<int>(static_cast<size_t>(m_dimension), 0);
    indices[static_cast<size_t>(k)] = singleIndex / base;
    singleIndex -= indices[static_cast<size_t>(k)] * base;
  }
  return indices;
}

int MultiIndexer::GetIndexResetsFor(int singleIndex) const {
  // The first cell has no predecessor to compare with.
  if (singleIndex == 0) return 0;
  std::vector<int> now = ToIndices(singleIndex);
  std::vector<int> before = ToIndices(singleIndex - 1);
  int resets = 0;
  for (int k = 0; k < m_dimension; ++k) {
    // Requiring a nonzero index before keeps a dimension of size 1, whose index stays 0, from
    // counting as a reset.
    if (now[static_cast<size_t>(k)] == 0 && before[static_cast<size_t>(k)] != 0) ++resets;
  }
  return resets;
}

// For sizes (2, 2, 2), going from 1 to 2 resets one index and gives one line break; going from 3
// to 4 resets two, which leaves an empty line between layers. Index 0 yields ", ", so a caller has
// to skip the separator there.
std::string MultiIndexer::GetSeperatorFor(int singleIndex) const {
  int resets = GetIndexResetsFor(singleIndex);
  if (resets == 0) return ", ";
  return std::string(static_cast<size_t>(resets), '\n');
}

}  // namespace ArrayUtils
