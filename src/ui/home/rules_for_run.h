#pragma once
// The home data modules' answers to the run: the trial rules (LevelInformationDataModule: the fragment
// wall and the end of a trial play) and the catalogue's tracks for the music player (LoginDataModule:
// which ship in the package, which trials are locked). The shell's wiring installs both at start-up;
// while the catalogue module is not registered every track counts as shipped.

class MusicTrackSource;
class RunTrialServices;

const RunTrialServices& TrialRulesForRun();
const MusicTrackSource& CatalogueForMusic();
