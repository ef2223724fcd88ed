/*
 * Fills preference entries from a fetched settings text and reads them back as typed values.
 * RefreshData downloads the text, stamps the time and passes the body to ParseSettingsText, which
 * stores one entry per setting and then has the run's tunables refreshed. The getters look the
 * entries up through TryGetStringFromPreferences. Writer and readers meet only because both put
 * the same prefix before the lower-cased name, so a change to one side must be made to the other.
 */
#include "net/server_configs.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>

#include "app/core/date_time_tool.h"
#include "app/core/debuger.h"
#include "app/core/whole_number.h"
#include "engine/device/device.h"
#include "engine/net/http_client.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "net/network_settings.h"
#include "run/game_manager.h"
#include "save/player_prefences.h"

void GlobalParameters::Refresh() const { GameManager::RefreshServerParameters(); }

namespace {

std::string Trim(std::string_view text) {
  // The unsigned char parameter matters: std::isspace is undefined for negative values, which a
  // plain char holding a UTF-8 byte can be.
  auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// "LivesStarting" becomes "SC_livesstarting", so callers may spell a name in any letter case.
std::string Key(const std::string& name) { return ServerConfigs::serverVariablePreferencesPrefix + Lower(name); }

// A 16-bit signed integer: blanks around, an optional sign, digits.
std::optional<int> ParseInt16(const std::string& stored) {
  const std::optional<int> value = WholeNumber::Int(stored, WholeNumber::kPlusSkippedInWhiteSpace);
  // The parser accepts a full int, so the 16-bit range is enforced here: "40000" parses but is
  // refused.
  if (!value || *value < -32768 || *value > 32767) return std::nullopt;
  return value;
}

std::optional<float> ParseFloat(const std::string& stored) {
  std::string text = Trim(stored);
  // std::from_chars accepts neither leading blanks nor a plus sign, so both are removed first: "
  // +1.5 " is read as "1.5".
  if (!text.empty() && text.front() == '+') text.erase(0, 1);
  float value = 0.0f;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "1.5x" stops at the x and counts as no number, as does a
  // value out of float's range.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

const char* BoolText(bool value) { return value ? "True" : "False"; }

// The typed getters below, as the run's tunables read them.
class ReadersFromPreferences final : public GameManagerTunables::ServerReaders {
 public:
  int GetInt(int current, const std::string& name) const override { return ServerConfigs::GetIntFromPreferences(current, name); }
  float GetFloat(float current, const std::string& name) const override {
    return ServerConfigs::GetFloatFromPreferences(current, name);
  }
  bool GetBool(bool current, const std::string& name) const override {
    return ServerConfigs::GetBoolFromPreferences(current, name);
  }
};

std::string NowStamp() {
  // Flooring to whole seconds keeps a fraction out of %S. The stamp is then 19 characters, such as
  // 2001-02-03T04:05:06, the exact length DataWasRefreshedInPeriod demands.
  const auto now = std::chrono::floor<std::chrono::seconds>(DateTimeTool::NowGreenTime());
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}", now);
}

}  // namespace

std::string ServerConfigs::serverConfigDirectory() {
  // The override is returned as it stands. No slash is added, and RefreshData appends the file
  // name directly, so it must end in one.
  if (!m_serverConfigDirectory.empty()) return m_serverConfigDirectory;
  auto& resources = engine::Resources::Instance();
  auto asset = resources.Exists(NetworkSettings::kPath) ? resources.Load<engine::DataAsset>(NetworkSettings::kPath) : nullptr;
  if (asset && asset->Data().is_object()) {
    auto it = asset->Data().find("serverConfigDirectory");
    // A member that is not a string is treated like a missing one and ends in the error below.
    if (it != asset->Data().end() && it->is_string()) return it->get<std::string>();
  }
  Debuger::LogError(fmt::format("Server Configs: Error: the server settings {0} have no \"serverConfigDirectory\"", NetworkSettings::kPath));
  return {};
}

const GameManagerTunables::ServerReaders& ServerConfigs::ReadersForTheRun() {
  // One stateless object for the process, so the returned reference stays valid after
  // installation.
  static const ReadersFromPreferences readers;
  return readers;
}

void ServerConfigs::Refresh() {
  if (initialGlobalParametersRefreshCompleted) return;
  // Set before the call, so a nested Refresh during the parameters' own refresh returns at once.
  // ParseSettingsText calls GlobalParameters directly and is not held back by this flag.
  initialGlobalParametersRefreshCompleted = true;
  GlobalParameters::Current().Refresh();
}

bool ServerConfigs::TryGetStringFromPreferences(const std::string& variableName, std::string& variableStringValue) {
  const std::string key = Key(variableName);
  // On a miss the output argument keeps what the caller had in it.
  if (!PlayerPrefences::HasKey(key)) return false;
  variableStringValue = PlayerPrefences::GetString(key);
  return true;
}

std::string ServerConfigs::GetStringFromPreferences(const std::string& currentValue, const std::string& variableName) {
  std::string stored;
  // An entry that exists but is empty is returned as empty; the current value stands in only for a
  // missing entry.
  if (TryGetStringFromPreferences(variableName, stored)) return stored;
  Debuger::LogWarning(fmt::format("Server Configs: Warning: '{0}' couldn't be found in Preferences. Defaulting to existing value of '{1}'",
                                  variableName, currentValue.empty() ? "null" : currentValue));
  return currentValue;
}

int ServerConfigs::GetIntFromPreferences(int currentValue, const std::string& variableName) {
  std::string stored;
  if (!TryGetStringFromPreferences(variableName, stored)) {
    // Called only for its warning: the entry is missing, so it logs the default, and its text
    // result is dropped in favour of the number.
    GetStringFromPreferences(std::to_string(currentValue), variableName);
    return currentValue;
  }
  if (auto value = ParseInt16(stored)) return *value;
  Debuger::LogError(fmt::format("Server Configs: Error: problem parsing '{0}'s stored string-value of '{1}' couldn't be pasred into an "
                                "INTEGER. Defaulting to existing value of '{2}'",
                                variableName, stored, currentValue));
  return currentValue;
}

float ServerConfigs::GetFloatFromPreferences(float currentValue, const std::string& variableName) {
  std::string stored;
  if (!TryGetStringFromPreferences(variableName, stored)) {
    // As in GetIntFromPreferences, this call serves only to log the missing entry.
    GetStringFromPreferences(fmt::format("{0}", currentValue), variableName);
    return currentValue;
  }
  if (auto value = ParseFloat(stored)) return *value;
  Debuger::LogError(fmt::format("Server Configs: Error: problem parsing '{0}'s stored string-value of '{1}' couldn't be parsed into a "
                                "FLOAT. Defaulting to existing value of '{2}'",
                                variableName, stored, currentValue));
  return currentValue;
}

bool ServerConfigs::GetBoolFromPreferences(bool currentValue, const std::string& variableName) {
  std::string stored;
  if (!TryGetStringFromPreferences(variableName, stored)) {
    Debuger::LogWarning(fmt::format("Server Configs: Warning: '{0}' couldn't be found in Preferences. Defaulting to existing value of {1}",
                                    variableName, BoolText(currentValue)));
    return currentValue;
  }
  // Words are tried before numbers: " TRUE " gives true, "0" gives false, while "2" is an integer
  // but no boolean, so it is logged and the current value stays.
  const std::string word = Lower(Trim(stored));
  if (word == "true") return true;
  if (word == "false") return false;
  if (auto number = ParseInt16(stored)) {
    if (*number == 0) return false;
    if (*number == 1) return true;
    Debuger::LogError(fmt::format("Server Configs: Error: problem parsing '{0}'s stored string-value of '{1}' couldn't be parsed into a "
                                  "BOOLEAN - please use one of the following values: true, false, 0, 1.\nDefaulting to existing value of '{2}'",
                                  variableName, stored, BoolText(currentValue)));
    return currentValue;
  }
  Debuger::LogError(fmt::format("Server Configs: Error: problem parsing '{0}'s stored string-value of '{1}' couldn't be parsed into a "
                                "BOOLEAN (or even an INTEGER) - please use one of the following values: true, false, 0, 1.\nDefaulting "
                                "to existing value of '{2}'",
                                variableName, stored, BoolText(currentValue)));
  return currentValue;
}

engine::Routine ServerConfigs::RefreshData() {
  // Leaving here writes no stamp, so being offline does not count as a refresh.
  if (!HasInternet()) co_return;
  const std::string address = serverConfigDirectory() + serverConfigFilename;
  NetworkSettings::Apply();
  // Shared with the callback, so the slot outlives this routine's frame if the routine is dropped
  // while the request is still running.
  auto reply = std::make_shared<std::optional<engine::net::HttpResponse>>();
  engine::net::HttpRequest request;
  request.url = address;
  engine::net::HttpClient::Instance().Send(std::move(request), [reply](const engine::net::HttpResponse& r) { *reply = r; });
  while (!reply->has_value()) co_await engine::WaitForNextFrame();
  try {
    // Stamped before the body is parsed, so an exception from parsing still leaves the new stamp
    // in place.
    UpdateDataRefreshDate();
    const engine::net::HttpResponse& www = **reply;
    if (www.Ok()) {
      ParseSettingsText(Trim(www.Text()), address);
    } else {
      Debuger::LogError(fmt::format("Server Configs: Error: Problem trying to get www from: {0}.  Error message: {1}", address, www.error));
    }
  } catch (const std::exception& e) {
    Debuger::LogWarning(fmt::format("Server Configs: Error: {0}", e.what()));
  }
  // UpdateDataRefreshDate flushed before the settings were parsed; this flush covers the entries
  // written since.
  PlayerPrefences::Flush();
}

void ServerConfigs::ParseSettingsText(const std::string& settingsText, const std::string& /*debugString*/) {
  if (settingsText.empty()) return;
  int stored = 0;
  // Starting at the first line break skips the header line. A text without any line break
  // therefore stores nothing.
  std::size_t start = settingsText.find('\n');
  while (start != std::string::npos) {
    const std::size_t end = settingsText.find('\n', start + 1);
    // The last line needs no line break at its end; substr then runs to the end of the text.
    const std::string line = settingsText.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
    // Advanced before the checks below, so that their continue statements move on to the next line
    // instead of repeating this one.
    start = end;
    std::vector<std::string> pieces;
    std::size_t from = 0;
    // Splitting at the quotes puts quoted text at odd indexes: "LivesStarting" , "5" gives an
    // empty piece, LivesStarting, the comma with its blanks, 5 and an empty piece. Hence name and
    // value are pieces 1 and 3.
    for (std::size_t quote; (quote = line.find('"', from)) != std::string::npos; from = quote + 1) pieces.push_back(line.substr(from, quote - from));
    pieces.push_back(line.substr(from));
    // Blank lines give one piece and a line with only a quoted name gives three; both are skipped
    // without ending the parse.
    if (pieces.size() < 4) continue;
    const std::string name = Lower(Trim(pieces[1]));
    if (name.empty()) continue;
    PlayerPrefences::SetString(serverVariablePreferencesPrefix + name, Trim(pieces[3]));
    ++stored;
  }
  // One refresh after the whole text, so the tunables never see half of it, and none when no line
  // held a setting.
  if (stored > 0) GlobalParameters::Current().Refresh();
}

bool ServerConfigs::DataWasRefreshedInPeriod() {
  if (!PlayerPrefences::HasKey(preferencesRefreshKey)) return false;
  const std::string text = PlayerPrefences::GetString(preferencesRefreshKey);
  int y, mo, d, h, mi, s;
  char tail = 0;
  // The trailing %c detects surplus text: a seventh conversion makes the result differ from 6. The
  // length test fixes the size at 19.
  if (text.size() != 19 || std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return false;
  // sscanf also accepts signs and blanks inside a number field, such as "+1" for a month, so each
  // digit position is checked on its own.
  for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u, 11u, 12u, 14u, 15u, 17u, 18u}) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  const auto stamp = DateTimeTool::Make(y, mo, d, h, mi, s);
  if (!stamp) return false;
  const TimeSpan since = DateTimeTool::TimeSpanForDateTime(*stamp, DateTimeTool::NowGreenTime());
  const auto minutes = static_cast<long long>(since.TotalMinutes());  // truncated towards zero
  // Whole minutes are compared: a stamp 5 min 59 s old truncates to 5, and 5 < 6 holds; at 6 min 0
  // s it no longer does.
  return minutes < minutesBetweenServerRefresh + 1;
}

void ServerConfigs::UpdateDataRefreshDate() {
  hasLoadedDataFromGlobalRefresh = true;
  // This key has capitals after the prefix while stored settings have lower-cased names, so no
  // setting in the fetched text can produce the same key string.
  PlayerPrefences::SetString(preferencesRefreshKey, NowStamp());
  PlayerPrefences::Flush();
}

bool ServerConfigs::HasInternet() {
  const auto reachability = engine::Device::Reachability();
  Debuger::Log(fmt::format("Server Configs: network {0}", engine::NetworkReachabilityName(reachability)));
  return reachability != engine::NetworkReachability::NotReachable;
}

ServerConfigs* ServerConfigs::Instance() {
  // The handle yields null once no live component is behind it, in which case a new object is
  // created below.
  if (ServerConfigs* live = instance.Get()) return live;
  engine::GameObject* object = engine::GameObject::Create(kObjectName);
  engine::GameObject::DontDestroyOnLoad(object);
  instance = object->AddComponent<ServerConfigs>();
  return instance.Get();
}

// Drops only the handle; the object itself is not destroyed here.
void ServerConfigs::OnApplicationQuit() { instance.Reset(); }

