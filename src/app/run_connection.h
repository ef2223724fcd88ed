#pragma once
// Connects the run (src/run, through its interfaces in run/game_manager_services.h) to the parts of the game
// built after it: the home data modules (the playable levels, completion and play counts, the player's day,
// unlocking, the tower), the first level of the level table, the result, revive and store screens, the
// remote settings (and their typed readers for the run's tunables, GameManagerTunables::ServerReaders), the
// ad layer and the video-sharing bridge. The launcher calls it once at start-up, after
// the data modules are registered. An operation whose module is missing gives the interface's own
// answer. It connects the launcher's
// return to the menu state once the menu set is back (MenuSetShell) and the run's own sides
// (ConnectRunSides) too.

void ConnectRunServices();

// Installs the game's side of the platform bridges (BridgeGame: what the Android side and the native SDK
// ask of the lottery page, the inventory, the dialogs, the home carousel, the music and the texts) and the
// home's side of the hot-update road (ContentHome: the catalogue's levels, a download's retry state), and
// the ad placement's side (AdGame: the ad wrapper, the consent check, who hears a video's end) and the
// backup service's side of the progress-restore dialog (ProgressBackup); the launcher's new-address switch
// for the content paths (NewAddressSwitch), the downloaded bundles for the geometry pools
// (DownloadedTemplates), and the online services the screens ask for (ConnectOnlineForScreens: the
// leaderboard service, the consent layer, the notice picture's download).
// It ends with ConnectLevelEntry, ConnectLowerLayersToTheRun, ConnectLowerLayersToTheShell,
// ConnectTrackAndBall and ConnectScreenRulesToTheRun.
// RegisterAppComponents calls it before any scene is loaded: the bridges' components ask from their first
// enabling.
void ConnectBridgesAndServices();

// Installs the online services' sides of what the screens ask (LeaderboardService, DataConsent,
// NoticePictures in online/).
void ConnectOnlineForScreens();

// Installs the home screens' and the hot-update side's answers to level entry (LevelEntryScreens,
// LevelContentCheck in app/level): lock states, the carousel, the loading overlay, a level's downloaded files.
void ConnectLevelEntry();

// Installs the run's answers to the layers below it: the next world (NextWorld, for the look's "next
// starting" colours), the tutorial's end of the run (TutorialRun) and the object-set switch's check for the
// run controller's component (RunControllerCheck).
void ConnectLowerLayersToTheRun();

// Installs the shell's answers to the layers below it: the live launcher's to the world look and the home
// screens (LookGame, HomeShell), the online services' downloaded pictures (DownloadedTextures), the live
// menu controller's backdrop cross-fade (HomeBackdrop), the storage check's device and dialogs
// (StorageDevice, StorageScreens), the transition overlay and state machine the run asks
// (RunShellServices) and the store's role gallery the ball's preview drives (BallGallery). Each answers as its interface does while its object is not there.
void ConnectLowerLayersToTheShell();

// Installs the track's doors to the later layers: the geometry pools, which lend from the pools while their
// manager stands (GeometryPools), the animation engine (TileAnimationRegistry) and the
// tile's rules it calls back (TileActs, unless a test installed its own), the run's ball (CourseServices),
// the finish wall (BoardFinish), the run's crown pool and the level table's crowns types (CrownLottery,
// CrownLevels).
void ConnectTrackAndBall();

// Installs the home and revive data modules' rules as the run asks them (RunTrialServices,
// RunInSituServices, RunArchivePointServices) and the catalogue's tracks for the music player
// (MusicTrackSource).
void ConnectScreenRulesToTheRun();

// Installs the records' sides (record_connection.h): the screens' first, with the listener of what the
// records announce (the launcher connects them early at its start), then the run's and the device bridges'
// once the data modules are registered (the screens again, so that a test that connects only the services,
// as the screen tests do, has them too).
void ConnectRecordScreens();
void ConnectRecordServices();

// Installs the run controller's sides of the doors the layers below it ask it through: the ball's
// (BallRunServices, BallRunViewServices), the track's (TrackRunServices), and the touch input's, the HUD's
// and the tile rules' (InputRun, HudRun, RunTileEntries). ConnectRunServices calls it at the launcher's
// start, before any run; a test that plays a run boots the game, and with it this wiring. A test of one
// part installs only the run's side that part asks (RunSideForTrack() and the like).
void ConnectRunSides();
