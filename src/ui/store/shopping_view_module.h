#pragma once
// The store ("ShoppingViewModule"): the player's stock of props in a header strip of six counters over two
// pages, and the role-fragment section that leads to the role gallery. It opens as a tab of the home screen
// when the tab host sets m_isTabOpen before opening it ("Prefab/UI/Shopping_UI_Tab"), otherwise as a
// pop-up with a close button ("Prefab/UI/Shopping_UI"); every close resets the flag, so the next opener
// gets the pop-up. The tree is built at each opening and destroyed at each close.
//
// While the store is open it keeps the unlimited-revive prop (8) honest: the prop lasts two hours from its
// stamp (KEY_INFINITE_REVIVE_START_TIME, written by ShopDataModule) and is cleared once that window is over
// or the clock was set back before KEY_LAST_RECORD_TIME.
//
// Three allowances live here too: the daily shield videos ("key_show_shield_ad" holds the day the allowance
// was last filled, "key_show_shield_ad_count" what is left of it; each shield video lowers it), the free
// balls of a day (GetFreeBallCount) and the revive videos of 24 hours (getCanShowFuHuoAd).

#include <string>

#include "app/framework/data_names.h"
#include "app/framework/module.h"
#include "app/framework/plain_modules.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/views_name.h"
#include "ui/shared/tab_window.h"

// Stamps the start of the unlimited-revive prop's window whenever that prop changes (CC_PROP_REFRESH with 8).
class ShopDataModule : public DataModule {
 public:
  std::string GetName() const override { return DataNames::ShopDataModule; }
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
};

class ShoppingViewModule : public ViewModule, public TabWindow {
 public:
  static constexpr int kDefaultShieldVideos = 5;
  static constexpr const char* kTabTemplate = "Prefab/UI/Shopping_UI_Tab";
  static constexpr const char* kPopupTemplate = "Prefab/UI/Shopping_UI";
  // The featured role of the role-fragment section: the last ball type.
  static constexpr int kFeaturedRole = 13;

  bool m_IsTallScreen = false;

  std::string GetName() const override { return ViewsName::ShoppingViewModule; }
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange();

  void OnClickLeft();
  void OnClickRight();
  void OnClickFAQ();
  void OnClickClose();
  void OnClickOpenRoleFragView();

  // The header counters; nothing without a tree.
  void refreshMyProp();
  // Clears the unlimited-revive prop once its two-hour window is over or the clock went back.
  static void RefreshTimeLimitProduct();

  // On a new day the allowance is filled again from "key_result_shield_ad_time" (5 when unreadable) and the
  // answer is true; otherwise whether shield videos are left today.
  static bool getCanShowShieldAd();
  // The free balls left of the day stored in KEY_SHOPPING_GET_FREE_BALL_COUNT ("ticks,count"): the stored
  // count while its day is at most one day old, else 3. A day after now (stored while the clock ran ahead) is
  // taken as today and stored so; so is the start of the revive videos' window.
  int GetFreeBallCount() const;
  // Whether a revive video may be offered: none recorded yet, more than 24 hours since the first of the
  // stored window, or fewer shown in it than "key_archiving_result_count" allows.
  static bool getCanShowFuHuoAd();

  const ScreenWidgets& Widgets() const { return m_w; }

 private:
  const char* TemplatePath() const { return m_isTabOpen ? kTabTemplate : kPopupTemplate; }

  ScreenWidgets m_w;
  // The template this tree came from, released at close.
  std::string m_template;
};
