/*
 * Drives the menu through its phases and decides what the back key does on it. SwitchGameType
 * opens and closes the views of a phase and installs the action that Update then runs each frame:
 * the loading controller's step while loading, UpdateReady once ready. Phases change through Start
 * and through the game-type message, which the loading controller sends when it has finished. The
 * home screen reaches StartLerp and EndLerp through BackdropSide, and the m_time they set is
 * shared with UpdateReady, which carries the recolouring on.
 */
#include "app/menu/menu_controller.h"

#include <fmt/format.h>

#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "app/menu/loading_controller.h"
#include "bridges/native_utils.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "net/replace_controller.h"
#include "render/look/material_manager.h"
#include "render/scenery/midground_manager.h"
#include "run/music_player.h"
#include "save/player_prefences.h"
#include "track/level_designer.h"
#include "ui/home/climbing_tower.h"
#include "ui/home/login_view_module.h"
#include "ui/home/logo_view.h"
#include "ui/shared/home_shell.h"
#include "ui/store/shopping_view_module.h"
#include "util/scene/transform_utils.h"

namespace {

// The home screen recolours the menu backdrop through this; it reaches the live menu controller.
class BackdropOfMenu final : public HomeBackdrop {
 public:
  void StartLerp(int from, int to, float time) const override {
    if (MenuController* menu = MenuController::Live()) menu->StartLerp(from, to, time);
  }
  void EndLerp(int from, int to) const override {
    if (MenuController* menu = MenuController::Live()) menu->EndLerp(from, to);
  }
};

}  // namespace

// The object holds no state and looks up the live controller at each call, so a caller may keep
// the reference while controllers come and go; calls with none alive do nothing.
const HomeBackdrop& MenuController::BackdropSide() {
  static const BackdropOfMenu backdrop;
  return backdrop;
}

MenuController::MenuController() { s_live = this; }
MenuController::~MenuController() {
  // Only while it is still the live one: a later controller stays live when an earlier one goes.
  if (s_live == this) s_live = nullptr;
}

MenuController* MenuController::Builder() {
  engine::GameObject* object = engine::GameObject::Create("MenuController");
  return object->AddComponent<MenuController>();
}

void MenuController::DestroyLocal() { engine::Object::Destroy(GetGameObject()); }

LoadingController& MenuController::M_loadingcontroller() {
  if (!m_loadingcontroller) m_loadingcontroller = std::make_unique<LoadingController>();
  return *m_loadingcontroller;
}

// At Start, not Awake: the menu state holds its controller by then, so the ready menu that a return from a
// run announces at once reaches it.
void MenuController::Start() { SwitchGameType(GameType::Loading); }

void MenuController::Update() {
  // A copy: the action may replace itself (loading completes by switching the phase).
  if (m_gameTypeEvent) {
    GameTypeEvent action = m_gameTypeEvent;
    action();
  }
}

namespace {
constexpr const char* kSavesRefusedText = "Your progress cannot be saved: {0}.";
constexpr const char* kProgressUnreadText = "Your saved progress cannot be read ({0}); this session will not be saved.";
constexpr float kSavesRefusedSeconds = 4.0f;
}  // namespace

void MenuController::SwitchGameType(GameType type) {
  m_gameType = type;
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  switch (type) {
    case GameType::Loading: {
      views.OpenView(ViewsName::LoadingViewModule);
      LoadingController& loading = M_loadingcontroller();
      // Installed before loading.Start, which at a later menu entry can announce Ready at once;
      // installed after it, this step would replace UpdateReady and the menu would stand still.
      if (loading.IsUpdateMainMenu) m_gameTypeEvent = [&loading] { loading.UpdateMainMenu(); };
      MaterialManager::bIgnoreApplyTexture = true;
      loading.Start();
      break;
    }
    case GameType::Ready: {
      // UpdateReady moves the camera each frame, so an entry to Ready puts it back at its starting
      // place.
      if (engine::Camera* camera = engine::Camera::Main()) camera->GetTransform()->SetLocalPosition(kReadyCameraPosition);
      MusicPlayer::init();
      m_gameTypeEvent = [this] { UpdateReady(); };
      views.CloseView(ViewsName::LoadingViewModule);
      views.OpenView(ViewsName::LoginViewModule);
      // A save file the game may not write shows its progress, and the player is told once, with the cause,
      // that this session's progress will not be kept; saved progress that cannot be read is told of too.
      if (static bool told = false; !told) {
        // told is set only when a toast is shown, so a later entry to Ready looks again.
        // Unreadable progress is tested first and its message wins when both apply; a refusal
        // without a stated cause shows nothing.
        const std::string problem = PlayerPrefences::SaveProblem();
        if (PlayerPrefences::ProgressUnreadable()) {
          told = true;
          ViewTools::ShowToast(fmt::format(kProgressUnreadText, problem), kSavesRefusedSeconds);
        } else if (PlayerPrefences::SavesRefused() && !problem.empty()) {
          told = true;
          ViewTools::ShowToast(fmt::format(kSavesRefusedText, problem), kSavesRefusedSeconds);
        }
      }
      if (MaterialManager* materials = MaterialManager::m_materialManager; materials && materials->IsReadVxr()) {
        Singleton<ReplaceController>::GetSingleton().LoadThumbnails();
      }
      if (!mIsLoginFromNotification) {
        NativeUtils::Instance().LoginFromNotificaiton();
        mIsLoginFromNotification = true;
      }
      break;
    }
    default:
      // Other phases have no per-frame action, so the back key is not read in them either.
      m_gameTypeEvent = nullptr;
      break;
  }
}

void MenuController::HandleEvent(const EventObject& eventObject) {
  if (eventObject.Is(LocalMessageType::CC_REFRESH_GAMETYPE)) {
    if (const GameType* type = eventObject.PayloadAs<GameType>()) SwitchGameType(*type);
  } else if (eventObject.Is(LocalMessageType::CC_REFRESH_MISUSE)) {
    if (const bool* listen = eventObject.PayloadAs<bool>()) m_isOpListen = *listen;
  }
}

void MenuController::UpdateReady() {
  if (engine::Camera* camera = engine::Camera::Main()) {
    engine::Transform* t = camera->GetTransform();
    // m_time scales the speed too, so the camera slows down when a transition starts from a low
    // value and is back at full speed at 1.
    TransformUtils::SpeedY(t, LevelDesigner::GlobalVelocityRange().Min() * m_time);
    MidgroundManager::UpdateMidground(t->Position().y);
  }
  m_time += engine::Time::SmoothDeltaTime() * kLerpSpeed;
  if (m_time < 1.0f) {
    MaterialManager::UpdateLerping(m_time);
    MaterialManager::Recolor(m_time);
  } else {
    m_time = 1.0f;
  }
  if (engine::Input::BackKeyDown()) RouteBackKey();
}

// Turns a level number counted from 1 into a world index counted from 0, with 0 standing for the
// last world: 1 gives 0, 5 gives 4, 0 gives kLastWorldIndex. Negative numbers give 0.
int MenuController::WorldIndexOfLevel(int level) {
  const int index = level == 0 ? kLastWorldIndex : level - 1;
  return index < 0 ? 0 : index;
}

// time is where the transition begins, not how long it lasts: 0 plays it in full through
// UpdateReady, 1 leaves nothing to play.
void MenuController::StartLerp(int fromLevel, int toLevel, float time) {
  m_time = time;
  const int from = WorldIndexOfLevel(fromLevel);
  const int to = WorldIndexOfLevel(toLevel);
  MaterialManager::StartSmartRecolor(from, to);
  MaterialManager::StartSmartLerping(from, to, false);
  MidgroundManager::StartGeneratingFor(LevelDesigner::GetStartingThemeIndexFor(to));
}

// The levels are not used; the transition begun by StartLerp is taken to its end.
void MenuController::EndLerp(int, int) {
  m_time = 1.0f;
  MaterialManager::UpdateLerping(1.0f);
  MaterialManager::MenuEndRecolor();
}

// One press deals with one screen: the first open one in this order takes it and the method
// returns. Moving an entry changes which of two open screens closes first.
void MenuController::RouteBackKey() {
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  auto& bus = Singleton<EventSystem>::GetSingleton();
  auto open = [&views](const char* name) { return views.IsOpened(name); };
  auto close = [&views](const char* name) { views.CloseView(name); };

  // Screens the back key simply closes, topmost first; the ones between that need more are handled in
  // their place below.
  if (open(ViewsName::ExperienceRuleViewModule)) return close(ViewsName::ExperienceRuleViewModule);
  if (open(ViewsName::AccumulateUnlockViewModule)) return close(ViewsName::AccumulateUnlockViewModule);
  if (open(ViewsName::VeylandSaleViewModule)) return close(ViewsName::VeylandSaleViewModule);
  // The newest-world pop-up counts only while it shows: hidden, it waits for the home page under the tower.
  if (LoadingController::NewestWorldShown()) {
    close(ViewsName::LocalZindleViewModule);
    auto* tower = Singleton<DataModuleManager>::GetSingleton().GetDataModule<ClimbingTowerDataModule>(
        DataNames::ClimbingTowerDataModule);
    // The press that closes the pop-up opens the tower page, unless the tower is over. The return
    // below keeps the same press from closing that page again.
    if (!(tower && tower->IsOver())) views.OpenView(ViewsName::ClimbingTowerViewModule);
    return;
  }
  if (open(ViewsName::LevelRewardViewModule)) return close(ViewsName::LevelRewardViewModule);
  if (open(ViewsName::ClimbingTowerViewModule)) {
    if (auto* tower = views.GetViewModule<ClimbingTowerViewModule>(ViewsName::ClimbingTowerViewModule)) {
      tower->OnClickClose(nullptr);
    }
    return;
  }
  // This screen takes the press and stays open, as do the top and process views below.
  if (open(ViewsName::DownLoadViewModule)) return;
  if (open(ViewsName::RewardLevelGuideViewModule)) return close(ViewsName::RewardLevelGuideViewModule);
  if (open(ViewsName::TopViewModule)) return;
  for (const char* name : {ViewsName::DialogYesViewModule, ViewsName::DialogViewModule, ViewsName::BuyDiamondViewModule,
                           ViewsName::BuyDiamondSuccessViewModule, ViewsName::GetRoleDialogViewModule,
                           ViewsName::ReceiveCollectionRewardViewModule, ViewsName::PresentGiftViewModule}) {
    if (open(name)) return close(name);
  }
  if (open(ViewsName::ProcessViewModule)) return;
  if (open(ViewsName::RoleFragCollectViewModule)) return close(ViewsName::RoleFragCollectViewModule);
  if (open(ViewsName::ShoppingViewModule)) {
    auto* shop = views.GetViewModule<ShoppingViewModule>(ViewsName::ShoppingViewModule);
    // As a tab the shop is left by going to the Home tab; opened on its own it is closed.
    if (shop && shop->m_isTabOpen) {
      bus.DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::Home);
    } else {
      close(ViewsName::ShoppingViewModule);
    }
    return;
  }
  for (const char* name : {ViewsName::UnlockViewModule, ViewsName::RedeemViewModule, ViewsName::ResumeProgressViewModule,
                           ViewsName::LevelInformationFlowViewModule, ViewsName::RecommendLevelViewModule,
                           ViewsName::SelectLanguageViewModule}) {
    if (open(name)) return close(name);
  }
  if (open(ViewsName::SettingsViewModule)) {
    bus.DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::Home);
    return;
  }

  // m_isOpListen, set by CC_REFRESH_MISUSE, holds back only the home page's own moves below; the
  // screens above answer the key regardless.
  if (!m_isOpListen) return;
  auto* home = views.GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
  if (!home) return;
  // A positive key closes the selection view or, for DefaultIn, sends a MoveInfo for 0; a negative
  // key moves right. At 0 an open level list or level set goes back to the Home tab, and otherwise
  // the press goes to ReplaceController.
  if (home->m_currentKey > 0) {
    if (home->m_selectType != LoginViewModule::SelectType::DefaultIn) {
      if (home->m_selectView) home->m_selectView->OnClickCloseButton();
    } else {
      bus.DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(0, true, 0.5f, true));
    }
  } else if (home->m_currentKey < 0) {
    home->MoveToRight(0.5f);
  } else if (open(ViewsName::LevelListViewModule) || open(ViewsName::LevelSetViewModule)) {
    bus.DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::Home);
  } else {
    Singleton<ReplaceController>::GetSingleton().UnHttpsDownload();
  }
}
