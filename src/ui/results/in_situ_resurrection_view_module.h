#pragma once
// InSituResurrectionViewModule ("InSituResurrectionViewModule"): after a death, the offer to go on from
// the very spot (the run's in-place snapshot). The end-of-run router opens it when the player has a
// privilege revive left or enough super hearts. Its tree comes from "Prefab/UI/InSituResurrectionUI" at
// each opening and is destroyed, with its template forgotten, at each closing.
//
// While a privilege revive is left it shows only the privilege panel ("privalege"): a free revive. After
// both are spent it shows the super-heart panel ("none_privilege"): the hearts held and a revive for the
// cost computed when the screen opened, which a fly-out "-N" shows before the run is rebuilt. A revive
// gives back the ball (a tower health in the climbing tower) and rebuilds the run at the in-place snapshot
// (GameManager::ArchivingEndGame with archivingType InSitu). Once a revive is chosen, taps and the back
// key do nothing more.
//
// Declining ("close"): in the climbing tower it only raises the tower's leave dialog (CC_OPEN_RETAIN_VIEW)
// over this screen; otherwise the checkpoint revive opens when it may still be offered, else the run's
// gems and crowns are saved and the normal result opens.

#include <string>

#include "app/framework/module.h"
#include "app/framework/screen_widgets.h"
#include "ui/home/climbing_tower.h"
#include "ui/home/home_view_modules.h"

class InSituResurrectionDataModule;

class InSituResurrectionViewModule : public ViewModule {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/InSituResurrectionUI";
  // The leave dialog's opening kind, boxed as an integer on CC_OPEN_RETAIN_VIEW.
  static constexpr int kRetainFromClimbTower = static_cast<int>(ClimbTowerRetainViewModule::eOpenType::ClimbTower);
  // Language texts: the run's per cent, the privilege revives left, "Revive", and the super-heart panel's
  // two explanation lines.
  static constexpr int kTextProgress = 330;
  static constexpr int kTextPrivilegesLeft = 407;
  static constexpr int kTextRevive = 211;
  static constexpr int kTextSuperHeartExplain = 397;
  static constexpr int kTextSuperHeartWhere = 335;
  // Results opened since start-up up to which a super-heart revive marks the early-use flag.
  static constexpr int kEarlyResultOpenings = 15;

  std::string GetName() const override;
  void SubscribeEvents(EventSystem& eventSystem) override;
  // CC_REFRESH_TIME and CC_CHANGE_TIME_FORWARD redraw the open screen (the cost stays as it was).
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  // The buttons: pay with super hearts, use a privilege revive, decline.
  void OnClickUse();
  void OnClickPrivilege();
  void OnClickClose();

  // Shows the panel that fits and its texts.
  void RefreshUI();
  // Switches off the decline collider, both revive buttons and the back key.
  void DisableAnyClick();
  // The "-N" fly-out, then the revive.
  void PlaySubAni();

  // The super-heart cost fixed at this opening.
  int mConsumeHeart = 1;
  InSituResurrectionDataModule* mData = nullptr;

  const ScreenWidgets& Widgets() const { return m_w; }

 private:
  // The ball back (a tower health in the tower).
  static void GiveBackTheBall();
  void Revive();

  ScreenWidgets m_w;
  // A revive has been chosen at this opening.
  bool m_chosen = false;
};
