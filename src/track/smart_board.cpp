/*
 * Presents a window of built segments as one long track addressed by absolute row. AddSegment
 * appends at the end, and UpdateCurrentSegment follows the ball and drops the oldest segment once
 * it is far enough behind. Length counts every row built since the last reset, while rowsShifted
 * counts those already dropped, so absolute row numbers stay the same when slots move. Accessors
 * taking a row and a tile go through CanGetRowNumFrom; those that also take a segment number go
 * through SlotOf.
 */
#include "track/smart_board.h"

#include <string>
#include <utility>

#include "app/core/debuger.h"
#include "track/geometry_pools.h"
#include "track/level_constructor.h"
#include "track/level_designer.h"
#include "track/segment_tracker.h"
#include "track/tile.h"
#include "track/track_run_services.h"

namespace {

std::string Numbers(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) {
    if (!out.empty()) out += ", ";
    out += std::to_string(v);
  }
  return out;
}

}  // namespace

const TileGrid* SmartBoard::CurrentSegment() const {
  if (!allSegments) {
    Debuger::LogError("SMBD: ERROR: Attempt to get CurrentBoard when allBoards is null");
    return nullptr;
  }
  if (CurrentSegmentIndex < 0 || CurrentSegmentIndex >= SegmentsToBufferMax) {
    Debuger::LogErrorFormat(
        "SMBD: ERROR: Attempt to get CurrentBoard using invalid currentBoardIndex (value was {0}, which was outside "
        "range of boards 0 to {1}",
        CurrentSegmentIndex, SegmentsToBufferMax - 1);
    return nullptr;
  }
  return &(*allSegments)[static_cast<size_t>(CurrentSegmentIndex)];
}

int SmartBoard::CurrentWidth() const {
  // Every segment is five columns wide, so a board between segments answers the same.
  if (!allSegments || CurrentSegmentIndex < 0 || CurrentSegmentIndex >= SegmentsToBufferMax) return Width;
  const TileGrid& grid = (*allSegments)[static_cast<size_t>(CurrentSegmentIndex)];
  return grid.Columns > 0 ? grid.Columns : Width;
}

// Takes off the dropped rows, then walks the slots subtracting their heights. With 20 rows dropped
// and slots of 15 and 10 rows, row 38 becomes 18, passes slot 0 with 3 left and ends at slot 1,
// row 3. Both outputs are -1 on failure.
bool SmartBoard::CanGetRowNumFrom(int rowIndex, int& segmentIndex, int& adjustedSegmentIndex) const {
  segmentIndex = adjustedSegmentIndex = -1;
  if (!allSegments || nextFreeSegmentIndex == 0 || rowIndex < rowsShifted) return false;
  int r = rowIndex - rowsShifted;
  for (int slot = 0; slot < nextFreeSegmentIndex; ++slot) {
    const int rows = (*allSegments)[static_cast<size_t>(slot)].Rows;
    if (r < rows) {
      segmentIndex = slot;
      adjustedSegmentIndex = r;
      return true;
    }
    r -= rows;
  }
  return false;
}

// When the row exists but the column does not, the answer is false though both outputs hold the
// row's position.
bool SmartBoard::CanGetTileIndicesFrom(int rowIndex, int tileIndex, int& segmentIndex,
                                       int& adjustedSegmentIndex) const {
  if (!CanGetRowNumFrom(rowIndex, segmentIndex, adjustedSegmentIndex)) return false;
  return tileIndex >= 0 && tileIndex < (*allSegments)[static_cast<size_t>(segmentIndex)].Columns;
}

bool SmartBoard::CanCountTotalRowsAround(int currentRowIndex, int& totalAhead, int& totalBehindInCurrentSegment) const {
  int slot = -1;
  int row = -1;
  if (!CanGetRowNumFrom(currentRowIndex, slot, row)) {
    totalAhead = totalBehindInCurrentSegment = -1;
    return false;
  }
  // Counts to the end of everything built, not just of this segment: with Length 45, row 38 has 6
  // rows ahead.
  totalAhead = Length - 1 - currentRowIndex;
  totalBehindInCurrentSegment = row;
  return true;
}

Tile* SmartBoard::Get(int rowIndex, int tileIndex) const {
  int slot = -1;
  int row = -1;
  if (!CanGetRowNumFrom(rowIndex, slot, row)) return nullptr;
  const TileGrid& grid = (*allSegments)[static_cast<size_t>(slot)];
  // A column past the right edge quietly gives null, while a negative one is logged as an error.
  if (tileIndex >= grid.Columns) return nullptr;
  if (tileIndex < 0) {
    Debuger::LogErrorFormat("SMBD: error trying to get tile {0} from board {1} (based on original indexes ({2})",
                            Numbers({row, tileIndex}), slot, Numbers({rowIndex, tileIndex}));
    return nullptr;
  }
  return grid.At(row, tileIndex);
}

void SmartBoard::Set(int rowIndex, int tileIndex, Tile* tile) {
  int slot = -1;
  int row = -1;
  // A write to a row already dropped or not yet built is ignored without a log.
  if (!CanGetRowNumFrom(rowIndex, slot, row)) return;
  TileGrid& grid = (*allSegments)[static_cast<size_t>(slot)];
  if (tileIndex >= grid.Columns) return;
  if (tileIndex < 0) {
    Debuger::LogErrorFormat("SMBD: error trying to set tile {0} from board {1} (based on original indexes ({2})",
                            Numbers({row, tileIndex}), slot, Numbers({rowIndex, tileIndex}));
    return;
  }
  grid.At(row, tileIndex) = tile;
}

Tile* SmartBoard::Get(int segmentIndex, int rowIndex, int tileIndex) const {
  const int slot = SlotOf(segmentIndex);
  // The order matters: the slot indexes the array only after SlotInUse has accepted it.
  if (!allSegments || !SlotInUse(slot) ||
      !(*allSegments)[static_cast<size_t>(slot)].IsValidIndex(rowIndex, tileIndex)) {
    Debuger::LogErrorFormat("SMBD: error trying to get tile {0} from board {1} (based on indicdes ({2}: {0})",
                            Numbers({rowIndex, tileIndex}), slot, segmentIndex);
    return nullptr;
  }
  return (*allSegments)[static_cast<size_t>(slot)].At(rowIndex, tileIndex);
}

void SmartBoard::Set(int segmentIndex, int rowIndex, int tileIndex, Tile* tile) {
  const int slot = SlotOf(segmentIndex);
  if (!allSegments || !SlotInUse(slot) ||
      !(*allSegments)[static_cast<size_t>(slot)].IsValidIndex(rowIndex, tileIndex)) {
    Debuger::LogErrorFormat("SMBD: error trying to set tile {0} from board {1} (based on indicdes ({2}: {0})",
                            Numbers({rowIndex, tileIndex}), slot, segmentIndex);
    return;
  }
  (*allSegments)[static_cast<size_t>(slot)].At(rowIndex, tileIndex) = tile;
}

bool SmartBoard::IsValid(int rowIndex, int tileIndex) const {
  return IsRowValid(rowIndex) && tileIndex >= 0 && tileIndex < CurrentWidth();
}

bool SmartBoard::IsValid(int segmentIndex, int rowIndex, int tileIndex) const {
  const int slot = SlotOf(segmentIndex);
  return allSegments && SlotInUse(slot) && (*allSegments)[static_cast<size_t>(slot)].IsValidIndex(rowIndex, tileIndex);
}

// A position off the buffered track also counts as null, so false means there is a tile to get.
bool SmartBoard::IsNull(int rowIndex, int tileIndex) const {
  int slot = -1;
  int row = -1;
  if (!CanGetTileIndicesFrom(rowIndex, tileIndex, slot, row)) return true;
  return (*allSegments)[static_cast<size_t>(slot)].At(row, tileIndex) == nullptr;
}

bool SmartBoard::IsNull(int segmentIndex, int rowIndex, int tileIndex) const {
  if (!IsValid(segmentIndex, rowIndex, tileIndex)) return true;
  return (*allSegments)[static_cast<size_t>(SlotOf(segmentIndex))].At(rowIndex, tileIndex) == nullptr;
}

void SmartBoard::Empty() {
  // The counters below describe these slots, so they return to zero together with the new, empty
  // array.
  allSegments = std::make_unique<std::array<TileGrid, SegmentsToBufferMax>>();
  nextFreeSegmentIndex = nextSegmentIndex = segmentsShifted = rowsShifted = 0;
  Length = CurrentSegmentIndex = FinalRow = 0;
  WorldIsFinished = false;
}

void SmartBoard::Reset() {
  Empty();
  pendingStartRow.reset();
  GeometryPools::Current().DisplayStartingRows(0);
}

void SmartBoard::ArchivingReset(int startRowNumber) {
  Empty();
  // Kept until the first segment is added, because SegmentTracker ignores a start row while it has
  // no segment.
  pendingStartRow = startRowNumber + RestartRowsBehindBall;
  GeometryPools::Current().DisplayStartingRows(startRowNumber);
}

void SmartBoard::AddSegment(std::optional<SegmentType> forcedType, bool /*res*/) {
  // Once the world is finished, ordinary requests do nothing; a forced type still passes, which
  // lets the closing End segment in.
  if (WorldIsFinished && !forcedType) return;
  if (!allSegments) Empty();
  // Length is still the height before this segment, which makes it the segment's first absolute
  // row.
  LevelConstructor::SegmentData data =
      LevelConstructor::CreateSegment(nextSegmentIndex, static_cast<float>(Length), forcedType);
  const int n = data.TilesHigh;
  if (n == 0) {
    Debuger::LogErrorFormat("SMBD: ERROR: Segment {0} was built without any row; the track does not grow",
                            nextSegmentIndex);
  }
  if (nextSegmentIndex == 0 && pendingStartRow) {
    SegmentTracker::StartAtRow(*pendingStartRow);
    pendingStartRow.reset();
  }
  if (forcedType == SegmentType::End) {
    // Worked out before Length grows: with 100 rows built and an End segment of 12, the final row
    // is 111 and the world end is given as 112.
    FinalRow = Length + n - 1;
    TrackRunServices::Current().SetWorldEnd(n, Length + n);
  }
  if (nextFreeSegmentIndex >= SegmentsToBufferMax) {
    Debuger::LogWarning("SMBD: WARNING: Ran out of Segment Space!  Shifting down segments to make room at end");
    // Must come before the store below, since it lowers nextFreeSegmentIndex to a slot that
    // exists.
    ShiftSegmentsDown();
  }
  (*allSegments)[static_cast<size_t>(nextFreeSegmentIndex)] = std::move(data.Segment);
  Length += n;
  ++nextFreeSegmentIndex;
  ++nextSegmentIndex;
  if (!WorldIsFinished && LevelDesigner::WorldIsNotEndless() && Length >= LevelDesigner::WorldLength()) {
    // Set before the nested call, which would otherwise meet the same condition and add End
    // segments over and over.
    WorldIsFinished = true;
    BoardFinish::Current().ShowFinishAt(Length + 1);
    AddSegment(SegmentType::End);
  }
}

void SmartBoard::UpdateCurrentSegment(int currentRowNum) {
  int slot = -1;
  int row = -1;
  if (!CanGetRowNumFrom(currentRowNum, slot, row)) {
    Debuger::LogError(
        "SMBD: ERROR: Attempt to update Board to board number to an invalid number - most likely cause it has "
        "reached end of buffered boards");
    return;
  }
  CurrentSegmentIndex = slot;
  // The oldest segment goes only when the ball is deep enough into a later one. Slot 0 is excluded
  // because shifting would drop the very segment the ball is in. At most one segment is dropped
  // per call.
  if (row >= RowsToBufferBehind && slot != 0) ShiftSegmentsDown();
}

void SmartBoard::ShiftSegmentsDown() {
  if (!allSegments || nextFreeSegmentIndex == 0) return;
  auto& slots = *allSegments;
  // Tiles are reset while slot 0 still lists them; the moves below overwrite that list.
  for (Tile* tile : slots[0].Cells) {
    if (tile) tile->ResetTile();
  }
  ++segmentsShifted;
  // Also read before the moves, while slot 0 is still the dropped segment. After dropping 15 rows
  // on top of 20, row 38 is found at slot 0, row 3, the same tile as before.
  rowsShifted += slots[0].Rows;
  for (int s = 1; s < nextFreeSegmentIndex; ++s) slots[static_cast<size_t>(s - 1)] = std::move(slots[static_cast<size_t>(s)]);
  // Clears the slot left over at the end; with a single segment the loop does not run and this
  // empties slot 0.
  slots[static_cast<size_t>(nextFreeSegmentIndex - 1)] = TileGrid();
  --nextFreeSegmentIndex;
  // The ball's segment has moved down one slot as well, so its index follows.
  --CurrentSegmentIndex;
}
