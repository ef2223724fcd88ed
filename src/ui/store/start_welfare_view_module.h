#pragma once
// The start welfare page ("StartWelfareViewModule"), opened at a run's initialisation when its data module
// says it is due: one shield for free ("continue", or simply closing), or three for a rewarded video (ad
// scene 16). With a ready video the continue label appears after 1 s and the close sprite 8 s after the
// video starts; without one the big button gives the free shield. Every close announces
// CC_ON_OPEN_START_WELFARE, which the run overlay answers by arming a shield.
//
// The same page is the mystic gift (CC_RESULT_MYSTIC_GIFT with a gift): three balls, one shield or one
// revive heart under a single "get" button, and on close the page's free shield as well. It counts as an
// opening of the page.

#include <string>

#include "app/framework/module.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/views_name.h"
#include "bridges/ad_utils.h"
#include "engine/routines/routine.h"

class StartWelfareDataModule;

class StartWelfareViewModule : public ViewModule, public AdVideoReceiver {
 public:
  enum class eStartWelwareOpenType : int { other = 0, result = 1 };
  enum class eMysticGift : int { ball = 0, shield = 1, revive = 2 };
  static constexpr const char* kTemplate = "Prefab/UI/StartWelfare";

  eStartWelwareOpenType mOpenType = eStartWelwareOpenType::other;
  eMysticGift type = eMysticGift::ball;
  bool isClickBtn = false;

  std::string GetName() const override { return ViewsName::StartWelfareViewModule; }
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange();

  void OnClickContinue();
  void OnClickVideo();
  void OnClickClose();
  void OnClickGet();
  void Ads_Call_Success(int scene) override;
  void Ads_Call_Failure() override;
  void OnDunAniFinished();

  const ScreenWidgets& Widgets() const { return m_w; }

 private:
  StartWelfareDataModule* Data();
  bool IsOpen() const;
  // The tap-to-start prompt after the page, on the first level of a run the page opened at.
  void ShowPromptOnFirstLevel(bool onlyAtRunStart) const;
  void OnMysticGift(int gift);
  static engine::Routine WaitForShowContinueBtn(StartWelfareViewModule* view);
  static engine::Routine WaitForShowCloseBtn(StartWelfareViewModule* view);
  static engine::Routine CloseView(StartWelfareViewModule* view);

  StartWelfareDataModule* mData = nullptr;
  ScreenWidgets m_w;
};
