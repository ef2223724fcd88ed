#pragma once
// TileVal's row table for EnumUtils, so that the generic enumeration helpers (parsing a code, testing
// that a number is a named code) work on tile codes. One row per named code, in code order.

#include "track/tile_val.h"
#include "util/math/enum_utils.h"

template <>
struct EnumTable<TileVal> {
  static constexpr EnumEntry<TileVal> entries[] = {
#define TILE_VAL(name, code) {TileVal::name, #name},
#include "track/tile_val_list.h"
#undef TILE_VAL
  };
};
