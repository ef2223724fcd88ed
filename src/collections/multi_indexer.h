#pragma once
// Translates a cell of an n-dimensional grid, one index per dimension, to a flat index into one array and
// back. The first dimension varies fastest: for sizes (3, 2) the cells (0,0), (1,0), (2,0), (0,1), (1,1),
// (2,1) are the flat indexes 0 to 5. Bad positions are logged and refused; nothing is raised.

#include <string>
#include <vector>

#include "util/math/int_pair.h"

namespace ArrayUtils {

class MultiIndexer {
 public:
  explicit MultiIndexer(const std::vector<int>& dimensions);
  explicit MultiIndexer(MathUtils::IntPair dimensions);
  explicit MultiIndexer(MathUtils::IntTrio dimensions);

  int Dimension() const { return m_dimension; }
  // The sizes given at construction; empty when none were given.
  const std::vector<int>& Dimensions() const { return m_dimensions; }
  // The number of cells, the product of the sizes (0 when a size is below 1).
  int Size() const { return m_size; }
  const std::vector<int>& DimensionBases() const { return m_dimensionBases; }

  // Accepts a one-element list as a flat index and a list with one index per dimension as a cell; each
  // index of a cell must lie within its own dimension. Everything else is logged and refused.
  bool CanGetIndex(const std::vector<int>& indices, int& singleIndex) const;
  // The flat index of one index per dimension, unchecked.
  int ToIndex(const std::vector<int>& indices) const;
  // The cell of a flat index; a negative one gives all zeros.
  std::vector<int> ToIndices(int singleIndex) const;
  // How many dimensions roll back to 0 on the step from singleIndex - 1 to singleIndex.
  int GetIndexResetsFor(int singleIndex) const;
  // What goes before entry singleIndex in the grid's text: ", " or one line break per rolled-over dimension.
  std::string GetSeperatorFor(int singleIndex) const;

 private:
  void InitializeMultiIndexer(const std::vector<int>& dimensions);
  bool IsValid(int singleIndex) const { return singleIndex >= 0 && singleIndex < m_size; }

  std::vector<int> m_dimensionBases;
  int m_dimension = 0;
  std::vector<int> m_dimensions;
  int m_size = 0;
};

}  // namespace ArrayUtils
