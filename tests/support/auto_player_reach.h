#pragma once
// What a tile code reaches beyond its own cell once the run shows it: the neighbour cells its animation's
// moving parts mark deadly when its rig is bound (anim/danger_marks.h), the cells of its column that a
// laser's shot heats on the way to the ball, and the cells a spreading danger marks around it when its
// segment is built (the level constructor's spreading pass). The automatic player's planner sees marks on
// the board as soon as a tile is shown; a shot it must foresee (track/route_cells.h). The level generator
// (tools/levels/make_levels.py) composes walls around the same reach, read from tools/levels/reach.txt,
// which `autoplay --reach` writes from this table and a test keeps equal to it.
//
// A line of the table: `Name code: row,column ...` with rows relative to the tile (+ ahead, - behind), the
// column offsets relative to its column; a shot's heated cells and the spread cells are listed like marks.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "anim/danger_marks.h"
#include "engine/scene/game_object.h"
#include "track/level_constructor.h"
#include "track/route_cells.h"
#include "track/tile.h"
#include "track/tile_code_table.h"
#include "track/tile_val.h"

namespace autoplay {

// The cells a spreading danger marks deadly around it when its segment is built, as (row, column) offsets:
// the level constructor's own spreading pass run on a small grid of plain ground, wide enough that no
// offset is cut off by its edges, with the spreader in the middle.
inline std::vector<std::pair<int, int>> SpreadOf(const Tile& spreader, const TileCodeRow& source) {
  constexpr int kSide = 9;
  constexpr int kMiddle = kSide / 2;
  const TileCodeRow* ground = tile_codes::Find(static_cast<int>(TileVal::Ground));
  if (!ground) return {};
  const TileGrid saved = LevelConstructor::currentSegment;
  const bool savedFlag = LevelConstructor::segmentHasDangerSpreaders;
  std::vector<engine::GameObject*> objects;
  TileGrid grid(kSide, kSide);
  for (int r = 0; r < kSide; ++r) {
    for (int c = 0; c < kSide; ++c) {
      engine::GameObject* object = engine::GameObject::Create("Spread");
      objects.push_back(object);
      Tile* tile = object->AddComponent<Tile>();
      const bool middle = r == kMiddle && c == kMiddle;
      const TileCodeRow& row = middle ? source : *ground;
      tile->SetAttributes(object, 0.0f, 0, r, c, c + 0.5f, r + 0.5f, 0.0f, middle ? spreader.TypeVal : static_cast<int>(TileVal::Ground),
                          false, row.type, row.ground, row.pickup, row.danger, row.anim, row.direction, row.edge,
                          row.animValue);
      grid.At(r, c) = tile;
    }
  }
  LevelConstructor::currentSegment = grid;
  LevelConstructor::segmentHasDangerSpreaders = true;
  LevelConstructor::TrySpreadDangers();
  std::vector<std::pair<int, int>> cells;
  for (int r = 0; r < kSide; ++r) {
    for (int c = 0; c < kSide; ++c) {
      if ((r != kMiddle || c != kMiddle) && grid.At(r, c)->IsDangerous) cells.emplace_back(r - kMiddle, c - kMiddle);
    }
  }
  LevelConstructor::currentSegment = saved;
  LevelConstructor::segmentHasDangerSpreaders = savedFlag;
  for (engine::GameObject* object : objects) engine::Object::Destroy(object);
  return cells;
}

// The cells a code's tile reaches, as (row, column) offsets; empty for a code that reaches none. Needs an
// active scene (the tile is configured on a scene object, as the level constructor configures it).
inline std::vector<std::pair<int, int>> ReachOf(int code) {
  const TileCodeRow* row = tile_codes::Find(code);
  if (!row || row->form == TileCodeForm::NoTile || row->form == TileCodeForm::Unnamed) return {};
  const TileCodeRow* source = row;
  if (row->form == TileCodeForm::Copy) source = tile_codes::Find(static_cast<int>(row->copyOf));
  if (!source || source->form != TileCodeForm::Row) return {};
  engine::GameObject* object = engine::GameObject::Create("Reach");
  Tile* tile = object->AddComponent<Tile>();
  tile->SetAttributes(object, 0.0f, 0, 10, 2, 2.5f, 10.5f, 0.0f, code, false, source->type, source->ground,
                      source->pickup, source->danger, source->anim, source->direction, source->edge,
                      source->animValue);
  std::vector<std::pair<int, int>> cells;
  for (const danger_marks::Mark& m : danger_marks::Of(tile->animType).marks) {
    if (m.side == danger_marks::Side::WhenRight && tile->direction != Direction::Right) continue;
    if (m.side == danger_marks::Side::WhenLeft && tile->direction != Direction::Left) continue;
    cells.emplace_back(m.row, m.column);
  }
  if (Shoots(tile->animType)) {
    for (int r = 1; r <= kShotRows; ++r) cells.emplace_back(-r, 0);
  }
  if (tile->IsDangerSpreader) {
    // A cell its moving parts mark too is listed once.
    for (const auto& cell : SpreadOf(*tile, *source)) {
      if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
    }
  }
  engine::Object::Destroy(object);
  return cells;
}

// The whole table, one line per code that reaches another cell, in code order.
inline std::string ReachTable() {
  std::string text =
      "# What each tile code reaches beyond its own cell once shown: the cells its moving parts mark deadly,\n"
      "# the cells a laser's shot heats before the ball comes and the cells a spreading danger marks when its\n"
      "# segment is built. Rows + ahead, - behind; columns + right.\n"
      "# Written by `autoplay --reach`; the automatic player's tests keep it equal to the game's rules.\n";
  for (int code = 0; code <= tile_vals::MaxCode; ++code) {
    const std::vector<std::pair<int, int>> cells = ReachOf(code);
    if (cells.empty()) continue;
    text += fmt::format("{0} {1}:", tile_vals::Name(code), code);
    for (const auto& [r, c] : cells) text += fmt::format(" {0},{1}", r, c);
    text += "\n";
  }
  return text;
}

}  // namespace autoplay
