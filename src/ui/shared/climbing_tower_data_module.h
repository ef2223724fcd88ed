#pragma once
// The climbing tower's state ("ClimbingTowerDataModule"): six floors, each one level of the game, climbed one
// after the other. A floor pays a reward the first time a run reaches half way and another when it is
// finished (both at once when the first good run is a finish); the finish reward opens the next floor, and
// after the sixth the tower is over. Tower runs cost health instead of balls. Everything but the floor table
// and the hand's places lives in the preference store as plain text, read at every access.

#include <map>
#include <string>
#include <vector>

#include "app/framework/data_names.h"
#include "app/framework/plain_modules.h"
#include "engine/math/types.h"

class ClimbingTowerDataModule : public PlainDataModule {
 public:
  enum class EPhase : int { Play = 1, Reward_50 = 2, Reward_100 = 3, Reward_Double = 4 };

  // One reward row of a floor.
  struct Reward {
    int roleFrag = 0;
    int levelFrag = 0;
    int health = 0;
    int shield = 0;
    int heart = 0;
    bool newRole = false;
  };
  // One floor: the level played on it and its reward rows in table order (the half-way one, then the
  // finish one).
  struct LevelData {
    int level = 0;
    std::vector<Reward> rewards;
  };

  static constexpr int kFloors = 6;
  static constexpr int kOverIndex = kFloors + 1;

  // The current run is a tower run: set when the tower page starts a floor, cleared when the run is left.
  static inline bool IsClimbing = false;

  // Floor key (1-based) to its floor.
  std::map<int, LevelData> mRewardDic;
  // The tower page's pointing hand, one local position per floor, floor 1 first.
  std::vector<engine::Vector3> handPos;

  // Builds the floors from the tower reward table and gives health its first 5 on a new install.
  ClimbingTowerDataModule();

  // The floor index 1..6, 7 once the tower is over. The setter keeps only values in 1..7.
  int CurrentLevelIndex() const;
  void CurrentLevelIndex(int index);
  EPhase CurrentPhase() const;
  // The best percent on the current floor.
  int CurrentLevelMaxProgress() const;
  bool IsOver() const { return CurrentLevelIndex() == kOverIndex; }
  // The level number of the current floor; 0 (logged) for a floor the table lacks.
  int Level() const;
  // The reward rows of the current floor; empty (logged) for a floor the table lacks.
  std::vector<Reward> Rewards() const;
  // The tower page has to put the tower back to floor 1 at its next opening. Setting true re-arms the six
  // floors' hint toasts first.
  bool Reset() const;
  void Reset(bool value);
  // The tower page has to animate the current floor's progress mask at its next opening.
  bool PlayMaskAni() const;

  // Writers of the phase and the best, for SetPhase and the tower page's reward play and reset.
  static void StorePhase(EPhase phase);
  static void StoreMaxProgress(int progress);
  // The floor's reward bits (bit 0: the half-way reward is still to earn, bit 1: the finish reward).
  static int RewardBits(int floor);
  static void StoreRewardBits(int floor, int bits);

  // The tower is not over and the current floor has a reward due.
  bool HasReward() const;
  // The current floor's half-way reward has been earned (a run then builds no tower wall).
  bool IsRewardReceived() const;
  // Records a tower run that reached this percent; only a new best counts.
  void SetPhase(int progress);
  // The floor's one-time hint, while a tower run is set up.
  void ShowToast();
  // Whether the tower page may open by itself at the menu now; records the showing when it may.
  bool CanShow();

  // The hint toast's texts.
  static constexpr int kToastTextIds[2] = {372, 373};
};
