#pragma once
// The HTTP front: GETs, form POSTs, byte POSTs with headers and chained GETs, each run on the request host of
// an integer key and answered exactly once (success with the response, or failure with the address).
// UnLoad of a key abandons every request running under it without any callback.
//
// Keys in use: 0 for the game-server posts and one-off loads, 1 to 53 for the per-level content loads, -1
// and -2 for the two version-list loads.
//
// Addresses follow the HTTP client's rules (engine/net/http_client.h): https only, verified, with a connect
// and a no-progress time-out from the settings; offline every request fails at once.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "net/www_script.h"
#include "net/www_types.h"

namespace engine {
class GameObject;
}

class WWWManager : public WWWTypes {
 public:
  static constexpr const char* kParentName = "wwwParent";
  static constexpr const char* kScriptPrefix = "wwwscript";

  static inline engine::Handle<engine::GameObject> m_wwwParent;
  static inline std::map<int, engine::Handle<WWWScript>> m_wwwScripts;

  static void Load(const std::string& wwwPath, WWWEvent wwwEvent, Error error, int key);
  static void Load(const std::vector<std::string>& wwwPaths, WWWEvents wwwEvents, ProgressEvents progress, Error errorEvent,
                   int key);
  static void Send(const std::string& wwwPath, WWWForm form, WWWEvent wwwEvent, Error error, int key);
  static void SendHeaders(const std::string& wwwPath, std::vector<std::uint8_t> bytes, std::map<std::string, std::string> headers,
                          WWWEvent wwwEvent, Error error, int key);
  static void UnLoad(int key);
  static void UnLoad(const std::vector<int>& keys);
  // The host of `key`, made (with "wwwParent" when missing) on first need.
  static WWWScript* CreateWWWScript(int key);
};
