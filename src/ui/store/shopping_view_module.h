#pragma once
// The shop screen ("ShoppingViewModule"). While it is shown as a tab of the home screen, the back key
// returns to the home tab instead of closing it.
//
// It keeps the daily allowance of shield videos: the engine text entry "key_show_shield_ad" holds the day
// ("yyyy-MM-dd") the allowance was last filled, the integer entry "key_show_shield_ad_count" what is left
// of it (each shield video lowers it, PropsShield::ShieldVideoCallback).

#include "app/framework/plain_modules.h"
#include "app/framework/views_name.h"

class ShoppingViewModule : public PlainViewModule {
 public:
  static constexpr int kDefaultShieldVideos = 5;

  bool m_isTabOpen = false;
  ShoppingViewModule() : PlainViewModule(ViewsName::ShoppingViewModule) {}

  // On a new day the allowance is filled again from "key_result_shield_ad_time" (5 when unreadable) and the
  // answer is true; otherwise whether shield videos are left today.
  static bool getCanShowShieldAd();
};
