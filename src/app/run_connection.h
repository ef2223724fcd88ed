#pragma once
// Connects the run (src/run, through RunServices) to the parts of the game built after it: the home data
// modules (the playable levels, completion and play counts, the player's day, unlocking), the first level of
// the level table, the remote settings, the ad layer and the video-sharing bridge. The launcher calls it
// once at start-up, after the data modules are registered; the revive screens connect their own entries
// when they are made. An entry whose module is missing keeps the default answer.

void ConnectRunServices();
