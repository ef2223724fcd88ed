#pragma once
// The rhythm of one world: a list of periods into the level, each of which gives one segment type or draws
// one from its own choices. The last period never ends. The start-up fills one rhythm per world
// (LevelDesigner::InitWorldRhythms); every shipped world has one endless period of Level segments.

#include <memory>
#include <optional>
#include <vector>

#include "collections/weighted_list_random.h"
#include "track/level_designer.h"
#include "track/segment_type.h"

class LevelDesigner::Period {
 public:
  // With one choice it is always that; with several, a weighted chooser over them (an empty list gives
  // Level, so a period always has an answer).
  Period(int periodTime, const std::vector<SegmentType>& periodChoices);

  std::unique_ptr<ArrayUtils::WeightedListRandom<SegmentType>> choices;
  std::optional<SegmentType> singleChoice;
  int Time = 0;  // seconds into the level at which the period ends

  SegmentType ChooseSegmentType();
  void ClearPrevious();
};

class LevelDesigner::WorldRhythm {
 public:
  // A rhythm needs a period; an empty list gets one endless period of Level segments.
  explicit WorldRhythm(std::vector<Period> rhythmPeriods);
  WorldRhythm() : WorldRhythm(std::vector<Period>{}) {}

  std::vector<Period> periods;
  int currentPeriod = 0;
  int lastPeriod = 0;
  bool inLastPeriod = true;

  // Back to the first period, forgetting the choosers' recent picks, as at the start of a run.
  void Reset();
  // Passes every period whose end secondsIntoLevel has reached (nextPeriod true when any was passed) and
  // answers the type of the period then in force.
  SegmentType ChooseSegmentType(float secondsIntoLevel, bool& nextPeriod);
};
