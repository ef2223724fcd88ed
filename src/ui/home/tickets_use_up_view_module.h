#pragma once
// TicketsUseUpViewModule ("TicketsUseUpViewModule"): the pop-up over the result of a trial run (or of a
// locked free-experience level's run): the tickets are used up (USEUP), the trial target was reached with no
// ticket left (USEUPANDPASS), or it was reached while tickets are left (PASS; also a free-experience level
// at its free target). The result screen sets `state` and opens it. It offers one more series of trial runs
// for a rewarded video (ad scene 24, two tickets; the run restarts on the level behind the loading overlay)
// and the unlock for 180 diamonds (goods 15, 2001 or 2002 for the trial levels 46 to 48, 2003 for any other
// level), which leaves the player on the result screen. Its tree comes from "Prefab/UI/TicketsUseUpUI" at
// each opening and is destroyed at each closing.

#include <string>

#include "app/framework/module.h"
#include "app/framework/screen_widgets.h"
#include "bridges/ad_utils.h"
#include "engine/routines/routine.h"

class TicketsUseUpViewModule : public ViewModule, public AdVideoReceiver {
 public:
  enum class EOpenState : int { USEUP = 0, USEUPANDPASS = 1, PASS = 2 };

  static constexpr const char* kTemplate = "Prefab/UI/TicketsUseUpUI";
  static constexpr int kDiamondPrice = 180;
  static constexpr int kStandByCycle = 5;

  // Written by the opener before every opening.
  static inline EOpenState state = EOpenState::USEUP;

  std::string GetName() const override;
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  void OnClickClose();
  void OnClickTry();
  void OnClickUnlock();
  void PaySuccessLevels(int goods);
  void PayUnlockFailed(int goods);
  // Ad scene 24: two tickets, the result closed and the level entered again.
  void Ads_Call_Success(int scene) override;

  // The re-entry road: the level's content and lock are checked, then the run restarts on it behind the
  // loading overlay; a level that cannot be entered goes back to the menu with the level shown.
  static void EnterSpecialLevel(int level);
  static void EnterLevel(int level);
  // Kept without a caller: one of the handlers TicketsUseUpViewModule offers; no button or event reaches it yet.
  static void GotoSelectView(int level);

  // The diamond goods of a level: 46 -> 15, 47 -> 2001, 48 -> 2002, any other -> 2003.
  static int GoodsOfLevel(int level);

  int mTime = kStandByCycle;
  const ScreenWidgets& Widgets() const { return m_w; }

 private:
  static engine::Routine WaitForRefreshAd(TicketsUseUpViewModule* view);

  bool mRewardPending = false;
  ScreenWidgets m_w;
};
