#pragma once
// SmartBoard: the tiles of the track that currently exists, up to 25 segments in play order, each a grid of
// its own length and five columns. The board grows at its end when the geometry pools want a row it does
// not hold, drops its oldest segment once the ball is four rows into a later one, and knows where the
// world ends. A cell is addressed by (absolute row, column) or by (segment number, row in segment,
// column); absolute rows and segment numbers stay valid for the whole run while the slots move.
//
// Bad addresses never escape: getters answer null (logged for addresses that cannot exist), setters store
// nothing. The run controller owns one board. Main thread only.

#include <functional>
#include <memory>
#include <optional>

#include "app/core/seam.h"
#include "track/segment_type.h"
#include "track/tile_grid.h"
#include "util/math/int_pair.h"

class Tile;

// Where the board shows the finish goal once it reaches the world's length: the finish wall, whose side the
// shell's wiring installs (ball/ball_sides.h). Until then nothing is shown.
class BoardFinish : public Seam<BoardFinish> {
 public:
  virtual ~BoardFinish() = default;
  virtual void ShowFinishAt(int /*tileDistance*/) const {}
};

class SmartBoard {
 public:
  static constexpr int Width = 5;
  static constexpr int SegmentsToBufferMax = 25;
  static constexpr int RowsToBufferBehind = 4;  // rows into a later segment before the oldest is dropped
  static constexpr int WidthInterior = 4;
  static constexpr float Center = 2.5f;
  static constexpr float WidthAsFloat = 5.0f;
  static constexpr float WidthInteriorAsFloat = 4.0f;
  static constexpr float WidthHalf = 2.5f;
  static constexpr float WidthInteriorHalf = 2.0f;
  // A checkpoint restart displays from this many rows behind the ball's row.
  static constexpr int RestartRowsBehindBall = 3;

  int Length = 0;               // rows built since the run began
  int CurrentSegmentIndex = 0;  // slot of the segment holding the ball
  bool WorldIsFinished = false;
  int FinalRow = 0;             // last absolute row of the world, once the End segment is appended

  bool WorldIsNotFinished() const { return !WorldIsFinished; }
  // The grid in slot CurrentSegmentIndex; null (logged) when the board was never emptied or the slot is bad.
  const TileGrid* CurrentSegment() const;
  // Columns of the current segment; 5 while there is none.
  int CurrentWidth() const;

  // ---- Cells ----
  Tile* Get(int rowIndex, int tileIndex) const;
  void Set(int rowIndex, int tileIndex, Tile* tile);
  Tile* Get(int segmentIndex, int rowIndex, int tileIndex) const;
  void Set(int segmentIndex, int rowIndex, int tileIndex, Tile* tile);
  Tile* Get(MathUtils::IntTrio index) const { return Get(index.x, index.y, index.z); }
  void Set(MathUtils::IntTrio index, Tile* tile) { Set(index.x, index.y, index.z, tile); }

  // ---- Queries ----
  bool IsRowValid(int rowIndex) const { return rowIndex >= rowsShifted && rowIndex < Length; }
  bool IsRowInvalid(int rowIndex) const { return !IsRowValid(rowIndex); }
  bool IsValid(int rowIndex, int tileIndex) const;
  bool IsValid(int segmentIndex, int rowIndex, int tileIndex) const;
  bool IsValid(MathUtils::IntTrio index) const { return IsValid(index.x, index.y, index.z); }
  bool IsInvalid(int rowIndex, int tileIndex) const { return !IsValid(rowIndex, tileIndex); }
  bool IsInvalid(int segmentIndex, int rowIndex, int tileIndex) const { return !IsValid(segmentIndex, rowIndex, tileIndex); }
  bool IsInvalid(MathUtils::IntTrio index) const { return !IsValid(index); }
  bool IsNull(int rowIndex, int tileIndex) const;
  bool IsNull(int segmentIndex, int rowIndex, int tileIndex) const;
  bool IsNull(MathUtils::IntTrio index) const { return IsNull(index.x, index.y, index.z); }
  bool IsNotNull(int rowIndex, int tileIndex) const { return !IsNull(rowIndex, tileIndex); }
  bool IsNotNull(int segmentIndex, int rowIndex, int tileIndex) const { return !IsNull(segmentIndex, rowIndex, tileIndex); }
  bool IsNotNull(MathUtils::IntTrio index) const { return !IsNull(index); }
  bool RowIsWithinWorld(int rowIndex) const { return !WorldIsFinished || rowIndex <= FinalRow; }
  bool RowIsNotWithinWorld(int rowIndex) const { return !RowIsWithinWorld(rowIndex); }
  // The slot holding an absolute row and the row within it; false with -1, -1 when not held.
  bool CanGetRowNumFrom(int rowIndex, int& segmentIndex, int& adjustedSegmentIndex) const;
  bool CanGetTileIndicesFrom(int rowIndex, int tileIndex, int& segmentIndex, int& adjustedSegmentIndex) const;
  // For a held row: the rows after it and its row within its segment; false with -1, -1 otherwise.
  bool CanCountTotalRowsAround(int currentRowIndex, int& totalAhead, int& totalBehindInCurrentSegment) const;

  // ---- Changes ----
  // Empties the board for a new run, then has the pools display the starting rows from row 0.
  void Reset();
  // The same for a checkpoint restart, displaying from startRowNumber.
  void ArchivingReset(int startRowNumber);
  // Builds and appends the next segment (res is not used).
  void AddSegment(std::optional<SegmentType> forcedType = std::nullopt, bool res = false);
  // Follows the ball to its row and drops the oldest segment once the ball is far enough into a later one.
  void UpdateCurrentSegment(int currentRowNum);
  // Drops slot 0, returning its tiles to their free state.
  void ShiftSegmentsDown();

  int SegmentsInUse() const { return nextFreeSegmentIndex; }
  int SegmentsShifted() const { return segmentsShifted; }
  int RowsShifted() const { return rowsShifted; }
  int NextSegmentIndex() const { return nextSegmentIndex; }

 private:
  void Empty();
  int SlotOf(int segmentIndex) const { return segmentIndex - segmentsShifted; }
  bool SlotInUse(int slot) const { return slot >= 0 && slot < nextFreeSegmentIndex && slot < SegmentsToBufferMax; }

  std::unique_ptr<std::array<TileGrid, SegmentsToBufferMax>> allSegments;
  int nextFreeSegmentIndex = 0;
  int nextSegmentIndex = 0;
  int segmentsShifted = 0;
  int rowsShifted = 0;
  // The ball's row inside the first segment after a checkpoint restart, until that segment is built.
  std::optional<int> pendingStartRow;
};
