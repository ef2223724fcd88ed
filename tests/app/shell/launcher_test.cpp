// The launcher's pieces that start-up leans on: the content path prefix and base paths, the truth values of
// the constants, the colour texts of the level table, and the choice of the interface language.

#include "app/launcher/game_launger.h"

#include <gtest/gtest.h>

#include "render/look/look_game.h"
#include "render/look/material_manager.h"

#include "app/core/constants.h"
#include "app/core/singleton.h"
#include "app/launcher/launcher_sides.h"
#include "app/run_connection.h"
#include "data/language_manager.h"
#include "data/local_model_manager.h"
#include "engine/device/device.h"
#include "engine/platform/local_notifications.h"
#include "engine/prefs/pref_store.h"
#include "engine/resources/resources.h"
#include "engine/ui/localization.h"
#include "net/config_manager.h"
#include "net/local_notification.h"
#include "net/replace_controller.h"
#include "run/game_manager_services.h"
#include "save/exception_manager.h"
#include "save/player_prefences.h"
#include "shell_fixture.h"
#include "support/fake_storage.h"
#include "support/log_capture.h"
#include "support/process_reset.h"
#include "ui/home/language_ui_script.h"
#include "ui/home/unlock_data_module.h"
#include "ui/shared/home_shell.h"
#include "util/scene/time_manager.h"

namespace {

// Builds a launcher on one object with its constants and notification components linked by hand.
// The tests change a field and call the launcher's method directly.
class LauncherTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    m_logWasOn = Debuger::EnableLog;  // the launcher copies its switch when enabled
    engine::GameObject* object = engine::GameObject::Create("GameLaunger");
    constants = object->AddComponent<Constants>();
    notification = object->AddComponent<LocalNotification>();
    launcher = object->AddComponent<GameLaunger>();
    launcher->constants = constants;
    launcher->notification = notification;
    // UpdateConstants writes this static path, so the value from before the test is kept for
    // TearDown.
    m_previousBase = ConfigManager::m_httpBasePath;
  }
  // These values are static or global and outlive the scene. They are put back before the base
  // fixture tears the scene down.
  void TearDown() override {
    ConfigManager::m_httpBasePath = m_previousBase;
    Debuger::EnableLog = m_logWasOn;
    engine::Device::Reset();
    engine::Localization::SetLanguage("English");
    ShellTest::TearDown();
  }
  Constants* constants = nullptr;
  LocalNotification* notification = nullptr;
  GameLaunger* launcher = nullptr;
  std::string m_previousBase;
  bool m_logWasOn = false;
};

TEST_F(LauncherTest, TheNewAddressIsTheDataAddressFollowedByTheDecodedPrefix) {
  EXPECT_EQ(GameLaunger::pathPrefix(), "Orrowen/Quillmarch/");
  constants->dataURL = "https://content.example/";
  // The blanks and the capitals are deliberate: the text is trimmed and compared without regard to
  // case before it counts as true.
  constants->UseNewURI = "  TRUE ";
  constants->MoreGames = "False";
  constants->AdsInterval = 45;
  launcher->UpdateConstants();
  EXPECT_TRUE(launcher->useNewURI);
  EXPECT_FALSE(launcher->isMoreGames);
  EXPECT_EQ(launcher->adsInterval, 45);
  // The two parts are joined without a separator, so the data address has to bring its own closing
  // slash.
  EXPECT_EQ(ConfigManager::m_httpBasePath, "https://content.example/Orrowen/Quillmarch/");

  // A text that is no truth value is logged and read as false; the content base is still chosen.
  launcher->isMoreGames = true;
  // The field was just set to true, so reading false after the update proves that the unreadable
  // "yes" overwrote it and did not leave the old value standing.
  constants->UseNewURI = "false";
  constants->MoreGames = "yes";
  testing_support::LogCapture log;
  launcher->UpdateConstants();
  EXPECT_FALSE(launcher->useNewURI);
  EXPECT_FALSE(launcher->isMoreGames);
  EXPECT_EQ(ConfigManager::m_httpBasePath, ServerSettings::Get().contentBasePath);
  // The two texts swap roles: now the address switch is unreadable and the other one is valid,
  // which shows that one bad text does not stop the other from being read.
  constants->UseNewURI = "maybe";
  constants->MoreGames = "true";
  launcher->UpdateConstants();
  EXPECT_FALSE(launcher->useNewURI);
  EXPECT_TRUE(launcher->isMoreGames);
  // One capture spans both updates: the MoreGames line stems from the first and the UseNewURI line
  // from the second.
  EXPECT_TRUE(log.Contains("UseNewURI is not true or false"));
  EXPECT_TRUE(log.Contains("MoreGames is not true or false"));
}

// The bytes stand in the order red, green, blue, alpha. Each is divided by 255 on reading, so 80
// is 128 / 255, about 0.502. Writing multiplies by 255 and rounds: 0.5 gives 127.5 and then 80,
// 0.2 gives 51 or 33, and 0.999 gives 254.7 or FF.
TEST_F(LauncherTest, ColourTextsAreFourHexadecimalBytesAndBadOnesAreWhite) {
  struct Case {
    const char* hex;
    engine::Color color;
    const char* back;
  };
  // Small letters are accepted but come back as capitals. The last two rows fail for different
  // reasons, one for its length and one for a letter that is no hexadecimal digit, and both give
  // opaque white.
  const Case cases[] = {
      {"FF000080", {1, 0, 0, 128 / 255.0f}, "FF000080"},
      {"0a1B2cFF", {10 / 255.0f, 27 / 255.0f, 44 / 255.0f, 1}, "0A1B2CFF"},
      {"00000000", {0, 0, 0, 0}, "00000000"},
      {"FFF", {1, 1, 1, 1}, "FFFFFFFF"},
      {"GG000000", {1, 1, 1, 1}, "FFFFFFFF"},
  };
  for (const Case& c : cases) {
    const engine::Color color = GameLaunger::HexToColor(c.hex);
    EXPECT_NEAR(color.r, c.color.r, 1e-6f) << c.hex;
    EXPECT_NEAR(color.g, c.color.g, 1e-6f) << c.hex;
    EXPECT_NEAR(color.b, c.color.b, 1e-6f) << c.hex;
    EXPECT_NEAR(color.a, c.color.a, 1e-6f) << c.hex;
    // For a bad text this is the text of white and not the input, so the round trip holds only for
    // valid texts, apart from their case.
    EXPECT_EQ(GameLaunger::ColorToHex(color), c.back) << c.hex;
  }
  // Channels round to the nearest byte.
  EXPECT_EQ(GameLaunger::ColorToHex({0.5f, 0.2f, 1.0f, 0.999f}), "8033FFFF");
}

TEST_F(LauncherTest, TheInterfaceLanguageComesFromTheStoreOrTheDeviceAndFallsBackToEnglish) {
  // The stored name is the store's own, read and written past the preference gate's switch.
  struct Case {
    // An empty text means that no language has been chosen, and the device's language is asked
    // instead.
    const char* stored;
    engine::SystemLanguage device;
    const char* language;
    bool notifications;
    bool gateOn = true;
  };
  // A known stored name wins over the device. Without one a supported device language is taken.
  // Portuguese is not supported and gives English, and so does an unknown stored name, even on a
  // French device. The two fallback rows are also the ones that leave notifications pending. The
  // last two rows repeat earlier ones with the gate off and must end the same.
  const Case cases[] = {
      {"German", engine::SystemLanguage::Portuguese, "German", false},  // through "German#Germany"
      {"", engine::SystemLanguage::Japanese, "Japanese", false},
      {"", engine::SystemLanguage::Portuguese, "English", true},
      {"Klingon", engine::SystemLanguage::French, "English", true},
      {"German", engine::SystemLanguage::Portuguese, "German", false, false},
      {"", engine::SystemLanguage::Japanese, "Japanese", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stored << " " << c.language << (c.gateOn ? "" : " gate off"));
    engine::DeviceFacts facts = engine::DeviceFacts::Headless();
    facts.systemLanguage = c.device;
    engine::Device::Set(facts);
    engine::Prefs().SetString(LanguageUIScript::kCacheLanguageKey, c.stored);
    // Pending notifications would carry over from the row before and spoil the check below, so
    // each row starts with none.
    LocalNotification::CancelAllNotifications();
    PlayerPrefences::m_Is_Enable = c.gateOn;
    launcher->LoadLanguageConfig();
    // The switch is static and is turned on again at once, before the checks, so that no later row
    // or test runs with the gate closed.
    PlayerPrefences::m_Is_Enable = true;
    EXPECT_EQ(engine::Localization::Language(), c.language);
    EXPECT_EQ(!engine::LocalNotifications::Pending().empty(), c.notifications);
    // When no fallback was needed the chosen name must be in the store afterwards, also where it
    // came from the device and the store held an empty text. The fallback rows leave the stored
    // text unchecked.
    if (!c.notifications) {
      EXPECT_EQ(engine::Prefs().GetString(LanguageUIScript::kCacheLanguageKey, ""), c.language);
    }
  }
}


TEST_F(LauncherTest, TheWorldLookAsksTheLauncherWhetherTheLogoCardIsShown) {
  ConnectLowerLayersToTheShell();  // the question goes to the live launcher
  // Both values are tried over one connection, so the answer has to be read from the launcher at
  // each question and not copied when the layers are joined.
  launcher->isMenu = true;
  EXPECT_TRUE(LookGame::Current().IsMenuShown());
  launcher->isMenu = false;
  EXPECT_FALSE(LookGame::Current().IsMenuShown());
}

TEST_F(LauncherTest, TheHomeScreensDownloadAndCancelThroughTheHotUpdateRoad) {
  auto& controller = Singleton<ReplaceController>::GetSingleton();
  // The controller is a singleton that outlives the test. Its manifest is kept here and put back
  // on the last line.
  const auto localData = controller.m_localData;
  controller.m_localData.reset();  // no local manifest: the road refuses at once
  ConnectLowerLayersToTheShell();
  int failures = 0;
  int successes = 0;
  {
    testing_support::LogCapture log;
    // The refusal calls the failure callback before DownLoad returns, so the counts can be checked
    // without running a frame. It must come exactly once, and success not at all.
    HomeShell::Current().DownLoad(5, [&] { ++successes; }, [&](const std::string&) { ++failures; }, [](float) {});
    EXPECT_TRUE(log.Contains("there is no local manifest; level 5 cannot be downloaded"));
  }
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(successes, 0);
  // Compared as a difference, because the shared controller may already have counted cancels in
  // earlier tests.
  const int cancels = controller.m_cancelCount;
  HomeShell::Current().UnDownLoadLevel(5);
  EXPECT_EQ(controller.m_cancelCount, cancels) << "one level's stop leaves the other queues alone";
  HomeShell::Current().UnDownload(false);
  HomeShell::Current().UnDownload(true);
  EXPECT_EQ(controller.m_cancelCount, cancels + 2) << "both cancels stop every queue";
  controller.m_localData = localData;
}

TEST_F(LauncherTest, TheRunRouterOpensTheLevelSetsLevelsForGood) {
  // The installed services are process-wide, so their addresses are kept before the router
  // replaces them and are installed again at the end.
  const RunLevelServices* levelsBefore = &RunLevelServices::Current();
  const RunScreenServices* screensBefore = &RunScreenServices::Current();
  const RunPlatformServices* platformBefore = &RunPlatformServices::Current();
  ConnectRunServices();
  const RunLevelServices& run = RunLevelServices::Current();
  for (int level : {53, 52, 31, 12, 11, 30}) EXPECT_TRUE(run.IsHalloweenLevel(level)) << level;
  // 29 and 54 lie directly beside members 30 and 53, so a range that is one too wide would be
  // caught; 1 is far from the set.
  for (int level : {1, 29, 54}) EXPECT_FALSE(run.IsHalloweenLevel(level)) << level;
  // The router's unlock stores the open state under the level's own unlock key, and no other level's.
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);  // the unlock table
  // A manager that an earlier test filled must not be reused, as its tables may not come from the
  // folder set above.
  ProcessReset::Forget<LocalModelManager>();
  const UnlockDataModule::UnlockRow* row = UnlockDataModule::GetPropItem(31);
  // Level 12 belongs to the same set as 31, so its untouched key shows that the unlock does not
  // spread through the set.
  const UnlockDataModule::UnlockRow* other = UnlockDataModule::GetPropItem(12);
  ASSERT_NE(row, nullptr);
  ASSERT_NE(other, nullptr);
  run.UnlockLevel(31);
  EXPECT_EQ(engine::Prefs().GetInt(row->name, 0), static_cast<int>(UnlockDataModule::eLockState::UNLOCK));
  EXPECT_FALSE(engine::Prefs().HasKey(other->name));
  // Forgotten after the last use of the rows, so that the next test does not inherit tables read
  // from the package folder.
  ProcessReset::Forget<LocalModelManager>();
  RunLevelServices::Install(levelsBefore);
  RunScreenServices::Install(screensBefore);
  RunPlatformServices::Install(platformBefore);
}

// Once the shell is wired, the countdown's full texts end in the language table's unit words.
TEST_F(LauncherTest, TheCountdownsUnitWordsAreTheGamesLanguageTexts) {
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);  // the language table
  ProcessReset::Forget<LocalModelManager>();
  ConnectBridgesAndServices();
  LanguageManager& texts = Singleton<LanguageManager>::GetSingleton();
  ASSERT_FALSE(texts.GetInfoByID(36).empty());
  // If the table's word were also "seconds", the check below could not tell a text from the table
  // from a built-in one.
  EXPECT_NE(texts.GetInfoByID(36), "seconds");
  EXPECT_EQ(TimeManager::ToCountdownStringFull(42.0f), "42 " + texts.GetInfoByID(36));
  // 125.7 s is 2 minutes and 5.7 seconds. The fraction is dropped and the seconds are padded to
  // two digits, giving 2:05. From a minute up another unit text follows, 35 in place of 36.
  EXPECT_EQ(TimeManager::ToCountdownStringFull(125.7f), "2:05 " + texts.GetInfoByID(35));
  ProcessReset::Forget<LocalModelManager>();
}

// A failed file operation on a device short of space shows the free-space dialog that the shipped error
// table describes: the launcher's side finds the row, and the dialog's texts are the row's language texts.
TEST_F(LauncherTest, TheStorageCheckShowsTheDialogOfTheShippedErrorTable) {
  // Both pointers are read before the fake storage is fetched and the launcher's side installed,
  // so they still name what was there before the test.
  const StorageDevice* deviceBefore = &StorageDevice::Current();
  const StorageScreens* screensBefore = &StorageScreens::Current();
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);  // the error table
  ProcessReset::Forget<LocalModelManager>();
  // Both singletons are dropped, so the check starts with no earlier state and reads the error
  // table from the package.
  ProcessReset::Forget<ExceptionManager>();
  testing_support::FakeStorage& device = testing_support::FakeStorage::Get();
  StorageScreens::Install(&LauncherSideForStorage());
  device.checkSelfPermission = [] { return true; };
  // 30 MB in bytes, 31,457,280, whatever path is asked for. Against the 50 MB needed 20 MB are
  // lacking, which is the number expected in the dialog text.
  device.getPathMemory = [](const std::string&, const std::string&) { return std::int64_t{30} * 1048576; };
  // Stays empty unless the fake's dialog is called, so a size of four shows both that a dialog
  // came and that the indexing below is in range.
  std::vector<std::string> shown;
  device.showDialog = [&shown](const std::string& title, const std::string& content, const std::string& button,
                               const std::string& id) { shown = {title, content, button, id}; };

  const Error_errorTable* row =
      Singleton<LocalModelManager>::GetSingleton().GetError_errorTableModelInstance().GetElementById(1000);
  ASSERT_NE(row, nullptr);
  Singleton<ExceptionManager>::GetSingleton().Handle();
  ASSERT_EQ(shown.size(), 4u) << "no dialog was shown";
  LanguageManager& texts = Singleton<LanguageManager>::GetSingleton();
  EXPECT_EQ(shown[0], texts.GetInfoByID(row->titleId));
  EXPECT_FALSE(shown[0].empty());
  EXPECT_NE(shown[1].find("20"), std::string::npos) << shown[1];  // 50 MB needed, 30 MB free
  // The language text holds a placeholder for the missing amount, and none may be left after the
  // number is filled in.
  EXPECT_EQ(shown[1].find("{0}"), std::string::npos) << shown[1];
  EXPECT_EQ(shown[2], texts.GetInfoByID(row->yesId));
  // The dialog's id is the error row's own id, 1000, written as text.
  EXPECT_EQ(shown[3], "1000");

  // The fake holds a callback that refers to the local list above, so it must be cleared before
  // this test returns.
  testing_support::FakeStorage::Reset();
  StorageDevice::Install(deviceBefore);
  StorageScreens::Install(screensBefore);
  ProcessReset::Forget<ExceptionManager>();
  ProcessReset::Forget<LocalModelManager>();
}

}  // namespace
