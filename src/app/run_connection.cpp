#include "app/run_connection.h"

#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "app/launcher/constants.h"
#include "bridges/ad_utils.h"
#include "bridges/cloud_utils.h"
#include "data/local_model_manager.h"
#include "engine/scene/scene.h"
#include "net/server_configs.h"
#include "net/video_sharing_manager.h"
#include "run/game_manager_services.h"
#include "ui/home/climbing_tower.h"
#include "ui/home/home_data_modules.h"
#include "ui/home/level_set_data_module.h"
#include "ui/home/player_data_module.h"
#include "ui/home/unlock_data_module.h"
#include "ui/results/archive_point_resurrection_data_module.h"
#include "ui/results/main_view_module.h"
#include "ui/results/result_data_module.h"
#include "ui/results/result_double_reward_view_module.h"
#include "ui/store/purchase_super_heart_view_module.h"
#include "ui/store/role_frag_collect_data_module.h"
#include "ui/store/start_welfare_data_module.h"
#include "ui/store/start_welfare_view_module.h"
#include "ui/store/store_modules.h"

namespace {

template <typename T>
T* FindModule(const char* name) {
  return Singleton<DataModuleManager>::GetSingleton().GetDataModule<T>(name);
}

PlayerDataModule* Player() { return FindModule<PlayerDataModule>(DataNames::PlayerDataModule); }

}  // namespace

void ConnectRunServices() {
  RunServices& run = RunServices::Current();

  run.playableLevels = [] { return LoginDataModule::GetLevelNumbersByCondition(false); };
  // The climbing tower: the tower-run flag, the floor's due reward and half-way reward, its hint and its page.
  run.isClimbing = [] { return ClimbingTowerDataModule::IsClimbing; };
  run.setClimbing = [](bool on) { ClimbingTowerDataModule::IsClimbing = on; };
  run.towerHasReward = [] {
    auto* tower = FindModule<ClimbingTowerDataModule>(DataNames::ClimbingTowerDataModule);
    return tower && tower->HasReward();
  };
  run.towerRewardReceived = [] {
    auto* tower = FindModule<ClimbingTowerDataModule>(DataNames::ClimbingTowerDataModule);
    return !tower || tower->IsRewardReceived();
  };
  run.towerToast = [] {
    if (auto* tower = FindModule<ClimbingTowerDataModule>(DataNames::ClimbingTowerDataModule)) tower->ShowToast();
  };
  run.towerViewClose = [] {
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    if (auto* page = views.GetViewModule<ClimbingTowerViewModule>(ViewsName::ClimbingTowerViewModule)) page->OnClickClose(nullptr);
  };
  run.isBuildLevel = [](int level) {
    const LoginDataModule* login = FindModule<LoginDataModule>(DataNames::LoginDataModule);
    return login ? login->IsBuildLevelByLevelNumber(level) : true;
  };
  run.isWorldOver = [](int level) {
    const PlayerDataModule* player = Player();
    return player && player->GetIsWorldOverByWorld(level);
  };
  run.setWorldOver = [](int level) {
    if (PlayerDataModule* player = Player()) player->GetIsWorldOverByWorld(level, true);
  };
  run.gamesOfWorld = [](int level) {
    const PlayerDataModule* player = Player();
    return player ? player->GetNumberOfGamesByWorld(level) : 0;
  };
  run.setGamesOfWorld = [](int level, int count) {
    if (PlayerDataModule* player = Player()) player->SetNumberOfGamesByWorld(level, count);
  };
  run.refreshPlayerDay = [] {
    if (PlayerDataModule* player = Player()) {
      player->RefreshTime();
      player->RefreshPerDayLocalData();
    }
  };
  // Finishing a level of the level set outside the tower opens that level for good.
  run.isHalloweenLevel = [](int level) { return LevelSetDataModule::IsHalloweenLevel(level); };
  run.unlockLevel = [](int level) { UnlockDataModule::SetLockState(level, UnlockDataModule::eLockState::UNLOCK); };
  run.firstLevel = [] {
    const Levels_LevelAttribute* row =
        Singleton<LocalModelManager>::GetSingleton().GetLevels_LevelAttributeModelInstance().GetElementById(1);
    return row ? row->level : 1;
  };

  // The role gallery opens at the next run's start after the run's ball ran out of trials.
  run.roleFragOpensAtStart = [] {
    const auto* roles = FindModule<RoleFragCollectDataModule>(DataNames::RoleFragCollectDataModule);
    return roles && roles->mOpenType == RoleFragCollectDataModule::EOpenType::OutOfTest;
  };
  // The rating page: the boot scene's constants, else the package's default settings.
  run.rateGameUrl = [] {
    engine::Scene* scene = engine::Scene::Active();
    const Constants* constants = scene ? scene->FindObjectOfType<Constants>(true) : nullptr;
    return constants ? constants->RateGame : ServerSettings::Get().RateGame;
  };
  // A tutorial at a run's start sends the role gallery to the home screen instead.
  run.postponeRoleFrag = [] {
    if (auto* roles = FindModule<RoleFragCollectDataModule>(DataNames::RoleFragCollectDataModule)) {
      roles->mOpenType = RoleFragCollectDataModule::EOpenType::MainUI;
    }
  };
  // The start welfare page: due at a run's initialisation, opened there as a run-start page, else postponed.
  run.welfareCanShow = [] {
    auto* welfare = FindModule<StartWelfareDataModule>(DataNames::StartWelfareDataModule);
    if (!welfare || !welfare->CanShowView()) return false;
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    if (auto* page = views.GetViewModule<StartWelfareViewModule>(ViewsName::StartWelfareViewModule)) {
      page->mOpenType = StartWelfareViewModule::eStartWelwareOpenType::other;
    }
    return true;
  };
  run.welfareCanAddShowNum = [] {
    auto* welfare = FindModule<StartWelfareDataModule>(DataNames::StartWelfareDataModule);
    return welfare && welfare->CanAddShowNum();
  };
  run.welfareAddShowNum = [](int runs) {
    if (auto* welfare = FindModule<StartWelfareDataModule>(DataNames::StartWelfareDataModule)) welfare->AddShowNum(runs);
  };

  // The run's screens: the overlay's shield and ball buttons, whether a result screen is up, the first-pass
  // reward granted when the back key leaves it, the checkpoint revive holding the back key while it pays, and
  // the super-heart offer declined by the back key.
  run.overlayShowShield = [](bool show) {
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    if (auto* overlay = views.GetViewModule<MainViewModule>(ViewsName::MainViewModule)) overlay->ShowShield(show);
  };
  run.resultIsOpen = [] { return ResultDataModule::IsOpenResult(); };
  run.grantDoubleReward = [](bool animated) {
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    auto* reward = views.GetViewModule<ResultDoubleRewardViewModule>(ViewsName::ResultDoubleRewardViewModule);
    if (reward) reward->AddProp(animated);
  };
  run.archivePointBackAllowed = [] { return ArchivePointResurrectionDataModule::canPhysicisReturn; };
  // The collection event's running test: its collectibles show on the track only while it runs.
  run.collectEventRunning = [] { return PresentGiftDataModule::IsInActivity(); };
  run.superHeartClose = [] {
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    auto* offer = views.GetViewModule<PurchaseSuperHeartViewModule>(ViewsName::PurchaseSuperHeartViewModule);
    if (offer) offer->OnClickClose();
  };

  run.cloudValue = [](const std::string& key, const std::string& fallback) {
    return CloudUtils::GameCloudValue(key, fallback);
  };
  run.refreshServerConfigs = [] { ServerConfigs::Refresh(); };
  run.showInterstitial = [] { ADUtils::ShowInterstitial(); };
  run.rewardedVideoReady = [] {
    return ADUtils::adCanShow(ADUtils::AD_SENCE::SENCE_RESLUT, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
  };

  run.isRecordingVideo = [] { return VideoSharingManager::IsRecording(); };
  run.isRecordingVideoPaused = [] { return VideoSharingManager::IsRecordingPaused(); };
  run.initializeVideoSharing = [] { VideoSharingManager::Initialize(); };
  run.startRecordingVideo = [] { VideoSharingManager::StartRecording(); };
  run.stopRecordingVideo = [] { VideoSharingManager::StopRecording(); };
  run.resumeRecordingVideo = [] { VideoSharingManager::ResumeRecording(); };
  run.setVideoMetaData = [](const RunShareRecord& record) { VideoSharingManager::SetMetaData(record); };
}
