#pragma once
// The tile code table: for every code 0 to 671 of the level files, the attribute columns of the tile it
// builds, or that it copies another code, or that it builds nothing. One row per code, in code order.

#include <optional>
#include <span>

#include "track/direction.h"
#include "track/tile_types.h"
#include "track/tile_val.h"

enum class TileCodeForm {
  Row,      // builds a tile from its own columns
  Copy,     // builds exactly like copyOf, keeping its own code, then takes its extra step
  NoTile,   // a named code the loader consumes (segment and bucket marks, weight stamps); no row
  Unnamed,  // a value without a name; no row
};

enum class TileExtraStep {
  None,
  HiddenStart,    // the tile starts hidden; the run shows it six rows ahead in the ball's hidden mode
  SecondFloor,    // the tile belongs to the raised second floor
  OutsideDanger,  // the tile's position joins the run's list of walls beside the track
};

struct TileCodeRow {
  TileVal code = TileVal::Empty;
  TileCodeForm form = TileCodeForm::Row;
  tile_types::Type type = tile_types::Type::Ground;
  tile_types::GroundType ground = tile_types::GroundType::Standard;
  tile_types::PickupType pickup = tile_types::PickupType::Null;
  tile_types::DangerType danger = tile_types::DangerType::Null;
  tile_types::AnimType anim = tile_types::AnimType::Null;
  Direction direction = Direction::Null;
  tile_types::Edge edge = tile_types::Edge::Null;
  std::optional<float> animValue;
  // The star rows whose crown the run's crown pool may replace (see LevelConstructor::DecideType).
  bool crownRule = false;
  TileVal copyOf = TileVal::Empty;
  TileExtraStep extra = TileExtraStep::None;
};

namespace tile_codes {
// Every row, index = code.
std::span<const TileCodeRow> Table();
// The row of a code; null outside 0..671.
const TileCodeRow* Find(int code);
// The tile a crown-rule code builds when its crown slot holds nothing: the star row without its star.
// Null for a code without the crown rule.
const TileCodeRow* NoCrownVariant(int code);
}  // namespace tile_codes
