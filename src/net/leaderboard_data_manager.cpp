/*
 * Builds the board requests from stored progress, sends them through SynchronizeDataManager, and
 * turns replies into rows for whichever board screen is open. Both boards take the same path: a
 * post, a parse, then either addItem plus a cache write or a fall back to the cached reply, which
 * goes through the same parser. The fromCache flag ends that path: a cached reply that fails leads
 * to the failure dialog and is not looked up again. The flag pictures are a separate path, in
 * which the archive is put in place first and unpacked afterwards.
 */
#include "net/leaderboard_data_manager.h"

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <nlohmann/json.hpp>
#include <system_error>

#include "app/core/debuger.h"
#include "app/core/local_message_type.h"
#include "app/core/singleton.h"
#include "app/framework/screen_access.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "bridges/ad_utils.h"
#include "data/language_manager.h"
#include "data/local_model_manager.h"
#include "data/text_ids.h"
#include "engine/archive/zip_archive.h"
#include "engine/device/device.h"
#include "engine/resources/resources.h"
#include "net/download_manager.h"
#include "net/synchronize_data_manager.h"
#include "save/encode_config.h"
#include "save/file_error.h"
#include "save/file_manager.h"
#include "save/json_reply.h"
#include "save/records/diamond_crown_util.h"
#include "save/records/progress_manager.h"
#include "save/zip.h"

namespace fs = std::filesystem;

namespace {

using Key = EncodeConfig::Key;
using Sync = SynchronizeDataManager;

// The board screen of that name while it is open, else null.
LeaderboardBoard* OpenBoard(const char* name) {
  if (!Views().IsOpened(name)) return nullptr;
  return Views().GetViewModule<LeaderboardBoard>(name);
}

std::string Plain(Key key) { return EncodeConfig::GetConfigUnecode(key, ""); }
// The suffix is part of the entry's name, so the cached replies of level 3 and level 4 do not
// overwrite each other.
std::string PlainOf(Key key, int suffix) { return EncodeConfig::GetConfigUnecode(EncodeConfig::KeyName(key, suffix), ""); }

// The number of flag files in the folder; 0 when there is no folder.
std::size_t FlagCount(const fs::path& folder) {
  // The error_code overloads keep a missing or unreadable folder from throwing: the loop then ends
  // with the count so far. A count that is too low only makes DownLoadPicture unpack again.
  std::error_code ec;
  std::size_t n = 0;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) n += it->is_regular_file(ec);
  return n;
}

// The number of flags in an archive: its files at the top level (an entry in a folder, or one whose path
// would leave the flag folder, is no flag and is skipped when unpacking); nothing when it cannot be read.
std::optional<std::size_t> ArchiveFileCount(const fs::path& archive) {
  engine::ZipReader reader(archive);
  if (!reader.IsOpen()) return std::nullopt;
  std::size_t n = 0;
  for (std::size_t i = 0; i < reader.EntryCount(); ++i) {
    const auto name = reader.EntryName(i);
    // Each entry adds 0 or 1: "fr.png" counts, "flags/fr.png" and "flags/" do not. The rule has to
    // match what lands directly in the flag folder, because DownLoadPicture compares this number
    // with FlagCount; counting an entry that is never unpacked there would make every call unpack
    // again.
    n += name && !name->empty() && name->find_first_of("/\\") == std::string::npos && *name != "." && *name != "..";
  }
  return n;
}

// A board reply read far enough to act on: the parsed body with its result code and protocol. None, with
// the reason logged, when it is no JSON object or lacks either of them or its data.
struct BoardReply {
  nlohmann::json body;
  std::string code;
  std::string version;
};
std::optional<BoardReply> ParseBoardReply(const std::string& json) {
  std::string why;
  auto reply = json_reply::Parse(json, why);
  const auto code = reply ? json_reply::Text(*reply, "res_code") : std::nullopt;
  const auto version = reply ? json_reply::Text(*reply, "protocol_ver") : std::nullopt;
  // The data member is checked here so that the parsers can call body.at("data"), which throws on
  // a missing key, without a check of their own.
  const bool hasData = reply && reply->is_object() && reply->contains("data");
  if (!code || !version || !hasData) {
    Debuger::LogErrorFormat("Parse User Exception = {0}", reply ? "a member is missing" : why);
    return std::nullopt;
  }
  return BoardReply{std::move(*reply), *code, *version};
}

}  // namespace

LeaderboardDataManager& LeaderboardDataManager::getInstance() {
  // The instance is allocated once and never deleted, so the network and download callbacks that
  // capture this stay valid however late they run.
  static LeaderboardDataManager* instance = new LeaderboardDataManager();
  return *instance;
}


std::string LeaderboardDataManager::Leaderboard_Path() { return engine::Device::Facts().persistentDataFolder + "/Leaderboard"; }
std::string LeaderboardDataManager::Leaderboard_GuoQi_Zip_Path() { return Leaderboard_Path() + "/zip/"; }
// The trailing slash matters: FlagPath appends the file name directly to this string.
std::string LeaderboardDataManager::Leaderboard_GuoQi_Path() { return Leaderboard_Path() + "/guoqi/"; }
std::string LeaderboardDataManager::PIC_ALL_ZIP_URL() { return Sync::ServerAddress("flagArchive"); }

bool LeaderboardDataManager::IsCountryCode(std::string_view code) {
  // "Default" is tested first because its seven letters would fail the length test below.
  // Otherwise "US" and "usa" pass, while "U1", "U" and "../" fail on a character or on the length.
  if (code == "Default") return true;
  if (code.size() < 2 || code.size() > 3) return false;
  for (char c : code) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  }
  return true;
}

std::string LeaderboardDataManager::FlagPath(std::string_view code) {
  // Since only letters get past this test, the code cannot add a separator or a dot to the path.
  // "CN" gives "CN.png" in the flag folder.
  if (code == "Default" || !IsCountryCode(code)) return {};
  return Leaderboard_GuoQi_Path() + std::string(code) + ".png";
}

std::string LeaderboardDataManager::DefaultName() {
  const std::string device = Sync::getInstance().GetAId();
  const std::string digest = FileManager::GetMD5String(FileManager::Bytes(device.begin(), device.end()));
  // The digest depends on the device id alone, so the same device gets the same three characters
  // on each call and keeps its name while the text stays the same.
  return Text(TextId::DefaultPlayerName) + digest.substr(0, 3);
}

bool LeaderboardDataManager::IsPassOneLevel() const {
  const Levels_LevelAttribute* row =
      Singleton<LocalModelManager>::GetSingleton().GetLevels_LevelAttributeModelInstance().GetElementById(1);
  // Table levels count from 1 and progress records from 0, hence the minus one. A missing table
  // row counts as not passed, and so does a progress exactly equal to kCompletePercent.
  return row && ProgressManager::GetProgress(row->level - 1) > ProgressManager::kCompletePercent;
}

void LeaderboardDataManager::OpenNameDialog() { Views().OpenView(ViewsName::DialogChangeNameViewModule); }

// One bad row rejects the whole list. Rows read before it stay in the output vector, so a caller
// must not use the vector after a false result; both parsers drop it and fall back.
bool LeaderboardDataManager::ReadRows(const nlohmann::json& data, bool withContinuity, std::vector<LeaderboardRow>& rows,
                                      std::string& why) {
  auto list = data.is_object() ? data.find("rankList") : data.end();
  if (!data.is_object() || list == data.end() || !list->is_array()) {
    why = "no rankList";
    return false;
  }
  const std::string myId = Sync::StoredUserId();
  rows.reserve(list->size());
  for (const nlohmann::json& item : *list) {
    const auto userId = json_reply::Text(item, "user_id");
    const auto pic = json_reply::Text(item, "pic");
    const auto name = json_reply::Text(item, "name");
    const auto rank = json_reply::Text(item, "global_num");
    const auto score = json_reply::Text(item, "score");
    const auto diamonds = json_reply::Text(item, "diamonds");
    const auto crown = json_reply::Text(item, "crown");
    // The global board's rows are read without this member, so a constant "0" stands in for it and
    // passes the same presence and number checks as a real value.
    const auto multikill = withContinuity ? json_reply::Text(item, "multikill") : std::optional<std::string>("0");
    if (!userId || !pic || !name || !rank || !score || !diamonds || !crown || !multikill) {
      why = "a row lacks a member";
      return false;
    }
    // Four of the numbers end up in int fields, so they are parsed with the bounds of int and the
    // casts below lose nothing. The rank is parsed with 64-bit bounds and stored without a cast:
    // 3000000000 fits as a rank but not as a score.
    constexpr long long kIntMin = -2147483648LL, kIntMax = 2147483647LL;
    const auto rankNumber = json_reply::ParseInteger(*rank, INT64_MIN, INT64_MAX);
    const auto scoreNumber = json_reply::ParseInteger(*score, kIntMin, kIntMax);
    const auto diamondsNumber = json_reply::ParseInteger(*diamonds, kIntMin, kIntMax);
    const auto crownNumber = json_reply::ParseInteger(*crown, kIntMin, kIntMax);
    const auto continuityNumber = json_reply::ParseInteger(*multikill, kIntMin, kIntMax);
    if (!rankNumber || !scoreNumber || !diamondsNumber || !crownNumber || !continuityNumber) {
      why = "a row holds a number that does not parse";
      return false;
    }
    LeaderboardRow row;
    row.userID = *userId;
    // A code that fails the check becomes an empty string and does not reject the row. The parsers
    // test for that empty string before they store a row's code as the player's country.
    row.pic = IsCountryCode(*pic) ? *pic : std::string();
    // Without the empty test, a reply row with an empty user_id would be marked as the player's
    // own while no id is stored yet.
    row.m_IsMy = !myId.empty() && *userId == myId;
    row.name = *name;
    row.global_num = *rankNumber;
    row.score_num = static_cast<int>(*scoreNumber);
    row.diamonds_num = static_cast<int>(*diamondsNumber);
    row.crowns_num = static_cast<int>(*crownNumber);
    row.continuity_num = static_cast<int>(*continuityNumber);
    rows.push_back(std::move(row));
  }
  return true;
}

// ---- The per-level board --------------------------------------------------------------------------------

void LeaderboardDataManager::PostNewLevelScoreForService(bool isPost, int level) {
  // Without a connection a silent upload is dropped, while a call with isPost set goes on, so that
  // its failure handling can show the cached board or the dialog.
  if (!ADUtils::HasInternet() && !isPost) return;
  if (Sync::StoredUserId().empty()) {
    // The score request carries the user id, so the id is fetched first and the score is posted
    // from the callback. A failed fetch shows the dialog only when isPost is set; other states are
    // ignored.
    Sync::getInstance().PostIdForService(
        [this, isPost, level](Sync::SYNC_STATE state) {
          if (state == Sync::SYNC_STATE::GET_USER_ID_SUCCESS) {
            PostNewLevel(isPost, level);
          } else if (state == Sync::SYNC_STATE::GET_USER_ID_FAIL && isPost) {
            ShowFailDialog(NewLevelLeaderboardScene);
          }
        },
        isPost);
    return;
  }
  PostNewLevel(isPost, level);
  const std::string name = Plain(Key::KEY_LEADERBOARD_NAME);
  const std::string country = Plain(Key::KEY_LEADERBOARD_COUNTRY_CODE);
  // Sends the name and country again while the stored flag is exactly "0". ChangeUserData sets it
  // to "1" once the server accepts them, which ends the repeats. This runs only when a user id was
  // already stored on entry.
  if (isPost && Plain(Key::KEY_CHANGE_USERNAME_SUCCESS) == "0" && !name.empty() && !country.empty()) {
    ChangeUserData(name, country);
  }
}

// Builds the request body from the records of one level. The level counts from 1 in the request,
// but the progress, gem, crown and streak records are indexed from 0. An empty string is returned
// when the streak record is too short or the request cannot be written as text.
std::string LeaderboardDataManager::GetNewLevelScore(int level) {
  const std::string streak = ProgressManager::GetStreak(level - 1);
  const auto first = streak.find(',');
  const auto second = first == std::string::npos ? first : streak.find(',', first + 1);
  if (second == std::string::npos) {
    Debuger::LogErrorFormat("GetNewLevelScore e ={0}", "the streak record has fewer than three fields");
    return {};
  }
  const auto third = streak.find(',', second + 1);
  nlohmann::ordered_json request;
  request["userid"] = Sync::StoredUserId();
  request["idType"] = Sync::StoredIdType();
  request["deviceId"] = Sync::getInstance().GetAId();
  request["name"] = Plain(Key::KEY_LEADERBOARD_NAME);
  request["id"] = level;
  request["score"] = ProgressManager::GetProgress(level - 1);
  request["diamonds"] = ProgressManager::GetGems(level - 1);
  request["crown"] = ProgressManager::GetCrowns(level - 1);
  // Takes the third comma-separated field. For "1,0,5,2" the commas are at 1, 3 and 5, so the
  // piece starts at 4 and has length 5 - 3 - 1 = 1, giving "5". With no third comma it runs to the
  // end of the record.
  request["multikill"] = streak.substr(second + 1, third == std::string::npos ? std::string::npos : third - second - 1);
  std::string why;
  const auto text = json_reply::Dump(request, why);
  if (!text) {
    Debuger::LogErrorFormat("GetNewLevelScore e ={0}", why);
    return {};
  }
  Debuger::LogFormat(" GetNewLevelScore = {0} bytes", text->size());
  return *text;
}

void LeaderboardDataManager::PostNewLevel(bool, int level) {
  Sync::getInstance().Post(
      Sync::Protocol_Number_Single_Leaderboard, GetNewLevelScore(level),
      [this, level](const std::string&, const WWWResponse& www) { ParseNewLevelData(www.Text(), level, false); },
      [this, level](const std::string& path) {
        Debuger::LogErrorFormat("error = {0}", path);
        // The board waits with its busy indicator: it falls back to what it showed last.
        if (Views().IsOpened(ViewsName::SingleLeaderboardViewModule)) showOldSingleLeaderboard(level);
      });
}

void LeaderboardDataManager::ParseNewLevelData(const std::string& json, int level, bool fromCache) {
  // The reply may arrive after the player has left the screen; it is then dropped without being
  // cached.
  if (!Views().IsOpened(ViewsName::SingleLeaderboardViewModule)) return;
  Debuger::LogFormat("ParseNewLevelData json = {0} bytes", json.size());
  // A network reply that cannot be used is replaced by the cached one. A cached reply that cannot
  // be used goes to the dialog; without that split, this method and showOldSingleLeaderboard would
  // call each other endlessly.
  const auto fallBack = [&] {
    if (fromCache) {
      ShowFailDialog(NewLevelLeaderboardScene);
    } else {
      showOldSingleLeaderboard(level);
    }
  };
  const auto reply = ParseBoardReply(json);
  if (!reply) return fallBack();
  if (reply->code != "0" || reply->version != "100008") return fallBack();
  std::string why;
  std::vector<LeaderboardRow> rows;
  // All rows are read before the screen, the stored country or the cache is touched, so a reply
  // that turns out bad halfway changes none of them.
  if (!ReadRows(reply->body.at("data"), true, rows, why)) {
    Debuger::LogErrorFormat("Parse User Exception = {0}", why);
    return fallBack();
  }
  LeaderboardBoard* board = Views().GetViewModule<LeaderboardBoard>(ViewsName::SingleLeaderboardViewModule);
  m_SingleLeaderboardView = board;
  for (const LeaderboardRow& row : rows) {
    if (!row.m_IsMy) continue;
    // The country is taken from the player's own row only while none is stored, so a choice
    // already made is not overwritten by the server's value.
    if (Plain(Key::KEY_LEADERBOARD_COUNTRY_CODE).empty() && !row.pic.empty()) {
      EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_COUNTRY_CODE, row.pic);
    }
    if (board) board->SetMyRanking(std::to_string(row.global_num));
  }
  if (board) board->addItem(rows);
  // The raw text is cached only after it passed every check, and it is checked again when read
  // back. A reply that came from the cache is not written again.
  if (!fromCache) EncodeConfig::SetConfigUnecode(EncodeConfig::KeyName(Key::KEY_SINGLE_LEADERBOARD_DATA_, level), json);
  if (Plain(Key::KEY_LEADERBOARD_NAME).empty()) OpenNameDialog();
  Sync::CloseBusy();
}

void LeaderboardDataManager::showOldSingleLeaderboard(int level) {
  const std::string cached = PlainOf(Key::KEY_SINGLE_LEADERBOARD_DATA_, level);
  if (cached.empty()) return ShowFailDialog(NewLevelLeaderboardScene);
  ParseNewLevelData(cached, level, true);
}

// ---- Name and country -----------------------------------------------------------------------------------

void LeaderboardDataManager::ChangeUserData(const std::string& name, const std::string& pic) {
  if (Sync::StoredUserId().empty()) return;
  nlohmann::ordered_json request;
  request["userid"] = Sync::StoredUserId();
  const std::string type = Sync::StoredIdType();
  request["idType"] = type.empty() ? "\xEF\xBC\x90" : type;  // the full-width digit zero when none is stored
  request["deviceId"] = Sync::getInstance().GetAId();
  request["pic"] = pic;
  request["name"] = name;
  std::string dumpError;
  const std::string text = json_reply::Dump(request, dumpError).value_or(std::string{});
  if (!dumpError.empty()) Debuger::LogErrorFormat("leaderboard ChangeUserData = {0}", dumpError);
  Debuger::LogFormat("leaderboard ChangeUserData json_data = {0} bytes", text.size());
  // The callback only records acceptance: code "0" with protocol "100007" sets the flag to "1".
  // Any other answer leaves the flag as it was.
  Sync::getInstance().Post(
      Sync::Protocol_Number_Leaderboard_Change_User_Data, text,
      [](const std::string&, const WWWResponse& www) {
        const std::string body = www.Text();
        Debuger::LogFormat("leaderboard ChangeUserData json_data ={0} bytes", body.size());
        std::string why;
        const auto reply = json_reply::Parse(body, why);
        const auto code = reply ? json_reply::Text(*reply, "res_code") : std::nullopt;
        const auto version = reply ? json_reply::Text(*reply, "protocol_ver") : std::nullopt;
        if (!code || !version) {
          Debuger::LogErrorFormat("ChangeUserData callback = {0}", reply ? "a member is missing" : why);
          return;
        }
        Debuger::LogFormat("leaderboard ChangeUserData json_data ={0}protocol_ver == {1}", *code, *version);
        if (*code == "0" && *version == "100007") EncodeConfig::SetConfigUnecode(Key::KEY_CHANGE_USERNAME_SUCCESS, "1");
      },
      nullptr);
  // The open boards are updated right after the post, without waiting for the server's answer.
  // ChangeUserName and ChangeMyData take the country before the name, the reverse of this method's
  // own parameters; both are strings, so the compiler would not notice a swap.
  if (LeaderboardBoard* global = OpenBoard(ViewsName::LeaderboardViewModule); global && global->HasMyRow()) {
    global->ChangeUserName(pic, name, true);
  }
  if (LeaderboardBoard* single = OpenBoard(ViewsName::SingleLeaderboardViewModule)) {
    m_SingleLeaderboardView = single;
    if (single->HasMyRow()) {
      Debuger::Log("change name");
      single->ChangeMyData(pic, name);
      single->ChangeUserName(pic, name, true);
    }
  }
}

// ---- The global board -----------------------------------------------------------------------------------

void LeaderboardDataManager::PostUserData(bool isPost) {
  int completed = 0, diamonds = 0, crowns = 0;
  for (int i = 0; i < Sync::kLevelCount; ++i) {
    // The comparison adds 1 for a completed level and 0 otherwise, so the score sent is a number
    // of levels and not a sum of percentages.
    completed += ProgressManager::GetProgress(i) > ProgressManager::kCompletePercent;
    diamonds += ProgressManager::GetGems(i);
    crowns += ProgressManager::GetCrowns(i);
  }
  if (!IsPassOneLevel()) return;
  // The members hold the totals seen at the last call that got past this test. A silent call goes
  // on only when at least one total has grown; a call with isPost set goes on regardless, because
  // it also asks for the board.
  const bool raised = completed > m_AllPassProcess || diamonds > m_AllDiamonds || crowns > m_AllCrowns;
  if (!raised && !isPost) return;
  m_AllPassProcess = completed;
  m_AllDiamonds = diamonds;
  m_AllCrowns = crowns;

  std::string name = Plain(Key::KEY_LEADERBOARD_NAME);
  if (name.empty()) name = DefaultName();
  nlohmann::ordered_json request;
  request["userid"] = Sync::StoredUserId();
  const std::string type = Sync::StoredIdType();
  request["idType"] = type.empty() ? "0" : type;
  request["deviceId"] = Sync::getInstance().GetAId();
  request["score"] = completed;
  request["diamonds"] = diamonds;
  request["crown"] = crowns;
  request["name"] = name;
  std::string why;
  const std::string text = json_reply::Dump(request, why).value_or(std::string{});
  if (!why.empty()) Debuger::LogErrorFormat("PostAllData e = {0}", why);

  const auto& totals = Singleton<DiamondCrownUtil>::GetSingleton();
  int tableDiamonds = 0, tableCrowns = 0;
  // The table is asked by level from 1, unlike the progress loop above, which starts at 0. The
  // sums are the most diamonds and crowns the levels can give, and a player's totals above them
  // are not sent.
  for (int level = 1; level <= DiamondCrownUtil::kLevelCount; ++level) {
    tableDiamonds += totals.GetDiamondsByWorld(level);
    tableCrowns += totals.GetCrownsByWorld(level);
  }
  if (completed > Sync::kLevelCount || crowns > tableCrowns || diamonds > tableDiamonds) {
    Debuger::LogErrorFormat("LDMN: ERROR: totals beyond the levels table ({0} levels, {1} crowns, {2} diamonds): nothing sent",
                            completed, crowns, diamonds);
    return;
  }
  Debuger::LogFormat("PostUserData  json_data = {0} bytes", text.size());
  Sync::getInstance().Post(
      isPost ? Sync::Protocol_Number_Leaderboard_Get : Sync::Protocol_Number_Leaderboard, text,
      [this, isPost](const std::string&, const WWWResponse& www) {
        if (isPost) ParseJson(nullptr, www.Text(), false);
      },
      [this, isPost](const std::string&) {
        if (isPost && Views().IsOpened(ViewsName::LeaderboardViewModule)) showOldLeaderboard();
      });
}

void LeaderboardDataManager::ParseJson(OnEventStatue, const std::string& json, bool fromCache) {
  if (!Views().IsOpened(ViewsName::LeaderboardViewModule)) return;
  Debuger::LogFormat("leaderboard json = {0} bytes", json.size());
  const auto fallBack = [&] {
    if (fromCache) {
      ShowFailDialog(AllLeaderboardScene);
    } else {
      showOldLeaderboard();
    }
  };
  const auto reply = ParseBoardReply(json);
  if (!reply) return fallBack();
  const nlohmann::json& data = reply->body.at("data");
  // A reply without this member leaves the code empty. That matches neither "0" (ranked) nor "-1"
  // (not ranked yet), so it takes the fall back below.
  std::string rankcode;
  if (json.find("rankcode") != std::string::npos) rankcode = json_reply::Text(data, "rankcode").value_or("");
  if (reply->code == "0" && reply->version == "100006" && rankcode == "0") {
    std::string why;
    std::vector<LeaderboardRow> rows;
    if (!ReadRows(data, false, rows, why)) {
      Debuger::LogErrorFormat("Parse User Exception = {0}", why);
      return fallBack();
    }
    for (LeaderboardRow& row : rows) {
      row.continuity_num = 0;
      if (row.m_IsMy && Plain(Key::KEY_LEADERBOARD_COUNTRY_CODE).empty() && !row.pic.empty()) {
        EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_COUNTRY_CODE, row.pic);
      }
    }
    LeaderboardBoard* board = Views().GetViewModule<LeaderboardBoard>(ViewsName::LeaderboardViewModule);
    m_LeaderboardView = board;
    if (board) board->addItem(rows);
    // Read before the cache is written, since the name dialog depends on whether a board was
    // cached before this reply. Read afterwards, the entry would already hold the new reply and
    // the dialog would not open on the first one.
    const std::string previous = Plain(Key::KEY_LEADERBOARD_DATA);
    if (!fromCache) EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_DATA, json);
    if (previous.empty()) OpenNameDialog();
    Sync::CloseBusy();
    return;
  }
  if (rankcode != "-1") return fallBack();
  Sync::CloseBusy();
  // Being unranked is an answer and not a failure, so the cached board is not shown; confirming
  // the message closes the screen.
  ViewTools::ShowYesDialog(Text(TextId::NotRankedYet), Text(TextId::DialogOk), [] { Views().CloseView(ViewsName::LeaderboardViewModule); }, false);
}

void LeaderboardDataManager::showOldLeaderboard() {
  const std::string cached = Plain(Key::KEY_LEADERBOARD_DATA);
  if (cached.empty()) return ShowFailDialog(AllLeaderboardScene);
  ParseJson(nullptr, cached, true);
}

void LeaderboardDataManager::ShowFailDialog(int scene) {
  // The failure path ends here for both boards, so the busy indicator is closed before the dialog
  // appears.
  Sync::CloseBusy();
  ViewTools::ShowYesDialog(
      Text(TextId::LeaderboardFailed), Text(TextId::DialogOk),
      [scene] {
        // The screen is looked up again when the dialog is confirmed, not when it is shown,
        // because it may have closed in between. The global board leaves through LeaveForHome, the
        // per-level one is simply closed.
        if (scene == AllLeaderboardScene && Views().IsOpened(ViewsName::LeaderboardViewModule)) {
          if (LeaderboardBoard* board = Views().GetViewModule<LeaderboardBoard>(ViewsName::LeaderboardViewModule)) {
            board->LeaveForHome();
          }
        } else if (scene == NewLevelLeaderboardScene && Views().IsOpened(ViewsName::SingleLeaderboardViewModule)) {
          Views().CloseView(ViewsName::SingleLeaderboardViewModule);
        }
      },
      false);
}

// ---- Flag pictures --------------------------------------------------------------------------------------

void LeaderboardDataManager::DownLoadPicture() {
  const fs::path archive = fs::path(Leaderboard_GuoQi_Zip_Path()) / kArchiveName;
  std::error_code ec;
  const fs::path packaged = engine::Resources::Instance().Folder(engine::ResourceRoot::Package) / kPackagedArchive;
  // The packaged archive is copied only when none is in place, so one that was copied or
  // downloaded earlier is kept.
  if (!fs::exists(archive, ec) && fs::is_regular_file(packaged, ec)) {
    fs::create_directories(archive.parent_path(), ec);
    fs::copy_file(packaged, archive, fs::copy_options::overwrite_existing, ec);
    if (ec) {
      Debuger::LogErrorFormat("LDMN: ERROR: the packaged flag archive could not be copied: {0}", ec.message());
      return;
    }
  }
  if (fs::exists(archive, ec)) {
    const auto inArchive = ArchiveFileCount(archive);
    if (!inArchive) {
      Debuger::LogErrorFormat("LDMN: ERROR: the flag archive {0} cannot be read", archive.string());
      return;
    }
    // A folder holding fewer flags than the archive is unpacked again; a missing one counts as empty.
    if (FlagCount(Leaderboard_GuoQi_Path()) < *inArchive) {
      fs::remove_all(Leaderboard_GuoQi_Path(), ec);
      UnZip();
    }
    return;
  }
  if (!ADUtils::HasInternet()) return;
  // The download target is the path UnZip reads, so the success callback needs no argument.
  DownLoadFile(
      PIC_ALL_ZIP_URL(), archive.string(), 0, [this] { UnZip(); },
      [](const std::string& error) { Debuger::LogErrorFormat("LDMN: ERROR: the flag archive did not download: {0}", error); },
      nullptr, DownloadQueueName::DOWNLOAD_LEADERBOARD);
}

bool LeaderboardDataManager::UnZip() {
  const std::string archive = (fs::path(Leaderboard_GuoQi_Zip_Path()) / kArchiveName).string();
  // Exceptions from the unpacking are turned into false here, because this also runs as a download
  // callback with nobody to catch them. The archive itself stays, as DownLoadPicture needs it for
  // later counts.
  try {
    std::error_code ec;
    fs::create_directories(Leaderboard_GuoQi_Path(), ec);
    return Zip::UnZip(archive, Leaderboard_GuoQi_Path());
  } catch (const std::exception& e) {
    Debuger::LogErrorFormat("LDMN: ERROR: the flag archive did not unpack: {0}", e.what());
    return false;
  }
}

void LeaderboardDataManager::DownLoadFile(const std::string& url, const std::string& path, int key, OnSuccess onSuccess,
                                          OnFailure onFailure, OnProgress onProgress, int queue) {
  auto data = std::make_shared<DownloadData>(key);
  data->m_pathDatas.push_back(PathData{url, path, ""});
  // Each callback is wrapped because calling an empty std::function throws. Callers may therefore
  // pass nullptr, as DownLoadPicture does for the progress.
  data->m_onSuccess = [onSuccess] {
    if (onSuccess) onSuccess();
  };
  data->m_onFailure = [onFailure](const std::string& error) {
    if (onFailure) onFailure(error);
  };
  data->m_onProgress = [onProgress](float progress) {
    if (onProgress) onProgress(progress);
  };
  DownloadManager::Load(queue, data);
}
