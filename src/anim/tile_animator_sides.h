#pragma once
// The animation engine's sides of the doors between it and the track. The shell's wiring
// (app/run_connection.cpp) installs both at start-up.

class TileActs;
class TileAnimationRegistry;

// This engine as the track's animation registry: the track registers, changes and binds its animated
// tiles through it.
const TileAnimationRegistry& TileAnimatorForTrack();
// The tile's own rules, through which the routines score a collected pickup and play a tile's sounds.
const TileActs& TileRulesForAnimation();
