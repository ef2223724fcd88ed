/*
 * Takes the menu from its Loading phase to Ready, over a timed sequence at the first entry and at
 * once afterwards. Start picks the path; the timed one goes through OnStart, then UpdateMainMenu
 * frame by frame, then Complete, and both meet in OnMainMenuLoaded, which announces Ready. Setup
 * does the work of one stage at a time, and SetupAll runs whatever stages are left when the menu
 * is announced. alreadyLoaded is shared by the whole process, while the timer, the stage and
 * setupComplete belong to one controller.
 */
#include "app/menu/loading_controller.h"

#include "app/core/coroutine_manager.h"
#include "app/core/date_time_tool.h"
#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/device/video_sharing_manager.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/game_type.h"
#include "app/framework/screen_access.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "app/launcher/game_launger.h"
#include "app/menu/menu_controller.h"
#include "app/states/game_app.h"
#include "app/states/menu_state.h"
#include "ball/ball_manager.h"
#include "bridges/ad_utils.h"
#include "bridges/orbix_sdk_script.h"
#include "bridges/resources_manager.h"
#include "data/language_manager.h"
#include "data/text_ids.h"
#include "engine/scene/game_object.h"
#include "engine/templates/instantiate.h"
#include "engine/time/time.h"
#include "net/replace_controller.h"
#include "net/server_configs.h"
#include "render/look/material_manager.h"
#include "render/pools/buffer_manager.h"
#include "render/scenery/midground_manager.h"
#include "run/game_hud.h"
#include "run/game_manager.h"
#include "save/encode_config.h"
#include "save/player_prefences.h"
#include "save/records/player_profiler.h"
#include "save/records/session_plays.h"
#include "track/level_designer.h"
#include "ui/home/climbing_tower.h"
#include "ui/home/home_data_modules.h"
#include "ui/home/home_page_manager.h"
#include "ui/home/logo_view.h"
#include "ui/home/player_data_module.h"
#include "ui/shared/recommend_level_data_module.h"
#include "util/math/math_utils.h"
#include "util/math/parse_utils.h"

namespace {

// The plain value stored under a catalogue key as a whole number (defaultText when nothing is stored);
// anything else is logged and read as the default.
int ReadIntText(EncodeConfig::Key key, std::string_view defaultText, int defaultValue) {
  const std::optional<int> value = ParseUtils::ParseToNullableInt(EncodeConfig::GetConfigUnecode(key, defaultText));
  if (!value) {
    Debuger::LogErrorFormat("LDCT: ERROR: the stored value of {0} is not a whole number; {1} is used",
                            EncodeConfig::KeyName(key), defaultValue);
  }
  return value.value_or(defaultValue);
}

DataModuleManager& Modules() { return Singleton<DataModuleManager>::GetSingleton(); }

}  // namespace


void LoadingController::Start() {
  // UpdateMainMenu does nothing while this is false, so frames that pass during the content check
  // below neither run the timer down nor complete the load.
  IsUpdateMainMenu = false;
  ServerConfigs::Refresh();
  InterstitialTimer::ResetInterstitialTimer();
  GameHud::CheckBallsHaveRecharged();
  authenticatedPlayer = true;
  GameManager::PreStart();
  // Taken before OnStart sets alreadyLoaded, so it stays true through the whole first load; Setup
  // reads it to choose the world index.
  startingLoad = !alreadyLoaded;
  GameManager::SetTargetFrameRate();
  GameManager::TryClearWorld();
  loadingStage = LoadingStage::Reading;
  DisplayLoadingStage();

  if (startingLoad) {
    MaterialManager::Initialize(1);
    MaterialManager* materials = MaterialManager::m_materialManager;
    if (!materials || !materials->IsReadVxr()) {
      OnStart();
      return;
    }
    materials->SetinitialTextures(false);
    // The check's answer is ignored: the sequence starts whichever way it ends. The manager is
    // looked up again in the callback, which may run in a later frame.
    Singleton<ReplaceController>::GetSingleton().StartCheck([this](bool) {
      MaterialManager::isSetup = false;
      if (MaterialManager* live = MaterialManager::m_materialManager) live->TrySetup();
      OnStart();
    });
    return;
  }
  MaterialManager::Initialize(1);
  IsUpdateMainMenu = false;
  // A controller made for this entry has setupComplete false, so this call runs all seven stages
  // in one frame; a controller that has finished them before runs none.
  OnMainMenuLoaded();
}

void LoadingController::OnStart() {
  if (auto* menu = Singleton<GameApp>::GetSingleton().GetState<MenuState>(StatesNames::Menu)) {
    // Level 0 at both ends means the last world, and a time of 1 marks the recolouring as already
    // finished, so the backdrop starts without a transition.
    if (MenuController* controller = menu->GetMenuController()) controller->StartLerp(0, 0, 1);
  }
  alreadyLoaded = true;
  IncrementSessionsPlayerd();
  // With seven stages each takes 1/7 of the progress, about 0.43 s of the 3 s; a stage added to
  // the enum shortens the others.
  loadingStageInterval = 1.0f / EnumUtils::TotalEnumsAsFloat<LoadingStage>();
  setupComplete = false;
  loadingTimer = loadingTime;
  // Set last: with loadingTimer still at its initial 0, a step of UpdateMainMenu would go straight
  // to Complete.
  IsUpdateMainMenu = true;
}

void LoadingController::UpdateMainMenu() {
  if (!IsUpdateMainMenu) return;
  // A step queued in one frame runs in the next, and no more than one runs in a frame.
  if (setupQueued) Setup();
  loadingTimer -= engine::Time::SmoothDeltaTime();
  if (loadingTimer > 0) {
    const float progress = 1.0f - loadingTimer / loadingTime;
    const float bar = MathUtils::ToPercent(loadingTimer, loadingTime * loadingStageInterval, loadingTime, true);
    Bus().DispatchEvent(LocalMessageType::CC_LOADING_AMMOUNT, bar);
    // With 2 s left the progress is 1/3, and 1/3 over 1/7 is 2.33, so stage 2 is reached. After a
    // long frame that jumps from stage 0 to 3, the next three frames catch up one stage each.
    const int reached = MathUtils::FlooredDivision(progress, loadingStageInterval);
    if (static_cast<int>(loadingStage) < reached) {
      DisplayLoadingStage();
      setupQueued = true;
    }
    return;
  }
  Complete();
}

// The stored values and the per-day data are settled before OnMainMenuLoaded opens the home page,
// and the newest-world, tower and recommendation pop-ups come after it, since they belong over
// that page.
void LoadingController::Complete() {
  // Only once: the menu switches to Ready below, which replaces this controller's per-frame step.
  IsUpdateMainMenu = false;
  // Empty means nothing is stored yet; writing "0" keeps later launches from refreshing the level
  // set here again.
  if (EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LATEST_TIME_UNLOCK_LEVEL, "").empty()) {
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LATEST_TIME_UNLOCK_LEVEL, "0");
    if (auto* set = Modules().GetDataModule<LevelSetDataModule>(DataNames::LevelSetDataModule)) set->RefreshLevelStateInSet();
  }
  if (EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_REVIVE_PRIVILEGE_START_TIME, "").empty()) {
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_REVIVE_PRIVILEGE_START_TIME,
                                   DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), DateTimeTool::DefaultPattern));
  }
  auto* player = Modules().GetDataModule<PlayerDataModule>(DataNames::PlayerDataModule);
  if (player) player->RefreshPerDayLocalData();

  auto* localZindle = Modules().GetDataModule<LocalZindleDataModule>(DataNames::LocalZindleDataModule);
  const bool localZindleShows = localZindle && localZindle->CanShow();
  if (!GameLaunger::m_Is_New_User && !localZindleShows) {
    // Launches 1 to 5 ask for the window without a further condition; from the sixth, or without
    // player data, it takes a stored KEY_Show_Level_List other than "0".
    if (player && player->LoginTimes() < 6) {
      ShowZindelWindow(true);
    } else if (EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_Show_Level_List, "0") != "0") {
      ShowZindelWindow(true);
    }
  }

  OnMainMenuLoaded();

  // The newest-world pop-up's first showing (its opening counts it); the level-set tab then follows below.
  if (localZindle && !GameLaunger::m_Is_New_User && localZindle->CanShow() &&
      ReadIntText(EncodeConfig::Key::KEY_SHOW_LOCAL_ZINDLE, "0", 0) == 0) {
    Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::LocalZindleViewModule);
    CoroutineManager::CreateCoroutine(CoroutineManagerType::ZINDLE_VIEWMODULE_CLOSE_TIME, KeepNewestWorldOnTheHomePage());
  }
  if (localZindle && localZindle->CanShow() &&
      ReadIntText(EncodeConfig::Key::KEY_SHOW_LOCAL_ZINDLE, "0", 0) != 0) {
    localZindle->SetShowed();
    Bus().DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::LevelSet);
  }
  auto* tower = Modules().GetDataModule<ClimbingTowerDataModule>(DataNames::ClimbingTowerDataModule);
  if (tower && tower->CanShow()) {
    // 2 is also what a missing or unreadable value reads as, so in those cases the level-set tab
    // is chosen and the tower page stays closed.
    if (ReadIntText(EncodeConfig::Key::KEY_SHOW_CLIMB_TOWER_DAYS, "2", 2) == 2) {
      Bus().DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::LevelSet);
    } else {
      Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::ClimbingTowerViewModule);
    }
  }
  if (RecommendLevelDataModule::CanShow()) {
    Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::RecommendLevelViewModule);
  }
  // The clock routine has no end of its own, so it is started here, on the timed path, and not in
  // OnMainMenuLoaded, which runs at later menu entries too.
  CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_REFRESH_TIME, WaitForRefreshTime());
  if (player && player->LoginTimes() != 1) {
    if (!player->m_isSameDay) CheckOwnedBalls();
    if (player->LoginTimes() == 2) CheckOwnedBalls();
  }
}

void LoadingController::CheckOwnedBalls() {
  std::string owned;
  for (BallManager::BallType type : BallManager::OwnedBallTypes()) {
    owned += (owned.empty() ? "" : ", ") + std::to_string(static_cast<int>(type));
  }
  Debuger::LogFormat("LDCT: owned ball skins: {0}", (owned.empty() ? std::string("none") : owned));
}

void LoadingController::OnMainMenuLoaded() {
  MidgroundManager::Initialize(LevelDesigner::GetStartingThemeNumberFor(GameManager::WorldNum()) - 1);
  Singleton<HomePageManager>::GetSingleton().ShowViewModule();
  Bus().DispatchEvent(LocalMessageType::CC_REFRESH_GAMETYPE, GameType::Ready);
  CheckGDPR();
  // After a timed load this finishes the stages the timer did not get to; a load cut short by long
  // frames does the rest of them here.
  if (!setupComplete) SetupAll();
}

// Does the work of the current stage, then moves on to the next; stages without a case just move
// on. From Reading, six calls lead to Grooving and the seventh wraps round, which marks the setup
// complete.
void LoadingController::Setup() {
  switch (loadingStage) {
    case LoadingStage::Configuring:
      currentWorldIndex = startingLoad ? 0 : GameManager::WorldIndex();
      break;
    case LoadingStage::Creating:
      BufferManager::Initialize();
      break;
    case LoadingStage::Spooling:
      VideoSharingManager::Initialize();
      break;
    default:
      break;
  }
  bool wrapped = false;
  loadingStage = EnumUtils::NextEnum<LoadingStage>(loadingStage, &wrapped);
  if (wrapped) setupComplete = true;
  setupQueued = false;
}

// Ends because each Setup advances one stage and the wrap sets setupComplete. The label is
// refreshed afterwards, when the flag makes DisplayLoadingStage send its message without a text.
void LoadingController::SetupAll() {
  while (!setupComplete) Setup();
  DisplayLoadingStage();
}

void LoadingController::DisplayLoadingStage() {
  if (!setupComplete) {
    Bus().DispatchEvent(LocalMessageType::CC_REFRESH_LOADING_TXT, Singleton<LanguageManager>::GetSingleton().GetInfoByID(TextId::Loading));
  } else {
    Bus().DispatchEvent(LocalMessageType::CC_REFRESH_LOADING_TXT);
  }
}

void LoadingController::QueueSetup() {
  DisplayLoadingStage();
  setupQueued = true;
}

void LoadingController::ShowZindelWindow(bool isMainView) {
  m_IsShowZindelWindow = false;
  auto* zindle = Modules().GetDataModule<ZindleDataModule>(DataNames::ZindleDataModule);
  if (zindle && zindle->IsShow()) return;
  auto* player = Modules().GetDataModule<PlayerDataModule>(DataNames::PlayerDataModule);
  m_IsShowZindelWindow = OrbixSDKScript::m_builder.ShowZindleActivity(player ? player->LoginTimes() : 0, isMainView);
}

void LoadingController::CheckGDPR() {
  if (ADUtils::Instance().isGDPR) CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_SHOW_GDPR, ShowGDPR());
}

engine::Routine LoadingController::ShowGDPR() {
  co_await engine::WaitForSeconds(kGdprDelaySeconds);
  auto tmpl = ResourcesManager::Load<engine::TemplateAsset>(kGdprTemplatePath);
  if (!tmpl) {
    Debuger::LogErrorFormat("LDCT: ERROR: no consent pop-up at {0}", kGdprTemplatePath);
    co_return;
  }
  engine::GameObject* popup = engine::Instantiate(*tmpl);
  if (!popup) co_return;
  if (engine::GameObject* uiRoot = engine::GameObject::Find("UI Root")) popup->GetTransform()->SetParent(uiRoot->GetTransform(), true);
  popup->GetTransform()->SetLocalScale({1, 1, 1});
}

bool LoadingController::AwayFromTheHome() {
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  return !views.IsOpened(ViewsName::LoginViewModule) || GameManager::isInitialized || views.IsOpened(ViewsName::TopViewModule);
}

bool LoadingController::HomePageInView() {
  return !AwayFromTheHome() && !Singleton<ViewModuleManager>::GetSingleton().IsOpened(ViewsName::ClimbingTowerViewModule);
}

// Being open is not enough: KeepNewestWorldOnTheHomePage hides the view's tree without closing it,
// and the back key must then pass over the pop-up.
bool LoadingController::NewestWorldShown() {
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  if (!views.IsOpened(ViewsName::LocalZindleViewModule)) return false;
  engine::GameObject* root = views.GetViewGameObject(ViewsName::LocalZindleViewModule);
  return root && root->ActiveInHierarchy();
}

engine::Routine LoadingController::KeepNewestWorldOnTheHomePage() {
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  // Until the player closes it. It stays open throughout (closing and opening it again would count another
  // showing); away from the home page only its tree is hidden.
  while (views.IsOpened(ViewsName::LocalZindleViewModule)) {
    if (engine::GameObject* root = views.GetViewGameObject(ViewsName::LocalZindleViewModule)) {
      const bool show = HomePageInView();
      if (root->ActiveSelf() != show) root->SetActive(show);
    }
    co_await engine::WaitForNextFrame();
  }
  CoroutineManager::DestroyCoroutine(CoroutineManagerType::ZINDLE_VIEWMODULE_CLOSE_TIME);
}

engine::Routine LoadingController::WaitForRefreshTime() {
  int round = 0;
  for (;;) {
    const DateTime now = DateTimeTool::NowTime();
    const std::string stored = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LAST_RECORD_TIME, "");
    // Starting from the current time keeps an empty or unreadable record from counting as a clock
    // set back.
    DateTime last = now;
    if (!stored.empty()) {
      if (auto parsed = DateTimeTool::StringToDateTime(stored, DateTimeTool::DefaultPattern)) {
        last = *parsed;
      } else {
        Debuger::LogError("LDCT: ERROR: the last recorded time does not read as a date; the clock check starts again");
      }
    }
    // A record of 12:00 read at 11:50 sends the message. The new time is stored right after, so
    // the next check starts from 11:50 and one jump is told once.
    if (now < last) Bus().DispatchEvent(LocalMessageType::CC_CHANGE_TIME_FORWARD);
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LAST_RECORD_TIME,
                                   DateTimeTool::DateTimeToString(now, DateTimeTool::DefaultPattern));
    // Each pass adds one to round, so it is 10 at the eleventh pass, after ten waits of 30 s: the
    // message goes out every 300 s and not at the start.
    if (round > kClockRoundsPerRefresh - 1) {
      round = 0;
      Bus().DispatchEvent(LocalMessageType::CC_REFRESH_TIME);
    }
    ++round;
    co_await engine::WaitForSecondsRealtime(kClockRoundSeconds);
  }
}

void LoadingController::IncrementSessionsPlayerd() { SessionPlays::Increment(); }

// The count it answers for is the one IncrementSessionsPlayerd keeps: an empty key, which nothing writes,
// would call every session the first.
bool LoadingController::IsFirstSessionPlay() { return SessionPlays::IsFirst(); }
bool LoadingController::AdsIsFirstSession() { return !PlayerPrefences::HasKey(kAdsFirstSessionKey); }
