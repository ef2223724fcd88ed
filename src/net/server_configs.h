#pragma once
// The remote settings: a settings text fetched from the settings server (RefreshData) and kept in the
// preference store as "SC_<name in lower case>" entries; a once-per-process refresh of the run's tunables
// from those entries (Refresh, through GlobalParameters, which is GameManager::RefreshServerParameters);
// and typed getters that log and fall back to the caller's current value when an entry is missing or does
// not parse.
//
// The settings text: a header line, then one setting a line, its name and value the first two quoted
// pieces:   "LivesStarting" , "5"

#include <functional>
#include <string>

#include "app/core/seam.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "run/game_manager_tunables.h"

// Applies the stored settings to the run's tunables: GameManager::RefreshServerParameters. Tests install
// their own to count the refreshes.
class GlobalParameters : public Seam<GlobalParameters> {
 public:
  static constexpr std::string_view kWhyBuiltIn = "the run sits below the remote settings and applies them; tests count";
  virtual ~GlobalParameters() = default;
  virtual void Refresh() const;
};

class ServerConfigs : public engine::Component {
 public:
  static constexpr const char* serverConfigFilename = "config.txt";
  static constexpr const char* preferencesRefreshKey = "SC_LastRefreshDataDate";
  static constexpr const char* serverVariablePreferencesPrefix = "SC_";
  static constexpr int minutesBetweenServerRefresh = 5;
  static constexpr const char* kObjectName = "ServerConfig Controller";

  // The settings server's directory address (an https address ending in "/"): m_serverConfigDirectory when
  // set, else "serverConfigDirectory" of the server settings.
  static std::string serverConfigDirectory();
  static inline std::string m_serverConfigDirectory;

  static inline engine::Handle<ServerConfigs> instance;
  static inline bool hasLoadedDataFromGlobalRefresh = false;
  static inline bool initialGlobalParametersRefreshCompleted = false;

  // Once per process: applies the stored settings (GlobalParameters).
  static void Refresh();

  static std::string GetStringFromPreferences(const std::string& currentValue, const std::string& variableName);
  // A stored 16-bit integer (-32768 to 32767).
  static int GetIntFromPreferences(int currentValue, const std::string& variableName);
  static float GetFloatFromPreferences(float currentValue, const std::string& variableName);
  // "true" or "false" in any letter case, or the integers 0 and 1.
  static bool GetBoolFromPreferences(bool currentValue, const std::string& variableName);
  static bool TryGetStringFromPreferences(const std::string& variableName, std::string& variableStringValue);
  // The typed getters as the run's tunables read them; the shell's wiring installs them.
  static const GameManagerTunables::ServerReaders& ReadersForTheRun();

  // Fetches and stores the settings text; the refresh date is stamped whether or not the fetch worked.
  static engine::Routine RefreshData();
  static void ParseSettingsText(const std::string& settingsText, const std::string& debugString);
  // Whether the last stamp is at most minutesBetweenServerRefresh whole minutes old (or in the future).
  static bool DataWasRefreshedInPeriod();
  static void UpdateDataRefreshDate();
  static bool HasInternet();
  static ServerConfigs* Instance();

  void OnApplicationQuit() override;

  // Tests put the process back to its start through ProcessReset (tests/support/process_reset.h).
  friend struct ProcessReset;
};
