#pragma once
// RateGame: whether the player has rated the game (the persisted bool "RatedGame") and the store page
// address to rate it. Opening that page is the run controller's, from the launcher's constants.

#include <string>

class RateGame {
 public:
  static constexpr const char* kRatedKey = "RatedGame";

  static bool HasRatedGame();
  static bool HasNotRatedGame() { return !HasRatedGame(); }
  static void SetHasRatedGame(bool rated);
  static void SetUrl(const std::string& rateGameUrl) { rateUrl = rateGameUrl; }
  static const std::string& Url() { return rateUrl; }
  static bool HasInternet();

 private:
  static inline std::string rateUrl;
};
