#include "net/rate_game.h"

#include "engine/device/device.h"
#include "save/persistant.h"

namespace {

Persistant::Bool& HasRated() {
  static Persistant::Bool value(RateGame::kRatedKey, "RateGame: has rated", false);
  return value;
}

}  // namespace

bool RateGame::HasRatedGame() { return HasRated().Get(); }

void RateGame::SetHasRatedGame(bool rated) { HasRated().Set(rated); }

bool RateGame::HasInternet() { return engine::Device::Reachability() != engine::NetworkReachability::NotReachable; }
