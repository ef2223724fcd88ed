// The loading run: the timed first load with its stages and bar values, the instant later loads, and the
// clock routine that notices a clock set back.

#include "app/menu/loading_controller.h"

#include <gtest/gtest.h>

#include "app/core/coroutine_manager.h"
#include "app/framework/game_type.h"
#include "app/framework/update_delegate.h"
#include "app/device/video_sharing_manager.h"
#include "render/pools/buffer_manager.h"
#include "run/game_manager.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "ball/ball_manager.h"
#include "data/local_model_manager.h"
#include "engine/resources/resources.h"
#include "save/encode_config.h"
#include "save/records/prop_util.h"
#include "shell_fixture.h"
#include "support/log_capture.h"
#include "support/pools_package.h"
#include "ui/home/player_data_module.h"
#include "support/process_reset.h"

namespace {

// Runs the loading controller under the test clock and judges it by the events it sends, the
// values it stores and the flags it leaves. Start begins a run, but a first load only moves on
// when UpdateMainMenu is called each frame, which Drive arranges; a later load finishes inside
// Start. The clock routine runs apart from that as a coroutine. Load state is static and shared by
// the whole process, so it is forgotten before and after each test.
class LoadingControllerTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ProcessReset::Forget<LoadingController>();
  }
  void TearDown() override {
    // The clock routine keeps running for as long as its host lives, so coroutines are ended
    // before the state they work on is forgotten.
    CoroutineManager::DestroyAllCoroutine();
    ProcessReset::Forget<LoadingController>();
    ShellTest::TearDown();
  }
  // Runs the controller's per-frame step as the menu controller does.
  void Drive(LoadingController& loading) {
    // The lambda keeps a reference to the controller, so no frame may run once that local object
    // is gone.
    UpdateDelegate::Get(engine::GameObject::Create("driver"))->m_onUpdate = [&loading] { loading.UpdateMainMenu(); };
  }
  shell_test::EventLog log{{LocalMessageType::CC_REFRESH_GAMETYPE, LocalMessageType::CC_LOADING_AMMOUNT,
                            LocalMessageType::CC_CHANGE_TIME_FORWARD}};
};

TEST_F(LoadingControllerTest, TheFirstLoadRunsEveryStageOnceAndIsReadyAfterThreeSeconds) {
  // The counter is static and may already be above zero, so the test compares with the value
  // before the load.
  const int videos = VideoSharingManager::m_initializeCount;
  testing_support::PoolsPackage pools;
  pools.Use();
  // Shows the pool empty beforehand, so that the filled pool seen later is the work of this load.
  ASSERT_TRUE(BufferManager::geoBuffers().Find(PrefabName::Root)->IsNotFilled());
  LoadingController loading;
  loading.Start();
  Drive(loading);
  // At 2.9 s the ready event must still be missing; 0.3 s later, at 3.2 s, it must have come
  // exactly once, which brackets the three seconds with some room for frame steps.
  Seconds(2.9f);
  EXPECT_EQ(log.Count(LocalMessageType::CC_REFRESH_GAMETYPE), 0);
  Seconds(0.3f);
  ASSERT_EQ(log.Count(LocalMessageType::CC_REFRESH_GAMETYPE), 1);
  EXPECT_TRUE(BufferManager::geoBuffers().Find(PrefabName::Root)->IsFilled()) << "the core pools are filled";
  EXPECT_EQ(VideoSharingManager::m_initializeCount, videos + 1);
  EXPECT_TRUE(loading.setupComplete);

  float highest = 0;
  size_t readyAt = 0;
  // One pass finds the highest bar value and the position of the ready event. Payloads line up
  // with ids by index, and only the bar events hold a float, so the id is checked before the cast.
  for (size_t i = 0; i < log.ids.size(); ++i) {
    if (log.ids[i] == LocalMessageType::CC_LOADING_AMMOUNT) highest = std::max(highest, std::any_cast<float>(log.payloads[i]));
    if (log.ids[i] == LocalMessageType::CC_REFRESH_GAMETYPE) readyAt = i;
  }
  EXPECT_GT(highest, 1.0f);  // the bar is not clamped over the last three sevenths of a second
  EXPECT_EQ(std::any_cast<GameType>(log.payloads[readyAt]), GameType::Ready);
  // Ready must be the last event logged: no bar value may follow it.
  EXPECT_EQ(readyAt, log.ids.size() - 1);
  // The stored defaults of the completion.
  EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LATEST_TIME_UNLOCK_LEVEL, ""), "0");
  EXPECT_FALSE(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_REVIVE_PRIVILEGE_START_TIME, "").empty());
}

// Both questions read the count the first load keeps: true before it, false once it has started.
TEST_F(LoadingControllerTest, TheFirstSessionEndsWhenTheFirstLoadCountsIt) {
  PlayerDataModule player;
  EXPECT_TRUE(LoadingController::IsFirstSessionPlay());
  EXPECT_TRUE(player.IsFirstSessionPlay());
  LoadingController loading;
  // No frame runs after this, so the session is counted in Start itself and not at the end of the
  // load.
  loading.Start();
  EXPECT_FALSE(LoadingController::IsFirstSessionPlay());
  EXPECT_FALSE(player.IsFirstSessionPlay());
}

TEST_F(LoadingControllerTest, ALaterLoadIsReadyAtOnceWithoutTheBar) {
  LoadingController::alreadyLoaded = true;
  // World numbers count from 1 and indexes from 0, so 12 is expected as index 11 below.
  GameManager::SetWorldNum(12);
  LoadingController loading;
  loading.Start();
  // The exact comparison leaves no place for a bar event, and no frame has run, so the load ends
  // within Start.
  EXPECT_EQ(log.ids, std::vector<LocalMessageType>{LocalMessageType::CC_REFRESH_GAMETYPE});
  EXPECT_EQ(LoadingController::currentWorldIndex, 11);
  EXPECT_TRUE(loading.setupComplete);
  // The stored world number sits in a shared record and would otherwise reach later tests.
  GameManager::Record().worldNumStored.reset();
}

TEST_F(LoadingControllerTest, AClockSetBackIsNoticedWithinARound) {
  CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_REFRESH_TIME, LoadingController::WaitForRefreshTime());
  Seconds(31.0f);
  EXPECT_EQ(log.Count(LocalMessageType::CC_CHANGE_TIME_FORWARD), 0);
  // Puts the clock back one hour. The next round reports it once. The round after that still runs
  // nearly an hour behind the first record and yet reports nothing, so one step back gives one
  // event and not one per round.
  m_clock->ShiftWallClock(std::chrono::seconds(-3600));
  Seconds(31.0f);
  EXPECT_EQ(log.Count(LocalMessageType::CC_CHANGE_TIME_FORWARD), 1);
  Seconds(31.0f);
  EXPECT_EQ(log.Count(LocalMessageType::CC_CHANGE_TIME_FORWARD), 1);
}

TEST_F(LoadingControllerTest, AStoredTimeThatDoesNotReadKeepsTheClockRoutineGoing) {
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LAST_RECORD_TIME, "yesterday");
  CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_REFRESH_TIME, LoadingController::WaitForRefreshTime());
  Seconds(1.0f);
  // The unreadable text is replaced within the first second, and the host below shows that the
  // routine did not end over it.
  EXPECT_NE(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LAST_RECORD_TIME, ""), "yesterday");
  EXPECT_NE(CoroutineManager::HostOf(CoroutineManagerType::WAIT_FOR_REFRESH_TIME), nullptr);
}

TEST_F(LoadingControllerTest, TheInventoryIsAskedForOwnedSkinsOnANewDayAndOnTheSecondLaunch) {
  auto& modules = Singleton<DataModuleManager>::GetSingleton();
  if (!modules.GetDataModule<PlayerDataModule>(DataNames::PlayerDataModule)) {
    // Registered only if absent; the module then stays for the process, which is why its same-day
    // flag is set back at the end.
    modules.RegisterDataModule(std::make_shared<PlayerDataModule>());
  }
  PlayerDataModule* player = modules.GetDataModule<PlayerDataModule>(DataNames::PlayerDataModule);
  auto& resources = engine::Resources::Instance();
  const auto previousPackage = resources.Folder(engine::ResourceRoot::Package);
  resources.SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);  // the shipped prop table
  ProcessReset::Forget<LocalModelManager>();
  PropUtil::SimulateRestart();
  ASSERT_TRUE(PropUtil::AddBall(BallManager::PropIdOf(BallManager::BallType::EyeBall)));

  struct Case {
    int loginTimes;
    bool sameDay;
    size_t walks;
  };
  // A new day and the second launch each ask once, and they add up: launch 2 on a new day gives 2,
  // launch 3 on a new day gives 1, launch 7 on the same day gives 0. Launch 1 gives 0 even on a
  // new day.
  for (const Case c : {Case{1, false, 0}, Case{2, true, 1}, Case{2, false, 2}, Case{3, false, 1}, Case{7, true, 0}}) {
    player->SetLoginTimes(c.loginTimes);
    player->m_isSameDay = c.sameDay;
    testing_support::LogCapture capture;
    LoadingController loading;
    // Called directly, without the timed stages before it.
    loading.Complete();
    EXPECT_EQ(capture.Count("LDCT: owned ball skins: 5"), c.walks) << "launch " << c.loginTimes << " same day " << c.sameDay;
    // Ends what Complete started, so it cannot log into the next case's capture.
    CoroutineManager::DestroyAllCoroutine();
  }
  player->m_isSameDay = true;
  PropUtil::SimulateRestart();
  ProcessReset::Forget<LocalModelManager>();
  resources.SetFolder(engine::ResourceRoot::Package, previousPackage);
}

}  // namespace
