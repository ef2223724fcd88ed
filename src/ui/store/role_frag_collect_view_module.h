#pragma once
// RoleFragCollectViewModule ("RoleFragCollectViewModule"): the role gallery. A carousel of every role (ball
// skin) in gallery order, the centred one shown as a turning 3D preview with its name and description, the
// fragment bar against its price (RoleFragCollectMono), one role button that equips or buys the centred
// role, and one button that gives fragments: the daily free one first, else a video of five (three at the
// tap, two more when the video completes, also after the gallery closed), re-tested every 3 seconds.
//
// Other screens open it in two steps (CC_OPEN_SELECT_ROLE_PAGE with the open type and the first role, then
// this screen); the open type chooses the first role, the role centred at the first frame, whether the bar
// counts up from the last snapshot, and how a role is equipped (by the ball factory's switch, which re-skins
// a run's ball, or by writing the stored choice for the result screens).
//
// The role button's handler comes only from the role's state: a role the player owns or has on trial is
// equipped by a tap and never bought again; a locked role is bought when the fragments reach its price
// (the celebration opens, the skin is owned and equipped). A starting run and the back key close it, and
// closing after a trial-over opening turns the open type back to None.
//
// The tree comes from "Prefab/UI/RoleFragCollectUI" at each opening, with one "Prefab/UI/Main3DScrollItem"
// per role under "grid" (a grid ordered by local x, the item's sort id written there, and the centre-on-
// child helper), and is destroyed at each closing. The preview model hangs under the "camera" widget's
// "group" and is drawn in the UI pass just over the gallery's backdrop; the preview component on "camera"
// calls CenterOn at its first frame and OnDragMove while IsScrollMove.

#include <map>
#include <string>

#include "app/framework/module.h"
#include "app/framework/screen_widgets.h"
#include "ball/ball_manager.h"
#include "bridges/ad_utils.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "ui/shared/role_frag_collect_data_module.h"

class BallGallery;

class DisplayBallMono;
class RoleFragCollectMono;

namespace engine {
class GameObject;
class Transform;
class UILabel;
class UISprite;
class UIWidget;
}  // namespace engine

// Keeps the preview model's materials one render queue above the gallery's backdrop, so the UI pass draws
// the model over the backdrop and under the widgets drawn after it, and fits each new model into the
// preview window: the skins' models differ in size and stand at different heights over their pivots.
class RolePreviewOrder : public engine::Component {
 public:
  // The share of the window's height the model's larger side takes.
  static constexpr float kFill = 0.6f;

  engine::Handle<engine::UIWidget> backdrop;
  engine::Handle<engine::UIWidget> window;
  engine::Handle<engine::Transform> group;
  void Update() override;

 private:
  void Fit(engine::Transform& models, const engine::UIWidget& frame);
  engine::Handle<engine::Transform> m_fitted;  // the model last fitted
};

class RoleFragCollectViewModule : public ViewModule, public AdVideoReceiver {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/RoleFragCollectUI";
  static constexpr const char* kItemTemplate = "Prefab/UI/Main3DScrollItem";
  static constexpr float kRefreshSeconds = 3.0f;  // the get-fragment button is re-tested this often
  static constexpr float kScaleRange = 140.0f;    // icons grow within this distance of the centre
  static constexpr int kTrialRuns = 3;            // trial runs a role offers

  // One role of the carousel, built at each opening.
  struct BallScrollItem {
    engine::Handle<engine::GameObject> mScrollItem;  // named after the ball type's enumerator
    engine::Handle<engine::UISprite> mBallIcon;      // the item's own sprite
    engine::Handle<engine::UISprite> mLock;
    engine::Handle<engine::UILabel> mFree;
    engine::Handle<engine::UISprite> mEquip;
    engine::Handle<engine::UISprite> mUnequip;
    BallManager::BallType mType = BallManager::BallType::DefaultBall;

    engine::GameObject* ScrollItem() const { return mScrollItem.Get(); }
    engine::UISprite* BallIcon() const { return mBallIcon.Get(); }
    engine::UISprite* Lock() const { return mLock.Get(); }
    engine::UILabel* Free() const { return mFree.Get(); }
    engine::UISprite* Equip() const { return mEquip.Get(); }
    engine::UISprite* Unequip() const { return mUnequip.Get(); }
    BallManager::BallType Type() const { return mType; }
  };

  std::string GetName() const override;
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  // The rewarded video of scene 22 completed: two more fragments, also while closed.
  void Ads_Call_Success(int scene) override;

  // The gallery as the preview holder drives it (BallGallery): the registered gallery's while its tree
  // stands, the interface's own answers otherwise. The shell's wiring installs it.
  static const BallGallery& GallerySide();

  // Called by the preview component: the first centring, and the icons' scaling while the carousel moves.
  void CenterOn();
  void OnDragMove();
  bool IsScrollMove() const { return mIsScrollMove; }

  // Widget handlers.
  void OnClickEquip();
  void OnClickUnlock();
  void OnClickFreeFrag();
  void OnClickAdFrag();
  void OnClickClose();
  void OnDragStarted();
  void OnStopMoving();
  void OnScrollViewCenter(engine::GameObject* centred);

  // The role button, the icon marks and the texts of a role; the get-fragment button.
  void SetRoleButton(BallManager::BallType type);
  void SetRoleIconState(BallManager::BallType type);
  void SetName(BallManager::BallType type);
  void RefreshGetFragBtn();

  // The role shown first and the role centred at the first frame, by the open type.
  BallManager::BallType FirstRole() const;
  BallManager::BallType FirstCentredRole() const;

  const ScreenWidgets& Widgets() const { return m_w; }
  const std::map<BallManager::BallType, BallScrollItem>& Items() const { return mDicBallScroll; }

  std::map<BallManager::BallType, BallScrollItem> mDicBallScroll;
  engine::Handle<engine::GameObject> mGo;
  RoleFragCollectDataModule* mData = nullptr;
  engine::Handle<RoleFragCollectMono> mRoleFragMono;
  engine::Handle<DisplayBallMono> mDisplayMono;
  bool mIsScrollMove = false;

 private:
  static engine::Routine RefreshGetFragBtnLoop(RoleFragCollectViewModule* view);
  // Equips the centred role the way the open type asks, then updates its marks and those of the old one.
  void EquipCentred();
  // Hangs the preview under the "camera" widget, at the size of the window.
  void BindPreview();
  bool IsOpen() const;

  ScreenWidgets m_w;
};
