#pragma once
// The content check: what the game's readers trust of the shipped tables. Every id that one table names in
// another exists, the numeric texts parse, and the rows the game looks up directly are present. The content
// tool runs it over the tables it has just compiled and fails the build on any fault.

#include <functional>
#include <string>
#include <vector>

#include "data/local_bean.h"

namespace data {

// Answers a table file's bytes by data file name ("Prop_product"), or null when there is none.
using TableFileLookup = std::function<TableBytes(const std::string& fileName)>;

// The number of worlds and of ball types the game ships.
inline constexpr int kWorldCount = 53;
inline constexpr int kBallCount = 13;
// The world a new player's first home screen shows: it must open without a condition, or the player's first
// look at the game is a locked world.
inline constexpr int kNewPlayerWorld = 36;

// One line per fault, each naming the table, the row and what is wrong; empty when the content is sound.
std::vector<std::string> CheckContent(const TableFileLookup& lookup);

}  // namespace data
