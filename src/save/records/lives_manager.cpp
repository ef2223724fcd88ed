/*
 * Reads and changes the ball count through PropUtil and measures a recharge as the time passed
 * since a stored start moment. LivesHaveRecharged may start a recharge, whereas
 * HasCompletedRecharge starts none, though either may move a start moment that lies in the future.
 */
#include "save/records/lives_manager.h"

#include "app/core/date_time_tool.h"
#include "save/player_prefences.h"
#include "save/records/prop_util.h"
#include "save/records/record_events.h"
#include "save/records/record_services.h"

int LivesManager::StartingLives() {
  static const int startingLives = RecordRunServices::Current().StartingLives();
  return startingLives;
}

void LivesManager::TryInitialize() {
  if (isInitialized) return;
  isInitialized = true;
  // Called for their side effect: the first access constructs each persisted value.
  isRecharging();
  rechargeStartTime();
}

Persistant::Bool& LivesManager::isRecharging() {
  static Persistant::Bool value("RIS", "Is Recharging");
  return value;
}

Persistant::DateTime& LivesManager::rechargeStartTime() {
  static Persistant::DateTime value("RTI", "Recharge Start Time");
  return value;
}

int LivesManager::LivesLeft() {
  TryInitialize();
  return PropUtil::Get_Ball();
}

void LivesManager::TakeLife() { PropUtil::Set_Ball(LivesLeft() - 1); }

void LivesManager::RechargeLives(int livesToAdd) { PropUtil::Set_Ball(LivesLeft() + livesToAdd); }

void LivesManager::StartLivesRecharging() {
  TryInitialize();
  // The start moment is written before the flag, so a recharge marked as running is not measured
  // from an older start.
  rechargeStartTime().SetAsNow();
  isRecharging().Set(true);
  record_events::Announce(RecordEvent::RechargeStarted);
}

namespace {

// Seconds since the recharge started. A start after now (stored while the clock ran ahead) is taken as now and
// stored so: the recharge takes its own time from now, not that time plus the clock's lead.
float SecondsSinceRechargeStart(Persistant::DateTime& start) {
  if (start.Get() > DateTimeTool::NowGreenTime()) start.SetAsNow();
  return start.GetSecondsSinceNow();
}

}  // namespace

bool LivesManager::LivesHaveRecharged(float secondsForRecharge, float& secondsUntilRecharge) {
  TryInitialize();
  if (isRecharging().Get()) {
    // With a duration of 60 seconds and 45 passed this gives 15 and false; at 60 it gives 0 and
    // true. The flag stays set on completion, so later calls keep answering true until
    // StartLivesRecharging writes a new start.
    secondsUntilRecharge = secondsForRecharge - SecondsSinceRechargeStart(rechargeStartTime());
    return secondsUntilRecharge <= 0.0f;
  }
  StartLivesRecharging();
  secondsUntilRecharge = secondsForRecharge;
  return false;
}

bool LivesManager::HasCompletedRecharge(float secondsForRecharge) {
  TryInitialize();
  return isRecharging().Get() && secondsForRecharge - SecondsSinceRechargeStart(rechargeStartTime()) <= 0.0f;
}

bool LivesManager::LivesAreRechargingNow() {
  TryInitialize();
  return isRecharging().Get();
}

bool LivesManager::HasRechargeLives() { return PlayerPrefences::HasKey(kRechargedLivesKey); }

void LivesManager::SetRechargeLives() {
  PlayerPrefences::SetInt(kRechargedLivesKey, 1);
  PlayerPrefences::Save();
}
