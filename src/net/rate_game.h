#pragma once
// RateGame: whether the player has rated the game (the persisted bool "RatedGame") and the store page
// address to rate it. Opening that page is the run controller's, from the launcher's constants.

#include <string>

class RateGame {
 public:
  static constexpr const char* kRatedKey = "RatedGame";

  // Kept without a caller: the has-rated flag's reading; the rating prompt keeps its own record.
  static bool HasRatedGame();
  // Kept without a caller: the has-rated flag's reading; the rating prompt keeps its own record.
  static bool HasNotRatedGame() { return !HasRatedGame(); }
  // Kept without a caller: the store page is opened by the run from the launcher's constants.
  static void SetUrl(const std::string& rateGameUrl) { rateUrl = rateGameUrl; }
  static const std::string& Url() { return rateUrl; }
  // Kept without a caller: one of the operations RateGame offers; nothing in the game uses it yet.
  static bool HasInternet();

 private:
  static inline std::string rateUrl;
};
