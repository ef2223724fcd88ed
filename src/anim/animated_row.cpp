/*
 * Keeps the tiles of one track row with a cycle flag and an offset for each, in three vectors that
 * share one index, so additions and removals must touch all three. Access by tile number is
 * checked first, and a number outside the row is logged and gets a neutral answer. The cycle flag
 * is unset, true or false, and the check methods both test it and move it on, so an animation can
 * act once per change.
 */
#include "anim/animated_row.h"

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "track/segment_tracker.h"

std::string TileAnimator::AnimatedTile::ToString() const {
  if (altAnim.IsTrue()) return fmt::format("Tile: {0} = {1}-alternate", index.z, anim_types::Name(animType));
  return fmt::format("Tile: {0} = {1}", index.z, anim_types::Name(animType));
}

TileAnimator::AnimatedRow::AnimatedRow(MathUtils::IntTrio index, bool ignoreIndex) {
  animatedTiles.reserve(TilesCapacity);
  animationCycles.reserve(TilesCapacity);
  animationOffsets.reserve(TilesCapacity);
  StorePosition(index, ignoreIndex);
}

// The position is worked out only when the flag is true; otherwise RowPos and RowPosMid keep what
// they held. A segment offset of 40 and row 3 give 43 and 43.5.
void TileAnimator::AnimatedRow::StorePosition(MathUtils::IntTrio index, bool verifyIndex) {
  SegmentNum = index.x;
  RowNum = index.y;
  if (verifyIndex) {
    RowPos = SegmentTracker::GetSegmentOffset(SegmentNum) + static_cast<float>(RowNum);
    RowPosMid = RowPos + 0.5f;
  }
}

bool TileAnimator::AnimatedRow::InRow(int tileNum, const char* operation) const {
  if (tileNum >= 0 && tileNum < Length()) return true;
  Debuger::LogError(fmt::format("TLAN: ERROR: {0} of tile {1} outside a row of {2} tiles", operation, tileNum,
                                Length()));
  return false;
}

// The pointer lasts only until the row's tiles change: Remove shifts them and Add may move the
// storage.
TileAnimator::AnimatedTile* TileAnimator::AnimatedRow::Item(int tileNum) {
  return InRow(tileNum, "Item") ? &animatedTiles[static_cast<size_t>(tileNum)] : nullptr;
}

void TileAnimator::AnimatedRow::Add(MathUtils::IntTrio index, AnimType animType, MathUtils::Tri alt, Direction dir,
                                    std::optional<float> animationOffset, std::optional<bool> animationCycle) {
  animatedTiles.emplace_back(index, animType, alt, dir);
  animationCycles.push_back(animationCycle);
  animationOffsets.push_back(animationOffset);
}

// Later tiles move down one place: after Remove(1) the old tile 2 is tile 1, so an upward loop
// must visit that number again.
void TileAnimator::AnimatedRow::Remove(int tileNum) {
  if (!InRow(tileNum, "Remove")) return;
  const auto at = static_cast<std::ptrdiff_t>(tileNum);
  animatedTiles[static_cast<size_t>(tileNum)].mRecordCount = 0;
  animatedTiles.erase(animatedTiles.begin() + at);
  animationCycles.erase(animationCycles.begin() + at);
  animationOffsets.erase(animationOffsets.begin() + at);
}

void TileAnimator::AnimatedRow::Reset() {
  animatedTiles.clear();
  animationCycles.clear();
  animationOffsets.clear();
  IsReset = false;
}

// Fires only on an unset flag but leaves true either way, so even a silent call readies
// SecondCheck.
bool TileAnimator::AnimatedRow::FirstCheck(int tileNum) {
  if (!InRow(tileNum, "FirstCheck")) return false;
  std::optional<bool>& flag = animationCycles[static_cast<size_t>(tileNum)];
  const bool fired = !flag.has_value();
  flag = true;
  return fired;
}

// Fires on true and leaves false. On an unset flag it is silent, yet FirstCheck can then no longer
// fire for this tile.
bool TileAnimator::AnimatedRow::SecondCheck(int tileNum) {
  if (!InRow(tileNum, "SecondCheck")) return false;
  std::optional<bool>& flag = animationCycles[static_cast<size_t>(tileNum)];
  const bool fired = flag.has_value() && *flag;
  flag = false;
  return fired;
}

// Fires on false and leaves true, so on an unset flag the calls First, Second, Third, Second each
// fire.
bool TileAnimator::AnimatedRow::ThirdCheck(int tileNum) {
  if (!InRow(tileNum, "ThirdCheck")) return false;
  std::optional<bool>& flag = animationCycles[static_cast<size_t>(tileNum)];
  const bool fired = flag.has_value() && !*flag;
  flag = true;
  return fired;
}

// An unset flag just records newCycle: after it, calls with true, true, false report a switch only
// on the last.
bool TileAnimator::AnimatedRow::JustSwitchedCycle(int tileNum, bool newCycle) {
  if (!InRow(tileNum, "JustSwitchedCycle")) return false;
  std::optional<bool>& flag = animationCycles[static_cast<size_t>(tileNum)];
  const bool switched = flag.has_value() && *flag != newCycle;
  flag = newCycle;
  return switched;
}

// Empty means an unset flag or a tile outside the row; only the second is logged.
std::optional<bool> TileAnimator::AnimatedRow::GetCyclePure(int tileNum) const {
  if (!InRow(tileNum, "GetCyclePure")) return std::nullopt;
  return animationCycles[static_cast<size_t>(tileNum)];
}

float TileAnimator::AnimatedRow::GetOffset(int tileNum) const {
  const std::optional<float> offset = GetOffsetPure(tileNum);
  // A tile outside the row is logged twice, by InRow and again here.
  if (!offset) {
    Debuger::LogError(fmt::format("TLAN: ERROR: Tile {0} of row {1}, {2} has no offset", tileNum, SegmentNum, RowNum));
    return 0.0f;
  }
  return *offset;
}

void TileAnimator::AnimatedRow::SetOffset(int tileNum, float offset) {
  if (InRow(tileNum, "SetOffset")) animationOffsets[static_cast<size_t>(tileNum)] = offset;
}

std::optional<float> TileAnimator::AnimatedRow::GetOffsetPure(int tileNum) const {
  if (!InRow(tileNum, "GetOffsetPure")) return std::nullopt;
  return animationOffsets[static_cast<size_t>(tileNum)];
}

std::string TileAnimator::AnimatedRow::ToString() const {
  std::string tiles;
  if (animatedTiles.empty()) {
    tiles = "Empty";
  } else {
    for (size_t i = 0; i < animatedTiles.size(); ++i) {
      if (i > 0) tiles += ", ";
      tiles += animatedTiles[i].ToString();
    }
  }
  return fmt::format("{0}Row: {1}, {2} @ {3} - {4}", IsEmpty() ? "EMPTY - " : "", SegmentNum, RowNum, RowPos, tiles);
}
