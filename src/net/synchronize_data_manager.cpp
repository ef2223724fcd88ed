/*
 * Exchanges the player's id and level progress with the game server through form posts.
 * PostIdForService stores the id and type the server assigns, and later headers and backups read
 * them from EncodeConfig, so the id has to be fetched before a backup can carry it.
 * PostDataForService sends all levels, and changeUserData interprets the reply, applying a restore
 * only after ReadRestore has accepted the entire list. isNeedResponse says that a player is
 * waiting: only then are result dialogs shown and the busy view closed.
 */
#include "net/synchronize_data_manager.h"

#include <fmt/format.h>

#include <array>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/local_message_type.h"
#include "app/core/singleton.h"
#include "app/framework/screen_access.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "bridges/analytics_helper.h"
#include "bridges/native_utils.h"
#include "bridges/statly_table.h"
#include "data/language_manager.h"
#include "data/text_ids.h"
#include "engine/net/http_client.h"
#include "engine/resources/asset.h"
#include "engine/resources/resources.h"
#include "net/network_settings.h"
#include "net/www_manager.h"
#include "save/encode_config.h"
#include "save/json_reply.h"
#include "save/records/diamond_crown_util.h"
#include "save/records/progress_manager.h"

namespace {

constexpr int kFrontKey = 0;

void ShowResultDialog(int textId) { ViewTools::ShowYesDialog(Text(textId), Text(TextId::NoticeOk), nullptr, false); }

}  // namespace

SynchronizeDataManager& SynchronizeDataManager::getInstance() {
  // Never deleted, so a reply callback that goes through getInstance finds the object even while
  // other statics are being destroyed.
  static SynchronizeDataManager* instance = new SynchronizeDataManager();
  return *instance;
}

std::string SynchronizeDataManager::ServerAddress(std::string_view settingName) {
  std::string address;
  // An override comes first, but an empty one counts as not set and falls through to the settings
  // asset.
  if (auto it = s_serverOverrides.find(settingName); it != s_serverOverrides.end()) address = it->second;
  auto& resources = engine::Resources::Instance();
  auto asset = resources.Exists(NetworkSettings::kPath) ? resources.Load<engine::DataAsset>(NetworkSettings::kPath) : nullptr;
  if (address.empty() && asset && asset->Data().is_object()) {
    auto it = asset->Data().find(settingName);
    if (it != asset->Data().end() && it->is_string()) address = it->get<std::string>();
  }
  if (address.empty()) {
    Debuger::LogErrorFormat("SYNC: ERROR: the server settings {0} have no \"{1}\"", NetworkSettings::kPath, settingName);
    return {};
  }
  while (!address.empty() && address.back() == '/') address.pop_back();
  // Trailing slashes have all been removed by now, whichever source the address came from:
  // "host//" is returned as "host".
  return address;
}

std::string SynchronizeDataManager::GetAId() { return NativeUtils::Instance().Call_string("getResumeUserId"); }
std::string SynchronizeDataManager::GetVersionCode() { return NativeUtils::Instance().Call_string("getVersionCode"); }
std::string SynchronizeDataManager::GetMcc() { return NativeUtils::Instance().Call_string("getMCC"); }

// Empty until PostIdForService has stored an id; headers and backups then carry empty fields.
std::string SynchronizeDataManager::StoredUserId() { return EncodeConfig::getConfig(EncodeConfig::Key::KEY_USER_NET_ID, ""); }
std::string SynchronizeDataManager::StoredIdType() {
  return EncodeConfig::getConfig(EncodeConfig::Key::KEY_USER_NET_TYPE, "");
}

SynchronizeDataManager::Headers SynchronizeDataManager::GetHeaders(int pv, const std::string& sv) {
  return Headers{
      {"pv", std::to_string(pv)}, {"appid", "1"},      {"cv", GetVersionCode()},
      {"sv", sv},                 {"aid", GetAId()},   {"ct", "1"},
      {"mcc", GetMcc()},          {"id", StoredUserId()}, {"type", StoredIdType()},
  };
}

void SynchronizeDataManager::Post(int pv, const std::string& json, WWWTypes::WWWEvent onReply, WWWTypes::Error onFailure) {
  // The JSON travels as the form field "data", so it must be encoded: an unescaped & or = in it
  // would split the field.
  const std::string form = engine::net::HttpClient::EncodeForm({{"data", json}});
  Headers headers = GetHeaders(pv, "1");
  // The body is a form; the front sends bytes, so it names their encoding as a form post would.
  headers["Content-Type"] = "application/x-www-form-urlencoded";
  // The bytes are copied out of the local string, so the request does not depend on it after this
  // function returns.
  WWWManager::SendHeaders(EndpointUrl(), std::vector<std::uint8_t>(form.begin(), form.end()), std::move(headers),
                          std::move(onReply), std::move(onFailure), kFrontKey);
}

void SynchronizeDataManager::Report(const std::string& query) {
  AnalyticsHelper::Instance().LogEventTwice(StatlyTable::QUILLMARCH_GAMES_BACKUPDATA, query);
}

void SynchronizeDataManager::CloseBusy() { Singleton<ViewModuleManager>::GetSingleton().CloseView(ViewsName::ProcessViewModule); }

// ---- The user id ----------------------------------------------------------------------------------------

void SynchronizeDataManager::PostIdForService(OnEventState state, bool isNeedResponse) {
  nlohmann::ordered_json request;
  request["deviceId"] = GetAId();
  std::string dumpError;
  const auto requestText = json_reply::Dump(request, dumpError);
  // A failed dump does not stop the post. It goes out with an empty text, so that one of the two
  // callbacks below still gives the caller its outcome.
  if (!requestText) Debuger::LogError("SYN json error");
  Post(
      Protocol_Number_Get_UserID, requestText.value_or(std::string{}),
      [state, isNeedResponse](const std::string&, const WWWResponse& www) {
        const std::string body = www.Text();
        Debuger::LogFormat("sync www data = {0} bytes", body.size());
        std::string why;
        const auto reply = json_reply::Parse(body, why);
        // Empty both when the body is not readable JSON and when it has no res_code; the log line
        // below tells the two apart.
        const auto code = reply ? json_reply::Text(*reply, "res_code") : std::nullopt;
        if (!code) {
          // Nothing the server said can be used: the caller must not keep waiting for an answer.
          Debuger::LogErrorFormat("ex = {0}", reply ? "no res_code" : why);
          if (state) state(SYNC_STATE::GET_USER_ID_FAIL);
          return;
        }
        if (*code != "0") {
          // A refusal by the server is passed on through the state callback alone; no dialog is
          // opened here even when a player waits.
          if (state) state(SYNC_STATE::GET_USER_ID_FAIL);
          Report(isNeedResponse ? fmt::format("scenes=2&action=4&reason=0&reason1=post ID failer--{0}", *code)
                                : fmt::format("scenes=1&action=4&reason=0&reason1=post ID failer--{0}", *code));
          return;
        }
        const auto data = reply->find("data");
        const auto userId = data != reply->end() ? json_reply::Text(*data, "userid") : std::nullopt;
        const auto idType = data != reply->end() ? json_reply::Text(*data, "idType") : std::nullopt;
        // Both values are required before either is stored, so an incomplete reply cannot pair a
        // new id with an old type.
        if (!userId || !idType) {
          Debuger::LogErrorFormat("ex = {0}", "the reply lacks userid or idType");
          if (state) state(SYNC_STATE::GET_USER_ID_FAIL);
          return;
        }
        EncodeConfig::setConfig(EncodeConfig::Key::KEY_USER_NET_ID, *userId);
        EncodeConfig::setConfig(EncodeConfig::Key::KEY_USER_NET_TYPE, *idType);
        // Runs after both values are stored, so a callback that starts a backup at once sends the
        // new id.
        if (state) state(SYNC_STATE::GET_USER_ID_SUCCESS);
      },
      [state, isNeedResponse](const std::string& path) {
        Debuger::LogError("syn post user data request error");
        // The request itself failed, so a waiting player gets the dialog and loses the busy view
        // before the state callback runs.
        if (isNeedResponse) getInstance().ResumeFailer();
        Report(isNeedResponse ? fmt::format("scenes=2&action=4&reason=0&reason1=post user data--{0}", path)
                              : fmt::format("scenes=1&action=4&reason=0&reason1=post user data--{0}", path));
        if (state) state(SYNC_STATE::GET_USER_ID_FAIL);
      });
}

// ---- Backup and restore ---------------------------------------------------------------------------------

void SynchronizeDataManager::SyncUserData(bool isNeedResponse) { PostDataForService(isNeedResponse); }

std::string SynchronizeDataManager::GetAllUserData(bool isNeedResponse) {
  // The ordered variant writes members in the order they are assigned here, where plain
  // nlohmann::json would sort them by name.
  nlohmann::ordered_json request;
  request["has_infinite"] = 1;
  request["userid"] = StoredUserId();
  request["idType"] = StoredIdType();
  request["deviceId"] = GetAId();
  request["needresponse"] = isNeedResponse ? 1 : 0;
  nlohmann::ordered_json levels = nlohmann::ordered_json::array();
  // Levels are numbered from 1 in the message but from 0 in ProgressManager, so id 1 carries the
  // progress at index 0. ReadRestore and changeUserData rely on the same shift.
  for (int number = 1; number <= kLevelCount; ++number) {
    nlohmann::ordered_json entry;
    entry["id"] = number;
    entry["score"] = ProgressManager::GetProgress(number - 1);
    entry["diamonds"] = ProgressManager::GetGems(number - 1);
    entry["crown"] = ProgressManager::GetCrowns(number - 1);
    levels.push_back(std::move(entry));
  }
  request["level_data"] = std::move(levels);
  std::string why;
  const auto text = json_reply::Dump(request, why);
  if (!text) {
    Debuger::LogErrorFormat("GetAllUserData e ={0}", why);
    // An empty text is not valid JSON, so it cannot pass for a backup without progress.
    return {};
  }
  // Only the length is logged, which keeps the user id and the progress out of the log.
  Debuger::LogFormat("sync GetAllUserData = {0} bytes", text->size());
  return *text;
}

void SynchronizeDataManager::PostDataForService(bool isNeedResponse) {
  Post(
      Protocol_Number_Syn_Data, GetAllUserData(isNeedResponse),
      [isNeedResponse](const std::string&, const WWWResponse& www) { getInstance().changeUserData(www.Text(), isNeedResponse); },
      [isNeedResponse](const std::string& path) {
        Debuger::LogErrorFormat("syn post user data request error = {0}", path);
        if (isNeedResponse) {
          getInstance().ResumeFailer();
          Report(fmt::format("scenes=2&action=4&reason=0&reason1=PostDataForService--{0}", path));
        } else {
          Report(fmt::format("scenes=1&action=4&reason=0&reason1=PostDataForService--{0}", path));
        }
      });
}

bool SynchronizeDataManager::ReadRestore(const nlohmann::json& levelData, std::vector<Entry>& entries, std::string& why) {
  if (!levelData.is_array()) {
    why = "level_data is no array";
    return false;
  }
  // Marks the levels already named, so that a second entry for the same level rejects the list
  // instead of overwriting the first.
  std::array<bool, kLevelCount> seen{};
  const auto& crowns = Singleton<DiamondCrownUtil>::GetSingleton();
  // Entries past kLevelCount are ignored. A shorter list is accepted, and levels it does not name
  // get no entry and so are not restored.
  for (std::size_t i = 0; i < levelData.size() && i < static_cast<std::size_t>(kLevelCount); ++i) {
    const nlohmann::json& item = levelData[i];
    const auto id = json_reply::Integer(item, "id");
    const auto score = json_reply::Integer(item, "score");
    const auto diamonds = json_reply::Integer(item, "diamonds");
    const auto crown = json_reply::Integer(item, "crown");
    if (!id || !score || !diamonds || !crown) {
      why = fmt::format("entry {0} lacks a member", i);
      return false;
    }
    // The range is tested before the lookup: an id of 0 would otherwise index seen at -1.
    if (*id < 1 || *id > kLevelCount || seen[*id - 1]) {
      why = fmt::format("entry {0} names level {1}", i, *id);
      return false;
    }
    seen[*id - 1] = true;
    // Narrowed only after the range check, so the conversion cannot change the value.
    const int id_ = static_cast<int>(*id);
    // The score is limited to 0 to 100 and the crowns to kMaxCrowns, while the diamond limit
    // depends on the level, which is why the id has to be checked first.
    if (*score < 0 || *score > 100 || *diamonds < 0 || *diamonds > crowns.GetDiamondsByWorld(id_) || *crown < 0 ||
        *crown > ProgressManager::kMaxCrowns) {
      why = fmt::format("entry {0} (level {1}) holds a value out of bounds", i, id_);
      return false;
    }
    // After a later failure the list still holds the entries accepted so far, so a caller must use
    // it only when the result is true.
    entries.push_back({id_, static_cast<int>(*score), static_cast<int>(*diamonds), static_cast<int>(*crown)});
  }
  return true;
}

void SynchronizeDataManager::changeUserData(const std::string& json_string, bool isNeedResponse) {
  Debuger::LogFormat("sync Level_data json_string = {0} bytes", json_string.size());
  // Used as "return fail(...)", which ends changeUserData. With no player waiting a bad reply is
  // dropped without dialog, report or error line.
  const auto fail = [isNeedResponse](const std::string& why) {
    if (!isNeedResponse) return;
    getInstance().ResumeFailer();
    Report("scenes=2&action=4&reason=0&reason1=changeUserData--json Exception");
    Debuger::LogErrorFormat("syn changeUserData = {0}", why);
  };
  std::string why;
  const auto reply = json_reply::Parse(json_string, why);
  if (!reply) return fail(why);
  const auto code = json_reply::Text(*reply, "res_code");
  if (!code) return fail("no res_code");
  // The server understood the request but refused it; its code goes into the report in place of
  // the general JSON reason.
  if (*code != "0") {
    if (isNeedResponse) {
      Report(fmt::format("scenes=2&action=4&reason=0&reason1=changeUserData--{0}", *code));
      ResumeFailer();
    }
    return;
  }
  const auto data = reply->find("data");
  // The server's needresponse selects the outcome: "2" means there is no data for the player, "0"
  // ends without a restore, and other values lead on to level_data.
  const auto answer = data != reply->end() ? json_reply::Text(*data, "needresponse") : std::nullopt;
  if (!answer) return fail("no needresponse");
  if (*answer == "2") {
    if (isNeedResponse) ResumeNoData();
    return;
  }
  if (*answer == "0") {
    Report("scenes=1&action=3&reason=0&reason1=998");
    // Backed up with nothing to restore: a waiting player is not left with the busy indicator.
    if (isNeedResponse) CloseBusy();
    return;
  }
  auto levelData = data->find("level_data");
  if (levelData == data->end()) return fail("no level_data");
  std::vector<Entry> entries;
  // Nothing has been written to the progress yet, so a rejected list leaves it as it was.
  if (!ReadRestore(*levelData, entries, why)) return fail(why);
  // Ids go back to zero-based indexes: the entry with id 1 is restored at index 0.
  for (const Entry& e : entries) ProgressManager::RestoreResult(e.id - 1, e.score, e.diamonds, e.crown);
  if (isNeedResponse) ResumeSuccess();
}

void SynchronizeDataManager::ResumeSuccess() {
  Debuger::Log("ResumeSuccess");
  ShowResultDialog(168);
  CloseBusy();
  Report("scenes=2&action=3&reason=990&reason1=998");
  // Sent after changeUserData has restored the levels, so listeners that redraw the level list
  // read the new progress.
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER);
}

void SynchronizeDataManager::ResumeNoData() {
  Report("scenes=2&action=4&reason=997&reason1=998");
  // The player sees the same text as after a failure; only the report, with reason 997, tells the
  // two cases apart.
  ShowResultDialog(169);
  CloseBusy();
}

// Sends no report itself, because its callers add one that names their own reason.
void SynchronizeDataManager::ResumeFailer() {
  ShowResultDialog(169);
  CloseBusy();
}
