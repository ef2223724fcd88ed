#pragma once
// LogoView: the home screen's logo page (carousel key 0) and its tab bar. The page shows the game logo
// ("LogeSprite": a tap returns to the world last played, a leftward swipe slides to the next key), three
// world cards ("LevelLogoGrid1".."3", LevelLogoGridItem), a play button that opens the level set
// ("btn_play"), a try button that plays a rewarded video for world 50 ("btn_try", with "label_without_video"
// while no video is ready), the tower's activity button with its red point, the social page's button
// ("SocialButton") and the home-page notice's button ("HomePageButton", with "HomePageIcon" and
// "HomePagePoint"; hidden until a notice is armed). The tab bar ("HomeButton",
// "LevelListButton" with "LevelListButton_redpoint", "LevelSetButton", "ShoppingButton" with its red
// point and count, "SettingButton", the background "bg") asks the home screen for the tab windows through
// CC_REFRESH_TABCLOSEWINDOWS and CC_REFRESH_OPENTABFORVIEWMODULE. Made and held by the home screen.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class GameObject;
class Texture;
class UIBoxCollider;
}  // namespace engine

class LoginViewModule;

// A world card of the logo page.
class LevelLogoGridItem : public engine::Component {
 public:
  enum class CardType : int { Left = 1001, Center = 1002, Right = 1003 };
  static constexpr const char* kDefaultPicture = "Base/Texture/default_world";

  int m_CurrentLevelNumber = -1;
  bool mIsLastLevel = false;
  CardType mType = CardType::Left;

  void SetWorldLevelNumber(int levelNumber, CardType type, bool isLastLevel);
  void OnLanguageChange();
  void OnClick();
};

class LogoView {
 public:
  enum class TabNames : int { Default = 0, Home = 1, LevelList = 2, Leaderboard = 3, Shopping = 4, Setting = 5, LevelSet = 6 };
  enum class LotteryH5ShowType : int { Logo = 1, OpenScreen = 2, GameSelectRole = 3, ResultView = 4, Main3DView = 5 };

  struct TabNode {
    TabNames m_name = TabNames::Home;
    int m_buttonLabelLanguageId = 0;
    engine::Handle<engine::GameObject> m_buttonIcon, m_buttonLabel, m_buttonBg, m_button;
  };

  static constexpr const char* kShoppingTimeKey = "key_come_into_shopping_time";
  static constexpr const char* kShoppingCountKey = "key_come_into_shopping_count";
  static constexpr int kTryLevel = 50;
  static constexpr int kFallbackLastLevel = 36;

  TabNames m_currentTabName = TabNames::Default;
  bool isTouch = false, isRight = false, isLeft = false, isOnDrag = false;
  bool m_isRefreshTabBg = true;
  std::array<TabNode, 5> m_tabNodes;

  LogoView(LoginViewModule* home, engine::GameObject* logoRoot, engine::GameObject* tabRoot);

  void Open();
  void Close();
  void OnLanguageChange();
  void EnableAllColliders(bool enable);
  void Show(bool show);
  void SetTabNames(TabNames tab);
  void OnClickHomeButton();
  void OnClickLevelListButton();
  void OnClickShoppingButton();
  void OnClickSettingButton();
  void OnClickLevelSetButton();
  void RefreshLogoIpLevel();
  void RefreshShoppingRedPoint();
  void SetRedPointEnable(bool enable);
  void RefreshTabButton(TabNames selected);
  void refreshLogoGrid();
  void OnClickLogoButton();
  void OnDragLogo(float dx);
  void OnPressLogo();
  void OnClickBtnPlay();
  void OnClickBtnTry();
  void OnClickActivity();
  void OnClickDebugButton();
  // Kept without a caller: one of the handlers LogoView offers; no button or event reaches it yet.
  void OnClickLocalHomePageBtn();
  // Kept without a caller: one of the handlers LogoView offers; no button or event reaches it yet.
  void OnClickLotteryButton();
  // Kept without a caller: one of the handlers LogoView offers; no button or event reaches it yet.
  void OnClickLeaderboardButton();
  // Opens the game's social page (the launcher's SocialNormal) with the system's link opener.
  static void OnClickSocial();
  // The home-page notice icon: counts the click, jumps to the notice's target and stops showing the
  // notice once its click limit is reached.
  static void OnClickHomepageButton();
  // The notice button of this page: shown with an icon and a red dot, or hidden.
  void ShowNotice(const std::shared_ptr<engine::Texture>& icon, bool redDot);
  void HideNotice();
  // Kept without a caller: one of the handlers LogoView offers; no button or event reaches it yet.
  void SetLogoColliderEnable(bool enable);
  void UpdateShoppingVisit();
  engine::Routine WaitForRefreshAd();

  static void OpenLotteryH5(LotteryH5ShowType) {}
  // The home-page notice's button on the logo page of the open home screen ("HomePageButton", hidden until
  // an armed notice is displayed): shows it with the notice's icon (HomePageManager::m_iconTexture, loaded
  // from the cached picture path) and its red dot when the flag is "1"; HideHomePageButton hides it.
  // Nothing happens while the home screen is not open.
  static void ShowHomePageButton(const std::string& picture, const std::string& redDot);
  static void ShowNewLevelIcon() {}
  // Kept without a caller: one of the handlers LogoView offers; no button or event reaches it yet.
  static void HideHomePageButton();
  static void ShowHomePagePointButton() {}
  static void ShowHomePagePoint1Button() {}
  static int DateDiff(int64_t lastTicks, int64_t nowTicks);

  // The depth of the logo page's panel, 0 without one.
  int PanelDepth() const;
  engine::GameObject* Widget(const std::string& name) const;
  engine::GameObject* Root() const { return m_root.Get(); }
  LevelLogoGridItem* Card(int index) const;

 private:
  void RefreshClimbTowerRedPoint();
  void SelectTab(TabNames tab, const char* screen);
  // Whether the carousel shows the logo page (key 0), where the tab windows open.
  bool OnLogoPage() const;
  // A tab button tapped by the player (see the definition).
  void OnTapTab(TabNames tab);
  LoginViewModule* m_home = nullptr;
  engine::Handle<engine::GameObject> m_root, m_tab;
  std::vector<std::pair<std::string, engine::Handle<engine::GameObject>>> m_widgets;
  std::vector<engine::Handle<engine::UIBoxCollider>> m_colliders;
};
