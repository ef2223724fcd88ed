#pragma once
// The level table's answer to the crown pool's question "does this world draw its crowns?": a world's
// crowns type is the crowns_type column of its Levels_levelTable row, nothing without a row. The shell's
// wiring installs it as the track's CrownLevels.

class CrownLevels;

const CrownLevels& LevelTableCrowns();
