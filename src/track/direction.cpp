/*
 * Turns compass directions into names, mirrors, grid steps and descriptions, and turns indices or
 * x/y differences back into directions. Mirrors, steps and descriptions come from one table
 * indexed by the enum's value, so the enum, kNames and kRows must keep the same order. Values
 * without a row are logged and get a fallback answer.
 */
#include "track/direction.h"

#include "app/core/debuger.h"
#include "util/math/math_utils.h"

namespace {

constexpr std::array<std::string_view, 9> kNames = {"Top",    "TopRight",   "Right", "BottomRight", "Bottom",
                                                     "BottomLeft", "Left", "TopLeft", "Null"};

// Mirrors and steps, one row per direction in value order.
struct DirectionRow {
  Direction flippedHorizontal;
  Direction flippedVertical;
  int x;
  int y;
  std::string_view description;
};
constexpr std::array<DirectionRow, 8> kRows = {{
    {Direction::Top, Direction::Bottom, 0, 1, "Upper"},
    {Direction::TopLeft, Direction::BottomRight, 1, 1, "Upper Right"},
    {Direction::Left, Direction::Right, 1, 0, "Right"},
    {Direction::BottomLeft, Direction::TopRight, 1, -1, "Lower Right"},
    {Direction::Bottom, Direction::Top, 0, -1, "Lower"},
    {Direction::BottomRight, Direction::TopLeft, -1, -1, "Lower Left"},
    {Direction::Right, Direction::Left, -1, 0, "Left"},
    {Direction::TopRight, Direction::BottomLeft, -1, 1, "Upper Left"},
}};

// Gives null for a value outside 0 to 7, which includes Null; callers must test the result before
// using it.
const DirectionRow* RowOf(Direction d) {
  const int v = static_cast<int>(d);
  return v >= 0 && v < 8 ? &kRows[static_cast<size_t>(v)] : nullptr;
}

int Sign(int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }
int Sign(float v) {
  // Differences close to zero count as none, so rounding noise in x does not turn Top into
  // TopRight.
  if (MathUtils::ApproximatelyEqual(v, 0.0f)) return 0;
  return v > 0 ? 1 : -1;
}

// Only the signs matter, not the sizes: (5, -2) arrives as (1, -1) and gives BottomRight. Positive
// y is Top, matching the steps in kRows.
Direction FromSigns(int sx, int sy) {
  if (sx == 0) return sy == 0 ? Direction::Null : sy > 0 ? Direction::Top : Direction::Bottom;
  if (sx > 0) return sy == 0 ? Direction::Right : sy > 0 ? Direction::TopRight : Direction::BottomRight;
  return sy == 0 ? Direction::Left : sy > 0 ? Direction::TopLeft : Direction::BottomLeft;
}

}  // namespace

std::string Directions::Name(Direction d) {
  const int v = static_cast<int>(d);
  // An unknown value is given as its number, so the error logs below can still show it.
  return v >= 0 && v < 9 ? std::string(kNames[static_cast<size_t>(v)]) : std::to_string(v);
}

Direction Directions::GetClockwise(Direction d, int rotations) {
  // The sum can pass the last direction, as TopLeft (7) plus 1 gives 8, so it goes through Indexed
  // before it is used as an index.
  return AllDirections[static_cast<size_t>(MathUtils::Indexed(static_cast<int>(d) + rotations, totalDirections))];
}

Direction Directions::GetFlippedHorizontal(Direction d) {
  if (const DirectionRow* row = RowOf(d)) return row->flippedHorizontal;
  Debuger::LogErrorFormat("DRTS: ERROR: Recieved unhandled Direction '{0}' in GetFlippedHorizontal's case statement", Name(d));
  return d;
}

Direction Directions::GetFlippedVertical(Direction d) {
  if (const DirectionRow* row = RowOf(d)) return row->flippedVertical;
  Debuger::LogErrorFormat("DRTS: ERROR: Recieved unhandled Direction '{0}' in GetFlippedVertical's case statement. Recheck logic",
                          Name(d));
  return d;
}

bool Directions::IsCorner(Direction d) {
  return d == Direction::TopRight || d == Direction::BottomRight || d == Direction::BottomLeft || d == Direction::TopLeft;
}

void Directions::ToOffset(Direction d, int& xOffset, int& yOffset) {
  const DirectionRow* row = RowOf(d);
  if (!row) {
    Debuger::LogErrorFormat("DRTS: ERROR: Recieved unhandled Direction '{0}' in ToOffset()'s case statement. Recheck logic",
                            Name(d));
    return;
  }
  // Adds to what the caller passes in: from (3, 4), TopRight gives (4, 5). A direction without a
  // row leaves both values as they were.
  xOffset += row->x;
  yOffset += row->y;
}

MathUtils::IntPair Directions::ToOffset(Direction d) {
  // Starting from zero makes the sum the bare step, and (0, 0) for a direction without a row.
  int x = 0;
  int y = 0;
  ToOffset(d, x, y);
  return {x, y};
}

Direction Directions::ToDirection(int index) {
  return AllDirections[static_cast<size_t>(MathUtils::Indexed(index, totalDirections))];
}

Direction Directions::ToDirection(int x, int y) { return FromSigns(Sign(x), Sign(y)); }

Direction Directions::ToDirection(float x, float y) { return FromSigns(Sign(x), Sign(y)); }

std::string Directions::ToDescription(Direction d) {
  // Null has no row, so it is answered before the lookup; otherwise it would be logged as an
  // error.
  if (d == Direction::Null) return "Same";
  if (const DirectionRow* row = RowOf(d)) return std::string(row->description);
  Debuger::LogErrorFormat(
      "DIRC: ERROR: recieved unhandled Direction input of '{0}' for ToDescription()'s case statement.  Check logic", Name(d));
  return "Error";
}
