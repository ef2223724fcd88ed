/*
 * Pulls remote settings into static fields of this class, GameManager, VideoSharingManager and
 * DeviceQualityChecker, so code reading those fields sees new values only after a refresh.
 */
#include "run/game_manager_tunables.h"

#include "app/device/device_quality_checker.h"
#include "app/device/video_sharing_manager.h"
#include "run/game_manager.h"

// Values carry over between refreshes: if LivesPerVideo goes from 10 to a remote 5 and the setting
// then disappears, the next call passes 5 in and keeps it, not the initial 10.
void GameManagerTunables::RefreshServerParameters() {
  const ServerReaders& r = ServerReaders::Current();
  GameManager::StartingLives = r.GetInt(GameManager::StartingLives, "LivesStarting");
  LivesPerVideo = r.GetInt(LivesPerVideo, "LivesPerVideo");
  LivesPerRecharge = r.GetInt(LivesPerRecharge, "LivesPerRecharge");
  SecondsPerRecharge = r.GetFloat(SecondsPerRecharge, "SecondsPerRecharge");
  // The setting's name differs from the field's here, so renaming the field must leave the string
  // alone.
  SecondsPerRechargeShort = r.GetFloat(SecondsPerRechargeShort, "SecondsPerRechargeNoVideo");
  GamesBeforeFirstTutorial = r.GetInt(GamesBeforeFirstTutorial, "GamesBeforeFirstTutorial");
  CompetantPercentage = r.GetInt(CompetantPercentage, "CompetantPercentage");
  VideoSharingManager::videoSharingEnabled = r.GetBool(VideoSharingManager::videoSharingEnabled, "VideoSharing_Enabled");
  DeviceQualityChecker::androidHighQualityMemoryMinimum =
      r.GetInt(DeviceQualityChecker::androidHighQualityMemoryMinimum, "Android_HighQualityMemoryMinimum");
  // No setting is read for this one: each refresh turns it on, whatever it held before.
  RateGameEnabled = true;
  ShowInterstitialFirstSession = r.GetBool(ShowInterstitialFirstSession, "ShowInterstitialFirstSession");
  SecsPerRechargePoorQualityDevice = r.GetFloat(SecsPerRechargePoorQualityDevice, "SecsPerRechargePoorQualityDevice");
  DeviceQualityChecker::DontShowVideosPoorQualityDevice =
      r.GetBool(DeviceQualityChecker::DontShowVideosPoorQualityDevice, "DontShowVideosPoorQualityDevice");
  SecondsPerFakeRecharge = r.GetFloat(SecondsPerFakeRecharge, "SecondsPerFakeRecharge");
  GameOverDelay = r.GetFloat(GameOverDelay, "GameOverDelay");
  GameOverDelayForInterstitial = r.GetFloat(GameOverDelayForInterstitial, "GameOverDelayForInterstitial");
}
