#pragma once
// What the board screens and the name and country dialogs need of the leaderboard service: the row
// record the service fills from the game server's replies, the board interface the two board screens
// implement so the service can hand them rows, and the service's operations the screens ask for. The
// service (net/) installs its side from the shell's wiring place; until then a request does nothing, no
// flag has a file and the totals are 0.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/seam.h"

// One row of a board.
struct LeaderboardRow {
  std::string userID;
  std::string pic;  // a country code (checked), or "" for no flag
  std::string name;
  std::int64_t global_num = 0;
  int score_num = 0;
  int diamonds_num = 0;
  int crowns_num = 0;
  int continuity_num = 0;  // per-level boards only
  bool m_IsMy = false;
};

// What the service needs of a board screen.
class LeaderboardBoard {
 public:
  virtual ~LeaderboardBoard() = default;
  virtual void addItem(const std::vector<LeaderboardRow>& rows) = 0;
  // Whether the player's own row is shown.
  virtual bool HasMyRow() const = 0;
  // The own row's new country code and name.
  virtual void ChangeUserName(const std::string& pic, const std::string& name, bool isMy) = 0;
  // Per-level board: the own rank, as text.
  virtual void SetMyRanking(const std::string& ranking) { (void)ranking; }
  // Per-level board: the own summary's country code and name.
  virtual void ChangeMyData(const std::string& pic, const std::string& name) {
    (void)pic;
    (void)name;
  }
  // Global board: the failure dialog was closed while the board is open; the home tab comes back.
  virtual void LeaveForHome() {}
};

// The player's totals of the last global board reply.
struct LeaderboardTotals {
  int passProcess = 0;
  int diamonds = 0;
  int crowns = 0;
};

class LeaderboardService : public Seam<LeaderboardService> {
 public:
  virtual ~LeaderboardService() = default;
  // Makes sure the flag pictures are there: unpacked from the packaged archive, or downloaded.
  virtual void DownLoadPicture() const {}
  // Asks for the per-level board of a level (isPost: a fresh request rather than the cached board).
  virtual void PostNewLevelScoreForService(bool isPost, int level) const {
    (void)isPost;
    (void)level;
  }
  // Sends the player's board name and country code.
  virtual void ChangeUserData(const std::string& name, const std::string& pic) const {
    (void)name;
    (void)pic;
  }
  virtual LeaderboardTotals Totals() const { return {}; }
  // The flag file of a country code; "" for "Default" and for anything that is no country code.
  virtual std::string FlagPath(std::string_view code) const {
    (void)code;
    return {};
  }
};
