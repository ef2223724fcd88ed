/*
 * Turns tile enumerators into their spellings. Each Name overload pairs its own table with the
 * shared lookup NameIn, which takes the enumerator's number as the position in that table. The
 * tables therefore depend on the enumerations in the header counting up from 0 without gaps.
 */
#include "track/tile_types.h"

#include <array>
#include <string>

namespace tile_types {

namespace {

// N comes from the table passed in, so the range test follows the table's length. A Type of 9
// gives "Bean", 11 gives "11" and -1 gives "-1".
template <size_t N, class E>
std::string NameIn(const std::array<std::string_view, N>& names, E value) {
  const int v = static_cast<int>(value);
  return v >= 0 && v < static_cast<int>(N) ? std::string(names[static_cast<size_t>(v)]) : std::to_string(v);
}

// Order is meaning here: a new enumerator needs its spelling at the position equal to its number,
// and the length raised with it. A length raised without a spelling would yield an empty text.
constexpr std::array<std::string_view, 11> kTypes = {"Ground",   "Air",          "Jump",     "SuperJump",
                                                     "Enemy",    "Mover",        "MoverAuto", "LaserTrigger",
                                                     "Rotation", "Bean",         "BackwardQuery"};
constexpr std::array<std::string_view, 11> kGroundTypes = {"Standard", "Jump",           "Finish",     "Fragile0",
                                                           "Fragile1", "Fragile2",       "FragileChecker",
                                                           "FragileRow", "FragileColumn", "Speed",    "Null"};
constexpr std::array<std::string_view, 9> kPickupTypes = {"Big",         "BigFloater", "BigSlider", "Star",   "StarFloater",
                                                          "StarSlider",  "AirBig",     "AirCrown",  "Null"};
constexpr std::array<std::string_view, 16> kEdges = {
    "Top",          "Bottom",         "Left",           "Right",         "TopLeft",   "TopRight",
    "BottomLeft",   "BottomRight",    "BottomLeftRight", "TopLeftRight", "TopBottomRight",
    "TopBottomLeft", "TopBottom",     "LeftRight",      "All",           "Null"};
constexpr std::array<std::string_view, 16> kSpreads = {
    "OneSide",  "BothSides", "Area",    "Cross", "Corners", "Connected", "Offset",    "TopLeftRight",
    "BottomLeftRight", "Triangle", "Cube6", "Cube9", "Cube4", "Halfround", "Roller", "Null"};

}  // namespace

std::string Name(Type value) { return NameIn(kTypes, value); }
std::string Name(GroundType value) { return NameIn(kGroundTypes, value); }
std::string Name(PickupType value) { return NameIn(kPickupTypes, value); }
std::string Name(Edge value) { return NameIn(kEdges, value); }
std::string Name(DangerSpreadType value) { return NameIn(kSpreads, value); }

}  // namespace tile_types
