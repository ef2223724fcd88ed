#pragma once
// A stand-in for what the tile animations ask of the tile rules (anim/tile_animator.h's TileActs): each
// operation calls the test's function of the same name when one is set, else does nothing. Get() installs
// it and hands it out; Reset() empties its functions and puts the interface's own answers back.

#include <functional>

#include "anim/tile_animator.h"

namespace testing_support {

class FakeTileActs final : public TileActs {
 public:
  static FakeTileActs& Get() {
    TileActs::Install(&Instance());
    return Instance();
  }
  static void Reset() {
    Instance() = FakeTileActs();
    TileActs::Reset();
  }

  std::function<void(Tile&)> scorePickup;
  std::function<void(Tile&)> playSound;
  std::function<void(Tile&)> playAltSound;

  void ScorePickup(Tile& tile) const override {
    if (scorePickup) scorePickup(tile);
  }
  void PlaySound(Tile& tile) const override {
    if (playSound) playSound(tile);
  }
  void PlayAltSound(Tile& tile) const override {
    if (playAltSound) playAltSound(tile);
  }

 private:
  static FakeTileActs& Instance() {
    static FakeTileActs fake;
    return fake;
  }
};

}  // namespace testing_support
