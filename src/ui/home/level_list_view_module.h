#pragma once
// LevelListViewModule ("LevelListViewModule"): the home screen's level-list tab. Every world of the list
// (LevelListDataModule) is a card in a vertical scrolling list, 500 units apart; the card nearest the window's
// centre glows and a tap on a card moves the home carousel to its world. Only four card widgets exist, whatever
// the number of worlds: at most three are in use (the centred card and its neighbours), filled while scrolling,
// the others parked far to the side.
//
// Its tree is the view pool's level-list panel (m_LevelListViewModule: "Scroll View", "LevelListGroup",
// "ScrollViewBackground", "GamelogoContainer", "MoreGamesLevelList"), set up once and kept; the cards come from
// "Prefab/UI/LevelListItem". Opening shows, in this order of choice, the level asked for by
// CC_REFRESH_LEVELLISTVIEWNUMBER, world 53 when its highlight may show (counted through
// CC_REFRESH_LEVELLISTVIE_SHOWNEWLEVEL), or the level entered last; a level not in the list shows the first card.

#include <string>
#include <vector>

#include "app/framework/module.h"
#include "engine/math/types.h"
#include "engine/scene/handle.h"

namespace engine {
class UICenterOnChild;
class UIPanel;
class UIScrollView;
class UISprite;
}  // namespace engine

class LevelListDataModule;
class LevelListItem;
class UpdateDelegate;

class LevelListViewModule : public ViewModule {
 public:
  static constexpr const char* kItemTemplate = "Prefab/UI/LevelListItem";
  // The height of the home screen's tab bar under the list ("TabBar"'s background), in screen units.
  static constexpr int kTabBarHeight = 160;
  static constexpr float kParkedX = 10000.0f;

  int m_cellHeight = 500;
  int m_itemNumber = 4;
  int m_srollBarWidth = 20;
  int m_width = 720, m_height = 1280;
  std::vector<engine::Vector3> m_positions;
  std::vector<int> m_levels;
  std::vector<engine::Handle<LevelListItem>> m_openItem, m_closeItem;
  engine::Handle<LevelListItem> m_currentItem, m_loadItem;
  engine::Vector3 m_defaultScrollViewPositon{0, 0, 0};
  engine::Vector2 m_defaultScrollViewOffset{0, 0};
  int m_loginLevelNumber = -1;
  bool m_isMatch = false;
  float m_minDistance = 0.0f;
  float m_maxScale = 1.2f;
  float m_minAlpha = 0.0f, m_maxAlpha = 1.0f;
  // Within this distance of the window's centre a card's light grows; measured in half screen heights.
  float m_detectDistance = 0.6f;

  std::string GetName() const override;
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  void Init();
  void OnLanguageChange();
  void OnOpenShowDefaultItem();
  void MoveToItemByLevelNumber(int level);
  void MoveToItem(int index);
  void SetTheBackgroundSize(int count);
  void SetItemPositions(int count);
  void SetItemPool();
  LevelListItem* AddItem(int index);
  LevelListItem* GetItemForClose();
  void ReceiveItem(LevelListItem* item);
  void RefreshAllItem();
  void Load(LevelListItem* item);
  void DestroyAllItem();
  // The step after every frame while open: the lights, the centred card and its visible window.
  void AfterFrame();

  engine::GameObject* Root() const { return m_root.Get(); }
  engine::UIScrollView* ScrollView() const { return m_scrollView.Get(); }
  engine::UICenterOnChild* CenterOnChild() const { return m_center.Get(); }
  engine::GameObject* Group() const { return m_group.Get(); }

 private:
  // The distance between a card and the window's centre in half screen heights.
  float DistanceToCentre(LevelListItem* item) const;
  LevelListDataModule* Model() const;

  engine::Handle<engine::GameObject> m_root, m_group, m_logo, m_moreGames;
  engine::Handle<engine::UIScrollView> m_scrollView;
  engine::Handle<engine::UIPanel> m_panel;
  engine::Handle<engine::UISprite> m_background;
  engine::Handle<engine::UICenterOnChild> m_center;
  engine::Handle<UpdateDelegate> m_forwarder;
  std::uint64_t m_dragHook = 0, m_stopHook = 0;
};
