#pragma once
// The run's remotely tunable values and the refresh that reads them. The remote settings, a later
// subsystem, answer the typed reads through ServerReaders, which the shell's wiring installs; each read gives
// the current value back when the setting is missing or unparsable, as the readers' own answers do while
// none is installed.

#include <string>

#include "app/core/seam.h"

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

  // The remote settings' typed readers: a setting by name, with the current value as the answer when it is
  // missing or does not parse; the current value while no readers are installed.
  class ServerReaders : public Seam<ServerReaders> {
   public:
    virtual ~ServerReaders() = default;
    virtual int GetInt(int current, const std::string& name) const { return current; }
    virtual float GetFloat(float current, const std::string& name) const { return current; }
    virtual bool GetBool(bool current, const std::string& name) const { return current; }
  };

  // Applies the remote values in their fixed order, each with the current value as its default.
  static void RefreshServerParameters();
};
