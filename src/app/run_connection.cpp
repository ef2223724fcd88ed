#include "app/run_connection.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "anim/ball_skin_tier.h"
#include "anim/tile_animator.h"
#include "anim/tile_animator_sides.h"
#include "app/core/constants.h"
#include "app/core/date_time_tool.h"
#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/device/video_sharing_manager.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "app/launcher/game_launger.h"
#include "app/launcher/launcher_sides.h"
#include "app/level/level_entry_screens.h"
#include "app/level/scene_switcher.h"
#include "app/menu/menu_controller.h"
#include "app/record_connection.h"
#include "app/states/game_app.h"
#include "app/widgets/tutorial_view_module.h"
#include "ball/ball_run_services.h"
#include "ball/ball_sides.h"
#include "bridges/ad_game.h"
#include "bridges/ad_utils.h"
#include "bridges/bridge_game.h"
#include "bridges/cloud_utils.h"
#include "bridges/orbix_sdk_script.h"
#include "data/language_manager.h"
#include "data/language_type.h"
#include "data/local_model_manager.h"
#include "data/localizer.h"
#include "data/text_ids.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "net/advertisements.h"
#include "net/asset_bundle_manager.h"
#include "net/content_home.h"
#include "net/eea_checker.h"
#include "net/online_for_screens.h"
#include "net/path_manager.h"
#include "net/record_bridge.h"
#include "net/replace_controller.h"
#include "net/server_configs.h"
#include "net/storage_bridge.h"
#include "net/synchronize_data_manager.h"
#include "net/vxr_manager.h"
#include "online/consent_service.h"
#include "online/leaderboard_service.h"
#include "online/notice_pictures.h"
#include "render/look/downloaded_textures.h"
#include "render/look/look_game.h"
#include "render/look/next_world.h"
#include "render/pools/buffer_manager.h"
#include "run/ball_run_services.h"
#include "run/ball_skin_tier_side.h"
#include "run/game_hud.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "run/game_manager_tunables.h"
#include "run/game_manager_services.h"
#include "run/music_player.h"
#include "run/run_entries.h"
#include "run/run_shell_services.h"
#include "run/track_run_services.h"
#include "save/encode_config.h"
#include "save/exception_manager.h"
#include "save/player_prefences.h"
#include "save/records/prop_util.h"
#include "save/records/props_shield.h"
#include "save/records/record_services.h"
#include "track/course_services.h"
#include "track/crown_lottery.h"
#include "track/crown_table.h"
#include "track/geometry_pools.h"
#include "track/smart_board.h"
#include "track/tile_animation_registry.h"
#include "track/track_run_services.h"
#include "ui/ad_video_routes.h"
#include "ui/home/climbing_tower.h"
#include "ui/home/download_view_module.h"
#include "ui/home/gdpr_controller.h"
#include "ui/home/home_data_modules.h"
#include "ui/home/level_set_data_module.h"
#include "ui/home/login_view_module.h"
#include "ui/home/player_data_module.h"
#include "ui/home/progress_backup.h"
#include "ui/home/rules_for_run.h"
#include "ui/home/top_view_module.h"
#include "ui/home/unlock_data_module.h"
#include "ui/home/world_node_script.h"
#include "ui/home/zindle_data_module.h"
#include "ui/results/archive_point_resurrection_data_module.h"
#include "ui/results/main_view_module.h"
#include "ui/results/result_data_module.h"
#include "ui/results/result_double_reward_view_module.h"
#include "ui/results/revive_rules.h"
#include "ui/shared/home_shell.h"
#include "ui/shared/recommend_level_data_module.h"
#include "ui/shared/role_frag_collect_data_module.h"
#include "ui/store/lottery_data_module.h"
#include "ui/store/purchase_super_heart_view_module.h"
#include "ui/store/role_frag_collect_view_module.h"
#include "ui/store/start_welfare_data_module.h"
#include "ui/store/start_welfare_view_module.h"
#include "ui/store/store_modules.h"
#include "util/scene/time_manager.h"

namespace {

template <typename T>
T* FindModule(const char* name) {
  return Singleton<DataModuleManager>::GetSingleton().GetDataModule<T>(name);
}

PlayerDataModule* Player() { return FindModule<PlayerDataModule>(DataNames::PlayerDataModule); }

ClimbingTowerDataModule* Tower() { return FindModule<ClimbingTowerDataModule>(DataNames::ClimbingTowerDataModule); }

template <typename T>
T* FindView(const char* name) {
  return Singleton<ViewModuleManager>::GetSingleton().GetViewModule<T>(name);
}

// The home screen's level lists, play counts, lock states and tower, as the run asks for them.
class LevelsForRun final : public RunLevelServices {
 public:
  std::vector<int> PlayableLevels() const override { return LoginDataModule::GetLevelNumbersByCondition(false); }
  bool IsBuildLevel(int level) const override {
    const LoginDataModule* login = FindModule<LoginDataModule>(DataNames::LoginDataModule);
    return login ? login->IsBuildLevelByLevelNumber(level) : true;
  }
  bool IsWorldOver(int level) const override {
    const PlayerDataModule* player = Player();
    return player && player->GetIsWorldOverByWorld(level);
  }
  void SetWorldOver(int level) const override {
    if (PlayerDataModule* player = Player()) player->GetIsWorldOverByWorld(level, true);
  }
  int GamesOfWorld(int level) const override {
    const PlayerDataModule* player = Player();
    return player ? player->GetNumberOfGamesByWorld(level) : 0;
  }
  void SetGamesOfWorld(int level, int count) const override {
    if (PlayerDataModule* player = Player()) player->SetNumberOfGamesByWorld(level, count);
  }
  void RefreshPlayerDay() const override {
    if (PlayerDataModule* player = Player()) {
      player->RefreshTime();
      player->RefreshPerDayLocalData();
    }
  }
  // Finishing a level of the level set outside the tower opens that level for good.
  bool IsHalloweenLevel(int level) const override { return LevelSetDataModule::IsHalloweenLevel(level); }
  void UnlockLevel(int level) const override {
    UnlockDataModule::SetLockState(level, UnlockDataModule::eLockState::UNLOCK);
  }
  int FirstLevel() const override {
    const Levels_LevelAttribute* row =
        Singleton<LocalModelManager>::GetSingleton().GetLevels_LevelAttributeModelInstance().GetElementById(1);
    return row ? row->level : 1;
  }

  // The climbing tower: the tower-run flag, the floor's due reward and half-way reward, its hint and its page.
  bool IsClimbing() const override { return ClimbingTowerDataModule::IsClimbing; }
  void SetClimbing(bool on) const override { ClimbingTowerDataModule::IsClimbing = on; }
  bool TowerHasReward() const override {
    ClimbingTowerDataModule* tower = Tower();
    return tower && tower->HasReward();
  }
  bool TowerRewardReceived() const override {
    ClimbingTowerDataModule* tower = Tower();
    return !tower || tower->IsRewardReceived();
  }
  void TowerToast() const override {
    if (ClimbingTowerDataModule* tower = Tower()) tower->ShowToast();
  }
  void TowerViewClose() const override {
    if (auto* page = FindView<ClimbingTowerViewModule>(ViewsName::ClimbingTowerViewModule)) page->OnClickClose(nullptr);
  }
};

// The result, revive and store screens, as the run asks for them.
class ScreensForRun final : public RunScreenServices {
 public:
  // The collection event's running test: its collectibles show on the track only while it runs.
  bool CollectEventRunning() const override { return PresentGiftDataModule::IsInActivity(); }
  // The start welfare page: due at a run's initialisation, opened there as a run-start page, else postponed.
  bool WelfareCanShow() const override {
    auto* welfare = FindModule<StartWelfareDataModule>(DataNames::StartWelfareDataModule);
    if (!welfare || !welfare->CanShowView()) return false;
    if (auto* page = FindView<StartWelfareViewModule>(ViewsName::StartWelfareViewModule)) {
      page->mOpenType = StartWelfareViewModule::eStartWelwareOpenType::other;
    }
    return true;
  }
  bool WelfareCanAddShowNum() const override {
    auto* welfare = FindModule<StartWelfareDataModule>(DataNames::StartWelfareDataModule);
    return welfare && welfare->CanAddShowNum();
  }
  void WelfareAddShowNum(int runs) const override {
    if (auto* welfare = FindModule<StartWelfareDataModule>(DataNames::StartWelfareDataModule)) welfare->AddShowNum(runs);
  }
  // The role gallery opens at the next run's start after the run's ball ran out of trials.
  bool RoleFragOpensAtStart() const override {
    const auto* roles = FindModule<RoleFragCollectDataModule>(DataNames::RoleFragCollectDataModule);
    return roles && roles->mOpenType == RoleFragCollectDataModule::EOpenType::OutOfTest;
  }
  // A tutorial at a run's start sends the role gallery to the home screen instead.
  void PostponeRoleFrag() const override {
    if (auto* roles = FindModule<RoleFragCollectDataModule>(DataNames::RoleFragCollectDataModule)) {
      roles->mOpenType = RoleFragCollectDataModule::EOpenType::MainUI;
    }
  }
  // The rating page: the boot scene's constants, else the package's default settings.
  std::string RateGameUrl() const override {
    engine::Scene* scene = engine::Scene::Active();
    const Constants* constants = scene ? scene->FindObjectOfType<Constants>(true) : nullptr;
    return constants ? constants->RateGame : ServerSettings::Get().RateGame;
  }

  // The run's screens: the overlay's shield and ball buttons, whether a result screen is up, the first-pass
  // reward granted when the back key leaves it, the checkpoint revive holding the back key while it pays, and
  // the super-heart offer declined by the back key.
  void OverlayShowShield(bool show) const override {
    if (auto* overlay = FindView<MainViewModule>(ViewsName::MainViewModule)) overlay->ShowShield(show);
  }
  bool ResultIsOpen() const override { return ResultDataModule::IsOpenResult(); }
  void GrantDoubleReward(bool animated) const override {
    if (auto* reward = FindView<ResultDoubleRewardViewModule>(ViewsName::ResultDoubleRewardViewModule)) {
      reward->AddProp(animated);
    }
  }
  bool ArchivePointBackAllowed() const override { return ArchivePointResurrectionDataModule::canPhysicisReturn; }
  void SuperHeartClose() const override {
    if (auto* offer = FindView<PurchaseSuperHeartViewModule>(ViewsName::PurchaseSuperHeartViewModule)) {
      offer->OnClickClose();
    }
  }
};

// The remote settings, the ad layer and the video recorder, as the run asks for them.
class PlatformForRun final : public RunPlatformServices {
 public:
  std::string CloudValue(const std::string& key, const std::string& fallback) const override {
    return CloudUtils::GameCloudValue(key, fallback);
  }
  void RefreshServerConfigs() const override { ServerConfigs::Refresh(); }
  void ShowInterstitial() const override { ADUtils::ShowInterstitial(); }
  bool RewardedVideoReady() const override {
    return ADUtils::adCanShow(ADUtils::AD_SENCE::SENCE_RESLUT, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
  }

  bool IsRecordingVideo() const override { return VideoSharingManager::IsRecording(); }
  bool IsRecordingVideoPaused() const override { return VideoSharingManager::IsRecordingPaused(); }
  void InitializeVideoSharing() const override { VideoSharingManager::Initialize(); }
  void StartRecordingVideo() const override { VideoSharingManager::StartRecording(); }
  void StopRecordingVideo() const override { VideoSharingManager::StopRecording(); }
  void ResumeRecordingVideo() const override { VideoSharingManager::ResumeRecording(); }
  void SetVideoMetaData(const RunShareRecord& record) const override { VideoSharingManager::SetMetaData(record); }
};

// Once the menu set is back the launcher returns to the menu state.
class LauncherForMenuSet final : public MenuSetShell {
 public:
  void OnMenuSetShown() const override {
    if (engine::GameObject* object = engine::GameObject::Find("GameLaunger")) {
      if (auto* launcher = object->GetComponent<GameLaunger>()) launcher->SwitchToSceneMenu();
    }
  }
};

}  // namespace

void ConnectRunServices() {
  static const LevelsForRun levels;
  static const ScreensForRun screens;
  static const PlatformForRun platform;
  RunLevelServices::Install(&levels);
  RunScreenServices::Install(&screens);
  RunPlatformServices::Install(&platform);
  GameManagerTunables::ServerReaders::Install(&ServerConfigs::ReadersForTheRun());
  static const LauncherForMenuSet menuSet;
  MenuSetShell::Install(&menuSet);
  ConnectRunSides();
}

namespace {

LotteryDataModule* Lottery() { return FindModule<LotteryDataModule>(DataNames::LotteryDataModule); }

// The game's side of the platform bridges: the lottery page's records, the inventory, the dialogs, the home
// carousel, the music and the texts, for what the device's side sends.
class GameForBridges final : public BridgeGame {
 public:
  void SetLotteryPropNumbers(std::string_view json) const override {
    if (LotteryDataModule* lottery = Lottery()) lottery->SetAddPropNumberData(LotteryDataModule::JsonToPropNumberData(json));
  }
  void SetLotteryLevels(std::string_view json) const override {
    if (LotteryDataModule* lottery = Lottery()) lottery->SetLevelData(LotteryDataModule::JsonToLevelData(json));
  }
  std::string LotteryPropNumbers() const override {
    LotteryDataModule* lottery = Lottery();
    return lottery ? LotteryDataModule::PropNumberDataToJson(lottery->GetPropNumberData()) : std::string();
  }
  std::optional<std::string> LotterySnapshot(int showType) const override {
    LotteryDataModule* lottery = Lottery();
    if (!lottery) return std::nullopt;
    return LotteryDataModule::LotteryUploadDataToJson(lottery->GetLotteryUploadData(showType));
  }

  bool KnowsProp(int id) const override { return PropUtil::getItem(id) != nullptr; }
  int PropCount(int id) const override { return PropUtil::getPropCount(id); }
  void AddProp(int id, int count) const override { PropUtil::addProp(id, count); }

  void AnswerDialog(std::string_view id) const override { Singleton<ExceptionManager>::GetSingleton().HanleErrorWindow(id); }
  void OpenStore() const override { Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::ShoppingViewModule); }
  void ShowLevelOnHome(std::optional<int> level) const override {
    auto& bus = Singleton<EventSystem>::GetSingleton();
    const auto* row =
        level ? Singleton<LocalModelManager>::GetSingleton().GetLevels_levelTableModelInstance().GetElementById(*level) : nullptr;
    if (!row) {
      bus.DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(0, false, 0.3f, false));
      return;
    }
    if (row->isopen == 2) {
      bus.DispatchEvent(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTKEY, 0);
      bus.DispatchEvent(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, LoginViewModule::SelectType::ListIn);
    } else {
      bus.DispatchEvent(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, LoginViewModule::SelectType::DefaultIn);
    }
    auto* home = Singleton<ViewModuleManager>::GetSingleton().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
    const int key = home ? home->getIndexByLevelNumber(*level) : 0;
    bus.DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(key, false, 0.3f, false));
  }
  void CrossPromotionHidden() const override {
    if (auto* zindle = FindModule<ZindleDataModule>(DataNames::ZindleDataModule)) zindle->IsShow(true);
  }
  void PauseMusic(bool pause) const override {
    if (pause) {
      MusicPlayer::Pause();
    } else {
      MusicPlayer::Unpause();
    }
  }
  int CurrentLevel() const override { return GameManager::WorldNum(); }

  std::string LanguageName() const override {
    return LanguageTypeName(Singleton<LanguageManager>::GetSingleton().GetCurrentLanguage());
  }
  std::string Text(int id) const override { return Singleton<LanguageManager>::GetSingleton().GetInfoByID(id); }
  std::string StoredText(std::string_view key) const override { return PlayerPrefences::GetString(std::string(key), ""); }
  void StoreText(std::string_view key, const std::string& value) const override {
    PlayerPrefences::SetString(std::string(key), value);
  }
};

// The home's side of the hot-update road: the catalogue's levels and the retry state of a level's download.
class HomeForContent final : public ContentHome {
 public:
  std::vector<int> BuiltInLevels() const override {
    const LoginDataModule* login = FindModule<LoginDataModule>(DataNames::LoginDataModule);
    return login ? login->m_buildLevels : std::vector<int>();
  }
  std::vector<int> PerfectLevels(bool withBuiltIn) const override {
    const LoginDataModule* login = FindModule<LoginDataModule>(DataNames::LoginDataModule);
    return login ? login->GetAllPerfectLevelNumbers(withBuiltIn) : std::vector<int>();
  }
  void ShowRetry(int level) const override {
    auto& bus = Singleton<EventSystem>::GetSingleton();
    bus.DispatchEvent(LocalMessageType::CC_REFRESHSHOWWORLDNODE_STATE,
                      WorldNodeScript::WorldNodeStateData(level, WorldNodeScript::WindowState::DAFAULE));
    bus.DispatchEvent(LocalMessageType::CC_REFRESHDOWNLOADVIEW_STATE, DownLoadViewModule::WindowState::RETRY);
  }
};

// The screen's receiver, or null with a log line when the screen does not take video outcomes yet.
AdVideoReceiver* ReceiverOf(const AdVideoRoute& route, int scene) {
  std::shared_ptr<ViewModule> screen = Singleton<ViewModuleManager>::GetSingleton().GetViewModule(route.screen);
  auto* receiver = dynamic_cast<AdVideoReceiver*>(screen.get());
  if (!receiver) Debuger::LogFormat("ADUtils: {0} takes no video outcome yet (scene {1})", route.screen, scene);
  return receiver;
}

// The ad placement's side: the ad wrapper, the consent check, and who hears the end of a video of each scene.
class GameForAds final : public AdGame {
 public:
  bool RewardVideoReady() const override { return Advertisements::Instance().IsRewardVideoAvailable(); }
  bool InterstitialReady() const override { return Advertisements::Instance().IsInterstitialAvailable(); }
  void PlayRewardVideo(VideoEnd end) const override { Advertisements::Instance().ShowRewardedVideo(end); }
  bool ConsentStored() const override { return Advertisements::Instance().UserConsentWasSet(); }
  void StoreConsent(bool given) const override { Advertisements::Instance().SetUserConsent(given); }
  bool Started() const override { return Advertisements::initialized; }
  void Start() const override { Advertisements::Instance().Initialize(); }

  void AskRegion() const override { EEAChecker::Ask(); }
  std::optional<bool> ConsentApplies() const override { return EEAChecker::isApplicable; }
  void AskConsent() const override {
    // Over the loading screen the loading controller opens the pop-up when loading ends; once that screen
    // has closed, the pop-up opens over the home screen now.
    if (!Singleton<ViewModuleManager>::GetSingleton().IsOpened(ViewsName::LoadingViewModule)) GDPRController::Open();
  }

  void VideoEnded(int scene, bool completed) const override {
    const AdVideoRoute route = AdVideoRouteOf(scene);
    using Receiver = AdVideoRoute::Receiver;
    if (completed) {
      switch (route.receiver) {
        case Receiver::None: break;
        case Receiver::RunReward: GameHud::RewardForVideo(true); break;
        case Receiver::Shield: PropsShield::ShieldVideoCallback(true); break;
        case Receiver::Screen:
          if (AdVideoReceiver* receiver = ReceiverOf(route, scene)) receiver->Ads_Call_Success(route.argument);
          break;
      }
      return;
    }
    if (route.receiver == Receiver::Screen && route.failure) {
      if (AdVideoReceiver* receiver = ReceiverOf(route, scene)) receiver->Ads_Call_Failure();
    }
  }
  void ShowOffline() const override {
    auto& texts = Singleton<LanguageManager>::GetSingleton();
    ViewTools::ShowYesDialog(texts.GetInfoByID(TextId::NoVideoReady), texts.GetInfoByID(TextId::NoticeOk), nullptr, false);
  }
  void StampInterstitialClock() const override {
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LAST_INTERSTITIAL_SHOW_TIME,
                                   DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), DateTimeTool::DefaultPattern));
  }

};

// The live launcher's new-address switch, which the manifest's address follows.
class LauncherAddressSwitch final : public NewAddressSwitch {
 public:
  bool UseNewURI() const override {
    const GameLaunger* launcher = GameLaunger::m_gameLaunger.Get();
    return launcher && launcher->useNewURI;
  }
};

// The backup service's side of the progress-restore dialog.
class BackupForScreens final : public ProgressBackup {
 public:
  void Restore() const override { SynchronizeDataManager::getInstance().SyncUserData(true); }
  std::string FeedbackPage() const override {
    return SynchronizeDataManager::ServerAddress("feedbackPage") + SynchronizeDataManager::kFeedbackPath;
  }
};

// The home screens' side of level entry: the unlock module's states, the accumulate screen's level, the
// recommendation's free entry, the home carousel and the loading overlay.
class HomeForLevelEntry final : public LevelEntryScreens {
 public:
  LevelLockState LockState(int level) const override {
    auto* unlock = FindModule<UnlockDataModule>(DataNames::UnlockDataModule);
    return unlock ? unlock->GetLockState(level) : LevelLockState::UNLOCK;
  }
  bool IsBuiltIn(int level) const override {
    auto* catalogue = FindModule<LoginDataModule>(DataNames::LoginDataModule);
    return catalogue && catalogue->IsBuildLevelByLevelNumber(level);
  }
  void HandToAccumulateScreen(int level) const override { UnlockDataModule::accumulateLevel = level; }
  void CloseRecommendation() const override { RecommendLevelDataModule::canEnter = false; }
  void ScrollCarouselTo(int level, float seconds) const override {
    auto& bus = Singleton<EventSystem>::GetSingleton();
    bus.DispatchEvent(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, LoginViewModule::SelectType::DefaultIn);
    auto* home = FindView<LoginViewModule>(ViewsName::LoginViewModule);
    const int key = home ? home->getIndexByLevelNumber(level) : 0;
    bus.DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(key, false, seconds, false));
  }
  void ShowOnReturnHome(int level) const override {
    if (auto* home = FindView<LoginViewModule>(ViewsName::LoginViewModule)) home->m_NextToLevel = level;
  }
  void StartLoadingOverlay(int level, std::function<void()> covered) const override {
    if (auto* top = FindView<TopViewModule>(ViewsName::TopViewModule)) top->setTopViewModuleStatue(true, level, std::move(covered));
  }
};

// The hot-update side: a level's downloaded files are checked against the local manifest.
class HotUpdateForLevelEntry final : public LevelContentCheck {
 public:
  void CheckLevel(int level, const std::function<void(bool complete)>& done) const override {
    Singleton<ReplaceController>::GetSingleton().CheckLevel(level, done);
  }
};

// The run's answers to the layers below it: the next world for the look's colours, the tutorial's end of
// the run, and the run controller's component in a run object set.
class RunForNextWorld final : public NextWorld {
 public:
  int Index() const override { return GameManager::GetNextWorldIndex(); }
};

class RunForTutorial final : public TutorialRun {
 public:
  void End() const override {
    if (GameManager::HasArchivingSnapshot()) {
      GameManager::ArchivingEndGame(true);
    } else {
      GameManager::endGame = true;
    }
  }
};

class RunForSceneSwitcher final : public RunControllerCheck {
 public:
  bool IsRunController(const engine::GameObject& object) const override { return object.GetComponent<GameManager>() != nullptr; }
};

}  // namespace

void ConnectLowerLayersToTheRun() {
  static RunForNextWorld next;
  NextWorld::Install(&next);
  static RunForTutorial tutorial;
  TutorialRun::Install(&tutorial);
  static RunForSceneSwitcher switcher;
  RunControllerCheck::Install(&switcher);
}

void ConnectLevelEntry() {
  static HomeForLevelEntry screens;
  LevelEntryScreens::Install(&screens);
  static HotUpdateForLevelEntry content;
  LevelContentCheck::Install(&content);
}

void ConnectBridgesAndServices() {
  static const GameForBridges game;
  BridgeGame::Install(&game);
  static const GameForAds ads;
  AdGame::Install(&ads);
  static const HomeForContent home;
  ContentHome::Install(&home);
  static const BackupForScreens backup;
  ProgressBackup::Install(&backup);
  static const LauncherAddressSwitch address;
  NewAddressSwitch::Install(&address);
  static const BundledTemplates bundles;
  DownloadedTemplates::Install(&bundles);
  ConnectOnlineForScreens();
  ConnectLevelEntry();
  ConnectLowerLayersToTheRun();
  ConnectLowerLayersToTheShell();
  ConnectTrackAndBall();
  ConnectScreenRulesToTheRun();
}

void ConnectOnlineForScreens() {
  LeaderboardService::Install(&OnlineLeaderboards());
  DataConsent::Install(&OnlineConsent());
  NoticePictures::Install(&OnlineNoticePictures());
}

void ConnectLowerLayersToTheShell() {
  // The world look and the home screens ask the live launcher; the world cards read downloaded pictures
  // through the online services.
  LookGame::Install(&LauncherSideForLook());
  HomeShell::Install(&LauncherSideForHome());
  DownloadedTextures::Install(&VxrManager::LookDoor());
  // The home carousel's backdrop cross-fade runs on the live menu controller.
  HomeBackdrop::Install(&MenuController::BackdropSide());
  // The storage check asks the device bridge and shows the screens' dialogs.
  StorageDevice::Install(&StorageBridge::Device());
  // On a device that reports Chinese without a script, the phrase table asks the native bridge which one.
  Localizer::SetSystemLanguageCodeSource([] { return OrbixSDKScript::m_builder.GetSystemLanguage(); });
  StorageScreens::Install(&LauncherSideForStorage());
  // The run leaves through the transition overlay and enters through the state machine.
  RunShellServices::Install(&GameApp::RunSide());
  // The ball's preview holder drives the store's role gallery while the gallery's tree stands.
  BallGallery::Install(&RoleFragCollectViewModule::GallerySide());
  // The countdown's unit words are language texts 35 and 36 in the current language.
  TimeManager::SetTextLookup([](int textId) { return Singleton<LanguageManager>::GetSingleton().GetInfoByID(textId); });
}

void ConnectTrackAndBall() {
  // The track lends its pieces from the geometry pools while their manager stands.
  GeometryPools::Install(&BufferManager::Pools());
  // The track registers and binds its animated tiles through the animation engine, whose routines score
  // and sound a tile through the tile's own rules; a test that installed its own tile rules keeps them.
  TileAnimationRegistry::Install(&TileAnimatorForTrack());
  if (!TileActs::IsInstalled()) TileActs::Install(&TileRulesForAnimation());
  // The tile rules reach the run's ball; the board shows the finish wall; the track draws its crowns
  // from the run's pool, for the worlds whose level-table row says so.
  CourseServices::Install(&BallSideForCourse());
  BoardFinish::Install(&FinishSideForBoard());
  CrownLottery::Install(&CrownPoolForTrack());
  CrownLevels::Install(&LevelTableCrowns());
}

void ConnectScreenRulesToTheRun() {
  RunTrialServices::Install(&TrialRulesForRun());
  RunInSituServices::Install(&InSituRulesForRun());
  RunArchivePointServices::Install(&ArchivePointRulesForRun());
  MusicTrackSource::Install(&CatalogueForMusic());
}

void ConnectRecordScreens() {
  RecordScreenServices::Install(&ScreensSideForRecords());
  ListenToTheRecords();
}

void ConnectRecordServices() {
  ConnectRecordScreens();
  RecordRunServices::Install(&RunSideForRecords());
  RecordDeviceServices::Install(&RecordBridge::Side());
}

void ConnectRunSides() {
  BallRunServices::Install(&RunSideForBall());
  BallRunViewServices::Install(&RunViewSideForBall());
  TrackRunServices::Install(&RunSideForTrack());
  BallSkinTier::Install(&RunSideForBallSkin());
  InputRun::Install(&RunSideForInput());
  HudRun::Install(&RunSideForHud());
  RunTileEntries::Install(&RunSideForTileRules());
}
