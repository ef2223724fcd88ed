#include "anim/anim_routes.h"

namespace {

using A = tile_types::AnimType;
using R = AnimRoutine;

constexpr AnimArgs Moves(int rows) { return {.amount = rows, .flag = false}; }
constexpr AnimArgs Towards(float x, float y, float z) { return {.amount = 5, .x = x, .y = y, .z = z}; }
constexpr AnimArgs Turned(float degrees) { return {.angle = degrees}; }

constexpr AnimRoute kRows[] = {
    {A::Rotation, R::GroundRotation},
    {A::EnemyLv37Forward1Tile, R::MoveTile, Moves(1)},
    {A::EnemyLv37Forward2Tile, R::MoveTile, Moves(2)},
    {A::EnemyLv37Forward3Tile, R::MoveTile, Moves(3)},
    {A::EnemyLv37Forward4Tile, R::MoveTile, Moves(4)},
    {A::EnemyLv37Forward5Tile, R::MoveTile, Moves(5)},
    // The names cross over: the "before" ground tile bobs with the "after" routine.
    {A::GroundTileBefore, R::MoveJumpTileAfter},
    {A::GroundTileAfter, R::MoveJumpTileBefore},
    {A::EnemyLv44_RightBottom, R::RotateTile, Turned(-180.0f)},
    {A::EnemyLv44_LeftBottom, R::RotateTile, Turned(180.0f)},
    {A::EnemyLv44_RightTop, R::RotateTile, Turned(-180.0f)},
    {A::EnemyLv44_LeftTop, R::RotateTile, Turned(180.0f)},
    {A::PickupAirBig, R::SpinPickupAirBig},
    {A::EnemyLv46ClubMoveLeft, R::MoveTile2, Towards(-1.0f, 0.0f, 0.0f)},
    {A::EnemyLv46ClubMoveRight, R::MoveTile2, Towards(1.0f, 0.0f, 0.0f)},
    {A::EnemyLv46ClubMoveForword, R::MoveTile2, Towards(0.0f, 0.0f, 1.0f)},
    {A::EnemyLv46ClubMoveBack, R::MoveTile2, Towards(0.0f, 0.0f, -1.0f)},
    {A::EnemyLv46TileMoveLeft, R::MoveTile3, Towards(1.0f, 0.0f, 0.0f)},
    {A::EnemyLv46TileMoveRight, R::MoveTile3, Towards(-1.0f, 0.0f, 0.0f)},
    {A::EnemyLv46TileMoveForword, R::MoveTile3, Towards(0.0f, 1.0f, 0.0f)},
    {A::EnemyLv46TileMoveBack, R::MoveTile3, Towards(0.0f, -1.0f, 0.0f)},
};

struct Table {
  std::array<AnimRoute, anim_types::Count> byKind{};
  constexpr Table() {
    for (int k = 0; k < anim_types::Count; ++k) byKind[static_cast<size_t>(k)].kind = static_cast<A>(k);
    for (const AnimRoute& row : kRows) byKind[static_cast<size_t>(row.kind)] = row;
  }
};
constexpr Table kTable{};
constexpr AnimRoute kNone{};

}  // namespace

std::span<const AnimRoute> anim_routes::Rows() { return kRows; }

const AnimRoute& anim_routes::Of(tile_types::AnimType kind) {
  const int k = static_cast<int>(kind);
  if (k < 0 || k >= anim_types::Count) return kNone;
  return kTable.byKind[static_cast<size_t>(k)];
}
