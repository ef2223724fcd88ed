// The passes over a whole new segment: mobile sections, riser blocks and danger spreading. Each runs only
// when the tile set-up flagged the segment as having something for it, and none looks beyond the segment.

#include <algorithm>
#include <string>

#include "app/core/debuger.h"
#include "track/level_constructor.h"
#include "track/level_designer.h"

namespace {

using DT = Tile::DangerType;
using ST = Tile::DangerSpreadType;

// The passes change the tiles of the shared current segment in place, so they must run while it is
// still the one being built.
TileGrid& Grid() { return LevelConstructor::currentSegment; }

// Marks a cell dangerous with a type; an empty cell or one outside the grid is skipped. ifFree marks only a
// tile that is not dangerous yet.
void Mark(int row, int column, DT type, bool ifFree, std::optional<float> hitMarginY = std::nullopt) {
  Tile* tile = Grid().Get(row, column);
  if (!tile) return;
  // With ifFree the first mark wins, so the result can depend on the order in which the spreaders
  // are visited.
  if (ifFree && tile->IsDangerous) return;
  tile->SetAsDangerous(std::nullopt, hitMarginY, type);
}

void LogKindError(const Tile* spreader) {
  Debuger::LogErrorFormat(
      "LVCN: ERROR: Attempt to spread danger from invalid dangerType tile of {0} ({1}), which has a spread type of {2}, "
      "which has not yet been set up!\n  Double click this message to add this spread type to "
      "LevenConstructor.SpreadDangers' case statement.",
      danger_types::Name(spreader->dangerType), spreader->ToString(), tile_types::Name(spreader->dangerSpreadType));
}

void LogDirectionError(const Tile* spreader) {
  Debuger::LogErrorFormat(
      "LVCN: ERROR: Attempt to spread danger from valid dangerType tile of {0} ({1}), but in unexpected direction of "
      "{2}.\nDouble click this message check LevenConstructor.SpreadDangers case statement.",
      danger_types::Name(spreader->dangerType), spreader->ToString(), Directions::Name(spreader->direction));
}

}  // namespace

void LevelConstructor::TryColorMobileSections() {
  if (!segmentHasMobiles || LevelDesigner::GenerateAltGround()) return;
  TileGrid& grid = Grid();
  for (int r = 0; r < grid.Rows; ++r) {
    for (int c = 0; c < grid.Columns; ++c) {
      Tile* tile = grid.At(r, c);
      if (!tile || !tile->IsMobile()) continue;
      const bool regular = tile->IsMover;
      // An isolated tile joins nothing, so its section would hold just itself and the search can
      // be skipped.
      if (tile->IsIsolated) {
        MakeMobile(r, c, regular);
        continue;
      }
      Section section;
      // The whole section takes the kind of the mobile tile that was met, including joined tiles
      // that were not mobile. One mover at column 1 joined to plain tiles at columns 2 and 3 turns
      // all three into movers.
      ConnectTiles(section, tile, grid);
      for (int i = 0; i < section.Length(); ++i) {
        const MathUtils::IntTrio index = section.Item(i);
        MakeMobile(index.y, index.z, regular);
      }
    }
  }
}

// Keeps the behaviour and the ground material in step, so both kinds of mover must change them
// together here.
void LevelConstructor::MakeMobile(int rowNum, int tileNum, bool isRegularMover) {
  Tile* tile = Grid().Get(rowNum, tileNum);
  if (!tile) return;
  MaterialName material = MaterialName::Mover;
  if (isRegularMover) {
    tile->SetAsMover();
  } else {
    tile->SetAsMoverAuto();
    material = MaterialName::MoverAuto;
  }
  tile->ChangePrefabTypeTo(PrefabType::Ground, material);
}

bool LevelConstructor::IsRiser(const Tile* queryTile) { return queryTile && queryTile->dangerType == DT::Riser; }

void LevelConstructor::TryBlockRisers() {
  if (!segmentHasRisers || !LevelDesigner::GeneratePyramids()) return;
  TileGrid& grid = Grid();
  // Stopping one short in both directions keeps r + 1 and c + 1 inside the grid for the direct
  // reads below. A grid with a single row or column has no block.
  for (int r = 0; r + 1 < grid.Rows; ++r) {
    for (int c = 0; c + 1 < grid.Columns; ++c) {
      if (!IsRiser(grid.At(r, c)) || !IsRiser(grid.At(r, c + 1)) || !IsRiser(grid.At(r + 1, c)) ||
          !IsRiser(grid.At(r + 1, c + 1))) {
        continue;
      }
      // The tile with the lowest row and column carries the block for all four, and the other
      // three hide their own risers so that they do not show as well.
      grid.At(r, c)->MakeSuperRiser(2);
      grid.At(r, c + 1)->HideRiser();
      grid.At(r + 1, c)->HideRiser();
      grid.At(r + 1, c + 1)->HideRiser();
    }
  }
}

void LevelConstructor::TrySpreadDangers() {
  if (!segmentHasDangerSpreaders) return;
  TileGrid& grid = Grid();
  for (int r = 0; r < grid.Rows; ++r) {
    for (int c = 0; c < grid.Columns; ++c) {
      Tile* tile = grid.At(r, c);
      // A spread length below 1 switches the spreader off entirely, even for the fixed shapes that
      // never use the length otherwise.
      if (tile && tile->IsDangerSpreader && tile->dangerSpreadLength >= 1) SpreadDanger(tile, r, c);
    }
  }
}

// Area-like kinds use the clamped reach, while the fixed shapes name their cells relative to the
// spreader and leave it to Mark to skip those outside the grid. With L = 1, n = 3 and W = 5 the
// reach runs from column 0 to column 4.
void LevelConstructor::SpreadDanger(Tile* spreader, int R, int L) {
  const TileGrid& grid = Grid();
  const int W = grid.Columns;
  const int H = grid.Rows;
  const int n = spreader->dangerSpreadLength;
  const DT spread = spreader->IsDangerHeatSpreader ? DT::Heat : DT::Danger;
  const int left = std::max(L - n, 0);
  const int right = std::min(L + n, W - 1);
  const int back = std::max(R - n, 0);
  const int ahead = std::min(R + n, H - 1);
  const auto self = [&](DT type) { spreader->SetAsDangerous(std::nullopt, std::nullopt, type); };

  switch (spreader->dangerSpreadType) {
    case ST::OneSide:
      // Marks up to n free tiles on the facing side, cut off at the grid's border. Facing Right
      // from column 3 with n = 3 in a grid of 5 columns marks only column 4.
      if (spreader->direction == Direction::Right) {
        for (int c = L + 1; c <= std::min(L + n, W - 1); ++c) Mark(R, c, DT::Danger, true, 0.125f);
      } else if (spreader->direction == Direction::Left) {
        for (int c = std::max(L - n, 0); c <= L - 1; ++c) Mark(R, c, DT::Danger, true, 0.125f);
      } else {
        LogDirectionError(spreader);
      }
      break;
    case ST::Area:
    case ST::Cross:
    case ST::Corners:
      // One scan of the surrounding square serves three shapes: Cross keeps the spreader's own row
      // and column, Corners keeps all the rest. With n = 2 away from the borders, Area covers 24
      // cells, Cross 8 and Corners 16.
      for (int c = left; c <= right; ++c) {
        for (int r = back; r <= ahead; ++r) {
          if (r == R && c == L) continue;
          const bool onCross = r == R || c == L;
          if (spreader->dangerSpreadType == ST::Cross && !onCross) continue;
          if (spreader->dangerSpreadType == ST::Corners && onCross) continue;
          // These shapes overwrite the type of tiles that are already dangerous.
          Mark(r, c, spread, false);
        }
      }
      break;
    case ST::Connected: {
      int count = 0;
      bool stopped = false;
      const bool walkLeft = spreader->direction == Direction::Left;
      // Ignores the spread length and walks to the border of the grid. Every direction other than
      // Left walks right.
      for (int c = walkLeft ? L - 1 : L + 1; walkLeft ? c >= 0 : c <= W - 1; c += walkLeft ? -1 : 1) {
        // Counted before the stop test, so the blocking tile is included: a turret three columns
        // away gives 3. Empty cells count as distance but do not stop the walk.
        ++count;
        Tile* tile = grid.At(R, c);
        if (tile && (tile->dangerType == DT::Turret || tile->AdditionOffset.has_value())) {
          stopped = true;
          break;
        }
        // The walk direction also serves as ifFree: going left spares tiles that are already
        // dangerous, going right overwrites them.
        if (tile) Mark(R, c, spread, walkLeft);
      }
      spreader->turret_laser_z_scale = stopped ? static_cast<float>(count) : 100.0f;
      break;
    }
    case ST::Offset: {
      if (spreader->direction != Direction::Left && spreader->direction != Direction::Right) break;
      // The partner is looked for behind the spreader and the danger goes in front. A spreader at
      // column 2 facing Left checks column 3 for its partner and marks column 1.
      const int towards = spreader->direction == Direction::Left ? 1 : -1;
      const Tile* pair = grid.Get(R, L + towards);
      const bool atEdge = spreader->direction == Direction::Left ? L == W - 1 : L == 0;
      // Without a partner of the same tile code the spreader's own danger type becomes Null, but
      // the tile in front is still marked.
      if (atEdge || !pair || pair->TypeVal != spreader->TypeVal) self(DT::Null);
      Mark(R, L - towards, spread, true);
      break;
    }
    case ST::TopLeftRight:
      self(DT::FloaterAir);
      Mark(R, L - 1, DT::TallTree, true);
      Mark(R, L + 1, DT::TallTree, true);
      break;
    case ST::BottomLeftRight:
      self(DT::Danger);
      Mark(R, L - 1, DT::Danger, true);
      Mark(R, L + 1, DT::Danger, true);
      break;
    case ST::Triangle:
      self(DT::FloaterAir);
      Mark(R, L - 1, DT::Riser, true);
      Mark(R, L + 1, DT::Riser, true);
      break;
    case ST::Cube6:
      self(DT::FloaterAir);
      Mark(R, L - 1, DT::Riser, true);
      Mark(R, L + 1, DT::Riser, true);
      // The two rows behind are marked together or not at all, so a spreader in row 1 marks
      // neither.
      if (R >= 2) {
        Mark(R - 1, L, DT::FloaterAir, true);
        Mark(R - 2, L, DT::Riser, true);
      }
      break;
    case ST::Cube9:
      self(DT::TallTree);
      Mark(R, L - 1, DT::FloaterAir, true);
      Mark(R, L - 2, DT::TallTree, true);
      Mark(R, L + 1, DT::FloaterAir, true);
      Mark(R, L + 2, DT::TallTree, true);
      break;
    case ST::Cube4:
      self(DT::TallTree);
      // Besides the spreader, only the column to its left is marked, in this row and the next. In
      // column 0 the spreader stands alone.
      if (L >= 1) {
        Mark(R, L - 1, DT::Riser, true);
        if (R + 1 < H) Mark(R + 1, L - 1, DT::Riser, true);
      }
      break;
    case ST::Halfround:
      self(DT::TallTree);
      Mark(R, L - 1, DT::TallTree, true);
      Mark(R, L - 2, DT::Riser, true);
      Mark(R, L + 1, DT::TallTree, true);
      Mark(R, L + 2, DT::Riser, true);
      break;
    case ST::Roller:
      self(DT::Riser);
      // The two marks lie unevenly around the spreader. From column 2, Left marks columns 0 and 3,
      // and any other direction marks 1 and 4.
      if (spreader->direction == Direction::Left) {
        Mark(R, L - 2, DT::Riser, true);
        Mark(R, L + 1, DT::Riser, true);
      } else {
        Mark(R, L - 1, DT::Riser, true);
        Mark(R, L + 2, DT::Riser, true);
      }
      break;
    default: LogKindError(spreader); break;
  }
}
