#pragma once
// The two records of the animation registry: AnimatedTile, one registered tile, and AnimatedRow, one track
// row with its registered tiles and, parallel to them, each tile's edge flag and optional phase offset.
//
// The edge flag is a three-state latch (unset, true, false) that lets a routine fire a one-shot action
// exactly once per registration: FirstCheck answers true once on an unset flag, SecondCheck once after it,
// ThirdCheck once after that. A row's distance to the ball is read once per frame and cached until
// OnRowEnd, so every tile of a row sees the same distance in one frame.

#include <optional>
#include <string>
#include <vector>

#include "anim/tile_animator.h"

class TileAnimator::AnimatedTile {
 public:
  AnimatedTile(MathUtils::IntTrio tileIndex, AnimType tileAnimType, MathUtils::Tri tileUsesAlternateAnim,
               Direction tileAnimDirection)
      : index(tileIndex), animType(tileAnimType), altAnim(tileUsesAlternateAnim), animDir(tileAnimDirection) {}

  MathUtils::IntTrio index;  // (-1, -1, -1) for a registration bound to no tile
  AnimType animType;
  MathUtils::Tri altAnim;
  Direction animDir;
  int mRecordCount = 0;  // lets a routine run each of its phases once
  bool missingPartLogged = false;  // a routine has reported a part of the rig it lacks, once per registration

  void RecordCount() { ++mRecordCount; }
  int GetRecordCount() const { return mRecordCount; }
  void SetAnimType(AnimType newAnimType) { animType = newAnimType; }
  AnimatedTile GetCopy(AnimType newAnimType) const { return AnimatedTile(index, newAnimType, altAnim, animDir); }
  // "Tile: {column} = {kind}", with "-alternate" after the kind when altAnim is true.
  std::string ToString() const;
};

class TileAnimator::AnimatedRow {
 public:
  static constexpr int TilesCapacity = 5;

  // ignoreIndex true computes the row's track position from the segment's offset; false leaves it 0.
  AnimatedRow(MathUtils::IntTrio index, bool ignoreIndex);

  bool IsPlayed = false;  // a clip of this row started in this frame
  bool IsReset = false;
  std::vector<AnimatedTile> animatedTiles;
  std::vector<std::optional<bool>> animationCycles;   // edge flags, parallel to animatedTiles
  std::vector<std::optional<float>> animationOffsets;  // phase offsets, parallel to animatedTiles
  std::optional<float> distance;                      // this frame's cached distance

  int SegmentNum = 0;
  int RowNum = 0;
  float RowPosMid = 0.0f;
  float RowPos = 0.0f;

  // Reuses an empty row for another track row; the position is computed only when ignoreIndex is true.
  void Recycle(MathUtils::IntTrio index, bool ignoreIndex) { StorePosition(index, ignoreIndex); }
  void StorePosition(MathUtils::IntTrio index, bool verifyIndex);

  bool IsEmpty() const { return animatedTiles.empty(); }
  bool IsNotEmpty() const { return !animatedTiles.empty(); }
  int Length() const { return static_cast<int>(animatedTiles.size()); }
  // The tile in a slot; null (logged) outside the row.
  AnimatedTile* Item(int tileNum);

  float Distance() {
    if (!distance) distance = GetDistance();
    return *distance;
  }
  float GetDistance() const { return RowPos - TileAnimator::BallPos.y; }

  void Add(MathUtils::IntTrio index, AnimType animType, MathUtils::Tri alt, Direction dir) {
    Add(index, animType, alt, dir, std::nullopt, std::nullopt);
  }
  void Add(MathUtils::IntTrio index, AnimType animType, MathUtils::Tri alt, Direction dir,
           std::optional<float> animationOffset) {
    Add(index, animType, alt, dir, animationOffset, std::nullopt);
  }
  void Add(MathUtils::IntTrio index, AnimType animType, MathUtils::Tri alt, Direction dir,
           std::optional<float> animationOffset, std::optional<bool> animationCycle);
  // Zeroes the tile's record count and takes it out of the three lists; later tiles move down by one.
  void Remove(int tileNum);
  void Reset();
  void OnRowEnd() {
    distance.reset();
    IsPlayed = false;
  }

  // ---- Edge tests ----
  bool FirstCheck(int tileNum);
  bool SecondCheck(int tileNum);
  bool ThirdCheck(int tileNum);
  bool JustSwitchedCycle(int tileNum, bool newCycle);
  std::optional<bool> GetCyclePure(int tileNum) const;

  // ---- Offsets ----
  bool HasOffset(int tileNum) const { return GetOffsetPure(tileNum).has_value(); }
  bool HasNotOffset(int tileNum) const { return !HasOffset(tileNum); }
  // The stored offset; 0 (logged) for a tile without one.
  float GetOffset(int tileNum) const;
  void SetOffset(int tileNum, float offset);
  std::optional<float> GetOffsetPure(int tileNum) const;

  // "{EMPTY - }Row: {segment}, {row} @ {position} - {tiles}".
  std::string ToString() const;

 private:
  bool InRow(int tileNum, const char* operation) const;
};
