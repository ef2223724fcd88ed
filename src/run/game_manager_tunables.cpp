#include "run/game_manager_tunables.h"

#include "app/device/device_quality_checker.h"
#include "run/game_manager.h"

void GameManagerTunables::RefreshServerParameters() {
  const ServerReaders& r = m_serverReaders;
  if (!r.getInt || !r.getFloat || !r.getBool) return;
  GameManager::StartingLives = r.getInt(GameManager::StartingLives, "LivesStarting");
  LivesPerVideo = r.getInt(LivesPerVideo, "LivesPerVideo");
  LivesPerRecharge = r.getInt(LivesPerRecharge, "LivesPerRecharge");
  SecondsPerRecharge = r.getFloat(SecondsPerRecharge, "SecondsPerRecharge");
  SecondsPerRechargeShort = r.getFloat(SecondsPerRechargeShort, "SecondsPerRechargeNoVideo");
  GamesBeforeFirstTutorial = r.getInt(GamesBeforeFirstTutorial, "GamesBeforeFirstTutorial");
  CompetantPercentage = r.getInt(CompetantPercentage, "CompetantPercentage");
  if (r.readLater) r.readLater();
  DeviceQualityChecker::androidHighQualityMemoryMinimum =
      r.getInt(DeviceQualityChecker::androidHighQualityMemoryMinimum, "Android_HighQualityMemoryMinimum");
  RateGameEnabled = true;
  ShowInterstitialFirstSession = r.getBool(ShowInterstitialFirstSession, "ShowInterstitialFirstSession");
  SecsPerRechargePoorQualityDevice = r.getFloat(SecsPerRechargePoorQualityDevice, "SecsPerRechargePoorQualityDevice");
  DeviceQualityChecker::DontShowVideosPoorQualityDevice =
      r.getBool(DeviceQualityChecker::DontShowVideosPoorQualityDevice, "DontShowVideosPoorQualityDevice");
  SecondsPerFakeRecharge = r.getFloat(SecondsPerFakeRecharge, "SecondsPerFakeRecharge");
  GameOverDelay = r.getFloat(GameOverDelay, "GameOverDelay");
  GameOverDelayForInterstitial = r.getFloat(GameOverDelayForInterstitial, "GameOverDelayForInterstitial");
}
