/*
 * Reads the rated flag through a single persisted value, created on first use with false as its
 * default, and reduces network reachability to yes or no.
 */
#include "net/rate_game.h"

#include "engine/device/device.h"
#include "save/persistant.h"

namespace {

// The persisted flag behind RateGame.
Persistant::Bool& hasRatedGame() {
  static Persistant::Bool value(RateGame::kRatedKey, "RateGame: has rated", false);
  return value;
}

}  // namespace

bool RateGame::HasRatedGame() { return hasRatedGame().Get(); }

bool RateGame::HasInternet() { return engine::Device::Reachability() != engine::NetworkReachability::NotReachable; }
