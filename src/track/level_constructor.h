#pragma once
// LevelConstructor: turns the codes of a segment's cells into configured tiles.

#include <functional>
#include <optional>

#include "track/direction.h"
#include "track/tile.h"

namespace engine {
class GameObject;
}

class LevelConstructor {
 public:
  // Lends the pooled root object that carries a Tile component. Until the geometry pools install
  // theirs, each call makes a new root object with its Tile.
  using RootLender = std::function<engine::GameObject*()>;
  static void SetRootLender(RootLender lender);

  // Builds the tile of one cell from its code: none for code 0 (silently), for a code without a row and
  // when no root object can be had (both logged "Error DTY_UFK - unable to find TileVal number '...'").
  // Crown-bearing codes take the next slot of the run's crown pool when the world draws its crowns.
  static Tile* DecideType(int tileTypeVal, float segmentOffset, int segmentNum, int rowNum, int tileNum,
                          bool tileFlipped);

  // Places a lent root at the centre of its cell (x = column + 0.5, y = absolute row + 0.5, the root's
  // own height) and configures its tile. Null when no root could be lent.
  static Tile* MakeAsset(int typeVal, float segmentOffset, int segmentNum, int rowNum, int tileNum, bool tileFlipped,
                         Tile::Type type, Tile::GroundType groundType = Tile::GroundType::Standard,
                         Tile::PickupType pickupType = Tile::PickupType::Null,
                         Tile::DangerType dangerType = Tile::DangerType::Null,
                         Tile::AnimType animType = Tile::AnimType::Null, Direction direction = Direction::Null,
                         Tile::Edge edge = Tile::Edge::Null, std::optional<float> animValue = std::nullopt);
};
