#pragma once
// SegmentTracker: follows the segments of a run in play order: the one the ball is in, the one it left,
// the next one, the rows of the current one still to enter, and the first absolute row of every segment.
// Segment construction tells it about each segment it builds; the run tells it every row the ball enters.
// When the ball leaves a segment, that segment's kind is credited as survived in the play statistics.
// All its state is class-level. Main thread only.

#include <string>
#include <vector>

#include "collections/element_traits.h"
#include "track/segment_type.h"

// One segment of a run as the tracker records it.
struct TrackedSegment {
  int Number = 0;
  SegmentType Type = SegmentType::Start;
  int TotalRows = 0;
  int Difficulty = 0;
  int BucketNumber = 0;

  TrackedSegment() = default;
  TrackedSegment(int segmentNumber, SegmentType segmentType, int segmentDifficulty, int segmentBucketNumber,
            int totalRowsThisSegment)
      : Number(segmentNumber),
        Type(segmentType),
        TotalRows(totalRowsThisSegment),
        Difficulty(segmentDifficulty),
        BucketNumber(segmentBucketNumber) {}
  // The difficulty in decimal.
  std::string ToString() const { return std::to_string(Difficulty); }
};

// The collections' messages name the record as the game knows it: SegmentTracker's SegmentID.
template <>
struct ArrayUtils::TypeName<TrackedSegment> {
  static std::string Get() { return "SegmentTracker+SegmentID"; }
};

class SegmentTracker {
 public:
  // One built segment.
  using SegmentID = TrackedSegment;

  // The row of the first segment on which the ball starts.
  static constexpr int startingRow = 2;

  static void Reset();
  static void TryInitialize();
  // offset: the segment's first absolute row (the board's length before it was appended).
  static void AddSegment(int number, SegmentType type, int difficulty, int bucketNumber, int rowsTotal, float offset,
                         int bucketsTotal, bool wasFlipped);
  // The ball entered the next row.
  static void OnMoveForward();
  // After a checkpoint restart the ball starts at startRow inside the merged first segment: the rows before
  // it are not counted. Call it after the first segment has been added.
  static void StartAtRow(int startRow);
  // The first absolute row of a segment; 0 (logged) for a segment never added.
  static float GetSegmentOffset(int segmentNumber);

  static inline SegmentID CurrentSegmentID;
  static inline SegmentID LastSegmentID;
  static inline SegmentID LatestSegmentID;
  static inline SegmentID NextSegmentID;
  static inline bool HasLastSegment = false;
  static inline bool HasNextSegment = false;
  static inline int CurrentSegmentCount = 0;

  static SegmentType CurrentSegmentType() { return CurrentSegmentID.Type; }
  static int CurrentSegmentTypeAsInt() { return static_cast<int>(CurrentSegmentID.Type); }
  static std::string CurrentSegmentIDAsString() { return CurrentSegmentID.ToString(); }
  static std::string CurrentSegmentCountAsString() { return std::to_string(CurrentSegmentCount); }
  static SegmentType LatestSegmentType() { return LatestSegmentID.Type; }
  static int LatestSegmentTypeAsInt() { return static_cast<int>(LatestSegmentID.Type); }
  static std::string LatestSegementIDAsString() { return LatestSegmentID.ToString(); }
  static SegmentType LastSegmentType() { return HasLastSegment ? LastSegmentID.Type : SegmentType::Start; }
  static int LastSegmentTypeAsInt() { return HasLastSegment ? static_cast<int>(LastSegmentID.Type) : -1; }
  static std::string LastSegmentIDAsString() { return HasLastSegment ? LastSegmentID.ToString() : "Null"; }
  static SegmentType NextSegmentType() { return HasNextSegment ? NextSegmentID.Type : SegmentType::Start; }
  static int NextSegmentTypeAsInt() { return HasNextSegment ? static_cast<int>(NextSegmentID.Type) : -1; }
  static std::string NextSegmentIDAsString() { return HasNextSegment ? NextSegmentID.ToString() : "Null"; }

  static int RowsLeftThisSegment() { return rowsLeftThisSegment; }
  static int QueuedSegments() { return static_cast<int>(segmentQueue.size()); }

 private:
  static inline std::vector<SegmentID> segmentQueue;
  static inline std::vector<float> segmentOffsets;
  static inline int rowsLeftThisSegment = 0;
  static inline bool haveBoards = false;
  static inline bool initialized = false;
  // The ball left the last segment built: logged once until a segment is added.
  static inline bool loggedEmptyQueue = false;
};
