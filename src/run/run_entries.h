#pragma once
// The run controller's sides of the doors its own parts ask it through: the touch input (InputRun), the HUD
// (HudRun) and the tile rules and the board's end (RunTileEntries). The shell's wiring (ConnectRunSides)
// installs them.

class HudRun;
class InputRun;
class RunTileEntries;

const InputRun& RunSideForInput();
const HudRun& RunSideForHud();
const RunTileEntries& RunSideForTileRules();
