/*
 * Shows a long list of levels with a small pool of cards that are moved instead of created.
 * Opening builds the pool if needed, jumps to a starting level with one card, and hooks AfterFrame
 * to the late update. AfterFrame finds the card nearest the window's centre, and when that card
 * changes Load brings in its neighbours and parks the rest. A card is in either m_openItem or
 * m_closeItem, and a parked one has m_index -1. Closing parks the open cards and removes the
 * hooks.
 */
#include "ui/home/level_list_view_module.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/screen_access.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/update_delegate.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_pool.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "app/widgets/screen_fit_tool.h"
#include "bridges/resources_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_center_on_child.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "render/look/image_tools.h"
#include "render/look/material_manager.h"
#include "save/encode_config.h"
#include "ui/home/level_list_data_module.h"
#include "ui/home/level_list_item.h"
#include "ui/home/select_view.h"

namespace {

bool ReadsDownloads() {
  const MaterialManager* materials = MaterialManager::m_materialManager;
  return materials && materials->IsReadVxr();
}

// A level without a packaged show picture shows downloaded ones, which are dropped from the cache once no
// card shows it.
void DropDownloadedPictures(int level) {
  if (ReadsDownloads() && level > 0) ImageTools::UnLoadWorldTexture(level);
}

}  // namespace

std::string LevelListViewModule::GetName() const { return ViewsName::LevelListViewModule; }

void LevelListViewModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
  eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER, this);
}

void LevelListViewModule::HandleEvent(const EventObject& eventObject) {
  if (eventObject.Is(LocalMessageType::CC_REFRESH_LANGUAGE)) {
    OnLanguageChange();
  } else if (eventObject.Is(LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER)) {
    // The level is only stored here; OnOpenShowDefaultItem uses it at the next opening. An event
    // without an int payload changes nothing.
    if (const int* level = eventObject.PayloadAs<int>()) m_loginLevelNumber = *level;
  }
}

LevelListDataModule* LevelListViewModule::Model() const {
  return Singleton<DataModuleManager>::GetSingleton().GetDataModule<LevelListDataModule>(DataNames::LevelListDataModule);
}

// The panel comes from the view pool and is not built here. m_isMatch asks the first OnOpen to fit
// the scroll window once; later openings keep that fit.
engine::GameObject* LevelListViewModule::OnCreate() {
  ViewPool* pool = Views().GetViewPool();
  engine::GameObject* root = pool ? pool->m_LevelListViewModule.Get() : nullptr;
  if (!root) {
    Debuger::LogError("LLVM: ERROR: the view pool has no level-list panel");
    return nullptr;
  }
  m_root = root;
  Init();
  m_isMatch = true;
  return root;
}

void LevelListViewModule::Init() {
  const auto w = ScreenWidgets::Of(m_root.Get());
  m_moreGames = w.Find("MoreGamesLevelList");
  m_logo = w.Find("GamelogoContainer");
  ViewTools::SetActive(m_moreGames.Get(), false);
  ViewTools::SetActive(m_logo.Get(), true);
  // The worlds must be built before GetAllList is called below, since it keeps only levels found
  // in them.
  if (LevelListDataModule* model = Model()) model->CreateDifficulty();
  m_scrollView = w.Find<engine::UIScrollView>("Scroll View");
  m_panel = w.Find<engine::UIPanel>("Scroll View");
  m_group = w.Find("LevelListGroup");
  m_background = w.Find<engine::UISprite>("ScrollViewBackground");
  if (engine::GameObject* group = m_group.Get()) {
    m_center = group->GetComponent<engine::UICenterOnChild>();
    if (!m_center) m_center = group->AddComponent<engine::UICenterOnChild>();
  }
  if (engine::UIScrollView* view = m_scrollView.Get()) m_forwarder = UpdateDelegate::Get(view->GetGameObject());
  m_levels = Model() ? Model()->GetAllList() : std::vector<int>{};
  SetTheBackgroundSize(static_cast<int>(m_levels.size()));
  SetItemPositions(static_cast<int>(m_levels.size()));
  // MoveToItem measures each jump from this position and offset, so they must be taken while the
  // list is unscrolled.
  if (engine::UIScrollView* view = m_scrollView.Get()) m_defaultScrollViewPositon = view->GetTransform()->LocalPosition();
  if (engine::UIPanel* panel = m_panel.Get()) m_defaultScrollViewOffset = panel->ClipOffset();
}

// The order matters: the pool must exist and the window must be fitted before the jump, and
// OnLanguageChange must have refreshed m_levels and m_positions, which the jump indexes.
void LevelListViewModule::OnOpen() {
  SetItemPool();
  if (m_isMatch) {
    // The window ends at the tab bar's top edge, so that no card slides under the tab bar.
    ScreenFitTool::SetArrangement(m_scrollView.Get(), 0, 0, 0, kTabBarHeight);
    // The fitted window is where every jump starts from.
    if (engine::UIScrollView* view = m_scrollView.Get()) m_defaultScrollViewPositon = view->GetTransform()->LocalPosition();
    if (engine::UIPanel* panel = m_panel.Get()) m_defaultScrollViewOffset = panel->ClipOffset();
    m_isMatch = false;
  }
  OnLanguageChange();
  OnOpenShowDefaultItem();
  if (engine::UICenterOnChild* center = m_center.Get()) center->SetEnabled(true);
  if (engine::UIScrollView* view = m_scrollView.Get()) {
    engine::Handle<engine::UICenterOnChild> center = m_center;
    // Centring is off from the start of a drag until the list stops moving, so it does not pull
    // against the player's finger.
    m_dragHook = view->OnDragStarted().Add([center] {
      if (engine::UICenterOnChild* c = center.Get()) c->SetEnabled(false);
    });
    m_stopHook = view->OnStoppedMoving().Add([center] {
      if (engine::UICenterOnChild* c = center.Get()) c->SetEnabled(true);
    });
  }
  // One pass runs at once, so the neighbours of the first card are in place without waiting for
  // the late update.
  AfterFrame();
  // The callback holds a raw this, so OnClose has to clear it.
  if (UpdateDelegate* forwarder = m_forwarder.Get()) forwarder->m_onLateUpdate = [this] { AfterFrame(); };
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_Show_Level_List, "1");
}

// Resetting m_loadItem matters for the next opening: the same card may be nearest again, and
// AfterFrame would then see no change and leave its neighbours out.
void LevelListViewModule::OnClose() {
  RefreshAllItem();
  if (UpdateDelegate* forwarder = m_forwarder.Get()) forwarder->m_onLateUpdate = nullptr;
  if (engine::UIScrollView* view = m_scrollView.Get()) {
    view->OnDragStarted().Remove(m_dragHook);
    view->OnStoppedMoving().Remove(m_stopHook);
  }
  m_dragHook = m_stopHook = 0;
  m_currentItem = nullptr;
  m_loadItem = nullptr;
}

void LevelListViewModule::OnLanguageChange() {
  // The language event can arrive before OnCreate has supplied the panel.
  if (!m_root) return;
  m_levels = Model() ? Model()->GetAllList() : std::vector<int>{};
  SetTheBackgroundSize(static_cast<int>(m_levels.size()));
  SetItemPositions(static_cast<int>(m_levels.size()));
}

// A level requested by event comes first, then the new level's highlight, then the level last
// entered. The request is reset to -1 once used, and the highlight event is what makes IsCanShow
// refuse from then on.
void LevelListViewModule::OnOpenShowDefaultItem() {
  if (m_loginLevelNumber != -1) {
    MoveToItemByLevelNumber(m_loginLevelNumber);
    m_loginLevelNumber = -1;
  } else if (Model() && Model()->IsCanShow()) {
    MoveToItemByLevelNumber(SelectView::NEW_LEVEL);
    Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_REFRESH_LEVELLISTVIE_SHOWNEWLEVEL);
  } else {
    MoveToItemByLevelNumber(SelectView::Last_Come_In_Level());
  }
}

// The first match wins when a level is listed twice, and a level not in the list goes to index 0.
void LevelListViewModule::MoveToItemByLevelNumber(int level) {
  int index = 0;
  for (std::size_t i = 0; i < m_levels.size(); ++i) {
    if (m_levels[i] == level) {
      index = static_cast<int>(i);
      break;
    }
  }
  MoveToItem(index);
}

void LevelListViewModule::MoveToItem(int index) {
  // Parking the open cards first gives AddItem a free one and leaves no card from the old place on
  // screen.
  RefreshAllItem();
  if (index < 0 || index >= static_cast<int>(m_positions.size())) return;
  AddItem(index);
  // The item comes to the middle of the window, but the list never scrolls past its last item: near the
  // end the last one stands at the bottom edge instead.
  engine::Vector3 position = m_positions[static_cast<std::size_t>(index)];
  if (engine::UIPanel* panel = m_panel.Get()) {
    const float count = static_cast<float>(m_levels.size());
    // For example, 10 cards of height 600 in a window of 1200 give 600 * 9.5 - 600 = 5100. Index 9
    // lies at -5400 and is held at -5100, while index 8 at -4800 is centred. A list shorter than
    // the window gives a negative value, which becomes 0.
    const float furthest = std::max(0.0f, static_cast<float>(m_cellHeight) * (count - 0.5f) - panel->BaseClipRegion().w / 2.0f);
    position.y = std::max(position.y, -furthest);
  }
  if (engine::UIScrollView* view = m_scrollView.Get()) {
    view->DisableSpring();  // a running spring would undo the jump
    // The view moves against the item's position and the clip offset moves with it, so the window
    // stays still on screen while its content scrolls. For an item at y = -1200 the view rises by
    // 1200 and the offset drops by 1200; changing one without the other would shift the window.
    view->GetTransform()->SetLocalPosition(m_defaultScrollViewPositon - position);
  }
  if (engine::UIPanel* panel = m_panel.Get()) {
    panel->SetClipOffset({position.x + m_defaultScrollViewOffset.x, position.y + m_defaultScrollViewOffset.y});
    panel->Refresh();
  }
}

// The background spans half a window above the first card's centre to half a window below the last
// one's. With a window of 1200 and 10 cards of 600 it is 1200 + 5400 = 6600 high, and its centre
// at 600 - 3300 = -2700 puts the top edge at 600. An empty list still gets one window's height.
void LevelListViewModule::SetTheBackgroundSize(int count) {
  engine::UIPanel* panel = m_panel.Get();
  engine::UISprite* background = m_background.Get();
  engine::UIScrollView* view = m_scrollView.Get();
  if (!panel || !background || !view) return;
  const engine::Vector4 clip = panel->BaseClipRegion();
  m_width = static_cast<int>(std::floor(clip.z - static_cast<float>(m_srollBarWidth)));
  m_height = static_cast<int>(std::floor(clip.w)) + m_cellHeight * std::max(count - 1, 0);
  background->SetSize(m_width, m_height);
  const engine::Vector3 local(0, clip.w / 2.0f - static_cast<float>(m_height) / 2.0f, 1);
  background->GetTransform()->SetPosition(view->GetTransform()->TransformPoint(local));
}

// Positions depend only on the index, so the list grows and is not cut when fewer levels remain.
// That is why AddItem also checks the index against m_levels.
void LevelListViewModule::SetItemPositions(int count) {
  for (int i = static_cast<int>(m_positions.size()); i < count; ++i) {
    m_positions.emplace_back(0.0f, -static_cast<float>(m_cellHeight) * static_cast<float>(i), 0.0f);
  }
}

void LevelListViewModule::SetItemPool() {
  // Open and parked cards together make up the pool. Any other total, as on the first opening or
  // after cards were lost, rebuilds it from nothing.
  if (static_cast<int>(m_closeItem.size() + m_openItem.size()) == m_itemNumber) return;
  DestroyAllItem();
  engine::GameObject* group = m_group.Get();
  if (!group) return;
  auto tmpl = ResourcesManager::Load<engine::TemplateAsset>(kItemTemplate);
  if (!tmpl) {
    Debuger::LogErrorFormat("LLVM: ERROR: no level-list card template at {0}", kItemTemplate);
    return;
  }
  engine::RegisterUIComponents();
  for (int i = 0; i < m_itemNumber; ++i) {
    engine::InstantiateOptions options;
    options.parent = group->GetTransform();
    engine::GameObject* card = engine::Instantiate(*tmpl, options);
    if (!card) continue;
    card->SetName("item_" + std::to_string(i + 1));
    // Parked cards are not deactivated, only moved aside to kParkedX.
    card->GetTransform()->SetLocalPosition({kParkedX, 0, 0});
    card->GetTransform()->SetLocalScale({m_maxScale, m_maxScale, 1});
    LevelListItem* item = card->GetComponent<LevelListItem>();
    if (!item) item = card->AddComponent<LevelListItem>();
    if (ReadsDownloads()) {
      const auto& shows = MaterialManager::m_worldShowVxrPaths;
      if (!shows.empty() && shows.front().width > 0 && shows.front().height > 0) {
        // The card's own picture takes the size of the first downloaded show picture, so that
        // ShowPicture can copy pixels of that size into it.
        item->m_texture = std::make_shared<engine::UIImage>(shows.front().width, shows.front().height, card->Name() + "_texture");
      }
    }
    m_closeItem.emplace_back(item);
  }
}

// Cards are taken from the front and returned to the back, so the one parked longest is reused
// first. The handle moves to m_openItem here, and the caller must then place and fill the card.
LevelListItem* LevelListViewModule::GetItemForClose() {
  if (m_closeItem.empty()) return nullptr;
  LevelListItem* item = m_closeItem.front().Get();
  if (!item) return nullptr;
  m_closeItem.erase(m_closeItem.begin());
  m_openItem.emplace_back(item);
  return item;
}

LevelListItem* LevelListViewModule::AddItem(int index) {
  if (index < 0 || index >= static_cast<int>(m_levels.size()) || index >= static_cast<int>(m_positions.size())) return nullptr;
  LevelListItem* item = GetItemForClose();
  if (!item) return nullptr;
  item->GetTransform()->SetLocalPosition(m_positions[static_cast<std::size_t>(index)]);
  // The card may have been lit at its last place; it starts dark until AfterFrame sets its light
  // by distance.
  item->SetLightAlpha(0.0f);
  item->m_index = index;
  item->m_allCount = static_cast<int>(m_levels.size());
  const int level = m_levels[static_cast<std::size_t>(index)];
  const SelectView::WorldNode* node = Model() ? Model()->GetWorldNodeData(level) : nullptr;
  if (node) {
    item->SetData(*node);
  } else {
    // A level the model does not know still gets a card, with its number and otherwise default
    // node values, so the list keeps no gap.
    SelectView::WorldNode bare;
    bare.m_levelNumber = level;
    item->SetData(bare);
  }
  return item;
}

// This erases from m_openItem, so it must not be called from a loop over that list; Load collects
// the leaving cards first.
void LevelListViewModule::ReceiveItem(LevelListItem* item) {
  if (!item) return;
  item->m_index = -1;
  item->GetTransform()->SetLocalPosition({kParkedX, 0, 0});
  for (auto it = m_openItem.begin(); it != m_openItem.end(); ++it) {
    if (it->Get() == item) {
      m_openItem.erase(it);
      break;
    }
  }
  m_closeItem.emplace_back(item);
}

// Handles whose card is gone are dropped instead of parked, which lowers the pool total and makes
// the next SetItemPool rebuild it.
void LevelListViewModule::RefreshAllItem() {
  for (const auto& handle : m_openItem) {
    LevelListItem* item = handle.Get();
    if (!item) continue;
    if (item->mData) DropDownloadedPictures(item->mData->m_levelNumber);
    item->m_index = -1;
    item->GetTransform()->SetLocalPosition({kParkedX, 0, 0});
    m_closeItem.push_back(handle);
  }
  m_openItem.clear();
  ResourcesManager::UnloadUnusedAssets();
}

void LevelListViewModule::DestroyAllItem() {
  auto destroy = [](std::vector<engine::Handle<LevelListItem>>& items) {
    for (const auto& handle : items) {
      LevelListItem* item = handle.Get();
      if (!item) continue;
      // The card lets go of its pictures before the cached download is dropped. Only cards with an
      // index do the latter, as RefreshAllItem has already done it for those it parked.
      item->ClearTexture();
      item->m_texture.reset();
      if (item->m_index >= 0 && item->mData) DropDownloadedPictures(item->mData->m_levelNumber);
      engine::Object::Destroy(item->GetGameObject());
    }
    items.clear();
  };
  destroy(m_openItem);
  destroy(m_closeItem);
  m_currentItem = nullptr;
  m_loadItem = nullptr;
}

// Corners 0 and 2 are opposite, so their midpoint is the window's centre. With a root scale of
// 0.002 and an active height of 1920, a world distance of 0.96 is 480 units, or 0.5 of the half
// height. Without a panel or card the result is the largest float, which counts as out of reach.
float LevelListViewModule::DistanceToCentre(LevelListItem* item) const {
  engine::UIPanel* panel = m_panel.Get();
  if (!panel || !item) return std::numeric_limits<float>::max();
  engine::Vector3 corners[4];
  panel->WorldCorners(corners);
  const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  const float world = glm::length(item->GetTransform()->Position() - centre);
  // The list's light distances are in half screen heights, whatever the root's own scale.
  engine::UIRoot* root = engine::UIRoot::First();
  const float scale = root ? root->GetTransform()->LossyScale().y : 1.0f;
  const float halfHeight = root ? root->ActiveHeight() / 2.0f : 960.0f;
  return world / (scale > 0 ? scale : 1.0f) / halfHeight;
}

void LevelListViewModule::AfterFrame() {
  m_minDistance = std::numeric_limits<float>::max();
  LevelListItem* nearest = nullptr;
  for (const auto& handle : m_openItem) {
    LevelListItem* item = handle.Get();
    if (!item) continue;
    const float d = DistanceToCentre(item);
    // The light fades linearly from m_maxAlpha at the centre to m_minAlpha at m_detectDistance.
    // With 1.0, 0.2 and a detect distance of 0.5, a card at 0.25 gets 0.2 + 0.5 * 0.8 = 0.6.
    const float alpha =
        d >= 0 && d < m_detectDistance ? m_minAlpha + (1.0f - d / m_detectDistance) * (m_maxAlpha - m_minAlpha) : m_minAlpha;
    item->SetLightAlpha(alpha);
    if (d <= m_minDistance) {
      m_minDistance = d;
      nearest = item;
    }
  }
  m_currentItem = nearest;
  // Load runs after the loop because it changes m_openItem, and only when the nearest card is a
  // different one, not on every frame.
  if (m_currentItem.Get() != m_loadItem.Get()) {
    Load(m_currentItem.Get());
    m_loadItem = m_currentItem;
  }
}

// Keeps the given card and its direct neighbours, moving as few cards as possible. Going from
// index 5 to 6 wants 5, 6 and 7: the cards at 5 and 6 stay, 4 is parked and 7 is added. At the
// ends the range is cut, so index 0 wants only 0 and 1.
void LevelListViewModule::Load(LevelListItem* item) {
  if (!item || item->m_index < 0) return;
  const int count = static_cast<int>(m_levels.size());
  std::vector<int> wanted;
  for (int i = std::max(item->m_index - 1, 0); i < std::min(item->m_index + 2, count); ++i) wanted.push_back(i);
  std::vector<LevelListItem*> leaving;
  for (const auto& handle : m_openItem) {
    LevelListItem* used = handle.Get();
    if (!used) continue;
    auto it = std::find(wanted.begin(), wanted.end(), used->m_index);
    if (it != wanted.end()) {
      wanted.erase(it);
    } else {
      leaving.push_back(used);
    }
  }
  // Leaving cards are parked before new ones are added, since AddItem can only use parked cards
  // and skips an index when none is free.
  for (LevelListItem* used : leaving) ReceiveItem(used);
  for (int index : wanted) AddItem(index);
}
