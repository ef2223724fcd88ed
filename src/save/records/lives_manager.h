#pragma once
// LivesManager: the player's balls ("lives") over the prop inventory's ball counter, and a timed recharge
// kept in two persisted values ("RIS" whether a recharge runs, "RTI" when it started, universal time).
// Balls never run out: OutOfLives is always false and taking or recharging a life changes no count.

#include <string>

#include "save/persistant.h"
#include "save/persistant_date_time.h"

class LivesManager {
 public:
  static constexpr int MaximumLives = 9999999;
  // Present once the lives have been recharged for the first time.
  static constexpr const char* kRechargedLivesKey = "LMHASRECLIVE";
  // The run controller's starting-lives setting, taken once when first asked for.
  static int StartingLives();

  static bool OutOfLives() { return false; }
  static bool HasALife() { return true; }
  static int LivesLeft();
  static std::string LivesLeftAsString() { return std::to_string(LivesLeft()); }
  static void TakeLife();
  static void RechargeLives(int livesToAdd);

  // "RTI" = now, "RIS" = true, then the HUD schedules its notifications.
  static void StartLivesRecharging();
  // With a recharge running: the seconds left until it completes and whether none are left. Without one:
  // starts it, gives the whole duration and answers false.
  static bool LivesHaveRecharged(float secondsForRecharge, float& secondsUntilRecharge);
  // A recharge runs and its duration has passed; never starts one.
  static bool HasCompletedRecharge(float secondsForRecharge);
  static bool LivesAreRechargingNow();

  // The marker "LMHASRECLIVE" (through the preference gate).
  // Kept without a caller: one of the operations LivesManager offers; nothing in the game uses it yet.
  static bool HasRechargeLives();
  // Kept without a caller: one of the operations LivesManager offers; nothing in the game uses it yet.
  static void SetRechargeLives();

  static void TryInitialize();

 private:
  static Persistant::Bool& isRecharging();
  static Persistant::DateTime& rechargeStartTime();
  static inline bool isInitialized = false;
};
