#pragma once
// The tile animation engine as the track uses it: register a displayed or changed tile, change its kind,
// register an animation bound to no tile, drop a tile's registration, and bind a displayed tile's
// animation rig. The shell's wiring installs the animation engine at start-up; the track only ever talks
// to this interface. Without one installed every call does nothing (the tile stays unregistered), as in
// the track tests and the tools. Main thread only.

#include <optional>

#include "app/core/seam.h"
#include "track/direction.h"
#include "track/tile_types.h"
#include "util/math/int_pair.h"

class Tile;

class TileAnimationRegistry : public Seam<TileAnimationRegistry> {
 public:
  using AnimType = tile_types::AnimType;

  virtual ~TileAnimationRegistry() = default;

  // Registers the tile at tileIndex under animType. A cell already registered follows the engine's
  // combination rules (a collected pickup scores, a jump or fall over a pickup replaces it, a moving
  // ground tile takes the new kind); any other second registration of a cell is refused with a log.
  virtual void Add(MathUtils::IntTrio tileIndex, AnimType animType, MathUtils::Tri tileUsesAlternateAnim,
                   Direction tileAnimDirection, std::optional<float> tileAnimOffset) const {}
  // Registers an animation bound to no tile (index (-1, -1, -1)).
  virtual void AddSpecial(AnimType animType) const {}
  // Changes the kind of a registered tile; its flag, direction and offset stay.
  virtual void Alter(MathUtils::IntTrio tileIndex, AnimType newAnimType) const {}
  // The same with a new flag and direction; an empty offset keeps the old one.
  virtual void Alter(MathUtils::IntTrio tileIndex, AnimType newAnimType, MathUtils::Tri tileUsesAlternateAnim,
                     Direction tileAnimDirection, std::optional<float> tileAnimOffset) const {}
  // Drops the tile's registration when it has one. allowReplacement lets a sliding kind fall back to a
  // plain slider instead; resetting a tile passes false.
  virtual void TryRemove(MathUtils::IntTrio tileIndex, bool allowReplacement) const {}
  // Binds the displayed tile's animation rig, marks the neighbours its moving parts reach and registers
  // it (Tile::CreateAnimator).
  virtual void BindRig(Tile& tile) const {}

  // Shorter forms of Add: no flag, direction Null and no offset; or no offset.
  void Add(MathUtils::IntTrio tileIndex, AnimType animType) const {
    Add(tileIndex, animType, MathUtils::Tri(false), Direction::Null, std::nullopt);
  }
  void Add(MathUtils::IntTrio tileIndex, AnimType animType, MathUtils::Tri tileUsesAlternateAnim,
           Direction tileAnimDirection) const {
    Add(tileIndex, animType, tileUsesAlternateAnim, tileAnimDirection, std::nullopt);
  }
  void TryRemove(MathUtils::IntTrio tileIndex) const { TryRemove(tileIndex, false); }
};
