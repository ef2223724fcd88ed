#pragma once
// RedeemPresentViewModule ("RedeemPresentViewModule"): the short celebration of a new role or a newly
// unlocked trial level. A banner slides in with the title (text 311 naming the role or the level), the
// fireworks start when it arrives (drawn over the role's icon or the level's picture), a star grows
// behind the role's icon (or the level's celebration picture); when the star is full the background fades, the banner slides back 2 s later, and the end of
// the fade closes the pop-up. It has no buttons.
//
// Openers: the role gallery after a role is bought with fragments and the role dialog of a completed level
// set show the role in the gallery's centre (RoleFragCollectDataModule::CenterType); the trial-level screen
// opens it through CelebrateLevel (RedeemPresentRequest), whose callback runs once when that level's celebration ends, never for a
// role and never when the pop-up is closed before. Its tree comes from "Prefab/UI/RedeemRolePresentUI" at each opening and is destroyed at each
// closing; the template's tweens set the timing (the star ends first, the fade last).

#include <string>

#include "app/framework/module.h"
#include "app/framework/screen_widgets.h"
#include "engine/routines/routine.h"
#include "ui/shared/redeem_present_request.h"

class RoleFragCollectDataModule;

class RedeemPresentViewModule : public ViewModule, public RedeemPresentRequest {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/RedeemRolePresentUI";
  // The banner waits this long after the star before it slides back.
  static constexpr float kBannerBackSeconds = 2.0f;

  std::string GetName() const override;
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  // The ends of the template's star and background tweens.
  void OnStarScaleFinished();
  void OnBgAlphaFinished();

  const ScreenWidgets& Widgets() const { return m_w; }

  RoleFragCollectDataModule* mRoleFragData = nullptr;

 private:
  static engine::Routine MoveBannerBack(RedeemPresentViewModule* view);
  ScreenWidgets m_w;
};
