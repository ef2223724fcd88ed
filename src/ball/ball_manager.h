#pragma once
// BallManager: the ball skin factory and keeper of the player's skin choice, registered as the data module
// "BallDataModule". It builds the skin that dresses the run's ball and the menu preview of a skin, keeps
// the current skin in a preference, hands out a level's own ball for the first run in that level, counts
// the trial plays of skins the player does not own, decides what picking a skin does (equip it, send the
// player to the shop, or offer the lottery page) and supplies the sorted ball lists.
//
// It handles CC_CHANGE_BALL (48: store the skin, rebuild a run's ball with it) and CC_RECORD_TEST_BALL
// (49: a death with a skin on trial). Everything else is class-wide and called directly.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/device/device_quality_checker.h"
#include "app/framework/data_names.h"
#include "app/framework/plain_modules.h"
#include "data/tables/ball_tables.h"

class Ball;
class BallBase;
class DisplayBall;
class DisplayBallMono;

// The level trial ball record: ball id (decimal) -> "1" once handed out by its level, "0" to be handed out
// at the next build in that level. Stored as JSON, for example {"ballDic":{"5":"1"}}.
struct BallWithLevel {
  BallWithLevel() = default;
  explicit BallWithLevel(std::map<std::string, std::string> dic) : ballDic(std::move(dic)) {}
  std::map<std::string, std::string> ballDic;

  std::string ToJson() const;
  // Nothing for a text that is not such a record.
  static std::optional<BallWithLevel> FromJson(const std::string& text);
};

class BallManager : public DataModule {
 public:
  // The skin identifiers; a skin's inventory prop id is its value plus 99.
  enum class BallType : int {
    DefaultBall = 1,
    ShieldBall = 2,
    Basketball = 3,
    MummyBall = 4,
    EyeBall = 5,
    MechanicsBall = 6,
    SnowBall = 7,
    SoundBall = 8,
    FloatBall = 9,
    ClownBall = 10,
    FootBall = 11,
    SongBall = 12,
    NanguaBall = 13,
  };
  static constexpr std::array<BallType, 13> AllBallTypes = {
      BallType::DefaultBall, BallType::ShieldBall, BallType::Basketball,    BallType::MummyBall, BallType::EyeBall,
      BallType::MechanicsBall, BallType::SnowBall, BallType::SoundBall,     BallType::FloatBall, BallType::ClownBall,
      BallType::FootBall,    BallType::SongBall,   BallType::NanguaBall};

  // The answer of the trial test.
  enum class BallTestType : int { OWN = 1, CAN_TEST = 2, NOT_TEST = 3, NOT_TEST_MERGE = 4 };

  // The shop scrolls its list to this offset when a used-up skin sends the player there.
  static constexpr int ShopLocateOffset = 1156;
  // The lottery page's show type for choosing a role (LogoView::LotteryH5ShowType::GameSelectRole).
  static constexpr int LotteryShowGameSelectRole = 3;
  // Dialog texts of the merge offer (language table ids).
  static constexpr int MergeMessageTextId = 242;
  static constexpr int MergeYesTextId = 93;
  static constexpr int MergeNoTextId = 164;

  static constexpr int PropIdOf(BallType type) { return static_cast<int>(type) + 99; }
  // The type of a value 1..13, nothing otherwise.
  static std::optional<BallType> TypeOf(int value);

  // Every skin other than the default ball (which every player has) that the inventory marks owned, in
  // type order. Asking reads, and on the first use of a process seeds, the inventory.
  static std::vector<BallType> OwnedBallTypes();

  BallManager() = default;
  std::string GetName() const override { return DataNames::BallDataModule; }
  void SubscribeEvents(EventSystem& events) override;
  void HandleEvent(const EventObject& e) override;

  // ---- The factory ----
  // The run's skin: the stored choice, a level's own ball the first time that level is played, the
  // default ball in the climbing tower.
  static std::unique_ptr<BallBase> CreateBall(DeviceQualityChecker::Quality quality, Ball& ball);
  // A given skin, its template instance placed under the ball's DisplayGroup; the ball binds its parts
  // next, through Initialize.
  static std::unique_ptr<BallBase> CreateBall(BallType type, DeviceQualityChecker::Quality quality, Ball& ball);
  // The stored skin's preview, held by the holder (mDisplayBall).
  static DisplayBall* CreateBall(DeviceQualityChecker::Quality quality, DisplayBallMono& mono);
  // A given preview, its model under the holder's group with the quality's variant shown.
  static DisplayBall* CreateBall(BallType type, DeviceQualityChecker::Quality quality, DisplayBallMono& mono);

  // ---- Choice and trials ----
  static BallTestType IsCanTestBall(BallType type);
  // One counted trial play; a skin whose trials run out and is not owned gives the stored choice back to
  // the newest owned ball.
  static void RecordTestBallNumber(BallType type);
  // The player picked a skin: equip it (OWN, CAN_TEST), or the shop (NOT_TEST), or the merge offer.
  static void ChangeUseSwitchBall(BallType ballType);
  // The first ball of the sorted list that the player owns; 1 (the default ball) when none.
  static int GetNewestBallId();
  // The stored current skin: KEY_CURRENT_USER_BALL, defaulting to GetNewestBallId; a stored text that is
  // not one of the 13 ids falls back to the default ball, with a log.
  static BallType StoredBallType();

  // ---- Lists ----
  // The ball rows by sortid without the last one; the message rows by unlocknum without the first. Built
  // once per process (tests drop them through ProcessReset).
  static const std::vector<Balls_ballsTable>& GetBallsSortetList();
  static const std::vector<Balls_ballMessage>& GetBallsFragSortetList();
  // A skin to recommend for a trial; false while a skin on trial is the current one.
  static bool CanAnyRoleBeTried(BallType& type);

  // ---- Level trial balls ----
  // Level number (text) -> ball id (text), from the sorted list's level_num columns.
  static const std::map<std::string, std::string>& GetLevel2BallDic();
  static BallWithLevel& GetBallInItsLevel();

  // The skin of the last build.
  static inline BallType m_currentBallType = BallType::DefaultBall;

  // Tests put the process back to its start through ProcessReset (tests/support/process_reset.h).
  friend struct ProcessReset;

  // A stored counter or decision as a whole number; a text that is no whole number reads as 0.
  static int ReadStoredInt(const std::string& text);
  // The trial counter of a row.
  static int TrialCounter(const Balls_ballsTable& row);

 private:
  static inline std::optional<std::vector<Balls_ballsTable>> ballsList;
  static inline std::optional<std::vector<Balls_ballMessage>> ballsFragList;
  static inline std::optional<std::map<std::string, std::string>> level2BallDic;
  static inline std::optional<BallWithLevel> ballInItsLevel;
};
