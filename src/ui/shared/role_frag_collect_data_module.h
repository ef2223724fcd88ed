#pragma once
// RoleFragCollectDataModule ("RoleFragCollectDataModule"): the roles (the ball skins as the role gallery
// shows them) and the role fragments that buy them.
//
// The role table is read from Balls_ballMessage when the module is made: a role's name and description
// texts, its icon in the interface atlas, its place in the gallery and its price in role fragments. A ball
// type that the table, or the ball table's probability and trial key, does not cover is logged once and
// left out, so every lookup answers "no role" instead of breaking.
//
// Runs earn fragments by three milestones per level (40 %, 70 % and a finish: 4, 6 and 10), each once per
// level; they wait, unclaimed, until the result screen's claim card moves them to the inventory. The
// gallery also hands out one free fragment and two videos of five fragments in windows of 24 hours, each
// window starting at the first refresh after the previous one ran out.
//
// The gallery is opened in two steps: CC_OPEN_SELECT_ROLE_PAGE with an OpenRolePageData (how it opens and
// which role it shows first), then the screen "RoleFragCollectViewModule".

#include <map>
#include <string>

#include "app/framework/module.h"
#include "ball/ball_manager.h"
#include "engine/math/types.h"

class RoleFragCollectDataModule : public DataModule {
 public:
  // One role, fixed once read.
  struct BallMessage {
    int mTitleID = -1;     // text id of the name; -1 none
    int mSubTitleID = -1;  // text id of the description, a format with one place; -1 none
    std::string mAltasRoleName;
    int mSortID = 0;
    int mUnlockFragNum = 0;

    int TitleID() const { return mTitleID; }
    int SubTitleID() const { return mSubTitleID; }
    const std::string& RoleName() const { return mAltasRoleName; }
    int SortID() const { return mSortID; }
    int UnlockFragNum() const { return mUnlockFragNum; }
  };

  // How the gallery was (or is to be) opened.
  enum class EOpenType : int {
    None = 0,
    MainUI = 1,
    ResultUI = 2,
    OutOfTest = 3,
    FragPopupUI = 4,
    ShoppingUI = 5,
    ResultReceiveRoleFrag = 6,
  };

  // The payload of CC_OPEN_SELECT_ROLE_PAGE: how the gallery opens and the role it shows first.
  struct OpenRolePageData {
    // Shows the equipped ball first.
    explicit OpenRolePageData(EOpenType openType);
    OpenRolePageData(EOpenType openType, BallManager::BallType ballType) : mOpenType(openType), mBallType(ballType) {}

    EOpenType mOpenType;
    BallManager::BallType mBallType;
  };

  static constexpr int FreeFragCount = 1;  // fragments of the daily free claim
  static constexpr int AdFragCount = 5;    // fragments of one video, shown on the button
  static constexpr int ShowAdCount = 2;    // videos per window
  static constexpr int mPercent40 = 4;     // fragments of the three milestones
  static constexpr int mPercent70 = 6;
  static constexpr int mPercent100 = 10;
  static constexpr double kWindowHours = 24.0;
  static constexpr int kAllMilestones = 7;
  // The ball types, DefaultBall (1) to NanguaBall (13).
  static constexpr int kRoleCount = static_cast<int>(BallManager::BallType::NanguaBall);  // bit 1: 40 %, bit 2: 70 %, bit 4: 100 % still to be earned

  RoleFragCollectDataModule();

  std::string GetName() const override;
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;

  // The role table; read again when it was made before the tables could be read.
  const std::map<BallManager::BallType, BallMessage>& Messages();
  // The role of a ball type, or null when the tables do not cover it.
  const BallMessage* Message(BallManager::BallType type);
  // The role's price; 0 for a role the tables do not cover.
  int UnlockFragNum(BallManager::BallType type);

  // The equipped ball (KEY_CURRENT_USER_BALL, defaulting to the newest owned ball).
  static BallManager::BallType UseType();
  // The role fragments owned (prop 1014); setting sends no event.
  static int FragNum();
  static void FragNum(int value);
  // Fragments the milestones earned and the player has not claimed yet.
  static int CanReceivedRoleFragNum();
  static void CanReceivedRoleFragNum(int value);

  BallManager::BallType CenterType() const { return mCenterType; }
  void CenterType(BallManager::BallType type) { mCenterType = type; }
  BallManager::BallType StartCenterType() const { return mStartCenterType; }
  void StartCenterType(BallManager::BallType type) { mStartCenterType = type; }
  const engine::Vector3& FocusScale() const { return mFocusScale; }
  const engine::Vector3& NormalScale() const { return mNormalScale; }

  // Enough fragments for that role's price.
  bool CanRoleUnlock(BallManager::BallType type);

  // Credits the milestones a run of `level` reached at `percent`: the unclaimed fragments grow by those not
  // yet earned, the level's milestone state is saved and CC_LEVEL_ADD_FRAG_NUM_CURRENT carries the amount
  // (also 0). Nothing at all during a climbing-tower run.
  static void AddLevelFragNum(int level, int percent);
  // The milestone state of a level (its bits still to be earned).
  static int LevelFragState(int level);

  // The trial-over gallery may open: a returning player, or a new one after 15 run starts in this process.
  bool IsCanShowWhenBallTestOver() const;

  // The two daily allowances, each its own 24-hour window.
  static void RefreshFreeFrag();
  static bool CanFreeFragBeGeted();
  static void RefreshAdFrag();
  static bool CanAdFragBeGeted();
  // Videos started in the current window.
  static int AdFragCountInWindow();

  // Members no screen uses: the device tier (2 high, 1 low, 0 poor), the first-fragment flag
  // (KEY_FIRST_OVER_PERCENT40, default "1") and whether the centred role is the equipped one.
  static int Quality();
  static std::string FirstGetFrag();
  static void FirstGetFrag(const std::string& value);
  static bool CanPopFragCollectUI();
  bool IsCenterEquip() const;

  std::map<BallManager::BallType, BallMessage> mDicMessage;
  EOpenType mOpenType = EOpenType::None;
  BallManager::BallType mStartCenterType = static_cast<BallManager::BallType>(0);
  BallManager::BallType mCenterType = static_cast<BallManager::BallType>(0);  // 0: no role centred yet
  int mBeforeOpenResultNum = 0;
  int mEnterLevelNum = 1;
  engine::Vector3 mFocusScale{1.6f, 1.6f, 1.6f};
  engine::Vector3 mNormalScale{1.0f, 1.0f, 1.0f};

 private:
  void BuildMessages();
  bool m_reportedGaps = false;
};
