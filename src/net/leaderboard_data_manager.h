#pragma once
// The game-server side of the leaderboards: the per-level board of the levels marked for one (operation
// 100008), the global board (100005 / 100006) and the player's board name and country (100007). Replies
// become row records for the two board screens; the last accepted reply of each board is cached, so a
// failed request or an unusable reply still shows a board (or, without one, the failure dialog, text 201).
// It also keeps the national-flag pictures (one "<country code>.png" per country in the flag folder),
// unpacked from the packaged flag archive or, when none is there, downloaded on queue 104.
//
// The board screens are reached by name (ViewsName::LeaderboardViewModule, SingleLeaderboardViewModule)
// through the LeaderboardBoard interface of online/leaderboard_service.h, which they implement; they reach
// the service through the LeaderboardService side of net/online_for_screens.h, which the shell installs. A country code
// names a flag file only when it is two or three ASCII letters; "Default" stands for the built-in picture.
// Any other code from a reply shows no flag and is never stored.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "net/download_data.h"
#include "online/leaderboard_service.h"

class LeaderboardDataManager {
 public:
  static constexpr int AllLeaderboardScene = 0;
  static constexpr int NewLevelLeaderboardScene = 1;
  static constexpr const char* kArchiveName = "guoqi.zip";
  // The flag archive in the package (beside the package's other folders).
  static constexpr const char* kPackagedArchive = "Leaderboard/guoqi.zip";

  enum class LeaderboardStatue { No_Data = 0, No_Complete = 1, Change_Name_Success = 2, Change_Name_Failer = 3 };
  using OnEventStatue = std::function<void(LeaderboardStatue)>;

  static LeaderboardDataManager& getInstance();

  // The folders below the persistent data folder.
  static std::string Leaderboard_Path();
  static std::string Leaderboard_GuoQi_Zip_Path();
  static std::string Leaderboard_GuoQi_Path();
  // The flag archive's download address ("flagArchive" of the server settings).
  static std::string PIC_ALL_ZIP_URL();

  // Per-level board.
  void PostNewLevelScoreForService(bool isPost, int level);
  void PostNewLevel(bool isPost, int level);
  std::string GetNewLevelScore(int level);
  void ParseNewLevelData(const std::string& json, int level) { ParseNewLevelData(json, level, false); }
  void showOldSingleLeaderboard(int level);

  // Name and country.
  void ChangeUserData(const std::string& name, const std::string& pic);

  // Global board.
  void PostUserData(bool isPost);
  void PostAllData(bool) {}
  void ParseJson(OnEventStatue onEventStatue, const std::string& json) { ParseJson(std::move(onEventStatue), json, false); }
  void showOldLeaderboard();

  void ShowFailDialog(int scene);
  bool IsPassOneLevel() const;

  // The board name a player without one is shown under: text 196 and three characters of a digest of the
  // device id (the id itself is never shown).
  static std::string DefaultName();
  // Whether a country code may name a flag: two or three ASCII letters, or "Default".
  static bool IsCountryCode(std::string_view code);
  // The flag file of a code; "" for "Default" and for anything that is no country code.
  static std::string FlagPath(std::string_view code);

  // Flag pictures.
  void DownLoadPicture();
  bool UnZip();
  void DownLoadFile(const std::string& url, const std::string& path, int key, OnSuccess onSuccess, OnFailure onFailure,
                    OnProgress onProgress, int queue);

  LeaderboardBoard* m_LeaderboardView = nullptr;
  LeaderboardBoard* m_SingleLeaderboardView = nullptr;
  int m_AllPassProcess = 0;
  int m_AllDiamonds = 0;
  int m_AllCrowns = 0;

  // Tests put the process back to its start through ProcessReset (tests/support/process_reset.h).
  friend struct ProcessReset;

  // The rows of a reply's data member (its rankList); false (why set) when a row lacks a member or a number
  // does not parse.
  static bool ReadRows(const nlohmann::json& data, bool withContinuity, std::vector<LeaderboardRow>& rows,
                       std::string& why);

 private:
  LeaderboardDataManager() = default;
  void ParseNewLevelData(const std::string& json, int level, bool fromCache);
  void ParseJson(OnEventStatue onEventStatue, const std::string& json, bool fromCache);
  static void OpenNameDialog();
};
