/*
 * Runs the home screen as a horizontal carousel: key 0 is the logo page, keys from 1 are the shown
 * worlds, and one container slides them past. Bus events reach HandleEvent and become moves,
 * rebuilds or tab windows. A move runs from MoveTo through MoveStart to MoveFinished, which hands
 * three reusable cards to the worlds around the new key. The world nodes belong to SelectView's
 * list and point at a card only while it shows them, so both ends of that link must change
 * together. OnCreate has to build the page views before cards are made.
 */
#include "ui/home/login_view_module.h"

#include <algorithm>

#include "app/core/coroutine_manager.h"
#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/screen_access.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_pool.h"
#include "app/framework/view_tools.h"
#include "app/level/game_tools.h"
#include "bridges/native_utils.h"
#include "data/language_manager.h"
#include "data/local_model_manager.h"
#include "data/text_ids.h"
#include "engine/prefs/pref_store.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_box_collider.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "render/look/material_manager.h"
#include "run/game_manager.h"
#include "run/music_player.h"
#include "save/encode_config.h"
#include "save/persistant_date_time.h"
#include "save/records/diamond_crown_util.h"
#include "save/records/progress_manager.h"
#include "save/records/user_settings.h"
#include "ui/home/home_data_modules.h"
#include "ui/home/logo_view.h"
#include "ui/home/unlock_data_module.h"
#include "ui/shared/home_shell.h"
#include "ui/shared/tab_window.h"

namespace {

// The windows the tab bar opens. They stand on the logo page, and the logo page's spot is narrower than the
// window (the cards stand 1000 units apart, a tall screen is wider): a tab window left open while the
// carousel shows a world (a world picked in the level list) would reach into that world's card.
constexpr const char* kTabWindows[] = {ViewsName::LevelListViewModule, ViewsName::ShoppingViewModule,
                                       ViewsName::SettingsViewModule, ViewsName::LevelSetViewModule};

// Shows or hides the tab windows that stand on the logo page with it; a hidden window stays open, and shows
// again as it was when the carousel comes back to the logo page.
void ShowTabWindows(engine::GameObject* move, bool show) {
  for (const char* name : kTabWindows) {
    engine::GameObject* tree = Views().GetViewGameObject(name);
    if (!tree || tree->ActiveSelf() == show) continue;
    // Hiding is limited to windows that are open and hang under the moving container, so a window
    // standing elsewhere is left alone. Showing has no such test.
    if (!show && (!Views().IsOpened(name) || !move || !tree->GetTransform()->IsChildOf(move->GetTransform()))) continue;
    engine::UITools::SetActive(tree, show);
  }
}

ViewPool* Pool() { return Views().GetViewPool(); }

engine::Vector3 Negated(const engine::Vector3& v) { return {-v.x, -v.y, -v.z}; }

const char* SelectTypeName(LoginViewModule::SelectType type) {
  switch (type) {
    case LoginViewModule::SelectType::DefaultIn: return "DefaultIn";
    case LoginViewModule::SelectType::ListIn: return "ListIn";
    case LoginViewModule::SelectType::LevelSetIn: return "LevelSetIn";
  }
  return "";
}

// SubscribeEvents and the destructor both walk this one list, so the two stay in step. A new case
// in HandleEvent also needs its event here, or it will not be delivered.
constexpr LocalMessageType kEvents[] = {
    LocalMessageType::CC_REFRESH_LOGINKEY,          LocalMessageType::CC_REFRESH_COMEONWORLD,
    LocalMessageType::CC_REFRESH_LANGUAGE,          LocalMessageType::CC_UNLOCK_LEVEL,
    LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER, LocalMessageType::CC_REFRESHSHOWWORLDNODE_STATE,
    LocalMessageType::CC_REFRESH_SHOW_ACTIVITY_PAGE, LocalMessageType::CC_REFRESH_HIDE_ACTIVITY_PAGE,
    LocalMessageType::CC_COMEIN_LEVEL,              LocalMessageType::CC_LEVELLIST_FIRSTCLICK,
    LocalMessageType::CC_LOGO_ONCLICK,              LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE,
    LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTKEY, LocalMessageType::CC_REFRESH_TABNAME,
    LocalMessageType::CC_REFRESH_OPENTABFORVIEWMODULE, LocalMessageType::CC_REFRESH_TABCLOSEWINDOWS,
    LocalMessageType::CC_PROP_REFRESH,              LocalMessageType::CC_REFRESH_TIME,
};

}  // namespace

LoginViewModule::LoginViewModule() : PlainViewModule(ViewsName::LoginViewModule) {}

LoginViewModule::~LoginViewModule() {
  // A module that was never subscribed has nothing to take back. Otherwise the bus would keep a
  // pointer to a destroyed object.
  if (!m_subscribed) return;
  for (LocalMessageType id : kEvents) Bus().UnSubscribeEvent(id, this);
}

void LoginViewModule::SubscribeEvents(EventSystem& eventSystem) {
  for (LocalMessageType id : kEvents) eventSystem.SubscribeEvent(id, this);
  m_subscribed = true;
}

void LoginViewModule::HandleEvent(const EventObject& e) {
  using T = LocalMessageType;
  // Cases that need data ask for the payload by its type and do nothing when it does not match, so
  // sender and case must agree on the exact type. The page views are tested too, as they exist
  // only after OnCreate has found its root.
  switch (static_cast<T>(e.m_eventId)) {
    case T::CC_REFRESH_LANGUAGE: OnLanguageChange(); return;
    case T::CC_REFRESH_LOGINKEY:
      if (const MoveInfo* move = e.PayloadIf<MoveInfo>()) MoveTo(*move);
      return;
    case T::CC_REFRESH_COMEONWORLD:
      if (const int* level = e.PayloadIf<int>(); level && m_selectView) m_selectView->Load(*level);
      return;
    case T::CC_PROP_REFRESH:
      if (const int* prop = e.PayloadIf<int>(); prop && *prop > 2000 && m_logoView) m_logoView->RefreshLogoIpLevel();
      return;
    case T::CC_UNLOCK_LEVEL:
      if (m_selectView) m_selectView->EnterGame();
      return;
    case T::CC_REFRESH_LOADWORLDSBYLEVELNUMBER: Rebuild(); return;
    case T::CC_REFRESH_SHOW_ACTIVITY_PAGE: RefreshActivityPage(); return;
    case T::CC_REFRESH_HIDE_ACTIVITY_PAGE: HideActivityPage(); return;
    case T::CC_REFRESHSHOWWORLDNODE_STATE:
      if (const auto* data = e.PayloadIf<WorldNodeScript::WorldNodeStateData>(); data && m_selectView) {
        m_selectView->SwitchWorldNodeWindowState(data->m_levelNumber, data->m_state);
      }
      return;
    case T::CC_COMEIN_LEVEL:
      if (const int* level = e.PayloadIf<int>(); level && m_selectView) m_selectView->ComeIntoGame(*level);
      return;
    case T::CC_LEVELLIST_FIRSTCLICK:
      if (m_logoView) m_logoView->SetRedPointEnable(false);
      return;
    case T::CC_LOGO_ONCLICK: return;  // the level-select view's toast has no effect
    case T::CC_LOGINVIEW_REFRESH_SELECTTYPE:
      if (const SelectType* type = e.PayloadIf<SelectType>()) {
        // The type is stored before the reload is sent out, because Rebuild reads it to decide
        // which worlds are listed.
        m_selectType = *type;
        Bus().DispatchEvent(T::CC_REFRESH_LOADWORLDSBYLEVELNUMBER);
      }
      return;
    case T::CC_LOGINVIEW_REFRESH_SELECTKEY:
      if (const int* key = e.PayloadIf<int>()) m_selectKey = *key;
      return;
    case T::CC_REFRESH_TABNAME:
      if (const auto* tab = e.PayloadIf<LogoView::TabNames>()) SwitchOpenTabWindow(static_cast<int>(*tab));
      return;
    case T::CC_REFRESH_OPENTABFORVIEWMODULE:
      // The name may come as a std::string or as a plain character pointer, which are different
      // payload types. The pointer itself is tested for null as well, since a std::string cannot
      // be made from a null pointer.
      if (const auto* name = e.PayloadIf<std::string>()) {
        OnOpenTabViewModule(*name);
      } else if (const auto* text = e.PayloadIf<const char*>(); text && *text) {
        OnOpenTabViewModule(*text);
      }
      return;
    case T::CC_REFRESH_TABCLOSEWINDOWS: OnCloseAllTabWindows(); return;
    case T::CC_REFRESH_TIME:
      if (m_logoView) m_logoView->RefreshShoppingRedPoint();
      return;
    default: return;
  }
}

// --- lookups ---

int LoginViewModule::GetLevelNumberByKey(int key) const {
  // Level 0 stands for "no world": the logo page, a key outside the list and a key with a null
  // node all give it. Callers test for 0 and do not check the key themselves.
  if (key <= 0) return 0;
  auto it = m_worldNodes.find(key);
  return it != m_worldNodes.end() && it->second ? it->second->m_levelNumber : 0;
}

int LoginViewModule::getIndexByLevelNumber(int level) const {
  if (level <= 0) return 0;
  return ExtendedView::GetKeyByLevelNumber(m_worldNodes, level);
}

WorldNodeScript* LoginViewModule::CardAtKey(int key) const {
  auto it = m_worldNodes.find(key);
  // Most keys have no card at a given time, because only three cards exist for the whole list;
  // null is a normal answer.
  return it != m_worldNodes.end() && it->second ? it->second->m_obj.Get() : nullptr;
}

bool LoginViewModule::Present(int level) const {
  return LoginDataModule::GetIsPerfectForLevelNumber(level);
}

bool LoginViewModule::Moving() const {
  // Only an animated move counts. A direct move switches the tween off and sets the position at
  // once.
  auto* tween = m_move.Get() ? m_move.Get()->GetComponent<engine::TweenPosition>() : nullptr;
  return tween && tween->Enabled();
}

// --- building the carousel ---

void LoginViewModule::LoadLevelNumbers(const std::vector<int>& levels) {
  // The nodes live on in SelectView::m_worlds after these maps are cleared, so their card links
  // have to be reset here. Otherwise the next list would start with links to destroyed cards.
  for (auto& [key, node] : m_worldNodes) {
    if (!node) continue;
    if (WorldNodeScript* card = node->m_obj.Get()) engine::Object::Destroy(card->GetGameObject());
    node->m_obj = nullptr;
  }
  m_moveNodes.clear();
  m_worldNodes.clear();
  m_worldNodeScripts.clear();
  // Slot 0 is the logo page, which has no world node. Worlds follow from key 1, each one spacing
  // further right; with cards 1000 units apart, key 3 stands at x = 3000.
  m_moveNodes[0] = MoveNode{Pool() ? Pool()->m_logoForMove : engine::Handle<engine::GameObject>(), {0, 0, 0}};
  for (size_t i = 0; i < levels.size(); ++i) {
    const int key = static_cast<int>(i) + 1;
    // The list may contain child levels. One without a node of its own gets a null entry but keeps
    // its key, so the keys still match positions in the list, and code that walks the map must
    // test for null. The pointers lead into SelectView::m_worlds, whose elements must not move
    // while the map is in use.
    m_worldNodes[key] = ExtendedView::GetWorldNodeByLevelNumber(SelectView::m_worlds, levels[i]);
    m_moveNodes[key] = MoveNode{nullptr, {kKeySpacing * static_cast<float>(key), 0, 0}};
  }
  // The card list was emptied above, so this call makes three new cards and gives them to the
  // first worlds.
  changeWorldNodeScript(1);
  for (auto& [key, node] : m_moveNodes) {
    if (engine::GameObject* object = node.m_obj.Get()) object->GetTransform()->SetLocalPosition(node.m_position);
  }
}

void LoginViewModule::Rebuild() {
  if (!m_root.Get()) return;
  HomeShell::Current().UnDownload(false);
  // The window states sit on the cards, and LoadLevelNumbers destroys those, so the states have to
  // be noted before it runs.
  SetNotesWindowState();
  m_CanShowLevelNumbers = LoginDataModule::GetLevelNumbersByCondition(m_selectType == SelectType::ListIn ||
                                                                      m_selectType == SelectType::LevelSetIn);
  LoadLevelNumbers(m_CanShowLevelNumbers);
  RefreshWorldNodesToNotes();
  RefreshWorldsData();
}

void LoginViewModule::changeWorldNodeScript(int key) {
  // Picks three neighbouring keys with the wanted one in the middle where possible. With ten
  // worlds, key 5 gives 4, 5, 6, key 1 gives 1, 2, 3 and key 10 gives 8, 9, 10. With two worlds,
  // key 2 gives 0, 1, 2; key 0 has level 0, so that place gets no card.
  const int n = LastKey();
  int first = key - 1;
  if (key < 2) first = 1;
  if (key >= n) first = n - 2;
  const int window[3] = {GetLevelNumberByKey(first), GetLevelNumberByKey(first + 1), GetLevelNumberByKey(first + 2)};
  std::vector<WorldNodeScript*> free;
  // Cards are made when fewer than three are held. Later calls reuse them, and a card whose
  // levelNumber is 0 is free.
  if (m_worldNodeScripts.size() <= 2) {
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* object = engine::InstantiateUI(kCardTemplate, m_worldsGrid.Get() ? m_worldsGrid.Get()->GetTransform() : nullptr);
      if (!object) break;
      auto* card = object->GetComponent<WorldNodeScript>();
      if (!card) card = object->AddComponent<WorldNodeScript>();
      card->levelNumber = 0;
      m_worldNodeScripts.push_back(card);
      free.push_back(card);
    }
  }
  bool needed[3] = {window[0] != 0, window[1] != 0, window[2] != 0};
  // Cards whose world is still in the window keep it and need no new link. Going from key 5 to key
  // 6 keeps the cards of 5 and 6, and only the card of key 4 is freed, to be used for key 7.
  if (free.empty()) {
    for (auto& handle : m_worldNodeScripts) {
      WorldNodeScript* card = handle.Get();
      if (!card) continue;
      bool kept = false;
      for (int i = 0; i < 3; ++i) {
        if (needed[i] && card->levelNumber == window[i]) {
          needed[i] = false;
          kept = true;
          break;
        }
      }
      if (kept) continue;
      if (SelectView::WorldNode* node = ExtendedView::GetWorldNodeByLevelNumber(m_worldNodes, card->levelNumber)) {
        // The link is cut only if the node still points at this card, so a link to another card is
        // not lost.
        if (node->m_obj.Get() == card) node->m_obj = nullptr;
      }
      // The texture has to go while the card still carries its old level number, which is reset in
      // the next step.
      UnLoadWorldTexture(card);
      card->levelNumber = 0;
      free.push_back(card);
    }
  }
  size_t next = 0;
  for (int i = 0; i < 3 && next < free.size(); ++i) {
    if (!needed[i]) continue;
    WorldNodeScript* card = free[next++];
    card->levelNumber = window[i];
    if (SelectView::WorldNode* node = ExtendedView::GetWorldNodeByLevelNumber(m_worldNodes, window[i])) node->m_obj = card;
  }
  // Cards left without a world (fewer than three shown worlds) stay out of sight.
  for (; next < free.size(); ++next) free[next]->GetGameObject()->SetActive(false);
  // Has to follow the handing out of cards, because it fills only the cards that the nodes point
  // to.
  RefreshWorldsData();
  for (auto& handle : m_worldNodeScripts) {
    WorldNodeScript* card = handle.Get();
    if (!card || card->levelNumber == 0) continue;
    const int cardKey = getIndexByLevelNumber(card->levelNumber);
    engine::GameObject* object = card->GetGameObject();
    object->SetActive(true);
    if (m_worldsGrid.Get()) object->GetTransform()->SetParent(m_worldsGrid.Get()->GetTransform(), false);
    object->GetTransform()->SetLocalScale({1, 1, 1});
    // The card is put at its slot again even if it kept its world. This also undoes the swapped
    // positions that an escape move leaves behind.
    if (auto it = m_moveNodes.find(cardKey); it != m_moveNodes.end()) {
      it->second.m_obj = object;
      object->GetTransform()->SetLocalPosition(it->second.m_position);
    }
  }
}

void LoginViewModule::RefreshWorldsData() {
  auto& texts = Singleton<LanguageManager>::GetSingleton();
  const DiamondCrownUtil totals;
  const int n = LastKey();
  for (int key = 1; key <= n; ++key) {
    SelectView::WorldNode* node = m_worldNodes.count(key) ? m_worldNodes[key] : nullptr;
    if (!node) continue;
    // The state is switched for each node, with or without a card; the rest of the loop needs a
    // card and skips the others.
    if (m_selectView) m_selectView->SwitchWorldNodeWindowState(node, WorldNodeScript::WindowState::PERFECT);
    WorldNodeScript* card = node->m_obj.Get();
    if (!card) continue;
    const int level = node->m_levelNumber;
    card->SetLevelName(texts.GetInfoByID(node->m_skinFonts.m_levelNameLanguageID), node->m_skinFonts.m_levelNameFontSize);
    card->SetLockActive(false);
    card->setFlag(node->m_skinColors.m_levelName, texts.GetInfoByID(TextId::NewWorldFlag));
    // Levels count from 1 but the progress records from 0, so level 12 reads record 11. The totals
    // from DiamondCrownUtil take the level number unchanged.
    card->SetScore(ProgressManager::GetProgress(level - 1));
    card->SetDiamond(std::to_string(ProgressManager::GetGems(level - 1)), std::to_string(totals.GetDiamondsByWorld(level)));
    card->SetCrownNum(ProgressManager::GetCrowns(level - 1), totals.GetCrownsByWorld(level));
    card->SetCrownColorByWorld(level);
    card->levelNumber = level;
    if (m_selectView) m_selectView->UpdateMusicLayout(card, level);
    card->setRewardLevel(node->m_levelType == static_cast<int>(LevelType::LEVEL_REWARD));
    card->GetGameObject()->SetName("worldNode" + std::to_string(level));
    card->SetNewIconActive(level == SelectView::NEW_LEVEL && texts.GetCurrentLanguage() != LanguageType::ChineseSimplified,
                           false);
    card->SetLevelPageLabel(key, n);
    card->StopMusicAnim();
    LoadWorldTexture(card);
    card->SetLevelPageLabelActive(m_selectType == SelectType::DefaultIn);
  }
}

void LoginViewModule::DestroyWorldScripts() {
  for (auto& handle : m_worldNodeScripts) {
    WorldNodeScript* card = handle.Get();
    if (!card) continue;
    // Texture and node link are released while the card still exists. Both depend on its
    // levelNumber.
    UnLoadWorldTexture(card);
    if (SelectView::WorldNode* node = ExtendedView::GetWorldNodeByLevelNumber(m_worldNodes, card->levelNumber)) {
      node->m_obj = nullptr;
    }
    engine::Object::Destroy(card->GetGameObject());
  }
  m_worldNodeScripts.clear();
}

void LoginViewModule::SetEnableAllCollider(bool enable) {
  if (!m_root.Get()) return;
  for (auto* collider : m_root.Get()->GetComponentsInChildren<engine::UIBoxCollider>(true)) collider->SetEnabled(enable);
}

void LoginViewModule::LoadWorldTexture(WorldNodeScript* card) {
  if (m_selectView) m_selectView->LoadWorldTexture(card);
}
void LoginViewModule::UnLoadWorldTexture(WorldNodeScript* card) {
  if (m_selectView) m_selectView->UnLoadWorldTexture(card);
}

// --- moving ---

void LoginViewModule::MoveToRight(float duration) { MoveTo(m_currentKey + 1, true, duration, false); }
void LoginViewModule::MoveToLeft(float duration) { MoveTo(m_currentKey - 1, true, duration, false); }

void LoginViewModule::MoveTo(int key, bool isSmooth, float duration, bool isEsc) {
  // The menu flag is set before the key is looked up, so it changes even when no move follows. A
  // step right from the last world asks for a key without a slot and ends below, with the current
  // key unchanged.
  HomeShell::Current().SetIsMenu(key < 1);
  Debuger::LogFormat("type -->{0}", SelectTypeName(m_selectType));
  auto node = m_moveNodes.find(key);
  if (node == m_moveNodes.end()) return;
  const int current = m_currentKey;
  engine::GameObject* move = m_move.Get();
  // Each accepted move takes a new number, and the finish callback compares its own with the
  // latest. If a second move starts during the slide, the first one's callback does nothing, so
  // MoveFinished does not run for a target that was given up.
  const int serial = ++m_moveSerial;
  if (isSmooth) {
    // Must run before the start position is read, because an escape move makes MoveStart shift the
    // container first.
    MoveStart(current, key, true, isEsc);
    if (move) {
      auto* tween = move->GetComponent<engine::TweenPosition>();
      if (!tween) tween = move->AddComponent<engine::TweenPosition>();
      tween->from = move->GetTransform()->LocalPosition();
      // The container moves against the slot: to show a card at x = 3000 it slides to x = -3000.
      tween->to = Negated(node->second.m_position);
      tween->SetDelay(0.1f);
      tween->SetDuration(duration);
      tween->SetStyle(engine::UITweener::Style::Once);
      tween->SetMethod(engine::UITweener::Method::EaseInOut);
      // Both keys are captured by value. By the time the slide ends, m_currentKey already holds
      // the target, so the old key could no longer be read from it.
      tween->SetOnFinished([this, serial, current, key] {
        if (serial != m_moveSerial) return;
        Debuger::LogFormat("isSmooth true current ---->{0}, key ----->{1}", current, key);
        MoveFinished(current, key);
      });
      tween->ResetToBeginning();
      tween->PlayForward();
    }
  } else {
    Debuger::LogFormat("isSmooth false current ---->{0}, key ----->{1}", current, key);
    if (move) {
      // A slide still running would go on moving the container away from the position set below.
      if (auto* tween = move->GetComponent<engine::TweenPosition>()) tween->SetEnabled(false);
    }
    MoveStart(current, key, false, isEsc);
    if (move) move->GetTransform()->SetLocalPosition(Negated(node->second.m_position));
    // Set before MoveFinished, which refreshes the activity page; that page reads m_currentKey to
    // decide about the snow.
    m_currentKey = key;
    MoveFinished(current, key);
    return;
  }
  m_currentKey = key;
}

void LoginViewModule::SetBackgroundOverlay(int level) {
  auto* sprite = m_background.Get() ? m_background.Get()->GetComponent<engine::UISprite>() : nullptr;
  if (!sprite) return;
  // Below world 2 the first world's overlay stands in (the logo page has none of its own).
  const int world = std::max(level, 1);
  engine::Color colour = MaterialManager::GetStartingGuiOverlayColor(world);
  colour.a = MaterialManager::GetStartingGuiOverlayAlpha(world);
  sprite->SetColor(colour);
}

void LoginViewModule::Recolour(int c, int k) {
  // Key 0 has no level, so the logo page borrows level 1 as the world being left. For the target,
  // 0 is kept, as it means the logo page.
  const int lc = GetLevelNumberByKey(c) ? GetLevelNumberByKey(c) : 1;
  const int lk = GetLevelNumberByKey(k);
  const int d = m_defaultThemeLevel;
  auto lerp = [](int from, int to) {
    HomeBackdrop::Current().StartLerp(from, to, 0.0f);
  };
  if (k == 0) {
    SetBackgroundOverlay(1);
    // Leaving world 1 or staying on the logo page blends from the world's own level without asking
    // whether its content is present. From world 2 on, an absent world is replaced by the default
    // theme level.
    if (c <= 1) {
      lerp(0, 0);
      lerp(lc, 0);
    } else {
      lerp(Present(lc) ? lc : d, 0);
    }
    return;
  }
  if (c == 0) {
    SetBackgroundOverlay(lk);
    // The first world again uses its own colours without the presence test. A jump from the logo
    // page to an absent world at key 4 blends from 1 to the default theme level.
    lerp(1, k == 1 || Present(lk) ? lk : d);
    return;
  }
  // A world whose content is absent shows the stand-in world's overlay; between two absent worlds the
  // backdrop stays as it is.
  if (Present(lk)) {
    SetBackgroundOverlay(lk);
    lerp(Present(lc) ? lc : d, lk);
  } else if (Present(lc)) {
    SetBackgroundOverlay(d);
    lerp(lc, d);
  } else if (c == k) {
    // Same key and absent content: this happens when the screen opens directly on such a world, as
    // OnOpen sets m_currentKey to the target before it asks for the move.
    SetBackgroundOverlay(d);
    Debuger::LogFormat("key--->{0} , current--->{1}", k, k);
    lerp(0, d);
  }
}

void LoginViewModule::MoveStart(int c, int k, bool isSmooth, bool isEsc) {
  SelectView* select = m_selectView.get();
  if (select && m_selectType == SelectType::DefaultIn) {
    select->EnableLeftButton(true);
    select->EnableLevelListBtnPanel(true);
    select->EnableCloseButton(false);
    select->EnableBackToStartBtn(true);
  }
  // The logo page stops taking clicks as soon as a world is the target, and gets them back in
  // MoveFinished once key 0 is reached.
  if (k != 0 && m_logoView) m_logoView->EnableAllColliders(false);
  auto collidersOff = [select] {
    if (!select) return;
    select->EnableLeftCollider(false);
    select->EnableLevelCollider(false);
    select->EnableRightCollider(false);
    select->EnableBackToStartBtnCollider(false);
    select->EnableLevelListBtnCollider(false);
  };
  if (k == 0) {
    LoginDataModule::UpdateVideoRecommendList();
    if (m_logoView) m_logoView->Show(true);
    ShowTabWindows(m_move.Get(), true);
    collidersOff();
    // An escape move returns from any world as if it were the first. Leaving key 7, the container
    // jumps to slot 1 and the viewed card is placed there too, so the same picture stays in view
    // and the slide covers one slot instead of seven. The card of key 1, if there is one, takes
    // the slot left free.
    if (isEsc && m_move.Get() && m_moveNodes.count(1)) {
      m_move.Get()->GetTransform()->SetLocalPosition(Negated(m_moveNodes[1].m_position));
      WorldNodeScript* first = CardAtKey(1);
      WorldNodeScript* viewed = CardAtKey(c);
      if (first && m_moveNodes.count(c)) first->GetGameObject()->GetTransform()->SetLocalPosition(m_moveNodes[c].m_position);
      if (viewed) viewed->GetGameObject()->GetTransform()->SetLocalPosition(m_moveNodes[1].m_position);
    }
    // The controls that normally stand still are hung onto the moving part at slot 1, so they
    // slide out together with the cards. MoveFinished takes them back to the screen's root when a
    // world is reached.
    if (select && select->MoveRoot() && select->FixedRoot() && m_moveNodes.count(1)) {
      select->FixedRoot()->GetTransform()->SetParent(select->MoveRoot()->GetTransform(), false);
      select->FixedRoot()->GetTransform()->SetLocalPosition(m_moveNodes[1].m_position);
    }
  }
  Recolour(c, k);
  const int n = LastKey();
  if (select) {
    select->m_isEnd = k == n;
    // The right button is switched on only while another world follows. At the last key m_isEnd is
    // set instead, and the button is left as it is.
    if (k >= 1 && k <= n - 1) select->EnableRightButton(true);
  }
  if (k >= 1) {
    collidersOff();
    // Only a direct jump away from the logo page hides it here; in an animated move it has to stay
    // visible while it slides out.
    if (!isSmooth && c <= 0 && c != k && m_logoView) m_logoView->Show(false);
  }
}

void LoginViewModule::MoveFinished(int c, int k) {
  Debuger::LogFormat("currentKey = {0}key = {1}", c, k);
  const int lc = GetLevelNumberByKey(c) ? GetLevelNumberByKey(c) : 1;
  const int lk = GetLevelNumberByKey(k);
  // Ends the blend that Recolour began. Two cases are left out: moves between the logo page and
  // world 1 in either direction, and moves between two different worlds that are both absent, for
  // which Recolour starts no blend at all.
  const bool endNow = (k >= 2 && c == 0) || (k >= 1 && c >= 1 && Present(lk)) ||
                      (k >= 1 && c >= 1 && !Present(lk) && (Present(lc) || c == k)) || (k == 0 && c == 0) ||
                      (k == 0 && c >= 2);
  if (endNow) HomeBackdrop::Current().EndLerp(lc, lk);
  RefreshActivityPage();
  SelectView* select = m_selectView.get();
  if (k >= 1) {
    // A world at rest in view: the tab windows left open on the logo page hide with it.
    ShowTabWindows(m_move.Get(), false);
    // The cards are handed on only once the container rests. During a step from 5 to 6, cards 4, 5
    // and 6 are in place, so the target is already there; afterwards the set becomes 5, 6, 7,
    // ready for a step either way.
    changeWorldNodeScript(k);
    if (select) {
      select->RefreshLevelState(lk);
      // Gives back the colliders that MoveStart switched off, in every mode. AdjustListModeButtons
      // therefore has to come later, to take away those that the list modes do not use.
      select->EnableLevelCollider(true);
      select->EnableLeftCollider(true);
      select->EnableRightCollider(true);
      select->EnableBackToStartBtnCollider(true);
      select->EnableLevelListBtnCollider(true);
      if (select->FixedRoot() && m_root.Get()) {
        select->FixedRoot()->GetTransform()->SetParent(m_root.Get()->GetTransform(), false);
        select->FixedRoot()->GetTransform()->SetLocalPosition({0, 0, 0});
      }
    }
  }
  Debuger::LogFormat("MoveFinished = {0}", lk);
  if (k >= 1) {
    MusicPlay(lk);
  } else {
    MusicPlay(SelectView::NEW_LEVEL);
    if (m_logoView) m_logoView->EnableAllColliders(true);
    // Back on the logo page the cards return to the first worlds, so the next step right finds its
    // card in place.
    changeWorldNodeScript(1);
    if (c == 1) return;
  }
  AdjustListModeButtons();
}

void LoginViewModule::AdjustListModeButtons() {
  SelectView* select = m_selectView.get();
  // In the default mode nothing changes. In the two list modes the carousel cannot be paged:
  // arrows, back-to-start and the level list button go off and the close button comes on. It has
  // to run after any code that enables these controls.
  if (!select || (m_selectType != SelectType::ListIn && m_selectType != SelectType::LevelSetIn)) return;
  select->EnableLeftButton(false);
  select->EnableRightButton(false);
  select->EnableLeftCollider(false);
  select->EnableRightCollider(false);
  select->EnableBackToStartBtn(false);
  select->EnableBackToStartBtnCollider(false);
  select->EnableLevelListBtnPanel(false);
  select->EnableCloseButton(true);
}

void LoginViewModule::MusicPlay(int level) {
  Debuger::LogFormat("login view module music play key = {0}", level);
  if (UserSettings::IsMusicOn()) {
    MusicPlayer::PlaySceneMenuMusic(level);
  } else {
    // With music switched off the player is muted and no track is started.
    MusicPlayer::setMute(true);
  }
}

// --- window states and tabs ---

void LoginViewModule::SetNotesWindowState() {
  m_windowStates.clear();
  for (auto& [key, node] : m_worldNodes) {
    // States are kept by level number and not by key, because a rebuilt list can put the same
    // world at another key. Worlds without a card have no state to note.
    if (node && node->m_obj.Get()) m_windowStates[node->m_levelNumber] = node->m_obj.Get()->m_windowState;
  }
}

void LoginViewModule::RefreshWorldNodesToNotes() {
  for (auto& [key, node] : m_worldNodes) {
    if (!node || !node->m_obj.Get() || !m_selectView) continue;
    if (auto it = m_windowStates.find(node->m_levelNumber); it != m_windowStates.end()) {
      m_selectView->SwitchWorldNodeWindowState(node, it->second);
    }
  }
  // Notes serve once; without clearing, a later call could apply old states to new cards.
  m_windowStates.clear();
}

void LoginViewModule::SwitchOpenTabWindow(int tab) {
  using Tab = LogoView::TabNames;
  switch (static_cast<Tab>(tab)) {
    case Tab::Home:
      if (m_logoView) m_logoView->OnClickHomeButton();
      return;
    case Tab::LevelList:
    case Tab::Shopping:
    case Tab::Setting:
    case Tab::LevelSet: OnOpenTabWindow(tab); return;
    default: return;
  }
}

void LoginViewModule::OnOpenTabWindow(int tab) {
  // Tab windows stand on the logo page, so the carousel first goes there directly, without a
  // slide. On key 0 already, no move is sent.
  if (m_currentKey != 0) Bus().DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(0, false, 0.3f, false));
  if (m_logoView) m_logoView->SetTabNames(static_cast<LogoView::TabNames>(tab));
}

void LoginViewModule::OnOpenTabViewModule(const std::string& name) {
  if (name.empty()) return;
  if (auto* tab = dynamic_cast<TabWindow*>(Views().GetViewModule(name).get())) tab->m_isTabOpen = true;
  Views().OpenView(name);
  std::shared_ptr<ViewModule> view = Views().GetViewModule(name);
  engine::GameObject* tree = Views().GetViewGameObject(name);
  if (!view || !tree) return;
  // A window that was hidden along with the logo page can still be open, so it is switched on
  // explicitly.
  if (!tree->ActiveSelf()) engine::UITools::SetActive(tree, true);
  const int depth = m_logoView ? m_logoView->PanelDepth() : 0;
  Views().SetViewDepth(*view, depth);
  // Under the container the window slides with the logo page, and ShowTabWindows can recognise it
  // by this parent.
  if (m_move.Get()) tree->GetTransform()->SetParent(m_move.Get()->GetTransform(), false);
}

void LoginViewModule::OnCloseAllTabWindows() {
  for (const char* name : {ViewsName::LevelListViewModule, ViewsName::ShoppingViewModule, ViewsName::SettingsViewModule,
                           ViewsName::LevelSetViewModule}) {
    if (!Views().IsOpened(name)) continue;
    engine::GameObject* tree = Views().GetViewGameObject(name);
    // A window hidden while a world was in view is made active again before it is closed.
    if (tree && !tree->ActiveSelf()) engine::UITools::SetActive(tree, true);
    Views().CloseView(name);
    // The tree goes back under the pool, so it no longer hangs on the moving container.
    if (tree && Pool() && Pool()->GetGameObject()) tree->GetTransform()->SetParent(Pool()->GetGameObject()->GetTransform(), false);
  }
}

// --- the activity decoration (every widget optional) ---

engine::GameObject* LoginViewModule::ActivityWidget(const char* name) const {
  for (const auto& [widgetName, object] : m_activity) {
    // Null means that the screen has no such widget; OnCreate stores only those it found.
    if (widgetName == name) return object.Get();
  }
  return nullptr;
}

void LoginViewModule::RefreshActivityPage() {
  if (!m_root.Get()) return;
  auto find = [this](const char* name) { return ActivityWidget(name); };
  const bool on = GameManager::ActivityEnable;
  if (engine::GameObject* play = find("ActivityPlayBtn")) {
    if (auto* sprite = play->GetComponent<engine::UISprite>()) sprite->SetDepth(on ? 4 : -1);
    ViewTools::SetActive(play, on);
    if (on) {
      // The button's tweens are restarted from their beginning on each refresh while the activity
      // is on, and that includes the end of each move.
      for (engine::UITweener* tween : engine::UITweener::OfObject(play, -1, false)) {
        tween->ResetToBeginning();
        tween->PlayForward();
      }
    }
  }
  for (const char* name : {"ActivityBack", "ActivityLogoTexture"}) {
    if (engine::GameObject* object = find(name)) ViewTools::SetActive(object, on);
  }
  // The more-games button is only hidden here. Turning the activity off does not bring it back
  // through this method.
  if (on && m_moreGames.Get()) ViewTools::SetActive(m_moreGames.Get(), false);
  for (const char* name : {"Effect_snow", "Effect_snow1"}) {
    // Snow belongs to the logo page alone, so m_currentKey must already be up to date when this
    // runs.
    if (engine::GameObject* object = find(name)) ViewTools::SetActive(object, on && m_currentKey == 0);
  }
}

void LoginViewModule::HideActivityPage() {
  if (!GameManager::ActivityEnable || !m_root.Get()) return;
  for (const char* name : {"ActivityBack", "ActivityLogoTexture", "Effect_snow", "Effect_snow1"}) {
    if (engine::GameObject* object = ActivityWidget(name)) ViewTools::SetActive(object, false);
  }
}

// --- the rewarded video of the logo page ---

void LoginViewModule::Ads_Call_Success(int scene) {
  // Results of videos shown in other places are ignored. For the logo page, the time is stored
  // under the key name with the level appended, then the level gets its temporary unlock, and only
  // then is it entered.
  if (scene != static_cast<int>(ADUtils::AD_SENCE::SCENE_LOGO_VIEW)) return;
  constexpr int kTryLevel = 50;
  EncodeConfig::SetConfigUnecode(std::string(EncodeConfig::KeyName(EncodeConfig::Key::KEY_UNLOCK_TIME_Level_)) +
                                     std::to_string(kTryLevel),
                                 std::to_string(Persistant::DateTime::TicksOf(DateTimeTool::NowGreenTime())));
  UnlockDataModule::SetLockState(kTryLevel, UnlockDataModule::eLockState::VIDEO_TEMPORARY_UNLOCK);
  GameTools::EnterLevelInMenuImmediately(kTryLevel);
}

// --- lifecycle ---

engine::GameObject* LoginViewModule::OnCreate() {
  ViewPool* pool = Pool();
  engine::GameObject* root = pool ? pool->m_login.Get() : nullptr;
  // The screen's tree comes ready-made from the pool. Without it the base class creates the view,
  // and the page views and carousel below are not set up.
  if (!root) return PlainViewModule::OnCreate();
  m_root = root;
  const auto names = ScreenWidgets::Of(root);
  m_move = names.Find("Move");
  m_background = names.Find("loginBackGround");
  m_worldsGrid = names.Find("Worlds");
  m_moreGames = names.Find("MoreGames");
  m_activity.clear();
  for (const char* name : {"ActivityBack", "ActivityLogoTexture", "ActivityPlayBtn", "Effect_snow", "Effect_snow1"}) {
    if (engine::GameObject* object = names.Find(name)) m_activity.emplace_back(name, object);
  }
  engine::Transform* moveParent = m_move.Get() ? m_move.Get()->GetTransform() : root->GetTransform();
  auto adopt = [](engine::GameObject* child, engine::Transform* parent) {
    if (child && parent) child->GetTransform()->SetParent(parent, false);
  };
  // The moving halves of the logo and level-select pages go under the container, while the tab bar
  // and the fixed controls go under the root and stay in place during a slide.
  adopt(pool->m_logoForMove.Get(), moveParent);
  adopt(pool->m_tab.Get(), root->GetTransform());
  adopt(pool->m_selectLevelForMove.Get(), moveParent);
  adopt(pool->m_selectLevelForDontMove.Get(), root->GetTransform());
  if (pool->m_logoForMove.Get()) pool->m_logoForMove.Get()->GetTransform()->SetLocalPosition({0, 0, 0});
  if (pool->m_selectLevelForMove.Get()) pool->m_selectLevelForMove.Get()->GetTransform()->SetLocalPosition({0, 0, 0});
  if (pool->m_selectLevelForDontMove.Get()) pool->m_selectLevelForDontMove.Get()->GetTransform()->SetLocalPosition({0, 0, 0});
  if (pool->m_tab.Get()) pool->m_tab.Get()->GetTransform()->SetLocalPosition({0, 0, 0});
  m_logoView = std::make_unique<LogoView>(this, pool->m_logoForMove.Get(), pool->m_tab.Get());
  // Both page views must exist before LoadLevelNumbers, which fills the cards and loads their
  // textures through m_selectView. The grid looked up above is needed by then too, as the parent
  // of the cards.
  m_selectView = std::make_unique<SelectView>(this, pool->m_selectLevelForMove.Get(), pool->m_selectLevelForDontMove.Get());
  m_CanShowLevelNumbers = LoginDataModule::GetLevelNumbersByCondition(false);
  LoadLevelNumbers(m_CanShowLevelNumbers);
  return root;
}

void LoginViewModule::OnLanguageChange() {
  if (m_logoView) m_logoView->OnLanguageChange();
  if (m_selectView) m_selectView->OnLanguageChange();
  RefreshActivityPage();
}

void LoginViewModule::OnOpen() {
  mIsOpenLoginView = true;
  OnLanguageChange();
  RefreshWorldNodesToNotes();
  RefreshWorldsData();
  if (m_logoView) m_logoView->Open();
  if (m_selectView) m_selectView->Open();
  if (!LevelSetDataModule::AutoOpen && m_selectType == SelectType::LevelSetIn) LevelSetDataModule::Type = LevelSetDataModule::ELevelSetOpenType::CanEnable;
  // Three ways to open: the level-set tab if it is to open by itself, else the place the player
  // was at, else the level asked for in m_NextToLevel. An automatic tab leaves m_NextToLevel
  // untouched for a later opening.
  if (LevelSetDataModule::AutoOpen) {
    Bus().DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::LevelSet);
  } else if (m_NextToLevel == -1) {
    // A player who left from a world returns to the world of the last run, while key 0 stays on
    // the logo page. The key is set before the move is sent, so the move starts and ends at the
    // same key and runs as a refresh of that place.
    if (m_currentKey != 0) m_currentKey = getIndexByLevelNumber(GameManager::WorldNum());
    Bus().DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(m_currentKey, false, 0.3f, false));
  } else {
    const auto* row = Singleton<LocalModelManager>::GetSingleton().GetLevels_levelTableModelInstance().GetElementById(m_NextToLevel);
    // A row with isopen 2 is handed to the native side and the carousel does not move. An unlisted
    // level gets key 0 and ends on the logo page.
    if (row && row->isopen == 2) {
      NativeUtils::jumpToLevel(std::to_string(m_NextToLevel));
    } else {
      m_currentKey = getIndexByLevelNumber(m_NextToLevel);
      Bus().DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(m_currentKey, false, 0.3f, false));
    }
    m_NextToLevel = -1;
  }
  CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_ENABLE_LOGINVIEW_COLLIDER, WaitEnableColliders());
  HomeShell::Current().ClearPromotionWindowFlag();
  NativeUtils::InsideDownload(false);
  // The flag lets the jump happen once for this module object, however often the screen opens.
  if (HomeShell::Current().IsNewUser() && !mNewUserShowFirstLevel) {
    mNewUserShowFirstLevel = true;
    GameTools::JumpToSelectViewInMenu(kNewPlayerLevel);
  }
  if (!LevelSetDataModule::AutoOpen) LevelInformationDataModule::open = false;
}

engine::Routine LoginViewModule::WaitEnableColliders() {
  Bus().DispatchEvent(LocalMessageType::CC_REFRESH_MISUSE, false);
  // All colliders are off for 0.6 seconds after opening, so early taps hit nothing. Switching them
  // back on covers the page out of view as well, which is why its colliders are taken off again
  // right after the wait.
  SetEnableAllCollider(false);
  co_await engine::WaitForSeconds(0.6f);
  SetEnableAllCollider(true);
  if (m_currentKey != 0) {
    if (m_logoView) m_logoView->EnableAllColliders(false);
  } else if (SelectView* select = m_selectView.get()) {
    select->EnableLeftCollider(false);
    select->EnableLevelCollider(false);
    select->EnableRightCollider(false);
    select->EnableBackToStartBtnCollider(false);
    select->EnableLevelListBtnCollider(false);
  }
  // The list modes need their buttons taken off once more, since the step above enabled every
  // collider under the root.
  AdjustListModeButtons();
  Bus().DispatchEvent(LocalMessageType::CC_REFRESH_MISUSE, true);
  CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_ENABLE_LOGINVIEW_COLLIDER);
}

void LoginViewModule::OnClose() {
  if (m_logoView) m_logoView->Close();
  if (m_selectView) m_selectView->Close();
  // The cards are not destroyed on closing. Their states are noted here for the
  // RefreshWorldNodesToNotes call of the next opening.
  SetNotesWindowState();
  NativeUtils::InsideDownload(true);
}
