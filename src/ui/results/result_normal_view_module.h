#pragma once
// ResultNormalViewModule ("ResultNormalViewModule"): the result of every run that ends neither in a revive
// screen nor in the first-pass reward screen. Its tree is the view pool's fixed root
// (m_ResultNormalViewModule, "UI/Screens/ResultNormal"), bound once and kept for the whole process.
//
// It shows the run's per cent against the level's best (with a marker for a strictly higher result), the
// crowns (capped at three, their chimes only with sound on), gems (white when all were taken), the level's
// 100 % streak, the balls and shields won from surprise boxes, trial tickets or tower health, the
// collection-event entry and, outside the tower, a list of offer cards ordered by key (highest on top).
// Its buttons replay the level, restart it, go on to the next level (directly through the next-level
// screen when its content is here and its lock lets it be entered, else through the home screen), go home
// or share.
//
// The run's role fragments are credited once per run: a reopening for the same run (balls recharged while
// the out-of-balls screen stood over it) does not credit them again, nor does it grant the surprise box
// twice.

#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "app/core/date_time_tool.h"
#include "app/framework/module.h"
#include "app/framework/screen_widgets.h"
#include "ball/ball_manager.h"
#include "bridges/ad_utils.h"
#include "engine/math/types.h"
#include "engine/routines/routine.h"
#include "ui/home/unlock_data_module.h"

class ResultDataModule;

namespace engine {
class TweenPosition;
}

class ResultNormalViewModule : public ViewModule, public AdVideoReceiver {
 public:
  static constexpr const char* kTemplate = "UI/Screens/ResultNormal";
  static constexpr const char* kCardTemplate = "Prefab/UI/ResultRecommendItem";
  static constexpr const char* kFirstResultKey = "MMFIRSTRESULT";
  static constexpr float kCrownSoundGap = 0.4f;
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kSlideOut = 1000.0f;
  static constexpr float kSlideDown = 1500.0f;

  enum class eRecommendItem : int {
    ShieldAd = 0,
    ReviveAd = 1,
    Role = 4,
    InnerPush = 5,
    Level = 6,
    RoleTry = 10,
    RecommendLevel = 11,
    ReceiveRoleFrag = 13,
    ClimbTower = 14,
    SaleLevels = 15,
  };
  enum class eRecommendState : int {
    Ok_App = 0,
    Ok_Shield = 1,
    Ok_Revive = 2,
    Ok_Level = 3,
    NotConfig = 4,
    FirstWin = 5,
    NoInternet = 6,
    NoJsonData = 10,
    JsonParseFail = 11,
    ImageCannotFind = 12,
    ShowOutADs = 13,
    NoADs = 14,
    Ok_ClimbTower = 17,
    Ok_SaleLevels = 18,
  };
  // A card's button colours: default and hover, pressed and disabled.
  struct ButtonScheme {
    engine::Color normal;
    engine::Color pressed;
  };
  static const ButtonScheme kGold, kBlue, kGrey;

  std::string GetName() const override;
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  // The bottom buttons and the collection entry.
  void OnClickPlay();
  void OnClickRestart();
  void OnClickNext();
  void OnClickMenu();
  void OnClickShare();
  void OnClickActivity();

  // The ways of leaving towards another level.
  void MoveToNextLevel();
  // Whether a next level in that lock state may be entered directly with today's level entries (on this
  // screen and the double reward).
  static bool NextLevelAllowed(UnlockDataModule::eLockState state, int levelsEnteredToday);
  // The same for a level as it stands now: its lock state and today's level entries.
  static bool NextLevelAllowedNow(int level);
  // The collection event's entry on a result screen (this one and the double reward): the fragment sprite with
  // its count or gift box while the event runs, and the first-fragment pop-up on world 53.
  static void ShowCollectionEntry(ScreenWidgets& w, const ResultDataModule* data);
  void JumpToNextLevel(int nextLevelNumber);
  // The exits to level selection and to the level set, this screen's and the double reward's: every screen
  // closed, the run left.
  static void JumpToSelectView(int nextLevelNumber);
  static void JumpToLevelSetView();
  // After a trial ball ran out, asks the run controller to show the role gallery at the next run.
  void JudgeWhetherOpenRoleView();

  // What the opening shows (also run again on some events).
  void ShowTicketsView();
  void SetSurpriseBox();
  void SetCrown(int count);
  void SetProgress();
  void SetButton();
  void SetActivityEntry();

  // ---- The offer cards ----
  void SetRecommendScroll();
  eRecommendState CheckRecommendShield();
  eRecommendState CheckRecommendRevive();
  eRecommendState CheckRecommendLevel();
  eRecommendState CheckRecommendClimbTower();
  eRecommendState CheckRecommendSaleLevels();
  // The card of another app (result_normal_app_card.cpp): its JSON text ("title", "subtitle",
  // "icon_image_path") from the result data, which nothing fills, so the card does not show. The test
  // keeps the texts it read in the result data.
  eRecommendState CheckRecommendApp();
  static eRecommendState CheckRecommendAppJson(const std::string& json, std::string& title, std::string& subtitle,
                                               std::string& iconPath);
  void OnClickRecommendApp();
  // The app card's picture: the icon file's image in "texture_goods"; nothing when it does not decode.
  static void ShowAppIcon(const ScreenWidgets& w, const std::string& iconPath);
  void SetRecommendItem(engine::GameObject* card, eRecommendItem item);
  void OnClickRecommendShield();
  void OnClickRecommendRevive();
  void OnClickRecommendRole();
  void OnClickRecommendRoleTry();
  void OnClickRecommendLevel();
  void OnClickRecommendLevelNew();
  void OnClickRecommendLevelNewGift();
  void OnClickReceiveRoleFrag();
  void OnClickClimbTower();
  void OnClickSaleLevels();
  // Destroys a card; the others close the gap at the grid's next update.
  void RemoveCard(eRecommendItem item);
  void Ads_Call_Success(int scene) override;
  void Ads_Call_Failure() override;
  void OnDrag(engine::GameObject* object, engine::Vector2 delta);
  void OnDragFinished(engine::GameObject* object);

  // The revive card's videos allowed in a 24-hour window, from the remote text: 2 when it is no integer.
  static int ReviveVideoLimit(const std::string& remoteText);
  // The sale window's start, read from KEY_FIRST_SHOW_VEY_LAND_SALE_TIME; none when unset or unreadable.
  static std::optional<DateTime> SaleStart();

  ResultDataModule* mData = nullptr;
  std::map<eRecommendItem, engine::Handle<engine::GameObject>> mRecommendDic;
  BallManager::BallType mTriedType = BallManager::BallType::DefaultBall;
  bool mIsAddRoleNum = true;

  const ScreenWidgets& Widgets() const { return m_w; }
  // The card of that kind now in the list, or null.
  engine::GameObject* Card(eRecommendItem item) const;
  // The cards from the top of the list down (by descending key).
  std::vector<eRecommendItem> CardOrder() const;

  static engine::Routine PlayCrownSound(ResultNormalViewModule* view, int count);

 private:
  bool IsOpen() const;
  engine::GameObject* PooledRoot();
  engine::TweenPosition* SlideTween() const;
  void AdjustProgress(bool crown);
  engine::GameObject* CreateCard(eRecommendItem item);
  void SetKey(eRecommendItem item, int key);
  void ArrangeCards();
  void ShowVideoReward(eRecommendItem item, const std::string& text);

  ScreenWidgets m_w;
  engine::Handle<engine::GameObject> m_root;
};
