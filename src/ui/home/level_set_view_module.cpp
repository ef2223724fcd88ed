/*
 * Draws the level set as a row of cards under a top area that sells the next level or the whole
 * set, and runs the dialog that hands out a ball once every level is unlocked. The states live in
 * LevelSetDataModule: the screen refreshes them first and then redraws the top and the cards, at
 * opening, after a purchase and when a countdown ends. A click on a card checks the level's
 * content before it moves the home screen or enters the level. Purchases go through
 * DiamondManager, whose callbacks lead back here. Cards are built at each opening and go with the
 * root at closing.
 */
#include "ui/home/level_set_view_module.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "app/core/date_time_tool.h"
#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/screen_access.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/text_format.h"
#include "app/framework/update_delegate.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "app/level/game_tools.h"
#include "app/widgets/tween_time.h"
#include "ball/ball_manager.h"
#include "bridges/analytics_helper.h"
#include "bridges/native_utils.h"
#include "bridges/resources_manager.h"
#include "bridges/statly_table.h"
#include "data/language_manager.h"
#include "data/local_model_manager.h"
#include "data/text_ids.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_center_on_child.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "render/look/image_tools.h"
#include "save/encode_config.h"
#include "save/player_prefences.h"
#include "save/records/diamond_crown_util.h"
#include "save/records/diamond_manager.h"
#include "save/records/progress_manager.h"
#include "save/records/prop_util.h"
#include "ui/home/download_view_module.h"
#include "ui/home/home_data_modules.h"
#include "ui/home/local_zindle_play_shake_mono.h"
#include "ui/home/login_view_module.h"
#include "ui/shared/buy_diamond_data_module.h"
#include "ui/shared/role_frag_collect_data_module.h"
#include "util/math/parse_utils.h"

namespace {

using S = LevelSetDataModule::ELevelInSetState;
using Entry = LevelSetDataModule::LevelInSetMessage;

constexpr const char* kSetName = "HalloWeen";
// Light enough to read on the cards' dark plates, as in the level list.
const engine::Color kFullGems{128 / 255.0f, 232 / 255.0f, 255 / 255.0f, 1.0f};
const engine::Color kDone{196 / 255.0f, 168 / 255.0f, 255 / 255.0f, 1.0f};
// White at an alpha of about 0.63, for diamond and progress figures that are not complete.
const engine::Color kPlain{1.0f, 1.0f, 1.0f, 160 / 255.0f};

// The result can be null, so callers test it before use.
template <class T>
T* DataOf(const char* name) {
  return Singleton<DataModuleManager>::GetSingleton().GetDataModule<T>(name);
}

using Content = GameTools::MenuContent;
// Used when a free start was taken but the level's content was not ready, so that the entry is on
// record after the set state has already become Enable.
void MarkFreeEntry(int level) {
  EncodeConfig::SetConfigUnecode(EncodeConfig::KeyName(EncodeConfig::Key::KEY_LEVEL_SET_FREE_ENTER_, level), "1");
}

// Searches from the given item, because all cards carry widgets of the same names.
engine::GameObject* Child(engine::Transform* item, const std::string& name) {
  if (!item) return nullptr;
  return ScreenWidgets::Of(item->GetGameObject()).Find(name);
}
template <class T>
T* ChildComponent(engine::Transform* item, const std::string& name) {
  engine::GameObject* object = Child(item, name);
  return object ? object->GetComponent<T>() : nullptr;
}
void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}
void SetLabel(engine::GameObject* object, const std::string& text) {
  if (auto* label = object ? object->GetComponent<engine::UILabel>() : nullptr) label->SetText(text);
}
// Replaces a button's click handler.
void OnClick(engine::GameObject* object, std::function<void()> handler) {
  // An empty handler takes the click off, which SetLevelItem relies on when a card changes its
  // look.
  if (auto* button = object ? object->GetComponent<engine::UIButton>() : nullptr) button->SetOnClick(std::move(handler));
}
// A countdown left on a label from an earlier look is taken off.
void StopCountdown(engine::UILabel* label) {
  if (!label) return;
  if (auto* countdown = label->GetComponent<TweenTime>()) {
    // The callback is dropped and the component disabled before Destroy, so a countdown still
    // present for a moment has nothing left to run.
    countdown->onFinished = nullptr;
    countdown->SetEnabled(false);
    engine::Object::Destroy(countdown);
  }
}

}  // namespace

std::string LevelSetViewModule::GetName() const { return ViewsName::LevelSetViewModule; }

void LevelSetViewModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND, this);
  eventSystem.SubscribeEvent(LocalMessageType::CC_PROP_REFRESH, this);
}

void LevelSetViewModule::HandleEvent(const EventObject& eventObject) {
  // A closed screen can ignore these events, since opening it refreshes the states and builds the
  // cards anew.
  if (!Views().IsOpened(ViewsName::LevelSetViewModule) || !m_root || !mData) return;
  if (eventObject.Is(LocalMessageType::CC_PROP_REFRESH)) {
    RefreshGetRole();
  } else if (eventObject.Is(LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND)) {
    // The states must be brought up to date before the two redraws, which only read them.
    // PaySuccess repeats the same three calls after this event, so the final picture does not
    // depend on whether this view or the data module hears it first.
    mData->RefreshLevelStateInSet();
    RefreshTop();
    RefreshLevelSetItem();
  }
}

// Collects the widgets by name and draws nothing that depends on a level; that is left to OnOpen.
// A widget that is not found leaves an empty handle, and the later code tests the handles before
// using them.
engine::GameObject* LevelSetViewModule::OnCreate() {
  mData = DataOf<LevelSetDataModule>(DataNames::LevelSetDataModule);
  mLevelSets.clear();
  engine::GameObject* root = ViewTools::InstantiateTemplate(kTemplatePath, "LSVM: ERROR: no level-set template at {0}");
  if (!root) return nullptr;
  m_root = root;
  const auto w = ScreenWidgets::Of(root);
  m_grid = w.Find("grid");
  m_scrollView = w.Find<engine::UIScrollView>("scroll_view");
  m_unlock = w.Find("unlock");
  m_lock = w.Find("lock");
  m_conditionLine = w.Find("label_lock_explain1");
  m_unlockOne = w.Find("btn_unlock");
  m_unlockAll = w.Find("btn_unlock_all");
  m_roleAnchor = w.Find("anchor_btn");
  m_roleButton = w.Find("btn_GetRole");
  m_anchorTop = w.Find("anchor_top");
  m_topBackground = w.Find("tex_top_bg");
  if (engine::GameObject* grid = m_grid.Get()) {
    m_center = grid->GetComponent<engine::UICenterOnChild>();
    // Centring needs this component on the grid, so it is added when the template brings none.
    if (!m_center) m_center = grid->AddComponent<engine::UICenterOnChild>();
  }
  if (auto* top = m_topBackground.Get() ? m_topBackground->GetComponent<engine::UITexture>() : nullptr) {
    top->SetTexture(engine::UIImage::Load(kFallbackPicture));
  }
  UpdateDelegate::Get(root);
  return root;
}

void LevelSetViewModule::OnOpen() {
  if (!mData || !m_root) return;
  if (NativeUtils::IsTallScreen()) {
    // Tall screens give the top area more room: it reaches 370 units lower and its groups sit 70 lower.
    for (engine::GameObject* group : {m_lock.Get(), m_unlock.Get()}) {
      // The shift is relative to the present position, so it counts on the new root made for each
      // opening. Run twice on one root it would lower the groups by 140.
      if (group) group->GetTransform()->SetLocalPosition(group->GetTransform()->LocalPosition() + engine::Vector3(0, -70, 0));
    }
  }
  // Must come before anything is drawn: a wait that ran out while the screen was closed becomes
  // Can_Enable here, and the cards then pick the right look.
  mData->RefreshLevelStateInSet();
  RefreshGetRole();
  RefreshTop();
  engine::GameObject* grid = m_grid.Get();
  auto tmpl = ResourcesManager::Load<engine::TemplateAsset>(kItemTemplate);
  if (grid && tmpl) {
    for (const auto& [set, entries] : mData->mLevelSets) {
      auto& items = mLevelSets[set];
      for (const Entry& entry : entries) {
        engine::InstantiateOptions options;
        options.parent = grid->GetTransform();
        engine::GameObject* item = engine::Instantiate(*tmpl, options);
        if (!item) continue;
        // The number in the name is how a click finds its level again through EntryOfItem. The
        // name has to be set before SetLevelItem, which copies it into the click handlers.
        item->SetName(fmt::format("{0}_{1}", kSetName, entry.index));
        item->GetTransform()->SetLocalScale({1, 1, 1});
        items.push_back({item->GetTransform(), ChildComponent<engine::UISprite>(item->GetTransform(), "bglight"), entry});
        SetLevelItem(entry, item->GetTransform());
      }
    }
    // The cards get their places once all of them exist, and before CenterOn needs those places.
    if (auto* layout = grid->GetComponent<engine::UIGrid>()) layout->Reposition();
  } else if (!tmpl) {
    Debuger::LogErrorFormat("LSVM: ERROR: no level-set item template at {0}", kItemTemplate);
  }
  // Recomputes the glow every frame while the list moves. The hook holds this view, so OnClose
  // takes it off.
  if (auto* forwarder = UpdateDelegate::Get(m_root.Get())) forwarder->m_onLateUpdate = [this] { ChangeLight(); };

  using T = LevelSetDataModule::ELevelSetOpenType;
  const int size = static_cast<int>(mData->Set().size());
  int index = 0;
  // Next wraps round: from the last place, 5, it gives (5 + 1) % 6 = 0. CanEnable falls back to
  // the last entered place when no level is free to start. Special is taken unchecked, which works
  // because CenterOn ignores a place without a card.
  switch (LevelSetDataModule::Type) {
    case T::CanEnable: {
      const Entry* first = mData->FirstCanEnable();
      index = first ? first->index : mData->LastComeInIndex();
      break;
    }
    case T::LastComeIn: index = mData->LastComeInIndex(); break;
    case T::Next: index = size > 0 ? (mData->LastComeInIndex() + 1) % size : 0; break;
    case T::Special: index = LevelSetDataModule::SpecialLevelIndex; break;
    default: index = 0; break;
  }
  CenterOn(index);
  ChangeLight();
  // Both are requests for one opening. They are reset here, so a later opening goes to the last
  // entered level unless someone asks for another.
  LevelSetDataModule::AutoOpen = false;
  LevelSetDataModule::Type = T::LastComeIn;
}

// Takes the frame hook off before the root goes, then empties every handle. HandleEvent and the
// countdown callback test m_root, so an event or timer that comes late finds nothing to redraw.
// The templates are unloaded after the objects made from them have been given up.
void LevelSetViewModule::OnClose() {
  if (engine::GameObject* root = m_root.Get()) {
    if (auto* forwarder = root->GetComponent<UpdateDelegate>()) forwarder->m_onLateUpdate = nullptr;
    engine::Object::Destroy(root);
  }
  m_root = m_grid = m_unlock = m_lock = m_conditionLine = m_unlockOne = m_unlockAll = m_roleAnchor = m_roleButton =
      m_anchorTop = m_topBackground = nullptr;
  m_scrollView = nullptr;
  m_center = nullptr;
  mLevelSets.clear();
  ResourcesManager::Unload({kTemplatePath, kItemTemplate});
}

engine::GameObject* LevelSetViewModule::Item(int index) const {
  for (const auto& [set, items] : mLevelSets) {
    for (const auto& item : items) {
      if (item.info.index == index && item.trans) return item.trans->GetGameObject();
    }
  }
  return nullptr;
}

// Brings each card's position into the scroll view's own space and compares it with the clip
// region's x. One unit of play absorbs rounding; while the list stands between two cards the
// answer is -1.
int LevelSetViewModule::CentredIndex() const {
  engine::UIScrollView* view = m_scrollView.Get();
  if (!view || !view->Panel()) return -1;
  const engine::Vector4 r = view->Panel()->FinalClipRegion();
  for (const auto& [set, items] : mLevelSets) {
    for (const auto& item : items) {
      if (!item.trans) continue;
      const engine::Vector3 p = view->GetTransform()->InverseTransformPoint(item.trans->Position());
      if (std::fabs(p.x - r.x) < 1.0f) return item.info.index;
    }
  }
  return -1;
}

void LevelSetViewModule::CenterOn(int index) {
  engine::GameObject* item = Item(index);
  // A place without a card leaves the list where it is.
  if (!item) return;
  if (engine::UICenterOnChild* center = m_center.Get()) center->CenterOn(item->GetTransform(), true);
}

// The glow falls off in a straight line with the distance from the window's centre: full at 0,
// half at half of mLocalDistance, none from mLocalDistance on. The distance test also keeps a zero
// mLocalDistance from reaching the division.
void LevelSetViewModule::ChangeLight() {
  engine::UIScrollView* view = m_scrollView.Get();
  if (!view || !view->Panel()) return;
  const engine::Vector4 r = view->Panel()->FinalClipRegion();
  for (const auto& [set, items] : mLevelSets) {
    for (const auto& item : items) {
      engine::UISprite* light = item.spriteLight.Get();
      if (!item.trans || !light) continue;
      const engine::Vector3 p = view->GetTransform()->InverseTransformPoint(item.trans->Position());
      const float d = std::hypot(p.x - r.x, p.y - r.y);
      light->SetAlpha(d >= 0 && d < mLocalDistance ? 1.0f - d / mLocalDistance : 0.0f);
    }
  }
}

// Runs at opening and at each CC_PROP_REFRESH, so the button disappears once the ball is owned.
void LevelSetViewModule::RefreshGetRole() {
  if (PropUtil::HasBall(kRoleProp)) {
    SetActive(m_roleAnchor.Get(), false);
    return;
  }
  SetActive(m_roleAnchor.Get(), true);
  OnClick(m_roleButton.Get(), [this] { OnClickGetRole(); });
}

void LevelSetViewModule::OnClickGetRole() { Views().OpenView(ViewsName::GetRoleDialogViewModule); }

void LevelSetViewModule::SetPrice(engine::GameObject* label, int price) { SetLabel(label, fmt::format("x{0}", price)); }

// Uses the same saved start and the same kWaitSeconds as the data module's check, so the label and
// the state end the wait at the same moment. The start must already be stored, which a refresh
// does for the first waiting level.
void LevelSetViewModule::StartCountdown(engine::UILabel* label, int setNumber, bool refreshWhenOver) {
  if (!label) return;
  // A redraw can reach a label that is still counting, and two countdowns would both write to it.
  StopCountdown(label);
  const std::string startText = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LEVEL_SET_UNLOCK_TIME, "");
  const auto start = DateTimeTool::StringToDateTime(startText, DateTimeTool::DefaultPattern);
  // Without a readable start the label keeps its text and no countdown runs.
  if (!start) return;
  auto* countdown = label->GetGameObject()->AddComponent<TweenTime>();
  countdown->mLabel = label;
  countdown->m_startTime = *start;
  countdown->m_endTime = *start + TimeSpan(std::chrono::seconds(LevelSetDataModule::kWaitSeconds));
  countdown->format = TweenTime::ETimeFormat::LANGUAGE_MINUTE_SECOND;
  countdown->languageID = 411;
  countdown->index = setNumber;
  // The card's countdown asks for the refresh and the one in the top area does not, so the end of
  // a wait redraws the screen once.
  if (refreshWhenOver) {
    countdown->onFinished = [this] {
      // The countdown may end after the screen has closed, when the root handle is empty.
      if (!mData || !m_root) return;
      mData->RefreshLevelStateInSet();
      RefreshTop();
      RefreshLevelSetItem();
    };
  }
}

// Switches both groups off and then one of them on, so it can be called again in any state. The
// unlock group appears when every lock state is UNLOCK; levels merely started for free keep the
// purchase buttons in view.
void LevelSetViewModule::RefreshTop() {
  if (!mData || !m_root) return;
  SetActive(m_unlock.Get(), false);
  SetActive(m_lock.Get(), false);
  // Looked up in the top groups only: the items below hold widgets of the same names.
  engine::Transform* lock = m_lock ? m_lock->GetTransform() : nullptr;
  engine::Transform* unlock = m_unlock ? m_unlock->GetTransform() : nullptr;
  engine::Transform* one = m_unlockOne ? m_unlockOne->GetTransform() : nullptr;
  engine::Transform* all = m_unlockAll ? m_unlockAll->GetTransform() : nullptr;
  if (mData->UnlockAll()) {
    SetActive(m_unlock.Get(), true);
    SetActive(m_unlockOne.Get(), false);
    SetActive(m_unlockAll.Get(), false);
    SetLabel(Child(unlock, "label_unlock_title"), Text(TextId::LevelSetTitle));
    SetLabel(Child(unlock, "label_unlock_explain"), Text(TextId::LevelSetUnlocked));
    return;
  }
  SetLabel(Child(lock, "label_lock_title"), Text(TextId::LevelSetTitle));
  SetActive(m_lock.Get(), true);
  SetActive(m_unlockOne.Get(), true);
  SetActive(m_unlockAll.Get(), true);
  OnClick(m_unlockOne.Get(), [this] { OnClickUnlockOne(); });
  OnClick(m_unlockAll.Get(), [this] { OnClickUnlockAll(); });
  SetLabel(Child(all, "label_unlock_all"), Text(TextId::UnlockAll));
  SetLabel(Child(lock, "label_lock_explain2"), Text(TextId::LevelSetOrBuy));
  engine::GameObject* line = m_conditionLine.Get();
  auto* lineLabel = line ? line->GetComponent<engine::UILabel>() : nullptr;
  // Has to stop before the line gets another text, or a countdown from an earlier look would go on
  // overwriting it.
  StopCountdown(lineLabel);
  SetPrice(Child(all, "label_diamond_all_num"), mData->UnlockAllNeedNum());
  const Entry* waiting = mData->LatestLevelMessageInCondition();
  // OnClickUnlockOne makes the same choice, the waiting level first and then the first one not
  // unlocked. Change both together, or the price shown will belong to other goods than the ones
  // bought.
  const Entry* target = waiting ? waiting : mData->LatestUnlock();
  if (target) {
    SetPrice(Child(one, "label_diamond_num"), LevelSetDataModule::PriceOf(target->productID));
    SetLabel(Child(one, "label_unlock_one"), FormatText(Text(TextId::UnlockOneWorld), {std::to_string(target->index + 1)}));
  }
  // Reached when the levels still to be unlocked can be started for free or have been. There is no
  // condition to show, but the purchase buttons stay.
  if (!waiting) {
    SetActive(line, false);
    return;
  }
  SetActive(line, true);
  const S state = mData->GetSetState(waiting->level);
  if (state == S::Time_1min) {
    StartCountdown(lineLabel, waiting->index + 1, false);
  } else if (const int percent = state == S::Pre_Level_Percent30 ? 30 : state == S::Pre_Level_Percent10 ? 10
                                                                   : state == S::Pre_Level_Percent20 ? 20 : 0;
             percent > 0) {
    // A 0-based place equals the 1-based number of the level before it. For level 52, at place 1,
    // the text gets 1, 2 and 30: the previous level's number, its own and the per cent.
    SetLabel(line, FormatText(Text(TextId::LevelSetCondition), {std::to_string(waiting->index), std::to_string(waiting->index + 1),
                                         std::to_string(percent)}));
  }
}

// Redraws the existing cards from the entry kept with each one. Nothing is built again, so the
// list keeps its scroll position.
void LevelSetViewModule::RefreshLevelSetItem() {
  for (const auto& [set, items] : mLevelSets) {
    for (const auto& item : items) {
      if (item.trans) SetLevelItem(item.info, item.trans.Get());
    }
  }
}

// Draws one card in one of three looks: enabled, free to start, or waiting. The card may have had
// another look before, so its click, its look groups and its countdown are cleared first, and each
// branch puts back what it needs.
void LevelSetViewModule::SetLevelItem(const Entry& entry, engine::Transform* item) {
  if (!item || !mData) return;
  const S state = mData->GetSetState(entry.level);
  const Entry* waiting = mData->LatestLevelMessageInCondition();
  const auto widgets = ScreenWidgets::Of(item->GetGameObject());
  auto find = [&widgets](const char* name) { return widgets.Find(name); };
  // The click on the whole card comes back in the enabled look alone; the other two looks react
  // through their own buttons.
  OnClick(item->GetGameObject(), nullptr);
  // The node can be null for a level without a world; the name is then empty and no star is lit.
  SelectView::WorldNode* node = ExtendedView::GetWorldNodeByLevelNumber(SelectView::m_worlds, entry.level);
  for (const char* look : {"lock", "can_unlock", "unlock"}) SetActive(find(look), false);
  const int size = static_cast<int>(mData->Set().size());
  SetLabel(find("angle_label"), fmt::format("{0}/{1}", entry.index + 1, size));
  const std::string name = node ? Text(node->m_skinFonts.m_levelNameLanguageID) : std::string();
  const std::string itemName = item->GetGameObject()->Name();
  auto* condition = find("label_level_unlock_condition");
  StopCountdown(condition ? condition->GetComponent<engine::UILabel>() : nullptr);

  if (state == S::Enable) {
    OnClick(item->GetGameObject(), [this, itemName] { OnClickLevel(itemName); });
    SetActive(find("unlock"), true);
    SetLabel(find("level_name"), name);
    const int difficulty = node ? node->m_LevelDifficulty : 0;
    // A difficulty of 4 lights star1 to star4 and switches star5 and star6 off.
    for (int k = 0; k < 6; ++k) SetActive(find(("star" + std::to_string(k + 1)).c_str()), difficulty > k);
    // Records count levels from 0 and the totals take the level number itself, so level 53 pairs
    // record 52 with total 53.
    const int got = ProgressManager::GetGems(entry.level - 1);
    const auto& totals = Singleton<DiamondCrownUtil>::GetSingleton();
    const int total = totals.GetDiamondsByWorld(entry.level);
    if (auto* gems = find("label_diamond_num") ? find("label_diamond_num")->GetComponent<engine::UILabel>() : nullptr) {
      gems->SetText(fmt::format("{0}/{1}", got, total));
      // Equality is the whole test, so a level with no diamonds shows 0/0 in the full colour.
      gems->SetColor(got == total ? kFullGems : kPlain);
    }
    const int progress = ProgressManager::GetProgress(entry.level - 1);
    engine::GameObject* progressObject = find("progress");
    if (auto* label = progressObject ? progressObject->GetComponent<engine::UILabel>() : nullptr) {
      label->SetText(fmt::format("{0}%", progress));
      label->SetColor(progress > 99 ? kDone : kPlain);
    }
    const bool crowns = totals.ifUseCrownInWorld(entry.level);
    SetActive(find("crowns"), crowns);
    SetActive(find("crowns_bg"), crowns);
    // Zero for a level without crowns, which also switches the three crown icons off.
    const int crownCount = crowns ? ProgressManager::GetCrowns(entry.level - 1) : 0;
    for (int i = 0; i < 3; ++i) SetActive(find(("crown" + std::to_string(i + 1)).c_str()), crownCount > i);
    // A card with crowns sets the progress 23 units lower and the diamonds 54 lower than a card
    // without. The places are set outright, not shifted, so repeated redraws do not add up.
    if (progressObject) progressObject->GetTransform()->SetLocalPosition({0, crowns ? -112.0f : -89.0f, 0});
    if (engine::GameObject* gems = find("diamond")) gems->GetTransform()->SetLocalPosition({-44, crowns ? -56.0f : -2.0f, 0});
  } else if (state == S::Can_Enable) {
    SetActive(find("can_unlock"), true);
    SetLabel(find("level_name"), name);
    if (engine::GameObject* play = find("btn_play_now")) {
      OnClick(play, [this, itemName] { OnClickPlayNow(itemName); });
      // Redraws pass over the same button, so the shake is added when it is not there yet.
      if (!play->GetComponent<LocalZindlePlayShakeMono>()) play->AddComponent<LocalZindlePlayShakeMono>();
    }
    SetLabel(find("label_level_can_unlock"), FormatText(Text(TextId::WorldCanBeOpened), {std::to_string(entry.index + 1)}));
    SetLabel(find("label_play_now"), Text(TextId::Play));
  } else {
    SetActive(find("lock"), true);
    SetLabel(find("level_name"), Text(TextId::WorldWaiting));
    engine::GameObject* button = find("btn_unlock_level");
    // A card behind the first waiting one cannot be the next to open, so it offers the whole set
    // and names the level in front. While level 52 waits, the waiting cards after it all show
    // number 2.
    if (waiting && waiting->level != entry.level) {
      OnClick(button, [this] { OnClickUnlockAll(); });
      SetPrice(find("label_diamond_level_num"), mData->UnlockAllNeedNum());
      SetLabel(find("label_unlock_level"), Text(TextId::UnlockAll));
      SetLabel(condition, FormatText(Text(TextId::OpenWorldBeforeFirst), {std::to_string(waiting->index + 1)}));
    } else {
      if (state == S::Time_1min) {
        // Passes true, so the end of this countdown refreshes the states and redraws the top and
        // all cards.
        StartCountdown(condition ? condition->GetComponent<engine::UILabel>() : nullptr, entry.index + 1, true);
      } else {
        // After the timed wait the states left in this branch are the three per cent waits, so 20
        // needs no test of its own.
        const int percent = state == S::Pre_Level_Percent30 ? 30 : state == S::Pre_Level_Percent10 ? 10 : 20;
        SetLabel(condition, FormatText(Text(TextId::LevelSetCondition), {std::to_string(entry.index), std::to_string(entry.index + 1),
                                                  std::to_string(percent)}));
      }
      OnClick(button, [this] { OnClickUnlockOne(); });
      // Here waiting is this card's own entry; the other choice keeps the pointer valid if nothing
      // is found waiting.
      const Entry* target = waiting ? waiting : &entry;
      SetPrice(find("label_diamond_level_num"), LevelSetDataModule::PriceOf(target->productID));
      SetLabel(find("label_unlock_level"), FormatText(Text(TextId::UnlockOneWorld), {std::to_string(target->index + 1)}));
    }
  }
  if (auto* icon = find("level_icon") ? find("level_icon")->GetComponent<engine::UITexture>() : nullptr) {
    auto texture = ImageTools::GetWorldNodeTexture(entry.level, kFallbackPicture);
    icon->SetTexture(texture ? engine::UIImage::FromTexture(*texture) : engine::UIImage::Load(kFallbackPicture));
  }
}

// Reads the place back from a card's name: "HalloWeen_3" gives place 3, which is level 12. A name
// without an underscore, without a number or with a place outside the set gives null, and the
// click handlers then do nothing.
const Entry* LevelSetViewModule::EntryOfItem(const std::string& itemName) const {
  if (!mData) return nullptr;
  const std::size_t bar = itemName.find('_');
  int index = 0;
  if (bar == std::string::npos || !ParseUtils::CanParseToInt(std::string_view(itemName).substr(bar + 1), &index)) return nullptr;
  for (const Entry& entry : mData->Set()) {
    if (entry.index == index) return &entry;
  }
  return nullptr;
}

// Moves both the home carousel and the level list to the level. The select type goes first when it
// is wanted; the free start leaves it out.
void LevelSetViewModule::ShowLevelOnHome(int level, bool withSelectType) {
  if (withSelectType) {
    Bus().DispatchEvent(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, LoginViewModule::SelectType::LevelSetIn);
  }
  auto* home = Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
  // Without a home screen to ask, the carousel goes to index 0.
  const int key = home ? home->getIndexByLevelNumber(level) : 0;
  Bus().DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(key, false, 0.3f, false));
  Bus().DispatchEvent(LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER, level);
}

void LevelSetViewModule::OnClickLevel(const std::string& itemName) {
  const Entry* entry = EntryOfItem(itemName);
  if (!entry) return;
  // The level is copied because the callback may run after this function has returned.
  const int level = entry->level;
  GameTools::DecideContentInMenu(level, [this, level](Content content) {
    ShowLevelOnHome(level);
    // Ready content matches neither test, so the click then just brings the home screen to the
    // level and does not start it.
    if (content == Content::Damaged) DownLoadViewModule::Open(DownLoadViewModule::WindowState::FILEDAMAGE);
    if (content == Content::Missing) DownLoadViewModule::Open(DownLoadViewModule::WindowState::LOAD, true);
  });
}

void LevelSetViewModule::OnClickPlayNow(const std::string& itemName) {
  const Entry* entry = EntryOfItem(itemName);
  if (!entry || !mData) return;
  const int level = entry->level;
  // The free start is used up here, before the content is checked, so the level stays Enable
  // whether or not it can be entered at once. Where it cannot, MarkFreeEntry below records the
  // entry.
  mData->SetState(level, S::Enable);
  auto enter = [this, level] {
    // Set before entering, so that the home screen brings this tab up again at its next opening.
    LevelSetDataModule::AutoOpen = true;
    ShowLevelOnHome(level, false);
    GameTools::EnterLevelInMenuImmediately(level);
  };
  GameTools::DecideContentInMenu(level, [this, level, enter](Content content) {
    if (content == Content::Ready) {
      enter();
      return;
    }
    ShowLevelOnHome(level);
    if (content == Content::Damaged) {
      DownLoadViewModule::Open(DownLoadViewModule::WindowState::FILEDAMAGE);
    } else {
      DownLoadViewModule::Open(DownLoadViewModule::WindowState::LOAD, true);
    }
    MarkFreeEntry(level);
  });
}

// Buys the level whose number and price the button shows, by the same choice as in RefreshTop.
// Nothing is bought when the set is complete.
void LevelSetViewModule::OnClickUnlockOne() {
  if (!mData || mData->UnlockAll()) return;
  const Entry* target = mData->LatestLevelMessageInCondition();
  if (!target) target = mData->LatestUnlock();
  if (!target) return;
  Singleton<DiamondManager>::GetSingleton().BuyGoodsWithDiamond(
      target->productID, [this](int id) { PaySuccess(id); }, [this](int id) { PayFailed(id); });
}

void LevelSetViewModule::OnClickUnlockAll() {
  if (!mData) return;
  // The price is handed in because it depends on which levels are still locked. A successful
  // purchase makes the data module open every level of the set for this goods id.
  Singleton<DiamondManager>::GetSingleton().BuyGoodsWithDiamond(
      LevelSetDataModule::kUnlockAllGoodsId, mData->UnlockAllNeedNum(), [this](int id) { PaySuccess(id); },
      [this](int id) { PayFailed(id); });
}

void LevelSetViewModule::PaySuccess(int goodsId) {
  // The answer to a purchase can arrive after the screen has closed. The redraw is then skipped,
  // while the success view and the log entry below still follow.
  if (Views().IsOpened(ViewsName::LevelSetViewModule) && mData && m_root) {
    mData->RefreshLevelStateInSet();
    RefreshTop();
    RefreshLevelSetItem();
  }
  // Kept for OnPlayNowCall, which runs later from the success view, so it must be set before that
  // view opens.
  productID = goodsId;
  if (auto* buy = DataOf<BuyDiamondDataModule>(DataNames::BuyDiamondDataModule)) buy->PlayNowCall = [this] { OnPlayNowCall(); };
  Views().OpenView(ViewsName::BuyDiamondSuccessViewModule);
  const Entry* entry = mData ? mData->FindByProduct(goodsId) : nullptr;
  // The source is the level behind the goods: goods 2 logs "prop=1&source=52". The whole set and
  // an unknown id both log 0.
  const std::string type = goodsId == LevelSetDataModule::kUnlockAllGoodsId
                               ? std::string("prop=1&source=0")
                               : fmt::format("prop=1&source={0}", entry ? entry->level : 0);
  AnalyticsHelper::Instance().LogTransaction(StatlyTable::QUILLMARCH_GAMES_GEMUSE, type);
}

// Leads to the diamond purchase screen whatever goods were asked for.
void LevelSetViewModule::PayFailed(int) { Views().OpenView(ViewsName::BuyDiamondViewModule); }

// After the whole set was bought there is no single level to play, so the first one below 100 per
// cent is entered. With all of them at 100 nothing happens.
void LevelSetViewModule::OnPlayNowCall() {
  if (!mData) return;
  if (productID == LevelSetDataModule::kUnlockAllGoodsId) {
    if (const Entry* unfinished = mData->LatestUnfinished()) EnterLevel(unfinished->level);
    return;
  }
  if (const Entry* entry = mData->FindByProduct(productID)) EnterLevel(entry->level);
}

// Enters a bought level when its content is ready; otherwise the home screen moves to it and a
// download window opens. Unlike the free start it sends the select type and leaves no free-entry
// mark.
void LevelSetViewModule::EnterLevel(int level) {
  auto showAndEnter = [this, level] {
    LevelSetDataModule::AutoOpen = true;
    ShowLevelOnHome(level);
    GameTools::EnterLevelInMenuImmediately(level);
  };
  GameTools::DecideContentInMenu(level, [this, level, showAndEnter](Content content) {
    if (content == Content::Ready) {
      showAndEnter();
      return;
    }
    ShowLevelOnHome(level);
    if (content == Content::Damaged) {
      DownLoadViewModule::Open(DownLoadViewModule::WindowState::FILEDAMAGE);
    } else {
      DownLoadViewModule::Open(DownLoadViewModule::WindowState::LOAD, true);
    }
  });
}

// --- the role dialog ---

std::string GetRoleDialogViewModule::GetName() const { return ViewsName::GetRoleDialogViewModule; }

// The widget names do not match their use here: "progress" carries the title, "skill" the ability
// text and "surplus" the count of unlocked levels.
engine::GameObject* GetRoleDialogViewModule::OnCreate() {
  mLevelData = DataOf<LevelSetDataModule>(DataNames::LevelSetDataModule);
  engine::GameObject* root =
      ViewTools::InstantiateTemplate(kTemplatePath, "GRDV: ERROR: no role dialog template at {0}");
  if (!root) return nullptr;
  m_root = root;
  const auto w = ScreenWidgets::Of(root);
  m_title = w.Find<engine::UILabel>("progress");
  m_ability = w.Find<engine::UILabel>("skill");
  m_count = w.Find<engine::UILabel>("surplus");
  m_claim = w.Find("btn_confirm");
  m_close = w.Find("btn_confirm2");
  m_claimLabel = w.Find<engine::UILabel>("dia1lab");
  m_closeLabel = w.Find<engine::UILabel>("dia2lab");
  return root;
}

void GetRoleDialogViewModule::OnOpen() {
  type = kRoleType;
  OnClick(m_claim.Get(), [this] { OnClickGetRole(); });
  OnClick(m_close.Get(), [this] { OnClickClose(); });
  // Both values are taken once at opening, so the count shown and the choice of button agree.
  // Without the data module the dialog counts 0 and offers no claim.
  isUnLockAll = mLevelData && mLevelData->UnlockAll();
  const int size = mLevelData ? static_cast<int>(mLevelData->Set().size()) : 0;
  UnLockNum = isUnLockAll ? size : (mLevelData ? mLevelData->GetUnlockLevelNum() : 0);
  SetContent();
}

// Fills in the texts and shows one of the two buttons: claim when every level is unlocked, close
// otherwise.
void GetRoleDialogViewModule::SetContent() {
  SetActive(m_claim.Get(), false);
  SetActive(m_close.Get(), false);
  // -1 stands for no text, and SetName then leaves that label empty.
  int titleId = -1, abilityId = -1;
  if (auto* roles = DataOf<RoleFragCollectDataModule>(DataNames::RoleFragCollectDataModule)) {
    const auto& messages = roles->Messages();
    if (auto it = messages.find(static_cast<BallManager::BallType>(type)); it != messages.end()) {
      titleId = it->second.mTitleID;
      abilityId = it->second.mSubTitleID;
    }
  }
  // The ability's per cent is the role's own row of the ball table.
  std::string percent = "0";
  const Balls_ballsTable* row =
      Singleton<LocalModelManager>::GetSingleton().GetBalls_ballsTableModelInstance().GetElementById(type);
  if (row) {
    percent = row->probability;
  } else {
    Debuger::LogWarningFormat("GRDV: the ball table has no row for the role {0}; its per cent shows 0", type);
  }
  SetName(titleId, abilityId, percent);
  const int size = mLevelData ? static_cast<int>(mLevelData->Set().size()) : 0;
  if (engine::UILabel* count = m_count.Get()) {
    count->SetText(FormatText(Text(TextId::RolesUnlocked), {std::to_string(UnLockNum), std::to_string(size)}));
  }
  if (isUnLockAll) {
    SetActive(m_claim.Get(), true);
    LanguageManager::SetUILabelText(262, m_claimLabel);
  } else {
    SetActive(m_close.Get(), true);
    LanguageManager::SetUILabelText(30, m_closeLabel);
  }
}

// The per cent sign is added here, so the table's value has to come without one.
void GetRoleDialogViewModule::SetName(int titleId, int abilityId, const std::string& percent) {
  if (engine::UILabel* title = m_title.Get()) title->SetText(titleId == -1 ? std::string() : Text(titleId));
  if (engine::UILabel* ability = m_ability.Get()) {
    ability->SetText(abilityId == -1 ? std::string() : FormatText(Text(abilityId), {percent + "%"}));
  }
}

// Hands over the ball, makes it the one in use and opens the present view before the dialog
// closes. It does not check the unlock itself; SetContent shows the button that leads here when
// the set is complete.
void GetRoleDialogViewModule::OnClickGetRole() {
  const PlayerPrefences::Batch together;  // the role and the ball in use
  // AddBall gets the type plus 99 while the switch below gets the type itself: a type of 10 would
  // add 109 and select ball 10.
  PropUtil::AddBall(type + 99);
  BallManager::ChangeUseSwitchBall(static_cast<BallManager::BallType>(type));
  if (auto* roles = DataOf<RoleFragCollectDataModule>(DataNames::RoleFragCollectDataModule)) {
    roles->mCenterType = static_cast<BallManager::BallType>(type);
  }
  Views().OpenView(ViewsName::RedeemPresentViewModule);
  Views().CloseView(ViewsName::GetRoleDialogViewModule);
}

void GetRoleDialogViewModule::OnClickClose() { Views().CloseView(ViewsName::GetRoleDialogViewModule); }

// Destroys the root and empties the handles before unloading, so the template and the unused
// assets are let go after the dialog has given them up.
void GetRoleDialogViewModule::OnClose() {
  if (engine::GameObject* root = m_root.Get()) engine::Object::Destroy(root);
  m_root = m_claim = m_close = nullptr;
  m_title = m_ability = m_count = m_claimLabel = m_closeLabel = nullptr;
  ResourcesManager::Unload({kTemplatePath});
  ResourcesManager::UnloadUnusedAssets();
}
