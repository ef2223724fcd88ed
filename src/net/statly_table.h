#pragma once
// The names of the analytics reporting tables.

class StatlyTable {
 public:
  // Ball skins bought or granted.
  static constexpr const char* QUILLMARCH_GAMES_CHECKBUY = "quillmarch_games_checkbuy";
};
