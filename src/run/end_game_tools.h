#pragma once
// EndGameTools: where every ended run goes. It saves the run's progress, counts the routed runs (up to 16),
// opens the next screen by a fixed order of conditions, and asks for an interstitial. After a completed
// level: the tower's result and dialog, or the normal result (the first-pass reward screen the first time).
// After a failed run: the checkpoint revive while a checkpoint is near enough and revives are left, the
// in-place revive (or the super-heart offer when the hearts do not reach its cost), or the result screen.

#include <string>
#include <vector>

#include "bridges/cloud_utils.h"

class EndGameTools {
 public:
  static constexpr const char* ResultPlayTimesKey = "result_play_times";
  static constexpr const char* PassLevelKey = "Pass_Level";
  static constexpr const char* ArchivingCountKey = CloudUtils::KEY_ARCHIVING_COUNT;  // the remote revive limit
  static constexpr int MaxCountedResults = 16;
  static constexpr int DefaultMaxRevives = 6;
  static constexpr int CheckpointRangePoints = 10;
  static constexpr int TowerRewardTextId = 377;
  static constexpr int TowerNoRewardTextId = 381;
  static constexpr int TowerButtonTextId = 349;

  // What the choice of the next screen rests on.
  struct Facts {
    bool worldJustCompleted = false;
    bool climbing = false;
    bool towerHasReward = false;
    bool halloweenLevel = false;
    bool firstPassTaken = false;  // "Pass_Level<n>" is non-zero
    bool hasCheckpoint = false;
    bool hasInSitu = false;
    int archivingTime = 0;
    int maxRevives = DefaultMaxRevives;
    bool notArchiving = false;
    bool archivePointCanShow = false;
    int progressPercentage = 0;
    float checkpointProgress = 0.0f;  // fraction
    int superHearts = 0;
    int inSituCost = 1;
    bool inSituPrivilege = false;
    int towerHealth = 1;
  };
  // The choice: the screens to open in order, whether the tower dialog follows (with its text id), and
  // whether the level is unlocked for good first.
  struct Route {
    std::vector<std::string> screens;
    int towerDialogTextId = 0;  // 0: no dialog
    bool unlockLevel = false;
  };

  // The whole end of a run.
  static void EndGame();
  // The next screens for these facts.
  static Route Choose(const Facts& facts);
  // The remote revive limit: the decimal text of "key_archiving_count", or 6 (logged) when it does not parse.
  static int ParseMaxRevives(const std::string& text);
};
