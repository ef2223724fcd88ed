#pragma once
// The eight directions of the track grid, clockwise from Top in eighth turns, and Null. Top is one row
// forward, Right one column to the right; the diagonals combine the two.

#include <array>
#include <string>
#include <string_view>

#include "engine/math/types.h"
#include "util/math/int_pair.h"

enum class Direction : int {
  Top = 0,
  TopRight = 1,
  Right = 2,
  BottomRight = 3,
  Bottom = 4,
  BottomLeft = 5,
  Left = 6,
  TopLeft = 7,
  Null = 8,
};

class Directions {
 public:
  static constexpr std::array<Direction, 4> MainDirections = {Direction::Top, Direction::Right, Direction::Bottom,
                                                              Direction::Left};
  static constexpr std::array<Direction, 8> AllDirections = {
      Direction::Top,    Direction::TopRight,   Direction::Right, Direction::BottomRight,
      Direction::Bottom, Direction::BottomLeft, Direction::Left,  Direction::TopLeft};
  static constexpr std::array<Direction, 2> LeftOrRight = {Direction::Left, Direction::Right};
  static constexpr int totalDirections = 8;

  // Turns by eighth turns; Null counts as 8, so it turns like Top.
  static Direction GetClockwise(Direction d, int rotations = 1);
  static Direction GetCounterClockwise(Direction d, int rotations = 1) { return GetClockwise(d, -rotations); }
  static Direction GetFlipped(Direction d) { return GetClockwise(d, 4); }

  // Left-right and front-back mirrors. A value outside the eight is logged and given back unchanged.
  static Direction GetFlippedHorizontal(Direction d);
  static Direction GetFlippedX(Direction d) { return GetFlippedHorizontal(d); }
  static Direction GetFlippedVertical(Direction d);
  static Direction GetFlippedY(Direction d) { return GetFlippedVertical(d); }

  static bool IsCorner(Direction d);
  static bool IsCorner(int index) { return IsCorner(static_cast<Direction>(index)); }
  static bool IsNotCorner(Direction d) { return !IsCorner(d); }
  static bool IsNotCorner(int index) { return !IsCorner(index); }

  static int ToInt(Direction d) { return static_cast<int>(d); }
  static float ToFloat(Direction d) { return static_cast<float>(static_cast<int>(d)); }

  // Adds the direction's step to the column (x) and row (y). A value outside the eight is logged and
  // leaves both unchanged.
  static void ToOffset(Direction d, int& xOffset, int& yOffset);
  static MathUtils::IntPair ToOffset(Direction d);
  static MathUtils::IntPair ToOffset(int index) { return ToOffset(ToDirection(index)); }
  static void ToOffset(int index, int& xOffset, int& yOffset) { ToOffset(ToDirection(index), xOffset, yOffset); }

  // The direction at a wrapped index of AllDirections.
  static Direction ToDirection(int index);
  // The direction of an offset by the signs of x and y; (0, 0) is Null. The float forms test zero
  // approximately.
  static Direction ToDirection(int x, int y);
  static Direction ToDirection(MathUtils::IntPair offset) { return ToDirection(offset.x, offset.y); }
  static Direction ToDirection(MathUtils::IntTrio offset) { return ToDirection(offset.x, offset.y); }
  static Direction ToDirection(float x, float y);
  static Direction ToDirection(engine::Vector2 offset) { return ToDirection(offset.x, offset.y); }
  static Direction ToDirection(engine::Vector3 offset) { return ToDirection(offset.x, offset.y); }

  // "Upper", "Upper Right", ... and "Same" for Null; a value outside the nine is logged and gives "Error".
  static std::string ToDescription(Direction d);
  static std::string ToDescription(int x, int y) { return ToDescription(ToDirection(x, y)); }
  static std::string ToDescription(MathUtils::IntPair offset) { return ToDescription(ToDirection(offset)); }
  static std::string ToDescription(MathUtils::IntTrio offset) { return ToDescription(ToDirection(offset)); }
  static std::string ToDescription(float x, float y) { return ToDescription(ToDirection(x, y)); }
  static std::string ToDescription(engine::Vector2 offset) { return ToDescription(ToDirection(offset)); }
  static std::string ToDescription(engine::Vector3 offset) { return ToDescription(ToDirection(offset)); }

  // The enumerator's name, or the bare number for a value without one.
  static std::string Name(Direction d);
};
