#pragma once
// LevelInformationFlowViewModule ("LevelInformationFlowViewModule"): the screen of one trial level, the
// level that CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE made current. It shows the level's picture, titles, best
// result and the fragments held against those needed, and offers: a trial after a rewarded video (ad scene
// 23; two trial runs), the free fragment gift once a day, the go button that sends the player to the
// carousel to earn fragments in runs, the unlock with the fragments (when enough are held) or with 180
// diamonds, and playing. Its tree comes from "Prefab/UI/LevelInformationFlowUI" at each opening and is
// destroyed at each closing.
//
// Spending is guarded: the fragment unlock and the free claim check again at the click, the first click
// disables its button, and a count too low spends nothing and redraws the screen. A video reward is granted
// once per video asked for, also when it is reported after the screen closed.
//
// LevelInformationFlowMono, on the tree's root, counts the fragment label up to the fragments held over two
// seconds (from the count before the receipt screen added its fragments, when it opened this screen).

#include <string>

#include "app/framework/module.h"
#include "app/framework/screen_widgets.h"
#include "bridges/ad_utils.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class UILabel;
}

class LevelInformationDataModule;

class LevelInformationFlowMono : public engine::Component {
 public:
  static constexpr float kAnimSeconds = 2.0f;

  engine::Handle<engine::UILabel> labelNum;
  LevelInformationDataModule* mData = nullptr;
  int mCurrentNum = 0;
  int mNumInLabel = 0;
  int mFinalNum = 0;
  float mCurrentTime = 0.0f;
  float mAnimTime = kAnimSeconds;

  void Start() override;
  void Update() override;
  // Counts from the value shown up to the fragments held; a lower count leaves the label as it is.
  void RefeshProgress();

 private:
  void ShowValue(int value);
};

class LevelInformationFlowViewModule : public ViewModule, public AdVideoReceiver {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/LevelInformationFlowUI";
  static constexpr int kDiamondPrice = 180;
  static constexpr int kStandByCycle = 5;
  static constexpr float kFreeFragRefreshSeconds = 5.0f;
  static constexpr float kRewardDelaySeconds = 0.5f;

  std::string GetName() const override;
  // CC_PROP_REFRESH redraws the fragments while open; CC_REFRESH_LANGUAGE the texts.
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange();

  void OnClickClose();
  void OnClickGo();
  void OnClickGet();
  void OnClickTry();
  void OnClickPurchaseUnlock();
  void OnClickPlayNow();
  void OnClickItemUnlock();
  void PaySuccessLevels(int goods);
  void PayUnlockFailed(int goods);
  // The celebration of the unlocked level has ended: the level starts.
  void AniCallBack();
  // Ad scene 23: two trial runs of the level, which starts 0.5 s after this screen closes.
  void Ads_Call_Success(int scene) override;

  void Refresh();
  void RefreshProgress();

  // The diamond goods of a trial level: 46 -> 15, 47 -> 2001, any other -> 2002.
  static int GoodsOfLevel(int level);
  // The level the go button scrolls the carousel to.
  static int GoTargetLevel();

  int mTime = kStandByCycle;
  LevelInformationFlowMono* Mono() const { return mMono.Get(); }
  const ScreenWidgets& Widgets() const { return m_w; }

 private:
  static engine::Routine WaitForRefreshAd(LevelInformationFlowViewModule* view);
  static engine::Routine WaiForRefreshGetFreeFrag(LevelInformationFlowViewModule* view);
  static engine::Routine CompleteReward(LevelInformationFlowViewModule* view, int scene);
  int Level() const;
  void SetEnabled(const std::string& name, bool enabled) const;
  void RefreshClaim(bool withButton);

  LevelInformationDataModule* mData = nullptr;
  engine::Handle<LevelInformationFlowMono> mMono;
  bool mRewardPending = false;
  ScreenWidgets m_w;
};
