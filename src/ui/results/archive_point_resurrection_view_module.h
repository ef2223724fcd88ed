#pragma once
// ArchivePointResurrectionViewModule ("ArchivePointResurrectionViewModule"): after a death past a
// checkpoint, the offer to go on from there. Its tree comes from "Prefab/UI/ArchivePointResurrectionUI" at
// each opening and is destroyed at each closing.
//
// It shows this run's per cent against the best so far and one of five layouts, chosen in this order: the
// level's revives are bought out (free), an unlimited revive is held (free, with its time left), enough
// hearts (revive for hearts), a checkpoint-revive video may be watched (it gives 3 hearts and pays the
// revive from them), or none of these (the give-up question). It also sells the level's revives for
// diamonds. Every revive ends in the run's restart at the checkpoint (GameManager::ArchivingEndGame with
// archivingType ArchivingPoint); giving up saves the run's gems and crowns and opens the normal result.
// A paid revive first plays its "+3" and cost animations with both buttons and the back key switched off.

#include <functional>
#include <string>

#include "app/framework/module.h"
#include "app/framework/screen_widgets.h"
#include "bridges/ad_utils.h"

class ArchivePointResurrectionDataModule;

class ArchivePointResurrectionViewModule : public ViewModule, public AdVideoReceiver {
 public:
  enum class ButtonType : int { Null = 0, HAVEPROP = 1, HAVEVIDEO = 2, BUY = 3, HAVE_INFINITE = 4, HAVE_INFINITEBUYOFF = 5 };

  static constexpr const char* kTemplate = "Prefab/UI/ArchivePointResurrectionUI";
  static constexpr int kVideoHearts = 3;
  static constexpr int kUnlimitedHours = 2;

  std::string GetName() const override;
  void SubscribeEvents(EventSystem& eventSystem) override;
  // CC_CHANGE_TIME_FORWARD ends the unlimited revive; both it and CC_CHANGE_LEVEL_BUYOFF redraw while open.
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  // The reward of a completed checkpoint-revive video (ad scenes 8 and 19): 3 hearts, and the revive paid
  // from them when the screen is still open; a video that ends after the screen closed adds its hearts only.
  void Ads_Call_Success(int scene) override;

  // Chooses and draws the layout.
  void RefreshUI();
  // Switches off both buttons and the back key.
  void DisableAnyClick();
  // The "+3" animation, then the cost animation and the revive.
  void PlayAddAni();
  void PlaySubAni();

  // The buttons.
  void OnClickHeartRevive();
  void OnClickVideoRevive();
  void OnClickFreeRevive();
  void OnClickGiveUpQuestion();
  void OnClickReturn();
  void OnClickBuyOff();
  void SuccessBuy(int level);
  void FailedBuy(int level);

  // The level's diamond price of buying out its revives, or -1 when it has none.
  static int BuyOffPrice(int level);

  int mConsumeHeart = 1;
  ButtonType mButtonType = ButtonType::Null;
  ArchivePointResurrectionDataModule* mData = nullptr;

  const ScreenWidgets& Widgets() const { return m_w; }

 private:
  ButtonType SetButtonType();
  void ShowProgress();
  void CheckUnlimitedRevive();
  void Revive();
  // Plays a label's rise and fade, then the next step.
  void PlayLabel(const std::string& name, std::function<void()> then);
  int CheckpointPercent() const;

  ScreenWidgets m_w;
};
