// Ground template choice from the joined neighbours, the joining rule, sections and rotation groups.

#include <array>
#include <string>

#include "app/core/debuger.h"
#include "runstate/run_state.h"
#include "track/level_constructor.h"
#include "track/smart_board.h"

namespace {

using D = Direction;

// Row and column step of each direction, by Direction value (Top is row + 1, Right column + 1).
struct Step {
  int row;
  int column;
};
// The row order must match the Direction values, because StepOf indexes this table by the cast
// value. Sides sit at even positions and corners at odd ones, which CalculateCurrentSides relies
// on when it counts them apart.
constexpr std::array<Step, 9> kSteps = {{
    {1, 0},    // Top
    {1, 1},    // TopRight
    {0, 1},    // Right
    {-1, 1},   // BottomRight
    {-1, 0},   // Bottom
    {-1, -1},  // BottomLeft
    {0, -1},   // Left
    {1, -1},   // TopLeft
    {0, 0},    // Null
}};

// A value outside the table gives a zero step rather than a read past its end, so a lookup made
// with it lands on the starting cell itself.
Step StepOf(Direction d) {
  const int v = static_cast<int>(d);
  return v >= 0 && v < static_cast<int>(kSteps.size()) ? kSteps[static_cast<size_t>(v)] : Step{0, 0};
}

// Corner positions TopRight 0, BottomRight 1, BottomLeft 2, TopLeft 3; side positions Top 0 .. Left 3.
constexpr std::array<D, 4> kCorners = {D::TopRight, D::BottomRight, D::BottomLeft, D::TopLeft};
// Both this order and the corner order run clockwise, and a position in them is also the number of
// quarter turns the rotation functions return. Reordering either array would turn the templates
// wrongly.
constexpr std::array<D, 4> kSides = {D::Top, D::Right, D::Bottom, D::Left};
// The two sides of each corner, in corner order.
constexpr std::array<std::array<D, 2>, 4> kCornerSides = {{
    {D::Top, D::Right}, {D::Right, D::Bottom}, {D::Bottom, D::Left}, {D::Left, D::Top}}};

// Reads the flags left by the last CalculateCurrentSides call, so the answer belongs to the
// current tile only after that call. The flags have eight entries and Null has none.
bool Joined(Direction d) { return LevelConstructor::currentSides[static_cast<size_t>(d)]; }

bool Contains(const LevelConstructor::Section& section, MathUtils::IntTrio index) { return section.Contains(index); }

void LogCornerCount(const char* kind, int emptyCorners) {
  Debuger::LogErrorFormat("LVCN: ERROR: unexpected number of emptyCorners for {0}-type tile of: {1} ({2} {3})", kind,
                          emptyCorners, LevelConstructor::currentRow, LevelConstructor::currentCol);
}

bool IsFragileKind(Tile::GroundType g, Tile::GroundType kind) { return g == kind; }

}  // namespace

// Works in two stages: raw flags for the eight neighbours, then a correction after which a corner
// stays open only if both sides beside it are joined. For example, with Top, TopRight and TopLeft
// open the raw counts are one side and two corners. Both corners touch the open Top, so they are
// closed and the tile ends as a plain TileT.
void LevelConstructor::CalculateCurrentSides(int& emptySides, int& emptyCorners) {
  emptySides = emptyCorners = 0;
  const Tile* tile = currentTile();
  for (int d = 0; d < 8; ++d) {
    const Direction dir = static_cast<Direction>(d);
    const Step s = StepOf(dir);
    const Tile* neighbour = currentSegment.Get(currentRow + s.row, currentCol + s.column);
    // A null neighbour counts as open. Only the segment being built is consulted, so tiles of
    // other segments never join here.
    const bool joined = neighbour && AreConnected(tile, neighbour, dir);
    currentSides[static_cast<size_t>(d)] = joined;
    if (!joined) ++(d % 2 == 1 ? emptyCorners : emptySides);
  }
  // Without open corners there is nothing to correct, and without open sides no corner can touch
  // one.
  if (emptyCorners == 0 || emptySides == 0) return;
  for (size_t k = 0; k < kCorners.size(); ++k) {
    if (Joined(kCorners[k])) continue;
    if (!Joined(kCornerSides[k][0]) || !Joined(kCornerSides[k][1])) {
      // From here the flag no longer says that the diagonal neighbour joins, only that the corner
      // needs no notch of its own. The rotation functions depend on this corrected meaning.
      currentSides[static_cast<size_t>(kCorners[k])] = true;
      --emptyCorners;
    }
  }
}

// Finds the first corner that is open (empty true) or joined (empty false). The caller uses true
// when a single corner is open and false when a single one is joined, so the first match is the
// only one. With only BottomLeft open the result is 2.
int LevelConstructor::RotationsForCorner(bool empty) {
  for (int k = 0; k < 4; ++k) {
    if (Joined(kCorners[static_cast<size_t>(k)]) != empty) return k;
  }
  return 0;
}

// The same search over the sides: true finds the one open side of a T tile, false the one joined
// side of a D tile. If only Bottom is joined, the result is 2.
int LevelConstructor::RotationsForSide(bool empty) {
  for (int k = 0; k < 4; ++k) {
    if (Joined(kSides[static_cast<size_t>(k)]) != empty) return k;
  }
  return 0;
}

// The modulo closes the ring, so TopLeft and TopRight count as adjacent too. With exactly two open
// corners, false therefore means they lie diagonally.
bool LevelConstructor::CornersAreAdjacent() {
  for (int k = 0; k < 4; ++k) {
    if (!Joined(kCorners[static_cast<size_t>(k)]) && !Joined(kCorners[static_cast<size_t>((k + 1) % 4)])) return true;
  }
  return false;
}

bool LevelConstructor::CurrentSidesAreAdjacent() {
  for (int k = 0; k < 4; ++k) {
    if (!Joined(kSides[static_cast<size_t>(k)]) && !Joined(kSides[static_cast<size_t>((k + 1) % 4)])) return true;
  }
  return false;
}

int LevelConstructor::RotationsForX2a() {
  if (!Joined(D::TopRight) && !Joined(D::BottomRight)) return 0;
  if (!Joined(D::BottomRight) && !Joined(D::BottomLeft)) return 1;
  if (!Joined(D::BottomLeft) && !Joined(D::TopLeft)) return 2;
  if (!Joined(D::TopLeft) && !Joined(D::TopRight)) return 3;
  return 0;
}

// Expects two diagonal open corners, so one flag decides: if BottomRight is joined, the open pair
// is TopRight and BottomLeft.
int LevelConstructor::RotationsForX2b() { return Joined(D::BottomRight) ? 0 : 1; }

// Expects exactly two joined sides that meet at a corner. After the first three pairs are ruled
// out, Left with Top is the one remaining, and it gives 1.
int LevelConstructor::RotationsForL() {
  if (Joined(D::Top) && Joined(D::Right)) return 2;
  if (Joined(D::Right) && Joined(D::Bottom)) return 3;
  if (Joined(D::Bottom) && Joined(D::Left)) return 0;
  if (!Joined(D::Left)) return 0;
  return 1;
}

int LevelConstructor::RotationsForI() { return Joined(D::Top) || Joined(D::Bottom) ? 1 : 0; }

// The number of open sides picks the template family, and the open corners or the position of the
// sides pick the variant. The sides must be calculated first, since every helper below reads the
// shared flags. The rotation stays 0 for templates that look the same in all turns.
PrefabName LevelConstructor::ChooseCurrentPrefabName(float& prefabRotations) {
  int emptySides = 0;
  int emptyCorners = 0;
  CalculateCurrentSides(emptySides, emptyCorners);
  prefabRotations = 0.0f;
  auto rot = [&prefabRotations](int r) { prefabRotations = static_cast<float>(r); };

  switch (emptySides) {
    case 0:
      switch (emptyCorners) {
        case 0: return PrefabName::TileX;
        case 1: rot(RotationsForCorner(true)); return PrefabName::TileX1;
        case 2:
          if (CornersAreAdjacent()) {
            rot(RotationsForX2a());
            return PrefabName::TileX2a;
          }
          rot(RotationsForX2b());
          return PrefabName::TileX2b;
        case 3: rot(RotationsForCorner(false)); return PrefabName::TileX3;
        case 4: return PrefabName::TileX4;
        default: LogCornerCount("X", emptyCorners); return PrefabName::TileX;
      }
    case 1: {
      const int side = RotationsForSide(true);
      rot(side);
      switch (emptyCorners) {
        case 0: return PrefabName::TileT;
        // The correction has closed both corners touching the open side, so the open one is at
        // side + 1 or side + 2. With Top open (side 0), an open BottomLeft is corner 2 and gives
        // TileT1b, while an open BottomRight is corner 1 and gives TileT1a.
        case 1: return RotationsForCorner(true) == (side + 2) % 4 ? PrefabName::TileT1b : PrefabName::TileT1a;
        case 2: return PrefabName::TileT2;
        default: LogCornerCount("T", emptyCorners); return PrefabName::TileT;
      }
    }
    case 2:
      // For adjacent open sides only the corner between the two joined sides can still be open.
      // For opposite ones every corner touches an open side, so TileI needs no corner count.
      if (CurrentSidesAreAdjacent()) {
        rot(RotationsForL());
        switch (emptyCorners) {
          case 0: return PrefabName::TileL;
          case 1: return PrefabName::TileL1;
          default: LogCornerCount("L", emptyCorners); return PrefabName::TileL;
        }
      }
      rot(RotationsForI());
      return PrefabName::TileI;
    case 3: rot(RotationsForSide(false)); return PrefabName::TileD;
    default:
      if (Tile* tile = currentTile()) tile->SetAsIsolated(true);
      return PrefabName::TileO;
  }
}

// The tests run from outright refusals, through fragile and slider matching, to edges, and the
// first that applies decides. Edges are therefore never looked at for fragile or slider tiles.
// Swapping the tiles and reversing the side gives the same answer.
bool LevelConstructor::AreConnected(const Tile* q, const Tile* a, Direction side) {
  if (!q || !a) return false;
  if (q->IsIsolated || a->IsIsolated || q->IsGeoHidden || a->IsGeoHidden || q->IsAirbourne || a->IsAirbourne) {
    return false;
  }
  if (q->IsJump || a->IsJump || q->IsMoved || a->IsMoved || q->IsSecondFloor != a->IsSecondFloor) return false;
  if (q->dangerType == Tile::DangerType::Switcher || a->dangerType == Tile::DangerType::Switcher) return false;

  using G = Tile::GroundType;
  if (q->IsFragile || a->IsFragile) {
    if (!q->IsFragile || !a->IsFragile) return false;
    const G gq = q->groundType;
    const G ga = a->groundType;
    // A checker tile joins nothing, not even another checker.
    if (IsFragileKind(gq, G::FragileChecker) || IsFragileKind(ga, G::FragileChecker)) return false;
    // One FragileRow tile in the pair is enough to demand the same row, so it joins to the left
    // and right but never upwards, downwards or diagonally. This test comes before the column one
    // and wins when both kinds meet.
    if (gq == G::FragileRow || ga == G::FragileRow) return q->RowIndex() == a->RowIndex();
    if (gq == G::FragileColumn || ga == G::FragileColumn) return q->TileIndex() == a->TileIndex();
    return gq == ga;
  }
  if (q->IsSlider || a->IsSlider) return q->IsSlider && a->IsSlider && q->RowIndex() == a->RowIndex();

  if (!q->HasEdge && !a->HasEdge) return true;
  // An edge on either of the two facing sides breaks the join. Diagonal directions reach the
  // default and ignore edges.
  switch (side) {
    case D::Top: return !q->HasTopEdge && !a->HasBottomEdge;
    case D::Right: return !q->HasRightEdge && !a->HasLeftEdge;
    case D::Bottom: return !q->HasBottomEdge && !a->HasTopEdge;
    case D::Left: return !q->HasLeftEdge && !a->HasRightEdge;
    default: return true;
  }
}

// ---- Sections ----

void LevelConstructor::ConnectTiles(Section& section, const Tile* current, const TileGrid& tileSegment) {
  if (!current) return;
  // The section doubles as the visited list. The tile must be added before the recursion, or two
  // joined tiles would keep calling each other without end.
  section.Add(current->Index);
  for (Direction d : Directions::MainDirections) {
    const Step s = StepOf(d);
    const int row = current->RowIndex() + s.row;
    const int column = current->TileIndex() + s.column;
    const Tile* neighbour = tileSegment.Get(row, column);
    if (!neighbour || Contains(section, neighbour->Index)) continue;
    if (AreConnected(current, neighbour, d)) ConnectTiles(section, neighbour, tileSegment);
  }
}

void LevelConstructor::ConnectTiles(Section& section, MathUtils::IntTrio index) {
  SmartBoard* board = RunView::Board();
  // An empty starting cell leaves the section as it was, so GetTileSection returns an empty list
  // for it.
  if (!board || board->IsNull(index)) return;
  section.Add(index);
  const Tile* current = board->Get(index);
  for (Direction d : Directions::MainDirections) {
    const MathUtils::IntTrio next = AdjacentIndex(index, d);
    if (board->IsNull(next) || Contains(section, next)) continue;
    if (AreConnected(current, board->Get(next), d)) ConnectTiles(section, next);
  }
}

void LevelConstructor::ConnectTiles(Section& section, int segmentNum, int rowNum, int tileNum) {
  ConnectTiles(section, MathUtils::IntTrio(segmentNum, rowNum, tileNum));
}

LevelConstructor::Section LevelConstructor::GetTileSection(MathUtils::IntTrio tileIndex) {
  Section section;
  ConnectTiles(section, tileIndex);
  return section;
}

LevelConstructor::Section LevelConstructor::GetSectionAdjacents(const std::vector<Tile*>& tileSection) {
  Section adjacents;
  SmartBoard* board = RunView::Board();
  if (!board) return adjacents;
  // Joining is not tested here, only presence on the board. A section of several neighbouring
  // tiles therefore gets its own tiles in the result too, and a caller that wants only outsiders
  // must filter them.
  for (Direction d : Directions::MainDirections) {
    for (const Tile* tile : tileSection) {
      if (!tile) continue;
      const MathUtils::IntTrio next = AdjacentIndex(tile->Index, d);
      if (board->IsNotNull(next) && !Contains(adjacents, next)) adjacents.Add(next);
    }
  }
  return adjacents;
}

// ---- Grid utilities ----

MathUtils::IntTrio LevelConstructor::AdjacentIndex(MathUtils::IntTrio index, Direction direction) {
  const Step s = StepOf(direction);
  return MathUtils::IntTrio(index.x, index.y + s.row, index.z + s.column);
}

MathUtils::IntPair LevelConstructor::AdjacentIndex(MathUtils::IntPair index, Direction direction) {
  const Step s = StepOf(direction);
  return MathUtils::IntPair(index.x + s.row, index.y + s.column);
}

Tile* LevelConstructor::AdjacentTile(Direction side, const Tile* queryTile, const TileGrid& tileBoard) {
  if (!queryTile) return nullptr;
  const Step s = StepOf(side);
  return tileBoard.Get(queryTile->RowIndex() + s.row, queryTile->TileIndex() + s.column);
}

bool LevelConstructor::IsValidIndex(int rowNum, int tileNum, const TileGrid& tileBoard) {
  return tileBoard.IsValidIndex(rowNum, tileNum);
}

bool LevelConstructor::IsValidIndex(MathUtils::IntPair index, const TileGrid& tileBoard) {
  return tileBoard.IsValidIndex(index.x, index.y);
}

// ---- Rotation groups ----

int LevelConstructor::FindRotationRarent() {
  ArrayUtils::List<int> connected;
  FindRotationParent(connected, currentTile(), currentSegment);
  // The current column is not added at the start. It enters only when a neighbour that needs
  // rotation finds it on the way back, so a tile without such a neighbour yields -1.
  if (connected.IsEmpty()) return -1;
  ListSort(connected);
  // Takes the middle column, or the upper of the two middle ones: columns 1, 2, 3 give 2, and
  // columns 1, 2 also give 2.
  return connected.Item(connected.Length() / 2);
}

void LevelConstructor::FindRotationParent(ArrayUtils::List<int>& connected, const Tile* tile,
                                          const TileGrid& tileSegment) {
  if (!tile) return;
  for (Direction d : Directions::LeftOrRight) {
    const int column = tile->TileIndex() + StepOf(d).column;
    // The group is confined to columns 0 to 4, whatever the width of the grid.
    if (column < 0 || column > 4) continue;
    const Tile* neighbour = tileSegment.Get(tile->RowIndex(), column);
    // The walk follows an unbroken run of tiles needing rotation and does not ask AreConnected.
    // The Contains test stops it from bouncing between two neighbours.
    if (!neighbour || !neighbour->IsNeedRotation || connected.Contains(column)) continue;
    connected.Add(column);
    FindRotationParent(connected, neighbour, tileSegment);
  }
}

// Sorts ascending in place by exchanging pairs. The quadratic cost is harmless for the at most
// five distinct columns collected above.
void LevelConstructor::ListSort(ArrayUtils::List<int>& list) {
  for (int i = 0; i < list.Length(); ++i) {
    for (int j = i + 1; j < list.Length(); ++j) {
      const int a = list.Item(i);
      const int b = list.Item(j);
      if (b < a) {
        list.SetItem(i, b);
        list.SetItem(j, a);
      }
    }
  }
}
