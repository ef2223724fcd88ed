// The shell's wiring place installs every door that a lower layer declares for a later one, and the sides
// it installs for objects that come and go (the launcher, the menu controller, the run's ball, the role
// gallery) answer from the object that stands, or as the interface does while none stands. Each door is
// reset first, so a door left to be installed somewhere else shows as not installed.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "anim/tile_animator.h"
#include "app/core/constants.h"
#include "app/launcher/game_launger.h"
#include "app/level/level_entry_screens.h"
#include "app/level/scene_switcher.h"
#include "app/menu/menu_controller.h"
#include "app/run_connection.h"
#include "app/widgets/tutorial_view_module.h"
#include "ball/ball.h"
#include "ball/ball_run_services.h"
#include "bridges/ad_game.h"
#include "bridges/bridge_game.h"
#include "bridges/native_utils.h"
#include "data/localizer.h"
#include "engine/device/device.h"
#include "engine/scene/game_object.h"
#include "net/content_home.h"
#include "net/path_manager.h"
#include "online/consent_service.h"
#include "online/leaderboard_service.h"
#include "online/notice_pictures.h"
#include "render/look/downloaded_textures.h"
#include "render/look/look_game.h"
#include "render/look/next_world.h"
#include "render/pools/downloaded_templates.h"
#include "run/game_hud.h"
#include "run/game_input.h"
#include "run/game_manager_services.h"
#include "run/game_manager_tile_rules.h"
#include "run/music_player.h"
#include "run/run_shell_services.h"
#include "save/exception_manager.h"
#include "save/records/record_services.h"
#include "shell_fixture.h"
#include "track/course_services.h"
#include "track/crown_lottery.h"
#include "track/smart_board.h"
#include "track/tile_animation_registry.h"
#include "track/track_run_services.h"
#include "ui/home/progress_backup.h"
#include "ui/shared/home_shell.h"

namespace {

struct Door {
  const char* name;
  std::function<bool()> installed;
  std::function<void()> reset;
};

template <class Interface>
Door DoorOf(const char* name) {
  return {name, [] { return Interface::IsInstalled(); }, [] { Interface::Reset(); }};
}

// Every door of the Seam kind the wiring answers, from the bridges' up to the run's own sides.
const Door kDoors[] = {
    DoorOf<BridgeGame>("BridgeGame"),
    DoorOf<AdGame>("AdGame"),
    DoorOf<ContentHome>("ContentHome"),
    DoorOf<ProgressBackup>("ProgressBackup"),
    DoorOf<NewAddressSwitch>("NewAddressSwitch"),
    DoorOf<DownloadedTemplates>("DownloadedTemplates"),
    DoorOf<LeaderboardService>("LeaderboardService"),
    DoorOf<DataConsent>("DataConsent"),
    DoorOf<NoticePictures>("NoticePictures"),
    DoorOf<LevelEntryScreens>("LevelEntryScreens"),
    DoorOf<LevelContentCheck>("LevelContentCheck"),
    DoorOf<NextWorld>("NextWorld"),
    DoorOf<TutorialRun>("TutorialRun"),
    DoorOf<RunControllerCheck>("RunControllerCheck"),
    DoorOf<MenuSetShell>("MenuSetShell"),
    DoorOf<LookGame>("LookGame"),
    DoorOf<HomeShell>("HomeShell"),
    DoorOf<HomeBackdrop>("HomeBackdrop"),
    DoorOf<DownloadedTextures>("DownloadedTextures"),
    DoorOf<StorageDevice>("StorageDevice"),
    DoorOf<StorageScreens>("StorageScreens"),
    DoorOf<RunShellServices>("RunShellServices"),
    DoorOf<BallGallery>("BallGallery"),
    DoorOf<TileActs>("TileActs"),
    DoorOf<CourseServices>("CourseServices"),
    DoorOf<BoardFinish>("BoardFinish"),
    DoorOf<CrownLevels>("CrownLevels"),
    DoorOf<RecordShield>("RecordShield"),
    DoorOf<RunTrialServices>("RunTrialServices"),
    DoorOf<RunInSituServices>("RunInSituServices"),
    DoorOf<RunArchivePointServices>("RunArchivePointServices"),
    DoorOf<MusicTrackSource>("MusicTrackSource"),
    DoorOf<RecordScreenServices>("RecordScreenServices"),
    DoorOf<RecordRunServices>("RecordRunServices"),
    DoorOf<RecordDeviceServices>("RecordDeviceServices"),
    DoorOf<RunLevelServices>("RunLevelServices"),
    DoorOf<RunScreenServices>("RunScreenServices"),
    DoorOf<RunPlatformServices>("RunPlatformServices"),
    DoorOf<BallRunServices>("BallRunServices"),
    DoorOf<BallRunViewServices>("BallRunViewServices"),
    DoorOf<TrackRunServices>("TrackRunServices"),
    DoorOf<InputRun>("InputRun"),
    DoorOf<HudRun>("HudRun"),
    DoorOf<RunTileEntries>("RunTileEntries"),
};

// What the launcher connects: the registration of the app's components at the boot, then its start.
void ConnectAsTheLauncherDoes() {
  ConnectBridgesAndServices();
  ConnectRecordServices();
  ConnectRunServices();
}

class ShellWiringTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    for (const Door& door : kDoors) door.reset();
    m_previousAnimations = TileAnimationRegistry::Install(nullptr);
    m_previousLottery = CrownLottery::Install(nullptr);
  }
  void TearDown() override {
    ConnectAsTheLauncherDoes();  // as the rest of the process expects it
    TileAnimationRegistry::Install(m_previousAnimations);
    CrownLottery::Install(m_previousLottery);
    ShellTest::TearDown();
  }
  TileAnimationRegistry* m_previousAnimations = nullptr;
  CrownLottery* m_previousLottery = nullptr;
};

TEST_F(ShellWiringTest, TheLaunchersConnectInstallsEveryDoor) {
  for (const Door& door : kDoors) EXPECT_FALSE(door.installed()) << door.name << " was installed before the wiring";
  EXPECT_FALSE(TileAnimationRegistry::IsInstalled());
  ConnectAsTheLauncherDoes();
  for (const Door& door : kDoors) EXPECT_TRUE(door.installed()) << door.name << " is left without its side";
  EXPECT_TRUE(TileAnimationRegistry::IsInstalled()) << "the track registers its tiles with the animation engine";
  CrownLottery* pool = CrownLottery::Install(nullptr);
  EXPECT_NE(pool, nullptr) << "the track draws from the crown pool";
  CrownLottery::Install(pool);
}

TEST_F(ShellWiringTest, ATestsOwnTileRulesStayWhenTheWiringRuns) {
  const TileActs own{};
  TileActs::Install(&own);
  ConnectAsTheLauncherDoes();
  EXPECT_EQ(&TileActs::Current(), &own);
}

// A device that reports Chinese without a script is told apart by the native bridge's language code: the
// wiring gives the phrase table that question.
TEST_F(ShellWiringTest, ThePhraseTableAsksTheNativeBridgeWhichChinese) {
  Localizer::SetSystemLanguageCodeSource(nullptr);
  ConnectAsTheLauncherDoes();
  engine::DeviceFacts facts = engine::DeviceFacts::Headless();
  facts.systemLanguage = engine::SystemLanguage::Chinese;
  engine::Device::Set(facts);
  const struct {
    const char* code;
    Localizer::Language language;
  } cases[] = {{"cn", Localizer::Language::ChineseSimplified}, {"tw", Localizer::Language::ChineseTraditional}};
  for (const auto& c : cases) {
    NativeUtils::SetAnswer("getSystemLanguage", std::string(c.code));
    EXPECT_EQ(Localizer::DeviceSystemLanguageToLanguage(), c.language) << c.code;
  }
  NativeUtils::ResetAnswers();
  engine::Device::Reset();
}

// The sides installed once stand for objects made later: they answer from the object while it stands and
// as their interface does before it is made and after it is gone.
TEST_F(ShellWiringTest, TheStandingSidesFollowTheirObjectsLife) {
  ConnectAsTheLauncherDoes();
  EXPECT_EQ(HomeShell::Current().LevelCount(), 0) << "no launcher";
  EXPECT_FALSE(LookGame::Current().IsMenuShown());
  engine::GameObject* object = engine::GameObject::Create("GameLaunger");
  object->AddComponent<Constants>();
  auto* launcher = object->AddComponent<GameLaunger>();
  ASSERT_EQ(GameLaunger::m_gameLaunger.Get(), launcher);
  launcher->levelCount = 53;
  HomeShell::Current().SetIsMenu(true);
  EXPECT_EQ(HomeShell::Current().LevelCount(), 53) << "the launcher made after the wiring answers";
  EXPECT_TRUE(launcher->isMenu);
  EXPECT_TRUE(LookGame::Current().IsMenuShown());
  engine::Object::DestroyImmediate(object);
  EXPECT_EQ(HomeShell::Current().LevelCount(), 0) << "the launcher is gone";
  EXPECT_FALSE(LookGame::Current().IsMenuShown());

  // No menu controller, no ball: the cross-fade and the shield do nothing.
  ASSERT_EQ(MenuController::Live(), nullptr);
  HomeBackdrop::Current().StartLerp(1, 2, 0.5f);
  HomeBackdrop::Current().EndLerp(1, 2);
  ASSERT_EQ(Ball::ShieldBall(), nullptr);
  RecordShield::Current().ShowShield();
  RecordShield::Current().HideShield();
  RecordShield::Current().PlayShieldSound();
  // No role gallery built: the preview's centring and drags reach nothing.
  BallGallery::Current().CenterOn();
  BallGallery::Current().OnDragMove();
  EXPECT_FALSE(BallGallery::Current().IsScrollMove());

  // A menu controller is live from its making to its destruction, and an earlier one's going leaves a
  // later one live.
  MenuController* first = MenuController::Builder();
  EXPECT_EQ(MenuController::Live(), first);
  MenuController* second = MenuController::Builder();
  EXPECT_EQ(MenuController::Live(), second);
  engine::Object::DestroyImmediate(first->GetGameObject());
  EXPECT_EQ(MenuController::Live(), second);
  engine::Object::DestroyImmediate(second->GetGameObject());
  EXPECT_EQ(MenuController::Live(), nullptr);
}

}  // namespace
