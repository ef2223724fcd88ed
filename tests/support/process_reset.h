#pragma once
// Puts the game's process-wide state back to where a fresh process starts, for tests (and benchmarks) that
// play several cases in one process. Each class whose process-wide state a case must forget names
// ProcessReset its friend; what it forgets is written here, one Forget<T>() per class, and Everything()
// forgets it all, so a case never sees what an earlier case in the same process left behind. What a launch
// of the game is the first to set (the stored records' loaded values, the held start, the new player's jump,
// the object set shown) the launcher sets afresh at every launch; the classes here keep their state across
// launches, as the game's own process does, and a case that does not launch the game forgets it here.
//
//   ProcessReset::Forget<BufferManager>();    // only the pools
//   ProcessReset::Everything();               // every class below

#include "process_reset_door.h"  // beside this file, for the benchmarks that reach it by its path
#include "anim/tile_animator.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/device/device_quality_util.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/view_module_manager.h"
#include "app/menu/loading_controller.h"
#include "ball/ball.h"
#include "ball/ball_manager.h"
#include "ball/particle_manager.h"
#include "ball/pool_manager.h"
#include "bridges/ad_utils.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "net/asset_bundle_manager.h"
#include "net/eea_checker.h"
#include "net/leaderboard_data_manager.h"
#include "net/server_configs.h"
#include "net/vxr_manager.h"
#include "render/pools/buffer_manager.h"
#include "run/collect_managers.h"
#include "run/game_hud.h"
#include "run/music_player.h"
#include "track/get_ball_current_tile_by_audio.h"

// Every registered screen, off the bus, and the registry's trees, groups, layers and depths: the next case
// registers the screens it needs afresh.
template <>
inline void ProcessReset::Forget<ViewModuleManager>() {
  ViewModuleManager& views = Singleton<ViewModuleManager>::GetSingleton();
  EventSystem& bus = Singleton<EventSystem>::GetSingleton();
  for (const auto& [name, view] : views.m_registed) bus.UnSubscribeAll(view.get());
  views.m_registed.clear();
  views.m_keys.clear();
  views.m_UIRoot = nullptr;
  views.m_panelRoots.clear();
  views.m_monobehaviorViewDeactiveWhenClose.clear();
  views.mutexPanelDic.clear();
  views.m_viewStates.clear();
  views.m_viewPool = nullptr;
  views.m_tips.clear();
  views.m_viewLayers.clear();
  views.m_uicamera = nullptr;
  views.ResetDepthBaseValue();
}

// Every registered data module, off the bus.
template <>
inline void ProcessReset::Forget<DataModuleManager>() {
  DataModuleManager& data = Singleton<DataModuleManager>::GetSingleton();
  EventSystem& bus = Singleton<EventSystem>::GetSingleton();
  for (const auto& [name, module] : data.m_registed) bus.UnSubscribeAll(module.get());
  data.m_registed.clear();
  data.m_keys.clear();
}

// The settings object, the settings directory, the once-per-process refresh and who applies it.
template <>
inline void ProcessReset::Forget<ServerConfigs>() {
  ServerConfigs::instance.Reset();
  ServerConfigs::m_serverConfigDirectory.clear();
  ServerConfigs::hasLoadedDataFromGlobalRefresh = false;
  ServerConfigs::initialGlobalParametersRefreshCompleted = false;
  GlobalParameters::Reset();
}

// The two boards' screens and the totals of the player's row.
template <>
inline void ProcessReset::Forget<LeaderboardDataManager>() {
  LeaderboardDataManager& boards = LeaderboardDataManager::getInstance();
  boards.m_LeaderboardView = nullptr;
  boards.m_SingleLeaderboardView = nullptr;
  boards.m_AllPassProcess = boards.m_AllDiamonds = boards.m_AllCrowns = 0;
}

// Every loaded bundle, unloaded.
template <>
inline void ProcessReset::Forget<AssetBundleManager>() {
  for (auto& [key, bundle] : AssetBundleManager::m_assetBundles) {
    if (bundle) bundle->Unload();
  }
  AssetBundleManager::m_assetBundles.clear();
}

// The region answer and the question; an answer still on its way is dropped.
template <>
inline void ProcessReset::Forget<EEAChecker>() {
  EEAChecker::isApplicable.reset();
  EEAChecker::s_asked = false;
  ++EEAChecker::s_generation;
  EEAChecker::s_urlOverride.clear();
}

// The downloaded textures.
template <>
inline void ProcessReset::Forget<VxrManager>() {
  VxrManager::Cache().clear();
}

// Every pool.
template <>
inline void ProcessReset::Forget<PoolManager>() {
  Singleton<PoolManager>::GetSingleton().mPools = {};
}

// The bursts' target, their parent and the initialisation.
template <>
inline void ProcessReset::Forget<ParticleManager>() {
  ParticleManager::defaultTarget.Reset();
  ParticleManager::explosionsParent.Reset();
  ParticleManager::initialized = false;
}

// The ball tables' caches and the current type.
template <>
inline void ProcessReset::Forget<BallManager>() {
  BallManager::m_currentBallType = BallManager::BallType::DefaultBall;
  BallManager::ballsList.reset();
  BallManager::ballsFragList.reset();
  BallManager::level2BallDic.reset();
  BallManager::ballInItsLevel.reset();
}

// The loading screen's process-wide flags.
template <>
inline void ProcessReset::Forget<LoadingController>() {
  LoadingController::alreadyLoaded = false;
  LoadingController::startingLoad = false;
  LoadingController::currentWorldIndex = 0;
  LoadingController::authenticatedPlayer = false;
  LoadingController::m_IsShowZindelWindow = false;
}

// Every pool, template, list and copy record, and the parking group.
template <>
inline void ProcessReset::Forget<BufferManager>() {
  BufferManager::ForgetSetUp();
}

// The collectibles' table and the positions read from it.
template <>
inline void ProcessReset::Forget<User::Collect::CollectDataManager>() {
  User::Collect::CollectDataManager& data = User::Collect::CollectDataManager::GetInstance();
  data.m_scriptable.reset();
  data.m_CollectDatas.reset();
}

// The collectibles shown on the track.
template <>
inline void ProcessReset::Forget<User::Collect::CollectViewManager>() {
  User::Collect::CollectViewManager& view = User::Collect::CollectViewManager::GetInstance();
  view.mAllCollectObjects.reset();
  view.mLevelCollectData.clear();
  view.mParentCollectObject = nullptr;
  view.mCollectObject.reset();
}

// The music object and every loaded track.
template <>
inline void ProcessReset::Forget<MusicPlayer>() {
  MusicPlayer::DropPendingPlay();
  MusicPlayer::FinishDecoding();
  MusicPlayer::mMenuClips.clear();
  MusicPlayer::mMenuMusicLetGo = false;
  if (MusicPlayer* instance = MusicPlayer::mInstance.Get()) engine::Object::DestroyImmediate(instance->GetGameObject());
  MusicPlayer::mInstance = nullptr;
  MusicPlayer::m_Player.reset();
  MusicPlayer::m_IsInit = false;
  MusicPlayer::isEnabled = true;
  MusicPlayer::mDefaultMusic.reset();
  MusicPlayer::mGameMusic.reset();
  MusicPlayer::mGameMusicNumber = -1;
  MusicPlayer::mLastComeInNumber = -1;
  MusicPlayer::mTryPlayMusic = -1;
  MusicPlayer::mAssetsLoadProcess = 0.0f;
  MusicPlayer::m_GobalPitch = 1.0f;
}

// Every part of the HUD.
template <>
inline void ProcessReset::Forget<GameHud>() {
  GameHud::state = GameHud::State::Gameplay;
  GameHud::buttons = ButtonUtils::Buttons(false);
  GameHud::score = nullptr;
  GameHud::ingameAchieve = nullptr;
  GameHud::crowns = GameHud::balls = GameHud::shields = nullptr;
  GameHud::crownNum = GameHud::ballNum = GameHud::shieldNum = nullptr;
  GameHud::MoveIcons.clear();
  GameHud::getLivesClockUtils = nullptr;
  GameHud::unpauseTimer = 0.0f;
  GameHud::isCountdown = false;
  GameHud::tutorialDismissable = false;
  GameHud::tutorialCooldownTimer = 0.0f;
  GameHud::worldJustCompleted = false;
  GameHud::progressMaxed = false;
}

// The recorder's start values.
template <>
inline void ProcessReset::Forget<GetBallCurrentTileByAudio>() {
  GetBallCurrentTileByAudio::StartTickets = 0;
  GetBallCurrentTileByAudio::m_audioStageData.reset();
  GetBallCurrentTileByAudio::m_indexId = 0;
  GetBallCurrentTileByAudio::m_rowNumList.clear();
  GetBallCurrentTileByAudio::m_IsEnable = false;
  GetBallCurrentTileByAudio::OutputFolder.clear();
}

// The consent decision.
template <>
inline void ProcessReset::Forget<ADUtils>() {
  ADUtils::s_decision = ADUtils::Decision::None;
  ADUtils::isGDPR = false;
}

// The animation registry emptied, and the ball's place and the animations' class-wide values at their start.
template <>
inline void ProcessReset::Forget<TileAnimator>() {
  TileAnimator::animatedRows.clear();
  TileAnimator::completedTiles.clear();
  TileAnimator::BallPos = engine::Vector3(0.0f, 0.0f, 0.0f);
  TileAnimator::m_animatedRow = nullptr;
  TileAnimator::m_distanceCycle = 0.0f;
  TileAnimator::m_animation = nullptr;
  TileAnimator::isleft = true;
  TileAnimator::m_moveTeslaStartDistance = 14.0f;
  TileAnimator::m_moveTeslaMiddleDistance = 8.0f;
  TileAnimator::m_moveTeslaEndDistance = 6.0f;
}

// The ball's class-wide values: where it stands, its speed and its run flags.
template <>
inline void ProcessReset::Forget<Ball>() {
  Ball::Position = engine::Vector3(Ball::TrackCentre, 0.0f, Ball::GroundHeight);
  Ball::TilePosition = MathUtils::IntPair(0, 0);
  Ball::CloneTilePosition = MathUtils::IntPair(0, 0);
  Ball::RowPercent = 0.0f;
  Ball::Distance = 0.0f;
  Ball::Velocity = 0.0f;
  Ball::MoveVector = engine::Vector3(0.0f);
  Ball::IsNotTrackable = false;
  Ball::IsLv4OHiddenMode = false;
  Ball::coefficientNum = -1;
  Ball::breakEnable = false;
  Ball::breakNum = -1;
  Ball::successiveJumpIndex = 0;
}

// The device name, the blacklist, the cycle direction and the once-only report of a damaged stored tier.
template <>
inline void ProcessReset::Forget<DeviceQualityUtil>() {
  DeviceQualityUtil::qualityDirection = -1;
  DeviceQualityUtil::_blackList.reset();
  DeviceQualityUtil::_deviceName = std::string(DeviceQualityUtil::DefaultDeviceName);
  DeviceQualityUtil::s_reportedBadStoredValue.reset();
}

inline void ProcessReset::Everything() {
  // The engine's frame clock and the fingers still down.
  engine::Time::Reset();
  engine::Input::Reset();
  Forget<ViewModuleManager>();
  Forget<DataModuleManager>();
  Forget<ServerConfigs>();
  Forget<LeaderboardDataManager>();
  Forget<AssetBundleManager>();
  Forget<EEAChecker>();
  Forget<VxrManager>();
  Forget<PoolManager>();
  Forget<ParticleManager>();
  Forget<BallManager>();
  Forget<LoadingController>();
  Forget<BufferManager>();
  Forget<LocalModelManager>();
  Forget<User::Collect::CollectDataManager>();
  Forget<User::Collect::CollectViewManager>();
  Forget<MusicPlayer>();
  Forget<GameHud>();
  Forget<GetBallCurrentTileByAudio>();
  Forget<ADUtils>();
  Forget<Ball>();
  Forget<DeviceQualityUtil>();
  Forget<TileAnimator>();
  Forget<Benchmarking>();
  Forget<ExceptionManager>();
}
