// The registry: registering, re-kinding and removing tiles, the frame update and the pause.
#include <fmt/format.h>

#include <stdexcept>

#include "anim/pass_quality.h"
#include "anim/tile_animator.h"
#include "anim/tile_animator_sides.h"
#include "app/core/debuger.h"
#include "engine/render/animation.h"
#include "engine/scene/game_object.h"
#include "runstate/run_state.h"
#include "track/ball_tile_hooks.h"
#include "track/course_services.h"
#include "track/smart_board.h"
#include "track/tile.h"
#include "track/tile_animation_registry.h"

// Keeps the list of animated rows, each holding the tiles of one track row, and drives them frame
// by frame. The track registers tiles through the Registry adapter, which forwards to Add, Alter
// and TryRemove. UpdateAnimation then animates each registered tile, and routines that are done
// put their tile number in completedTiles, which is drained after each row. Emptied rows stay in
// the list and are recycled by Add, so a row number is a slot and not a place on the track.
std::vector<TileAnimator::AnimatedRow> TileAnimator::animatedRows = [] {
  std::vector<TileAnimator::AnimatedRow> rows;
  rows.reserve(TileAnimator::RowsCapacity);
  return rows;
}();
// Holds tile numbers of the row being updated at the moment. They mean nothing for another row, so
// the list has to be empty before the next row starts.
std::vector<int> TileAnimator::completedTiles = [] {
  std::vector<int> tiles;
  tiles.reserve(TileAnimator::CompletedCapacity);
  return tiles;
}();

namespace {

using A = tile_types::AnimType;

std::string_view KindName(A type) { return anim_types::Name(type); }

bool BallIsOnSecondFloor() {
  return course_services::TheBall() && course_services::TheBall()->state == BallState::SecondFloorRolling;
}

// The row registered for a track row: the first non-empty one with its segment and row.
int FindRow(MathUtils::IntTrio index) {
  for (size_t r = 0; r < TileAnimator::animatedRows.size(); ++r) {
    const TileAnimator::AnimatedRow& row = TileAnimator::animatedRows[r];
    // Emptied slots stay in the vector, so they are passed over before segment and row are
    // compared.
    if (row.IsNotEmpty() && row.SegmentNum == index.x && row.RowNum == index.y) return static_cast<int>(r);
  }
  return -1;
}

// The engine as the track sees it.
class Registry final : public TileAnimationRegistry {
 public:
  using TileAnimationRegistry::Add;
  using TileAnimationRegistry::TryRemove;
  void Add(MathUtils::IntTrio tileIndex, AnimType animType, MathUtils::Tri alt, Direction dir,
           std::optional<float> offset) const override {
    TileAnimator::Add(tileIndex, animType, alt, dir, offset);
  }
  void AddSpecial(AnimType animType) const override { TileAnimator::AddSpecial(animType); }
  void Alter(MathUtils::IntTrio tileIndex, AnimType newAnimType) const override { TileAnimator::Alter(tileIndex, newAnimType); }
  void Alter(MathUtils::IntTrio tileIndex, AnimType newAnimType, MathUtils::Tri alt, Direction dir,
             std::optional<float> offset) const override {
    TileAnimator::Alter(tileIndex, newAnimType, alt, dir, offset);
  }
  void TryRemove(MathUtils::IntTrio tileIndex, bool allowReplacement) const override {
    TileAnimator::TryRemove(tileIndex, allowReplacement);
  }
  void BindRig(Tile& tile) const override;
};

}  // namespace

// The binding lives with the rig tables (tile_rig_binding.cpp).
void BindTileRig(Tile& tile);
void Registry::BindRig(Tile& tile) const { BindTileRig(tile); }

namespace {

class RulesOfTheTile final : public TileActs {
 public:
  void ScorePickup(Tile& tile) const override { tile.ScorePickup(); }
  void PlaySound(Tile& tile) const override { tile.PlaySound(); }
  void PlayAltSound(Tile& tile) const override { tile.PlayAltSound(); }
};

}  // namespace

const TileAnimationRegistry& TileAnimatorForTrack() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const Registry registry;
  return registry;
}

const TileActs& TileRulesForAnimation() {
  static const RulesOfTheTile rules;
  return rules;
}

Tile* TileAnimator::BoardTile(MathUtils::IntTrio index) {
  SmartBoard* board = RunView::Board();
  // Null is an ordinary answer, for no board as well as for an empty cell, and callers have to
  // test for it.
  if (!board || board->IsNull(index)) return nullptr;
  return board->Get(index);
}

TileAnimator::AnimatedRow* TileAnimator::Row(int animRowNum) {
  if (animRowNum >= 0 && animRowNum < static_cast<int>(animatedRows.size())) {
    // The pointer leads into the vector and is lost when Add has to grow it, so it must not be
    // kept across a registration.
    return &animatedRows[static_cast<size_t>(animRowNum)];
  }
  Debuger::LogError(fmt::format("TLAN: ERROR: Animated row {0} outside the {1} rows", animRowNum, animatedRows.size()));
  return nullptr;
}

TileAnimator::AnimatedTile* TileAnimator::TileOf(int animRowNum, int animTileNum) {
  AnimatedRow* row = Row(animRowNum);
  return row ? row->Item(animTileNum) : nullptr;
}

Tile* TileAnimator::CellOf(int animRowNum, int animTileNum) {
  AnimatedTile* tile = TileOf(animRowNum, animTileNum);
  return tile ? BoardTile(tile->index) : nullptr;
}

// Finds or makes the row for the tile, settles what happens when the tile is already registered,
// and otherwise appends it. A tile on a new row skips the duplicate rules.
void TileAnimator::Add(MathUtils::IntTrio tileIndex, AnimType tileAnimType, MathUtils::Tri tileUsesAlternateAnim,
                       Direction tileAnimDirection, std::optional<float> tileAnimOffset, bool verifyIndex) {
  AnimatedRow* row = nullptr;
  AnimatedRow* firstEmpty = nullptr;
  for (AnimatedRow& candidate : animatedRows) {
    if (candidate.IsEmpty()) {
      // The search goes on after an empty slot, because the matching row may come later. Taking
      // the slot at once could give one track row two entries.
      if (!firstEmpty) firstEmpty = &candidate;
    } else if (candidate.SegmentNum == tileIndex.x && candidate.RowNum == tileIndex.y) {
      row = &candidate;
      break;
    }
  }
  if (!row) {
    if (firstEmpty) {
      firstEmpty->Recycle(tileIndex, verifyIndex);
      row = firstEmpty;
    } else {
      row = &animatedRows.emplace_back(tileIndex, verifyIndex);
    }
  } else {
    for (const AnimatedTile& registered : row->animatedTiles) {
      // A registration whose cell is hidden does not count; one bound to no cell is never hidden.
      if (const Tile* cell = BoardTile(registered.index); cell && cell->IsHidden) continue;
      if (registered.index != tileIndex) continue;
      const A old = registered.animType;
      const A added = tileAnimType;
      // Collecting is an event on a registered tile: it scores and leaves the registration as it
      // was.
      if (added == A::PickupCollect || added == A::StarCollect) {
        if (Tile* cell = BoardTile(tileIndex)) TileActs::Current().ScorePickup(*cell);
        return;
      }
      // A tile that falls or jumps away takes its pickup along, so the pickup is scored before the
      // kind changes. While the ball rolls on the second floor this is skipped, and the request
      // ends at the warning below with the pickup still registered.
      if ((added == A::Faller || added == A::Jump) && (old == A::Pickup || old == A::Star) && !BallIsOnSecondFloor()) {
        if (Tile* cell = BoardTile(tileIndex)) TileActs::Current().ScorePickup(*cell);
        Alter(tileIndex, added, tileUsesAlternateAnim, tileAnimDirection, tileAnimOffset);
        // Leaving at once is required: Alter removes from and adds to the very list this loop is
        // walking.
        return;
      }
      // A crusher that starts to fall gets the combined kind, so it does not lose its crusher part
      // to a plain faller.
      if (added == A::Faller && old == A::Crusher) {
        Alter(tileIndex, A::CrusherFaller);
        return;
      }
      // These kinds give way to whatever is added next, without a warning.
      switch (old) {
        case A::MoveJumpLeft:
        case A::MoveJumpRight:
        case A::GroundTileLeft:
        case A::GroundTileRight:
        case A::GroundTileAfter:
        case A::GroundTileBefore:
        case A::Bean_604_Level50_PipeOut: Alter(tileIndex, added); return;
        default: break;
      }
      Debuger::LogError(fmt::format(
          "TLAN: WARNING: Tried to add multiple coppies of tile {0} to animatedRows. New animType: {1}, old animType {2}",
          tileIndex.ToString(), KindName(added), KindName(old)));
      // For other pairs the first registration stands and the new one is dropped.
      return;
    }
  }
  // Reached for a new row, or when no visible registration in the row has this index.
  row->Add(tileIndex, tileAnimType, tileUsesAlternateAnim, tileAnimDirection, tileAnimOffset);
}

void TileAnimator::AddSpecial(AnimType tileAnimType) {
  // Specials belong to no board cell and share one index, hence one row. A second special meets
  // the duplicate rules of Add while the first is still registered.
  Add(MathUtils::IntTrio(-1, -1, -1), tileAnimType, MathUtils::Tri(false), Direction::Null, std::nullopt, false);
}

// Changes a kind by removing the tile and adding it again. Arguments left out keep the tile's
// present direction, alternate flag and offset.
void TileAnimator::AlterTile(MathUtils::IntTrio tileIndex, AnimType newAnimType, std::optional<MathUtils::Tri> alt,
                             std::optional<Direction> dir, std::optional<float> offset) {
  const int r = FindRow(tileIndex);
  if (r < 0) {
    Debuger::LogError(fmt::format("TLAN: ERROR: Was unable to find animated tile {0} to alter its AnimType to {1}\n{2}",
                                  tileIndex.ToString(), KindName(newAnimType), ListAnimatedTiles()));
    return;
  }
  AnimatedRow& row = animatedRows[static_cast<size_t>(r)];
  for (int t = 0; t < row.Length(); ++t) {
    const AnimatedTile& tile = row.animatedTiles[static_cast<size_t>(t)];
    if (tile.index != tileIndex) continue;
    // The three values are copied before Remove, since the reference to the tile does not outlive
    // it.
    const Direction newDir = dir.value_or(tile.animDir);
    const MathUtils::Tri newAlt = alt.value_or(tile.altAnim);
    // Offsets lie in a list parallel to the tiles, so the same number must address both.
    const std::optional<float> newOffset = offset ? offset : row.animationOffsets[static_cast<size_t>(t)];
    row.Remove(t);
    row.Add(tileIndex, newAnimType, newAlt, newDir, newOffset);
    return;
  }
}

void TileAnimator::TryRemove(MathUtils::IntTrio tileIndex, bool allowReplacement) {
  const int r = FindRow(tileIndex);
  // A tile that is not registered is no error here, unlike in AlterTile.
  if (r < 0) return;
  const AnimatedRow& row = animatedRows[static_cast<size_t>(r)];
  for (int t = 0; t < row.Length(); ++t) {
    // FindRow has already matched segment and row, so the column alone identifies the tile.
    if (row.animatedTiles[static_cast<size_t>(t)].index.z == tileIndex.z) {
      RemoveAnimTile(r, t, allowReplacement);
      return;
    }
  }
}

bool TileAnimator::IsSliderKind(AnimType type) {
  switch (type) {
    case A::RiserSlider:
    case A::TowerSlider:
    case A::TreeSlider:
    case A::PalmTreeSlider:
    case A::LaserSlider:
    case A::SpotlightSlider:
    case A::PickupSlider:
    case A::StarSlider:
    case A::EnemyPokerTreeSlider: return true;
    default: return false;
  }
}

void TileAnimator::RemoveAnimTile(int animRowNum, int animTileNum, bool allowReplacement) {
  AnimatedRow* row = Row(animRowNum);
  AnimatedTile* tile = row ? row->Item(animTileNum) : nullptr;
  if (!tile) return;
  // A slider kind that is finished falls back to the plain slider and stays registered. The plain
  // slider is not among the slider kinds, so the next removal takes it out for good.
  if (allowReplacement && IsSliderKind(tile->animType)) {
    Debuger::Log(fmt::format("TLAN: DEBUG: Replacing tile's animation {0} from {1} to {2}", tile->index.ToString(),
                             KindName(tile->animType), KindName(A::Slider)));
    tile->SetAnimType(A::Slider);
    return;
  }
  row->Remove(animTileNum);
}

void TileAnimator::Clear() {
  const bool sampleClips = RunView::WorldNum() == 17;
  for (AnimatedRow& row : animatedRows) {
    if (row.IsEmpty()) continue;
    // Must come before Reset, which ends the row's registrations and with them the way to the
    // cells.
    if (sampleClips) {
      for (const AnimatedTile& tile : row.animatedTiles) {
        Tile* cell = BoardTile(tile.index);
        if (!cell || !cell->newAnimTrasFromAnimation) continue;
        cell->newAnimTrasFromAnimation->Sample();
        cell->newAnimTrasFromAnimation->GetGameObject()->SetActive(false);
      }
    }
    row.Reset();
  }
}

void TileAnimator::UpdateAnimation() {
  const tile_anim::QualityPass pass;  // the tier is read once for the whole pass, not once a tile
  for (int r = 0; r < static_cast<int>(animatedRows.size()); ++r) {
    if (animatedRows[static_cast<size_t>(r)].IsEmpty()) continue;
    // Row and length are looked up again at each step, so a routine may register tiles during the
    // pass without leaving a stale reference here.
    for (int t = 0; t < animatedRows[static_cast<size_t>(r)].Length(); ++t) AnimateTile(r, t);
    if (!completedTiles.empty()) {
      // Walked from the back so that a removal does not shift numbers still to come. With 1 and 3
      // queued, taking 1 first would turn 3 into 2.
      for (auto it = completedTiles.rbegin(); it != completedTiles.rend(); ++it) RemoveAnimTile(r, *it, true);
      completedTiles.clear();
    }
    animatedRows[static_cast<size_t>(r)].OnRowEnd();
  }
  // Cleared only after the last row, so all rows of one pass see the same value.
  TileAnimator::restoreAnimInSitu = false;
}

// Stops or restarts the clips by their speed, so they keep their place in time. Resuming sets each
// state to 1, whatever speed it had before the pause.
void TileAnimator::AnimationPause(bool isPause) {
  const float speed = isPause ? 0.0f : 1.0f;
  for (size_t r = 0; r < animatedRows.size(); ++r) {
    AnimatedRow& row = animatedRows[r];
    for (size_t t = 0; t < row.animatedTiles.size(); ++t) {
      const MathUtils::IntTrio index = row.animatedTiles[t].index;
      Tile* cell = BoardTile(index);
      if (!cell) {
        // The walk goes on with the next tile where a failure would stop it.
        Debuger::LogError(fmt::format(
            "==>AnimationPause==>{0}==>isPause:{1}==>IntTrio:{2}==>animatedRows[{3}][{4}]==>worldNum:{5}==>{6}", 4,
            isPause ? "True" : "False", index.ToString(), r, t, RunView::WorldNum(), "no tile on the board"));
        continue;
      }
      engine::Animation* clips = cell->newAnimTrasFromAnimation;
      if (!clips) continue;
      for (engine::AnimationState* state : clips->States()) {
        if (state) state->SetSpeed(speed);
      }
    }
  }
}

std::string TileAnimator::ListAnimatedTiles() {
  // Only a list without slots reads as Null; emptied rows still get their line.
  if (animatedRows.empty()) return "Null";
  std::string text;
  for (size_t r = 0; r < animatedRows.size(); ++r) {
    if (r > 0) text += "\n";
    text += animatedRows[r].ToString();
  }
  return text;
}
