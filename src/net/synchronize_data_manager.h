#pragma once
// The game-server client: one HTTPS endpoint ("/gm/b/p" on the configured game server), a form POST whose
// one field "data" carries the operation's JSON text, and a header set whose "pv" names the operation. It
// obtains and stores the device's server user id (enciphered, KEY_USER_NET_ID / KEY_USER_NET_TYPE), and runs
// the progress backup and restore exchange with its result dialogs. The leaderboard service uses its
// header builder, its post and its stored identity.
//
// Replies are read through json_reply (bounded length and nesting). Log lines never carry a reply or
// request body (they hold user ids and device ids): their length is logged instead.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "net/www_types.h"

class SynchronizeDataManager {
 public:
  static constexpr int Protocol_Number_Syn_Data = 100003;
  static constexpr int Protocol_Number_Get_UserID = 100004;
  static constexpr int Protocol_Number_Leaderboard = 100005;
  static constexpr int Protocol_Number_Leaderboard_Get = 100006;
  static constexpr int Protocol_Number_Leaderboard_Change_User_Data = 100007;
  static constexpr int Protocol_Number_Single_Leaderboard = 100008;

  static constexpr const char* kEndpointPath = "/gm/b/p";
  static constexpr const char* kFeedbackPath = "/feedback/gm.html";
  // Levels in the backup.
  static constexpr int kLevelCount = 53;

  enum class SYNC_STATE {
    GET_USER_ID_SUCCESS = 0,
    GET_USER_ID_FAIL = 1,
    SYNC_DATA_SUCCESS = 2,
    SYNC_DATA_FAIL = 3,
    POST_ALL_DATA_SUCCESS = 4,
    POST_ALL_DATA_FAIL = 5,
  };
  using OnEventState = std::function<void(SYNC_STATE)>;
  using Headers = std::map<std::string, std::string>;

  static SynchronizeDataManager& getInstance();

  // The header set of an operation: pv, appid, cv, sv, aid, ct, mcc, id, type.
  Headers GetHeaders(int pv, const std::string& sv);
  std::string GetAId();
  std::string GetVersionCode();
  std::string GetMcc();
  std::string GetAppid() { return "1"; }
  std::string getCT() { return "1"; }

  // Asks the server for a user id for this device; `state` hears GET_USER_ID_SUCCESS or GET_USER_ID_FAIL.
  void PostIdForService(OnEventState state, bool isNeedResponse);

  // The restore button's entry: runs the exchange (PostDataForService).
  void SyncUserData(bool isNeedResponse);
  // Sends the backup (operation 100003) and handles the reply.
  void PostDataForService(bool isNeedResponse);
  // The JSON text of the backup request.
  std::string GetAllUserData(bool isNeedResponse);
  // Handles a backup reply: checks every restored entry first and merges only a reply that is sound.
  void changeUserData(const std::string& json_string, bool isNeedResponse);

  void ResumeSuccess();
  void ResumeNoData();
  void ResumeFailer();

  // The stored identity, deciphered; empty when none is stored.
  static std::string StoredUserId();
  static std::string StoredIdType();

  // Posts `json` in the form field "data" with the headers of `pv` (sv "1") on HTTP front key 0.
  void Post(int pv, const std::string& json, WWWTypes::WWWEvent onReply, WWWTypes::Error onFailure);

  // The address of a server named in the package's server settings ("gameServer", "redeemServer",
  // "feedbackPage", "flagArchive"), without a trailing "/"; an override set here (tests, a desktop launcher)
  // wins. Empty, with an error line, when neither names it.
  static std::string ServerAddress(std::string_view settingName);
  static inline std::map<std::string, std::string, std::less<>> s_serverOverrides;
  // The game server's endpoint address.
  static std::string EndpointUrl() { return ServerAddress("gameServer") + kEndpointPath; }

  // Closes the busy indicator.
  static void CloseBusy();

  std::string m_ServiceID;
  std::string m_Client_Game_Name;

 private:
  SynchronizeDataManager() = default;
  // The restored entries of a reply's level_data, checked; false (why set) when one entry is out of bounds.
  struct Entry {
    int id, score, diamonds, crown;
  };
  static bool ReadRestore(const nlohmann::json& levelData, std::vector<Entry>& entries, std::string& why);
  static void Report(const std::string& query);
};
