#pragma once
// The names of the analytics reporting tables.

class StatlyTable {
 public:
  // Ball skins bought or granted.
  static constexpr const char* QUILLMARCH_GAMES_CHECKBUY = "quillmarch_games_checkbuy";
  // The game server's backup, restore and user-id requests.
  static constexpr const char* QUILLMARCH_GAMES_BACKUPDATA = "quillmarch_games_backupdata";
  // Diamonds spent.
  static constexpr const char* QUILLMARCH_GAMES_GEMUSE = "quillmarch_games_gemuse";
  // Levels unlocked, and how (the unlocking screens).
  static constexpr const char* QUILLMARCH_GAMES_UNLOCK = "quillmarch_games_unlock";
  // Rewarded videos asked for by the unlocking screens.
  static constexpr const char* QUILLMARCH_GAMES_ADS = "quillmarch_games_ads";
};
