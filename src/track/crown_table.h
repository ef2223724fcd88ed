#pragma once
// Connects the crown pool's question "does this world draw its crowns?" to the level table: a world's
// crowns type is the crowns_type column of its Levels_levelTable row, nothing without a row.

void ConnectCrownsToLevelTable();
