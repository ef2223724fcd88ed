/*
 * Queues built segments and counts down rows until the ball crosses into the next one. AddSegment
 * must run first, because it sets the current segment and the opening row count that OnMoveForward
 * lowers. StartAtRow may then replace that count. Offsets are kept apart from the queue, so they
 * outlive the segments taken from it.
 */
#include "track/segment_tracker.h"

#include <algorithm>

#include "app/core/debuger.h"
#include "save/records/player_profiler.h"

void SegmentTracker::Reset() {
  segmentQueue.clear();
  segmentOffsets.clear();
  rowsLeftThisSegment = 0;
  haveBoards = false;
  HasLastSegment = false;
  CurrentSegmentCount = 0;
  loggedEmptyQueue = false;
  initialized = true;
}

void SegmentTracker::TryInitialize() {
  if (!initialized) Reset();
}

void SegmentTracker::AddSegment(int number, SegmentType type, int difficulty, int bucketNumber, int rowsTotal,
                                float offset, int /*bucketsTotal*/, bool /*wasFlipped*/) {
  TryInitialize();
  LatestSegmentID = SegmentID(number, type, difficulty, bucketNumber, rowsTotal);
  segmentQueue.push_back(LatestSegmentID);
  loggedEmptyQueue = false;
  if (!haveBoards) {
    // The first segment becomes current at once but also stays in the queue, which is why the
    // first change in OnMoveForward takes two entries.
    CurrentSegmentID = LatestSegmentID;
    // A first segment shorter than the starting row still counts at least one row, so the tracker moves on.
    rowsLeftThisSegment = std::max(1, rowsTotal - startingRow);
    haveBoards = true;
  }
  segmentOffsets.push_back(offset);
  const int index = static_cast<int>(segmentOffsets.size()) - 1;
  // GetSegmentOffset looks offsets up by position, so segments must arrive numbered 0, 1, 2 and so
  // on after a Reset.
  if (index != number) {
    Debuger::LogWarningFormat(
        "BTTK: DEBUG: Problem adding Segment Offset - Segment {0}'s offset was stored under index {1}.  Will cause "
        "issues attempting to use SegmentTracket.GetOffset(int segmentIndex)\n(Segment type {2}, difficulty {3}, "
        "number {4}, length {5} rows and offset {6})",
        number, index, segment_types::Name(type), difficulty, bucketNumber, rowsTotal, offset);
  }
}

void SegmentTracker::StartAtRow(int startRow) {
  if (!haveBoards || startRow <= startingRow) return;
  // This replaces the count from AddSegment instead of lowering it further: 30 rows with a start
  // at row 12 leave 18.
  rowsLeftThisSegment = std::max(1, CurrentSegmentID.TotalRows - startRow);
}

void SegmentTracker::OnMoveForward() {
  --rowsLeftThisSegment;
  if (rowsLeftThisSegment != 0) return;

  // The first change of the run still finds the first segment at the head of the queue.
  const size_t needed = HasLastSegment ? 1 : 2;
  if (segmentQueue.size() < needed) {
    if (!loggedEmptyQueue) {
      Debuger::LogWarningFormat("SGTK: WARNING: The ball left segment {0} but no later segment has been built - staying in it",
                                CurrentSegmentID.Number);
      loggedEmptyQueue = true;
    }
    // One row left makes the next call reach zero again, so the change is retried on every row
    // until a segment arrives.
    rowsLeftThisSegment = 1;
    return;
  }

  // The play statistics count one more survived segment of its kind.
  PlayerProfiler::AddNewSurvived(static_cast<int>(CurrentSegmentID.Type));
  // Must be tested before the flag is set below: later changes copy the current segment, while the
  // first one removes its leftover entry from the queue.
  if (HasLastSegment) {
    LastSegmentID = CurrentSegmentID;
  } else {
    LastSegmentID = segmentQueue.front();
    segmentQueue.erase(segmentQueue.begin());
    HasLastSegment = true;
  }
  CurrentSegmentID = segmentQueue.front();
  segmentQueue.erase(segmentQueue.begin());
  // The ball is now in the first row of this segment, so the full row count leads to the first row
  // of the following one.
  rowsLeftThisSegment = CurrentSegmentID.TotalRows;
  HasNextSegment = !segmentQueue.empty();
  if (HasNextSegment) NextSegmentID = segmentQueue.front();
  ++CurrentSegmentCount;
}

float SegmentTracker::GetSegmentOffset(int segmentNumber) {
  if (segmentNumber >= 0 && segmentNumber < static_cast<int>(segmentOffsets.size())) {
    return segmentOffsets[static_cast<size_t>(segmentNumber)];
  }
  Debuger::LogWarningFormat(
      "SGTK: ERROR: Was unable to find segmentNumber {0} in segmentOffsets, whose indexes range from 0 to {1}",
      segmentNumber, static_cast<int>(segmentOffsets.size()) - 1);
  return 0.0f;
}
