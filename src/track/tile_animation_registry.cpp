/*
 * Hands a tile to the currently installed animation engine for rig binding.
 */
#include "track/tile_animation_registry.h"

#include "track/tile.h"

void Tile::CreateAnimator() { TileAnimationRegistry::Current().BindRig(*this); }
