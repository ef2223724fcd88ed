#pragma once
// LevelConstructor: turns the chosen level segment (a grid of tile codes) into a grid of configured tiles
// placed in the world. The board calls CreateSegment whenever it needs a further segment; construction
// chooses the segment, builds one tile per non-empty cell from its code, gives every tile its ground
// template and quarter turn from its neighbours, runs the segment passes (mobile sections, riser blocks,
// danger spreading) and reports the segment to the tracker. Nothing is displayed here: tiles only get the
// keys of their geometry, which the pools lend when the row comes into view.
//
// All state is class-level and describes only the segment being built. Main thread only, not re-entrant.

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "collections/list.h"
#include "engine/scene/handle.h"
#include "track/direction.h"
#include "track/prefab_name.h"
#include "track/segment_type.h"
#include "track/tile.h"
#include "track/tile_grid.h"
#include "util/math/int_pair.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class LevelConstructor {
 public:
  // The record of one built segment, kept by the board.
  struct SegmentData {
    TileGrid Segment;
    int Number = 0;
    int TilesHigh = 0;
    int TilesWide = 0;
    float EndPosition = 0.0f;  // TilesHigh + the segment's offset: the row just past its last row

    SegmentData() = default;
    SegmentData(TileGrid segment, int segmentNumber, float segmentOffset)
        : Segment(std::move(segment)),
          Number(segmentNumber),
          TilesHigh(Segment.Rows),
          TilesWide(Segment.Columns),
          EndPosition(static_cast<float>(Segment.Rows) + segmentOffset) {}
  };

  using Section = ArrayUtils::List<MathUtils::IntTrio>;

  // Lends the pooled root object that carries a Tile component. When none is set the installed geometry
  // pools lend it (template Root, Root); without pools each call makes a new root object with its Tile.
  using RootLender = std::function<engine::GameObject*()>;
  static void SetRootLender(RootLender lender);

  // ---- Segment construction ----
  // Builds the next segment: segmentsTravelled segments built so far this run (0 opens a new run), starting
  // at absolute row segmentOffset; forcedType is passed to the segment choice (End for the world's end).
  static SegmentData CreateSegment(int segmentsTravelled, float segmentOffset,
                                   std::optional<SegmentType> forcedType = std::nullopt);
  // Configures the tile at (currentRow, currentCol) of the segment being built.
  static void SetupCurrentTile();

  // Builds the tile of one cell from its code: none for code 0 (silently), for a code without a row and
  // when no root object can be had (both logged "Error DTY_UFK - unable to find TileVal number '...'").
  // Crown-bearing codes take the next slot of the run's crown pool when the world draws its crowns.
  static Tile* DecideType(int tileTypeVal, float segmentOffset, int segmentNum, int rowNum, int tileNum,
                          bool tileFlipped);

  // Places a lent root at the centre of its cell (x = column + 0.5, y = absolute row + 0.5, the root's
  // own height) under the run's world parent and configures its tile. Null when no root could be lent.
  static Tile* MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum, int tileNum, bool tileFlipped,
                         Tile::Type type, Tile::GroundType groundType = Tile::GroundType::Standard,
                         Tile::PickupType pickupType = Tile::PickupType::Null,
                         Tile::DangerType dangerType = Tile::DangerType::Null,
                         Tile::AnimType animType = Tile::AnimType::Null, Direction direction = Direction::Null,
                         Tile::Edge edge = Tile::Edge::Null, std::optional<float> animValue = std::nullopt);

  // A copy of the board tile at oldTileIndex built for newTileIndex, with the old tile's template key and
  // material; null (logged) when the board holds no tile there. The caller puts it on the board.
  static Tile* CreateFakeTile(MathUtils::IntTrio oldTileIndex, MathUtils::IntTrio newTileIndex);
  // A plain ground tile (TileX, General) for newTileIndex with the old tile's offset and mirroring.
  static Tile* CreateFakeGroundTile(MathUtils::IntTrio oldTileIndex, MathUtils::IntTrio newTileIndex);

  // ---- Ground template choice ----
  // The template and quarter turns of the current tile from its joined neighbours.
  static PrefabName ChooseCurrentPrefabName(float& prefabRotations);
  // Fills currentSides (true = joined) and counts the open sides and corners, after the corner correction.
  static void CalculateCurrentSides(int& emptySides, int& emptyCorners);
  static int RotationsForCorner(bool empty);
  static int RotationsForSide(bool empty);
  static int RotationsForX2a();
  static int RotationsForX2b();
  static int RotationsForL();
  static int RotationsForI();
  static bool CornersAreAdjacent();
  static bool CurrentSidesAreAdjacent();

  // Whether two neighbouring tiles join; side is the direction from queryTile to adjacentTile.
  static bool AreConnected(const Tile* queryTile, const Tile* adjacentTile, Direction side);

  // ---- Sections ----
  // The tiles joined to currentTile within one segment grid, depth first in the order Top, Right, Bottom, Left.
  static void ConnectTiles(Section& section, const Tile* currentTile, const TileGrid& tileSegment);
  // The same on the board, never leaving the tile's segment.
  static void ConnectTiles(Section& section, MathUtils::IntTrio currentTileIndex);
  static void ConnectTiles(Section& section, int segmentNum, int rowNum, int tileNum);
  static Section GetTileSection(MathUtils::IntTrio tileIndex);
  // Every board cell holding a tile next to a tile of the section, each once.
  static Section GetSectionAdjacents(const std::vector<Tile*>& tileSection);

  // ---- Grid utilities ----
  // One step in a direction: Top is row + 1, Right column + 1. In the trio the segment stays (x), y is the
  // row and z the column; in the pair x is the row and y the column.
  static MathUtils::IntTrio AdjacentIndex(MathUtils::IntTrio index, Direction direction);
  static MathUtils::IntPair AdjacentIndex(MathUtils::IntPair index, Direction direction);
  // Kept without a caller: one of the operations LevelConstructor offers; nothing in the game uses it yet.
  static Tile* AdjacentTile(Direction side, const Tile* queryTile, const TileGrid& tileBoard);
  static bool IsValidIndex(int rowNum, int tileNum, const TileGrid& tileBoard);
  static bool IsValidIndex(MathUtils::IntPair index, const TileGrid& tileBoard);

  // ---- Rotation groups ----
  // The column of the current tile's rotation parent, or -1.
  static int FindRotationRarent();
  static void FindRotationParent(ArrayUtils::List<int>& connected, const Tile* currentTile,
                                 const TileGrid& tileSegment);
  static void ListSort(ArrayUtils::List<int>& list);

  // ---- Segment passes ----
  static void TryColorMobileSections();
  static void MakeMobile(int rowNum, int tileNum, bool isRegularMover);
  static void TryBlockRisers();
  static bool IsRiser(const Tile* queryTile);
  static void TrySpreadDangers();

  // Positions of the walls that kill a ball passing beside the track, appended as the run's tiles are
  // built (the run controller names the list LevelConstructor::mOutTileDanger).
  static inline ArrayUtils::List<engine::Vector3> mOutTileDanger;

  // ---- State of the segment being built ----
  // Parent of every tile root built in the current run, a scene object named "_World".
  static inline engine::Handle<engine::Transform> worldParent;
  static inline bool segmentHasMobiles = false;
  static inline bool segmentHasRisers = false;
  static inline bool segmentHasDangerSpreaders = false;
  static inline int currentRow = 0;
  static inline int currentCol = 0;
  static inline TileGrid currentSegment;
  static inline std::array<bool, 8> currentSides{};
  static Tile* currentTile() { return currentSegment.Get(currentRow, currentCol); }

 private:
  // Opens a new "_World" parent for a run; the previous run's parent is marked "OLD", its remaining tiles
  // go back to the pools, and it is destroyed.
  static void OpenWorldParent();
  static void SetMovementLimits(Tile* tile);
  static void SpreadDanger(Tile* spreader, int row, int column);
};
