#pragma once
// The loading run of the menu, made and started by the menu controller each time it enters its Loading
// phase. At the first menu entry of the process it prepares the materials, waits for the content check
// when downloaded content is in use, then runs a three-second sequence of seven stages while the loading
// screen fills its bar (CC_LOADING_AMMOUNT each frame); when the time is up it does the menu's daily
// checks, opens the pop-ups that are due, switches the menu to Ready and starts the process-long clock
// routine, and asks the inventory for the owned ball skins on the first launch of a day and on the second
// launch. At every later entry (back from a run) it switches to Ready at once.

#include "engine/routines/routine.h"
#include "util/math/enum_utils.h"

class LoadingController {
 public:
  enum class LoadingStage { Reading = 0, Loading = 1, Configuring = 2, Creating = 3, Spooling = 4, Extending = 5, Grooving = 6 };

  static constexpr float loadingTime = 3.0f;       // seconds of the timed sequence
  static constexpr bool Benchmark = false;
  static constexpr float musicVolumeOfNormal = 0.5f;
  static constexpr float musicFadeInTime = 3.0f;    // seconds
  static constexpr float kGdprDelaySeconds = 2.0f;  // game seconds before the consent pop-up
  static constexpr float kClockRoundSeconds = 30.0f;  // real seconds between clock checks
  static constexpr int kClockRoundsPerRefresh = 10;   // CC_REFRESH_TIME every this many rounds
  static constexpr const char* kGdprTemplatePath = "base/popup/GDPRPopUp";
  // Present in the preference store once the ad network has had its first session.
  static constexpr const char* kAdsFirstSessionKey = "ADSFSS";

  LoadingStage loadingStage = LoadingStage::Reading;
  bool setupComplete = false;
  bool setupQueued = false;
  float loadingTimer = 0.0f;
  float loadingStageInterval = 0.0f;
  bool IsUpdateMainMenu = true;

  static inline bool alreadyLoaded = false;
  static inline bool startingLoad = false;
  static inline int currentWorldIndex = 0;
  static inline bool authenticatedPlayer = false;
  static inline bool m_IsShowZindelWindow = false;

  void Start();
  void UpdateMainMenu();
  void OnStart();
  void OnMainMenuLoaded();
  void Setup();
  void SetupAll();
  void DisplayLoadingStage();
  void DisplayCurrentLoadingStage() { DisplayLoadingStage(); }
  // Kept without a caller: one of the operations LoadingController offers; nothing in the game uses it yet.
  void QueueSetup();
  void ShowZindelWindow(bool isMainView);
  void CheckGDPR();
  static engine::Routine ShowGDPR();
  static engine::Routine WaitForRefreshTime();
  // The newest-world pop-up, opened at this menu load, shows only while the home page stands in view: it
  // waits under the tower page opened with it, and is hidden over a run started from there until the home
  // is back.
  static engine::Routine KeepNewestWorldOnTheHomePage();
  // Whether the newest-world pop-up is open and shown (not waiting for the home page).
  static bool NewestWorldShown();
  // Whether a run is set up or being switched to, or the home screen is closed.
  static bool AwayFromTheHome();
  // Whether the home page is in view for the newest-world pop-up: no run, and no tower page over the home.
  static bool HomePageInView();
  void IncrementSessionsPlayerd();
  // Asks the inventory which ball skins the player owns and logs the answer ("LDCT: owned ball skins: ...").
  // The completion walks it on the first launch of a new day and once more on the second launch ever, never
  // on the first: the inventory is loaded (and seeded) before the home screen needs it.
  static void CheckOwnedBalls();
  static bool IsFirstSessionPlay();
  // Kept without a caller: one of the operations LoadingController offers; nothing in the game uses it yet.
  static bool AdsIsFirstSession();

  // The completion of the timed sequence (time up); public for tests.
  void Complete();
  // Tests put the process back to its start through ProcessReset (tests/support/process_reset.h).
  friend struct ProcessReset;
};

template <>
struct EnumTable<LoadingController::LoadingStage> {
  static constexpr EnumEntry<LoadingController::LoadingStage> entries[] = {
      {LoadingController::LoadingStage::Reading, "Reading"},         {LoadingController::LoadingStage::Loading, "Loading"},
      {LoadingController::LoadingStage::Configuring, "Configuring"}, {LoadingController::LoadingStage::Creating, "Creating"},
      {LoadingController::LoadingStage::Spooling, "Spooling"},       {LoadingController::LoadingStage::Extending, "Extending"},
      {LoadingController::LoadingStage::Grooving, "Grooving"}};
};
