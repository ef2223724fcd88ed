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

}  // namespace

void ConnectRunServices() {
  static const LevelsForRun levels;
  static const ScreensForRun screens;
  static const PlatformForRun platform;
  RunLevelServices::Install(&levels);
  RunScreenServices::Install(&screens);
  RunPlatformServices::Install(&platform);
}
