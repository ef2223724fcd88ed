/*
 * Runs the logo page of the home screen and its tab bar: three world cards, the logo, the notice
 * and activity buttons, and the red dots. The constructor gathers the named widgets of both roots
 * and wires the clicks; Open then starts the video poll, refills the cards and selects the home
 * tab, and Close stops the poll. Tab handlers share m_currentTabName to ignore a repeated tap and
 * go through SelectTab, which asks for windows by events instead of opening them itself. Carousel
 * moves go through the LoginViewModule, by event or by a direct MoveTo. Red dots and visit counts
 * live in stored settings, so they outlast the page.
 */
#include "ui/home/logo_view.h"

#include <chrono>
#include <utility>
#include <system_error>

#include "app/core/constants.h"
#include "app/core/coroutine_manager.h"
#include "app/core/date_time_tool.h"
#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/screen_access.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "app/level/game_tools.h"
#include "bridges/ad_utils.h"
#include "bridges/native_utils.h"
#include "bridges/orbix_sdk_script.h"
#include "data/language_manager.h"
#include "data/local_model_manager.h"
#include "engine/random/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_box_collider.h"
#include "engine/ui/ui_event_listener.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_widget.h"
#include "render/look/world_texture_names.h"
#include "save/encode_config.h"
#include "save/persistant_date_time.h"
#include "save/player_prefences.h"
#include "save/records/debug_config.h"
#include "ui/home/climbing_tower.h"
#include "ui/home/home_data_modules.h"
#include "ui/home/home_page_manager.h"
#include "ui/home/home_shell.h"
#include "ui/home/login_view_module.h"
#include "ui/home/select_view.h"
#include "util/math/parse_utils.h"

namespace {

// Accepts null, as do the two helpers below, so a prefab that lacks an optional widget needs no
// check at the call. An object already in the wanted state is left alone.
void ShowObject(engine::GameObject* object, bool active) {
  if (object && object->ActiveSelf() != active) engine::UITools::SetActive(object, active);
}
void SetLabel(engine::GameObject* object, const std::string& text) {
  if (auto* label = object ? object->GetComponent<engine::UILabel>() : nullptr) label->SetText(text);
}
void Tint(engine::GameObject* object, const engine::Color& color) {
  if (auto* widget = object ? object->GetComponent<engine::UIWidget>() : nullptr) widget->SetColor(color);
}
bool IsNewUser() { return HomeShell::Current().IsNewUser(); }
std::string Plain(const char* key, const char* fallback) { return EncodeConfig::GetConfigUnecode(key, fallback); }
int64_t LocalTicksNow() { return Persistant::DateTime::TicksOf(DateTimeTool::NowTime()); }

// The tab bar, node by node: tab, icon, background, label, caption text, button.
struct TabRow {
  LogoView::TabNames tab;
  const char* icon;
  const char* background;
  const char* label;
  // Id of the caption in the language table, not the text itself; OnLanguageChange looks it up
  // again for the current language.
  int caption;
  const char* button;
};
// The constructor copies row i into m_tabNodes[i], so that array must have at least as many
// entries as this table. A new tab also needs a row in the constructor's list of tab clicks and a
// case in SetTabNames; a row here gives it just its caption and tint.
constexpr TabRow kTabs[] = {
    {LogoView::TabNames::Home, "HomeButtonIcon", "HomeButtonBg", "Label_Home", 236, "HomeButton"},
    {LogoView::TabNames::LevelList, "LevelListButtonIcon", "LevelListButtonBg", "Label_LevelList", 219, "LevelListButton"},
    {LogoView::TabNames::LevelSet, "LevelSetButtonIcon", "LevelSetButtonBg", "Label_LevelSet", 10011, "LevelSetButton"},
    {LogoView::TabNames::Shopping, "ShoppingButtonIcon", "ShoppingButtonBg", "Label_shopping", 220, "ShoppingButton"},
    {LogoView::TabNames::Setting, "SettingButtonIcon", "SettingButtonBg", "Label_Setting", 217, "SettingButton"},
};
// The idle tabs' colour: light enough for their captions to read on the tab bar.
const engine::Color kTabIdle{190.0f / 255, 208.0f / 255, 236.0f / 255, 1};

}  // namespace

// --- the world cards of the logo page ---

void LevelLogoGridItem::SetWorldLevelNumber(int levelNumber, CardType type, bool isLastLevel) {
  const auto names = ScreenWidgets::Of(GetGameObject());
  // The picture is loaded when the number changes, because refreshLogoGrid runs often and the
  // right card usually keeps its world. A world without a picture of its own gets the default one.
  if (levelNumber != m_CurrentLevelNumber) {
    std::shared_ptr<engine::UIImage> picture = engine::UIImage::Load(world_textures::ShowPath(levelNumber));
    if (!picture) picture = engine::UIImage::Load(kDefaultPicture);
    if (auto* texture = names.Find<engine::UITexture>("Picture")) texture->SetTexture(picture);
  }
  mIsLastLevel = isLastLevel;
  mType = type;
  m_CurrentLevelNumber = levelNumber;
  // Must come after mIsLastLevel is stored, since the caption is chosen from it.
  OnLanguageChange();
}

void LevelLogoGridItem::OnLanguageChange() {
  const auto names = ScreenWidgets::Of(GetGameObject());
  engine::GameObject* caption = names.Find("Caption");
  if (!caption) return;
  ShowObject(names.Find("Lock"), false);
  ShowObject(caption, true);
  // Text 368 is for the world last played, 162 for the other cards, including the fallback world
  // on the right card.
  SetLabel(caption, Text(mIsLastLevel ? 368 : 162));
}

void LevelLogoGridItem::OnClick() {
  // A card whose number is -1 has no world to open, so the click is dropped.
  if (m_CurrentLevelNumber == -1) return;
  // The lookups run from the most specific to the most general: a level with level information is
  // entered by its state, a level of the set opens the set, and whatever is left goes to the
  // select view.
  if (LevelInformationDataModule::Find(m_CurrentLevelNumber)) {
    GameTools::EnterLevelInMenuByState(m_CurrentLevelNumber);
    return;
  }
  // A level of the level set opens the set at that level.
  auto* set = Singleton<DataModuleManager>::GetSingleton().GetDataModule<LevelSetDataModule>(DataNames::LevelSetDataModule);
  if (const auto* entry = set ? set->FindInSet(LevelSetDataModule::ELevelSetName::HalloWeen, m_CurrentLevelNumber) : nullptr) {
    // The index and the open type are static fields that travel beside the event, which carries
    // just the tab. They have to be written before the dispatch, or the set could open with the
    // values of an earlier visit.
    LevelSetDataModule::SpecialLevelIndex = entry->index;
    LevelSetDataModule::Type = LevelSetDataModule::ELevelSetOpenType::Special;
    Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::LevelSet);
    return;
  }
  GameTools::JumpToSelectViewInMenu(m_CurrentLevelNumber);
}

// --- the logo page ---

LogoView::LogoView(LoginViewModule* home, engine::GameObject* logoRoot, engine::GameObject* tabRoot)
    : m_home(home), m_root(logoRoot), m_tab(tabRoot) {
  // Runs once per page object, so the six-day limit of the tower's red dot is checked when the
  // page is built; Open just reads the resulting flag.
  RefreshClimbTowerRedPoint();
  for (engine::GameObject* root : {logoRoot, tabRoot}) {
    // The logo root is collected first and Widget returns the first match, so a name found under
    // both roots means the object of the logo page.
    for (const auto& [name, object] : engine::CollectObjectsByName(root)) m_widgets.emplace_back(name, object);
  }
  for (size_t i = 0; i < std::size(kTabs); ++i) {
    TabNode& node = m_tabNodes[i];
    node.m_name = kTabs[i].tab;
    node.m_buttonLabelLanguageId = kTabs[i].caption;
    node.m_buttonIcon = Widget(kTabs[i].icon);
    node.m_buttonBg = Widget(kTabs[i].background);
    node.m_buttonLabel = Widget(kTabs[i].label);
    node.m_button = Widget(kTabs[i].button);
  }
  auto click = [this](const char* name, void (LogoView::*handler)()) {
    if (engine::GameObject* object = Widget(name)) {
      engine::UIEventListener::Get(object)->onClick = [this, handler](engine::GameObject*) { (this->*handler)(); };
    }
  };
  click("btn_try", &LogoView::OnClickBtnTry);
  click("btn_play", &LogoView::OnClickBtnPlay);
  click("LogeSprite", &LogoView::OnClickLogoButton);
  click("DebugButton", &LogoView::OnClickDebugButton);
  for (const auto& [name, tab] : {std::pair{"HomeButton", TabNames::Home}, std::pair{"LevelListButton", TabNames::LevelList},
                                  std::pair{"ShoppingButton", TabNames::Shopping}, std::pair{"SettingButton", TabNames::Setting},
                                  std::pair{"LevelSetButton", TabNames::LevelSet}}) {
    if (engine::GameObject* object = Widget(name)) {
      // The init capture copies the tab into the lambda; a structured binding cannot be captured
      // by its plain name before C++20, and a reference would dangle once the loop ends.
      engine::UIEventListener::Get(object)->onClick = [this, tab = tab](engine::GameObject*) { OnTapTab(tab); };
    }
  }
  click("activitybutton", &LogoView::OnClickActivity);
  if (engine::GameObject* social = Widget("SocialButton")) {
    engine::UIEventListener::Get(social)->onClick = [](engine::GameObject*) { OnClickSocial(); };
  }
  // A clicked notice loses its red dot; once its click limit is reached it stops showing.
  if (engine::GameObject* notice = Widget("HomePageButton")) {
    // The handler has to run before m_isCanShow is read, because it is the handler that clears the
    // flag when the click limit is reached.
    engine::UIEventListener::Get(notice)->onClick = [this](engine::GameObject*) {
      OnClickHomepageButton();
      ShowObject(Widget("HomePagePoint"), false);
      if (!Singleton<HomePageManager>::GetSingleton().m_isCanShow) HideNotice();
    };
  }
  if (engine::GameObject* logo = Widget("LogeSprite")) {
    auto* listener = engine::UIEventListener::Get(logo);
    listener->onDrag = [this](engine::GameObject*, engine::Vector2 delta) { OnDragLogo(delta.x); };
    listener->onPress = [this](engine::GameObject*, bool) { OnPressLogo(); };
  }
  for (int i = 1; i <= 3; ++i) {
    engine::GameObject* card = Widget("LevelLogoGrid" + std::to_string(i));
    if (!card) continue;
    auto* item = card->GetComponent<LevelLogoGridItem>();
    if (!item) item = card->AddComponent<LevelLogoGridItem>();
    // The lambda keeps a bare pointer to the card's script, which sits on the same object as the
    // listener. An existing script is reused above, so a card does not end up with two.
    engine::UIEventListener::Get(card)->onClick = [item](engine::GameObject*) { item->OnClick(); };
  }
  if (logoRoot) {
    // Colliders are taken from the logo root alone, so EnableAllColliders does not touch those of
    // the tab bar: the tabs can still be tapped while the page itself is blocked.
    for (auto* collider : logoRoot->GetComponentsInChildren<engine::UIBoxCollider>(true)) m_colliders.emplace_back(collider);
  }
  ShowObject(Widget("DebugButton"), !DebugConfig::IsRelease);
  // The dot stays until the level list is first opened, which stores "0"; a new player does not
  // see it at all.
  SetRedPointEnable(Plain(KEY_LevelList_RedPoint, "1") == "1" && !IsNewUser());
  // Leaves the width of the tab bar's background to the first Open, which clears the flag so that
  // the measuring is done once.
  m_isRefreshTabBg = true;
}

engine::GameObject* LogoView::Widget(const std::string& name) const {
  for (const auto& [widgetName, object] : m_widgets) {
    if (widgetName == name) return object.Get();
  }
  return nullptr;
}

LevelLogoGridItem* LogoView::Card(int index) const {
  engine::GameObject* card = Widget("LevelLogoGrid" + std::to_string(index));
  return card ? card->GetComponent<LevelLogoGridItem>() : nullptr;
}

int LogoView::PanelDepth() const {
  auto* panel = m_root.Get() ? m_root.Get()->GetComponent<engine::UIPanel>() : nullptr;
  return panel ? panel->Depth() : 0;
}

// Works in three steps over several runs. With no date stored, it stores the current time and
// stops. Later runs compare with that date, and once more than 144 hours have passed they store
// "1", which hides the dot. A date of 1 May 10:00 keeps the dot up to 7 May 10:00. OnClickActivity
// sets the same flag earlier, and then the first line returns at once.
void LogoView::RefreshClimbTowerRedPoint() {
  if (Plain(KEY_HIDE_CLIMB_TOWER_RED_POINT, "0") != "0") return;
  const std::string first = Plain(KEY_INIT_CLIMB_TOWER_RED_TIME, "");
  const DateTime now = DateTimeTool::NowTime();
  if (first.empty()) {
    EncodeConfig::SetConfigUnecode(KEY_INIT_CLIMB_TOWER_RED_TIME, DateTimeTool::DateTimeToString(now, DateTimeTool::DefaultPattern));
    return;
  }
  const auto since = DateTimeTool::StringToDateTime(first, DateTimeTool::DefaultPattern);
  if (!since) {
    Debuger::LogErrorFormat("LGVW: ERROR: the tower's red-point date \"{0}\" is not a date; it is left as it is", first);
    return;
  }
  if (now > *since + std::chrono::hours(24 * 6)) EncodeConfig::SetConfigUnecode(KEY_HIDE_CLIMB_TOWER_RED_POINT, "1");
}

// The button's tweens are restarted from the beginning while the tower is not over, or when its
// data module is not there; after the tower is over they are not started here.
void LogoView::Open() {
  ShowObject(Widget("point_activity"), Plain(KEY_HIDE_CLIMB_TOWER_RED_POINT, "0") == "0");
  auto* tower = Singleton<DataModuleManager>::GetSingleton().GetDataModule<ClimbingTowerDataModule>(DataNames::ClimbingTowerDataModule);
  if (!tower || !tower->IsOver()) {
    for (engine::UITweener* tween : engine::UITweener::OfObject(Widget("activitybutton"), -1, false)) {
      tween->ResetToBeginning();
      tween->PlayForward();
    }
  }
  CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_REFRESH_AD_IN_LOGIN_UI, WaitForRefreshAd());
  if (m_isRefreshTabBg) {
    m_isRefreshTabBg = false;
    if (auto* bg = Widget("bg") ? Widget("bg")->GetComponent<engine::UISprite>() : nullptr) {
      engine::UIRoot* root = engine::UIRoot::First();
      if (root) {
        // Converts the view's aspect ratio to UI units. With an active height of 1280 and a view
        // of 1080 x 1920 this gives 1280 * 1080 / 1920 = 720, and the background becomes 780 wide,
        // 60 more than the view. The max keeps a view of height 0 from dividing by zero.
        const float width = root->ActiveHeight() * root->ViewSize().x / std::max(1.0f, root->ViewSize().y);
        bg->SetWidth(static_cast<int>(width) + 2 * 30);
      }
    }
  }
  // The page opens with its colliders off, so clicks on it do not land until
  // EnableAllColliders(true) is called, which also draws new cards.
  EnableAllColliders(false);
  RefreshShoppingRedPoint();
  if (engine::GameObject* play = Widget("ActivityPlaySprite")) {
    for (engine::UITweener* tween : engine::UITweener::OfObject(play, -1, false)) {
      tween->ResetToBeginning();
      tween->PlayForward();
    }
    Bus().DispatchEvent(LocalMessageType::CC_REFRESH_SHOW_ACTIVITY_PAGE);
  }
  refreshLogoGrid();
  // Goes through the event and not through OnTapTab, so selecting the home tab here does not move
  // the carousel away from a world in view.
  Bus().DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, TabNames::Home);
}

void LogoView::Close() {
  EnableAllColliders(false);
  // WaitForRefreshAd loops without an end of its own, so it has to be stopped here or it would go
  // on changing the widgets of a closed page.
  CoroutineManager::DestroyCoroutine(
      {CoroutineManagerType::WAIT_FOR_REFRESH_AD_IN_LOGIN_UI, CoroutineManagerType::WAIT_FOR_SHOPPING_RED_POINT});
}

void LogoView::OnLanguageChange() {
  for (int i = 1; i <= 3; ++i) {
    if (LevelLogoGridItem* card = Card(i)) card->OnLanguageChange();
  }
  SetLabel(Widget("label_activity"), Text(367));
  SetLabel(Widget("Label_btn_try"), Text(354));
  SetLabel(Widget("Label_btn_play"), Text(355));
  SetLabel(Widget("label_without_video"), Text(149));
  for (const TabNode& node : m_tabNodes) SetLabel(node.m_buttonLabel.Get(), Text(node.m_buttonLabelLanguageId));
}

void LogoView::EnableAllColliders(bool enable) {
  for (auto& collider : m_colliders) {
    if (collider.Get()) collider.Get()->SetEnabled(enable);
  }
  // Switching the colliders on also refills the cards, so the two random worlds can change each
  // time the page becomes usable again.
  if (enable) refreshLogoGrid();
}

void LogoView::Show(bool show) {
  engine::GameObject* root = m_root.Get();
  if (root && root->ActiveSelf() != show) engine::UITools::SetActive(root, show);
  if (show) {
    if (auto* collider = Widget("btn_try") ? Widget("btn_try")->GetComponent<engine::UIBoxCollider>() : nullptr) {
      collider->SetEnabled(true);
    }
  }
}

// Picks two random worlds for the left and centre cards and the last played one for the right
// card, then places the lower part of the page for the screen's shape. A level count of 0 is
// replaced by 48, so the draw still has a range to work with.
void LogoView::refreshLogoGrid() {
  const int count = HomeShell::Current().LevelCount();
  const int n = count == 0 ? 48 : count;
  const int a = engine::Random::Range(4, n);
  int b = engine::Random::Range(4, n);
  // Keeps the left and centre cards from showing the same world: if both draws give 10, the centre
  // card gets 11.
  if (b == a) b = a + 1;
  // The right card is the world last played; a player who has played none gets the fallback world, which
  // is not called "Last played".
  int last = SelectView::Last_Come_In_Level();
  const bool played = last > 0;
  if (!played) last = kFallbackLastLevel;
  if (LevelLogoGridItem* card = Card(1)) card->SetWorldLevelNumber(a, LevelLogoGridItem::CardType::Left, false);
  if (LevelLogoGridItem* card = Card(2)) card->SetWorldLevelNumber(b, LevelLogoGridItem::CardType::Center, false);
  // The last argument selects the caption, so passing played keeps the fallback world from being
  // labelled as the last one.
  if (LevelLogoGridItem* card = Card(3)) card->SetWorldLevelNumber(last, LevelLogoGridItem::CardType::Right, played);
  const bool tall = NativeUtils::IsTallScreen();
  auto place = [](engine::GameObject* object, engine::Vector3 at) {
    if (object) object->GetTransform()->SetLocalPosition(at);
  };
  // On a tall screen these three groups sit lower: "MoreGames" by 147 units, the logo background
  // and the card grid by 155 each.
  place(Widget("MoreGames"), {0, tall ? -605.0f : -458.0f, 0});
  place(Widget("LogeSpritebcakground"), {0, tall ? -805.0f : -650.0f, 0});
  place(Widget("LevelGrid"), {-215, tall ? -1080.0f : -925.0f, 0});
  RefreshLogoIpLevel();
}

void LogoView::RefreshLogoIpLevel() {
  ShowObject(Widget("btn_play"), true);
  ShowObject(Widget("btn_try"), false);
}

void LogoView::RefreshShoppingRedPoint() {
  ShowObject(Widget("ShoppingButtonRedPointCount"), false);
  ShowObject(Widget("ShoppingButtonRedPoint"),
       EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_SHOW_SHOP_RED_POINT_PER_DAY, "1") == "1");
}

void LogoView::SetRedPointEnable(bool enable) { ShowObject(Widget("LevelListButton_redpoint"), enable); }

// Selects a tab without looking at the carousel; OnTapTab is the entry for the player's taps.
// Default and names without a case do nothing.
void LogoView::SetTabNames(TabNames tab) {
  switch (tab) {
    case TabNames::Home: OnClickHomeButton(); return;
    case TabNames::LevelList: OnClickLevelListButton(); return;
    case TabNames::Shopping: OnClickShoppingButton(); return;
    case TabNames::Setting: OnClickSettingButton(); return;
    case TabNames::LevelSet: OnClickLevelSetButton(); return;
    default: return;
  }
}

// Without a home module the page counts as being in view, so OnTapTab then sends no move.
bool LogoView::OnLogoPage() const { return !m_home || m_home->m_currentKey == 0; }

void LogoView::OnTapTab(TabNames tab) {
  // The tab windows sit on the logo page and the tab bar shows over every world card too: a tab tapped
  // beside a world first brings the logo page into view (its window would open off the screen), and then
  // acts even when it is the tab selected (Home stays selected while the player looks at the worlds).
  // Only the player's tap moves the carousel: the home tab selected by the game itself (on opening the
  // home screen, on entering a run) leaves the world in view where it is.
  if (!OnLogoPage()) {
    Bus().DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(0, false, 0.3f, false));
    // Clearing the selection lets the handler get past its check for a repeated tap; otherwise
    // tapping Home beside a world would end there and not select the tab again.
    m_currentTabName = TabNames::Default;
  }
  SetTabNames(tab);
}

// The order matters: the open tab windows are told to close before the new screen is asked for,
// because a close sent afterwards could take the new window with it. A null screen, as for Home,
// just closes and recolours.
void LogoView::SelectTab(TabNames tab, const char* screen) {
  m_currentTabName = tab;
  Bus().DispatchEvent(LocalMessageType::CC_REFRESH_TABCLOSEWINDOWS);
  RefreshTabButton(tab);
  if (screen) Bus().DispatchEvent(LocalMessageType::CC_REFRESH_OPENTABFORVIEWMODULE, std::string(screen));
}

void LogoView::OnClickHomeButton() {
  if (m_currentTabName == TabNames::Home) return;
  SelectTab(TabNames::Home, nullptr);
}

void LogoView::OnClickLevelListButton() {
  if (m_currentTabName == TabNames::LevelList) return;
  Bus().DispatchEvent(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTKEY, 0);
  // Reads the stored flag before it is set to "0" two lines below, so the first-click event goes
  // out on the first opening and not on later ones.
  if (Plain(KEY_LevelList_RedPoint, "1") == "1" && !IsNewUser()) Bus().DispatchEvent(LocalMessageType::CC_LEVELLIST_FIRSTCLICK);
  SetRedPointEnable(false);
  EncodeConfig::SetConfigUnecode(KEY_LevelList_RedPoint, "0");
  SelectTab(TabNames::LevelList, ViewsName::LevelListViewModule);
}

void LogoView::OnClickShoppingButton() {
  if (m_currentTabName == TabNames::Shopping) return;
  UpdateShoppingVisit();
  SelectTab(TabNames::Shopping, ViewsName::ShoppingViewModule);
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SHOW_SHOP_RED_POINT_PER_DAY, "0");
  // Has to follow the write above, since it reads the flag back to decide whether the dot shows.
  RefreshShoppingRedPoint();
}

void LogoView::OnClickSettingButton() {
  if (m_currentTabName == TabNames::Setting) return;
  SelectTab(TabNames::Setting, ViewsName::SettingsViewModule);
  Debuger::Log("----------> OnClickSelectButton");
  if (!IsNewUser()) EncodeConfig::SetConfigUnecode(KEY_QUALITY_SELECT_RED_POINT, "1");
}

void LogoView::OnClickLevelSetButton() {
  if (m_currentTabName == TabNames::LevelSet) return;
  SelectTab(TabNames::LevelSet, ViewsName::LevelSetViewModule);
}

void LogoView::RefreshTabButton(TabNames selected) {
  for (const TabNode& node : m_tabNodes) {
    const engine::Color color = node.m_name == selected ? engine::Color{1, 1, 1, 1} : kTabIdle;
    Tint(node.m_buttonIcon.Get(), color);
    Tint(node.m_buttonLabel.Get(), color);
  }
}

// Counts whole spans of 24 hours, not calendar dates: from 23:00 to 01:00 the next day is 0, and
// from 10:00 to 11:00 the next day is 1.
int LogoView::DateDiff(int64_t lastTicks, int64_t nowTicks) { return TimeSpan(nowTicks - lastTicks).Days(); }

// Keeps a count of visits on successive days, capped at 3. A first visit on Monday 10:00 stores 1.
// Tuesday 9:00 is 0 days later and changes nothing, not even the time. Tuesday 11:00 makes it 2
// and Wednesday 11:00 makes it 3. Further daily visits move the time on but leave 3, and a gap of
// two days or more stores 0.
void LogoView::UpdateShoppingVisit() {
  const std::string text = PlayerPrefences::GetString(kShoppingTimeKey, "0");
  // Only a whole decimal number is a tick count ("12abc" is not 12).
  const std::optional<int64_t> stored = ParseUtils::ParseWholeLong(text);
  const int64_t last = stored.value_or(0);
  if (!stored) {
    Debuger::LogErrorFormat("LGVW: ERROR: the store visit time \"{0}\" is not a tick count; 0 is used", text);
  }
  const int64_t now = LocalTicksNow();
  const int days = DateDiff(last, now);
  // Tested before the day counts, which would be zero or negative for a later stored time and
  // would match no branch, leaving the count stuck until the clock caught up.
  if (last > now) {
    // A visit stored while the clock ran ahead counts as a visit now: the next day counts on from it.
    PlayerPrefences::SetString(kShoppingTimeKey, std::to_string(now));
  } else if (last == 0) {
    // Covers the first visit and an unreadable stored time alike. It must come before the test for
    // more than one day, because the distance from tick 0 is a huge number of days and would store
    // 0 instead of 1.
    PlayerPrefences::SetString(kShoppingTimeKey, std::to_string(now));
    PlayerPrefences::SetInt(kShoppingCountKey, 1);
  } else if (days == 1) {
    PlayerPrefences::SetString(kShoppingTimeKey, std::to_string(now));
    const int count = PlayerPrefences::GetInt(kShoppingCountKey, 0) + 1;
    if (count <= 3) PlayerPrefences::SetInt(kShoppingCountKey, count);
  } else if (days > 1) {
    PlayerPrefences::SetInt(kShoppingCountKey, 0);
    PlayerPrefences::SetString(kShoppingTimeKey, std::to_string(now));
  }
}

// --- the logo, the buttons ---

void LogoView::OnClickLogoButton() {
  // A last level whose table row has isopen 2 leads to the level list. Otherwise the carousel goes
  // to that level's key: key 0 or 1 slides to the first world, while key 7 is jumped to directly,
  // without sliding past the worlds between.
  const int last = SelectView::Last_Come_In_Level();
  const auto* row = last == -1 ? nullptr
                               : Singleton<LocalModelManager>::GetSingleton().GetLevels_levelTableModelInstance().GetElementById(last);
  if (row && row->isopen == 2) {
    Bus().DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, TabNames::LevelList);
  } else {
    const int key = m_home ? m_home->getIndexByLevelNumber(last) : 0;
    Bus().DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY,
                        key < 2 ? MoveInfo(1, true, 0.3f, false) : MoveInfo(key, false, 0.3f, false));
    Bus().DispatchEvent(LocalMessageType::CC_LOGO_ONCLICK);
  }
  Debuger::Log("----------> OnClickLogoButton");
}

// Called for both press and release, as the listener ignores the bool, so a new drag starts with
// clear flags.
void LogoView::OnPressLogo() { isTouch = isRight = isLeft = isOnDrag = false; }

// Handles the first drag report of a press: isTouch is set at the end, and later reports return at
// once until OnPressLogo clears it. This keeps one long swipe from moving the carousel several
// keys. A drag to the left slides to the next key; one to the right moves nothing, as the logo
// page is at key 0.
void LogoView::OnDragLogo(float dx) {
  if (isTouch) return;
  if (dx > 1.0f) {
    isOnDrag = isRight = true;
  } else if (dx < -1.0f) {
    isLeft = isOnDrag = true;
  }
  if (isLeft || isRight) {
    if (isLeft && m_home) {
      m_home->MoveTo(m_home->m_currentKey + 1, true, 0.5f, false);
      Bus().DispatchEvent(LocalMessageType::CC_LOGO_ONCLICK);
      Debuger::Log("----------> OnDragLevel - RightButton");
    }
    isTouch = isRight = isLeft = isOnDrag = false;
  }
  isTouch = true;
}

void LogoView::OnClickBtnPlay() {
  // Set before the tab is selected, so the level set opens as First and not with the Special type
  // a world card may have left in this static field.
  LevelSetDataModule::Type = LevelSetDataModule::ELevelSetOpenType::First;
  OnClickLevelSetButton();
}

void LogoView::OnClickBtnTry() {
  if (ADUtils::adCanShow(ADUtils::AD_SENCE::SCENE_LOGO_VIEW, ADUtils::AD_TYPE::TYPE_AD_VIDEO)) {
    ADUtils::showAd(ADUtils::AD_SENCE::SCENE_LOGO_VIEW, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
  }
}

// The logo page's own slot and its own scene: another screen's video routine is left alone.
engine::Routine LogoView::WaitForRefreshAd() {
  // Checks for a video every 5 seconds. Each pass first puts the button into its no-video state
  // and then lifts that if a video is ready. There is no wait between the two, so the intermediate
  // state is not drawn, and a video that is no longer available is noticed on the next pass.
  while (true) {
    RefreshLogoIpLevel();
    if (auto* collider = Widget("btn_try") ? Widget("btn_try")->GetComponent<engine::UIBoxCollider>() : nullptr) {
      collider->SetEnabled(false);
    }
    ShowObject(Widget("label_without_video"), true);
    ShowObject(Widget("Label_btn_try"), false);
    if (ADUtils::adCanShow(ADUtils::AD_SENCE::SCENE_LOGO_VIEW, ADUtils::AD_TYPE::TYPE_AD_VIDEO)) {
      if (auto* collider = Widget("btn_try") ? Widget("btn_try")->GetComponent<engine::UIBoxCollider>() : nullptr) {
        collider->SetEnabled(true);
      }
      ShowObject(Widget("label_without_video"), false);
      ShowObject(Widget("Label_btn_try"), true);
    }
    co_await engine::WaitForSeconds(5.0f);
  }
}

void LogoView::OnClickActivity() {
  // Opening the tower counts as having seen the dot, so the flag is stored here without waiting
  // for the six days.
  if (Plain(KEY_HIDE_CLIMB_TOWER_RED_POINT, "0") == "0") {
    EncodeConfig::SetConfigUnecode(KEY_HIDE_CLIMB_TOWER_RED_POINT, "1");
    ShowObject(Widget("point_activity"), false);
  }
  Views().OpenView(ViewsName::ClimbingTowerViewModule);
}

void LogoView::OnClickDebugButton() {
  engine::GameObject* home = m_home ? m_home->Root() : nullptr;
  // The debug panel becomes a sibling of the home panel rather than its child; without a home
  // panel or a parent, it is created with a null parent.
  engine::Transform* parent = home && home->GetTransform()->Parent() ? home->GetTransform()->Parent() : nullptr;
  engine::GameObject* panel = engine::InstantiateUI("Prefab/UI/DebugConfig", parent);
  if (!panel) return;
  panel->SetActive(true);
  panel->GetTransform()->SetLocalPosition({0, 0, 0});
  panel->GetTransform()->SetLocalScale({1, 1, 1});
}

void LogoView::OnClickLocalHomePageBtn() { GameTools::JumpToSelectViewInMenu(SelectView::NEW_LEVEL); }
void LogoView::OnClickSocial() {
  // The boot scene's constants object (kept across scenes), else the package's default address.
  engine::Scene* scene = engine::Scene::Active();
  const Constants* constants = scene ? scene->FindObjectOfType<Constants>(true) : nullptr;
  const std::string& link = constants ? constants->SocialNormal : ServerSettings::Get().SocialNormal;
  ViewTools::OpenLink(link);
}

// Static, so a caller needs no page object: it finds the home screen itself and does nothing
// unless that is open and its logo page exists. The icon comes from HomePageManager and must be
// loaded beforehand; the picture argument is used just for the log line.
void LogoView::ShowHomePageButton(const std::string& picture, const std::string& redDot) {
  auto* home = Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
  if (!home || !home->m_logoView || !Views().IsOpened(ViewsName::LoginViewModule)) return;
  const auto& icon = Singleton<HomePageManager>::GetSingleton().m_iconTexture;
  if (!icon) {
    Debuger::LogFormat("LOGO: the notice at {0} has no loaded icon; its button stays hidden", picture);
    return;
  }
  home->m_logoView->ShowNotice(icon, redDot == "1");
}

void LogoView::HideHomePageButton() {
  auto* home = Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
  if (home && home->m_logoView) home->m_logoView->HideNotice();
}

void LogoView::ShowNotice(const std::shared_ptr<engine::Texture>& icon, bool redDot) {
  engine::GameObject* button = Widget("HomePageButton");
  if (!button) return;
  if (auto* picture = Widget("HomePageIcon") ? Widget("HomePageIcon")->GetComponent<engine::UITexture>() : nullptr) {
    // Dereferences the icon without a check, so callers must pass a loaded one, as
    // ShowHomePageButton does.
    picture->SetTexture(engine::UIImage::FromTexture(*icon));
  }
  ShowObject(button, true);
  ShowObject(Widget("HomePagePoint"), redDot);
}

void LogoView::HideNotice() { ShowObject(Widget("HomePageButton"), false); }

void LogoView::OnClickHomepageButton() {
  HomePageManager& manager = Singleton<HomePageManager>::GetSingleton();
  const HomePage& page = manager.m_homePage;
  const int clicks = HomePageDataModule::ClickHomePageIconCount() + 1;
  // Stored before the jump, so a click counts towards the limit even when the link cannot be
  // opened.
  HomePageDataModule::SetClickHomePageIconCount(clicks);
  // A jump type that is not integer text reads as 0, which jumps nowhere.
  // A link the desktop could not open is told, as every other link of the game.
  if (!OrbixSDKScript::m_builder.JumpToGp(page.messeng_jump_to, ParseUtils::ParseWholeInt(page.messeng_show_type).value_or(0),
                                          /*showClose=*/true, /*showType=*/0)) {
    ViewTools::ShowToast(Singleton<LanguageManager>::GetSingleton().GetInfoByID(ViewTools::kLinkNotOpenedText), 2.0f);
  }
  // A click limit that is not integer text is no limit.
  if (const auto limit = ParseUtils::ParseWholeInt(page.messeng_icon_click); limit && clicks >= *limit) manager.m_isCanShow = false;
  Debuger::Log("----------> OnClickHomepageButton");
}

void LogoView::OnClickLotteryButton() { Debuger::Log("OnClickLotteryButton"); }
void LogoView::OnClickLeaderboardButton() {
  if (m_currentTabName == TabNames::Leaderboard) return;
  ViewTools::ShowYesDialog(Text(319), Text(30), nullptr, false);
}
void LogoView::SetLogoColliderEnable(bool enable) {
  if (auto* collider = Widget("LogeSprite") ? Widget("LogeSprite")->GetComponent<engine::UIBoxCollider>() : nullptr) {
    collider->SetEnabled(enable);
  }
}
