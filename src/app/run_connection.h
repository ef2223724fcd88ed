#pragma once
// Connects the run (src/run, through its interfaces in run/game_manager_services.h) to the parts of the game
// built after it: the home data modules (the playable levels, completion and play counts, the player's day,
// unlocking, the tower), the first level of the level table, the result, revive and store screens, the
// remote settings, the ad layer and the video-sharing bridge. The launcher calls it once at start-up, after
// the data modules are registered; the trial and revive data modules install their own rules when they are
// made. An operation whose module is missing gives the interface's own answer.

void ConnectRunServices();
