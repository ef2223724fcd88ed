#pragma once
// The run's remotely tunable values and the refresh that reads them. The remote settings, a later
// subsystem, install their typed readers here at start-up (each read gives the current value back when the
// setting is missing or unparsable); without readers every value keeps its start value.

#include <functional>
#include <string>

class GameManagerTunables {
 public:
  static inline float GameOverDelay = 1.5f;                 // seconds from death to the game-over screen
  static inline float GameOverDelayForInterstitial = 0.5f;  // seconds
  static inline int LivesPerVideo = 10;
  static inline int LivesPerRecharge = 10;
  static inline float SecondsPerRecharge = 120.0f;
  static inline float SecondsPerRechargeShort = 60.0f;
  static inline float SecondsPerFakeRecharge = 1.5f;
  static inline float SecsPerRechargePoorQualityDevice = 60.0f;
  static inline bool ShowInterstitialFirstSession = true;
  static inline int GamesBeforeFirstTutorial = 3;
  static inline int CompetantPercentage = 50;
  static inline bool RateGameEnabled = true;

  struct ServerReaders {
    std::function<int(int current, const std::string& name)> getInt;
    std::function<float(float current, const std::string& name)> getFloat;
    std::function<bool(bool current, const std::string& name)> getBool;
    // Reads the values of later subsystems that ride on the same refresh ("VideoSharing_Enabled").
    std::function<void()> readLater;
  };
  static inline ServerReaders m_serverReaders;

  // Applies the remote values in their fixed order, each with the current value as its default.
  static void RefreshServerParameters();
};
