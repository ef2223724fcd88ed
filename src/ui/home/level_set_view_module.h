#pragma once
// LevelSetViewModule ("LevelSetViewModule"): the level set's tab window. Its six levels stand in a scrolling
// row of items, each in one of three looks: locked (the condition it waits on, or the level it waits behind,
// with an unlock button), can-enable (a shaking play-now button) or open (name, stars, gems, progress and
// crowns; a tap shows it on the home carousel). The top area shows the set's condition with a countdown of
// a one-minute wait and the two diamond purchases, unlock one and unlock all; a role button opens the dialog
// of the role the whole set grants until that role is owned. Items glow by their distance from the row's
// centre.
//
// Opening refreshes the set states and centres the item the model's open Type asks for (First, LastComeIn,
// CanEnable, Next or Special), then the Type becomes LastComeIn. A purchase (CC_REFRESH_PROP_BY_DIAMOND, heard
// after the model has stored it) and a new role (CC_PROP_REFRESH) redraw the open screen.
//
// Tree: "Prefab/UI/LevelSetUI" with one "Prefab/UI/LevelSetItem" per level, named "HalloWeen_<index>"; made
// at each opening, destroyed and released at each closing.

#include <map>
#include <string>
#include <vector>

#include "app/framework/module.h"
#include "engine/scene/handle.h"
#include "ui/home/level_set_data_module.h"

namespace engine {
class GameObject;
class Transform;
class UICenterOnChild;
class UILabel;
class UIPanel;
class UIScrollView;
class UISprite;
}  // namespace engine

class LevelSetViewModule : public ViewModule {
 public:
  static constexpr const char* kTemplatePath = "Prefab/UI/LevelSetUI";
  static constexpr const char* kItemTemplate = "Prefab/UI/LevelSetItem";
  static constexpr const char* kFallbackPicture = "Base/Texture/halloween_world";
  static constexpr int kRoleProp = 112;

  struct LevelSetItemMessage {
    engine::Handle<engine::Transform> trans;
    engine::Handle<engine::UISprite> spriteLight;
    LevelSetDataModule::LevelInSetMessage info;
  };

  LevelSetDataModule* mData = nullptr;
  std::map<LevelSetDataModule::ELevelSetName, std::vector<LevelSetItemMessage>> mLevelSets;
  float mLocalDistance = 470.0f;
  int productID = 0;

  std::string GetName() const override;
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  void RefreshGetRole();
  void RefreshTop();
  void SetLevelItem(const LevelSetDataModule::LevelInSetMessage& entry, engine::Transform* item);
  void RefreshLevelSetItem();
  void CenterOn(int index);
  void ChangeLight();

  void OnClickGetRole();
  void OnClickLevel(const std::string& itemName);
  void OnClickPlayNow(const std::string& itemName);
  void OnClickUnlockOne();
  void OnClickUnlockAll();
  void PaySuccess(int goodsId);
  void PayFailed(int goodsId);
  void OnPlayNowCall();
  void EnterLevel(int level);

  engine::GameObject* Root() const { return m_root.Get(); }
  // The item of a set index, null when there is none.
  engine::GameObject* Item(int index) const;
  // The set index of the item at the row's centre, -1 when none is there.
  int CentredIndex() const;

 private:
  // The entry of an item named "<set>_<index>", null when the name names none.
  const LevelSetDataModule::LevelInSetMessage* EntryOfItem(const std::string& itemName) const;
  // Shows a level on the home screen as entered from the set: events 38 (with the selection type), 1 and 43.
  void ShowLevelOnHome(int level, bool withSelectType = true);
  void SetPrice(engine::GameObject* label, int price);
  void StartCountdown(engine::UILabel* label, int setNumber, bool refreshWhenOver);

  engine::Handle<engine::GameObject> m_root, m_grid, m_unlock, m_lock, m_conditionLine, m_unlockOne, m_unlockAll, m_roleAnchor,
      m_roleButton, m_anchorTop, m_topBackground;
  engine::Handle<engine::UIScrollView> m_scrollView;
  engine::Handle<engine::UICenterOnChild> m_center;
};

// GetRoleDialogViewModule ("GetRoleDialogViewModule"): the role the whole level set grants (ball skin NanguaBall,
// type 13, prop 112). It shows the role's title and ability (with the ability's per cent from the ball table),
// "unlocked of all" (text 430), and a claim button once every level is unlocked, else a close button. Claiming
// adds the ball, makes it the ball in use, and opens the celebration on it.
// Tree: "Prefab/UI/GetRoleDialogUI" ("progress", "skill", "surplus", "btn_confirm"/"dia1lab",
// "btn_confirm2"/"dia2lab"), destroyed and released at each closing.
class GetRoleDialogViewModule : public ViewModule {
 public:
  static constexpr const char* kTemplatePath = "Prefab/UI/GetRoleDialogUI";
  static constexpr int kRoleType = 13;

  LevelSetDataModule* mLevelData = nullptr;
  int type = kRoleType;
  bool isUnLockAll = false;
  int UnLockNum = 0;

  std::string GetName() const override;
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  void RefreshUI() { SetContent(); }
  void SetContent();
  void SetName(int titleId, int abilityId, const std::string& percent);
  void OnClickGetRole();
  void OnClickClose();

  engine::GameObject* Root() const { return m_root.Get(); }

 private:
  engine::Handle<engine::GameObject> m_root, m_claim, m_close;
  engine::Handle<engine::UILabel> m_title, m_ability, m_count, m_claimLabel, m_closeLabel;
};
