#pragma once
// The enumerations of the tile record. Tile names them as its own nested types (Tile::Type,
// Tile::DangerType, ...); they live here so the tile code table can use them without the whole record.

#include <string_view>

#include "track/tile_anim_type.h"
#include "track/tile_danger_type.h"

namespace tile_types {

enum class Type : int {
  Ground = 0,
  Air = 1,
  Jump = 2,
  SuperJump = 3,
  Enemy = 4,
  Mover = 5,
  MoverAuto = 6,
  LaserTrigger = 7,
  Rotation = 8,
  Bean = 9,
  BackwardQuery = 10,
};

enum class GroundType : int {
  Standard = 0,
  Jump = 1,
  Finish = 2,
  Fragile0 = 3,
  Fragile1 = 4,
  Fragile2 = 5,
  FragileChecker = 6,
  FragileRow = 7,
  FragileColumn = 8,
  Speed = 9,
  Null = 10,
};

enum class PickupType : int {
  Big = 0,
  BigFloater = 1,
  BigSlider = 2,
  Star = 3,
  StarFloater = 4,
  StarSlider = 5,
  AirBig = 6,
  AirCrown = 7,
  Null = 8,
};

enum class SecondDangerType : int {
  Null = 0,
  RollOnDeath = 1,
  JumpToDeath = 2,
  NotJumpToDeath = 3,
};

enum class Edge : int {
  Top = 0,
  Bottom = 1,
  Left = 2,
  Right = 3,
  TopLeft = 4,
  TopRight = 5,
  BottomLeft = 6,
  BottomRight = 7,
  BottomLeftRight = 8,
  TopLeftRight = 9,
  TopBottomRight = 10,
  TopBottomLeft = 11,
  TopBottom = 12,
  LeftRight = 13,
  All = 14,
  Null = 15,
};

enum class DangerSpreadType : int {
  OneSide = 0,
  BothSides = 1,
  Area = 2,
  Cross = 3,
  Corners = 4,
  Connected = 5,
  Offset = 6,
  TopLeftRight = 7,
  BottomLeftRight = 8,
  Triangle = 9,
  Cube6 = 10,
  Cube9 = 11,
  Cube4 = 12,
  Halfround = 13,
  Roller = 14,
  Null = 15,
};

// The enumerators' spellings; a value outside the enumeration gives its decimal text.
std::string Name(Type value);
std::string Name(GroundType value);
std::string Name(PickupType value);
std::string Name(Edge value);
std::string Name(DangerSpreadType value);

}  // namespace tile_types
