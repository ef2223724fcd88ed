// The settings screen: its rows' texts and icons, the music and sound switches, the quality ping-pong with
// and without a ball, the privacy page through the link opener, the data-collection row by the region
// answer with its opt-out kept across a restart, and a language change re-applying every row.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "app/device/device_quality_checker.h"
#include "app/device/device_quality_util.h"
#include "app/widgets/toast_view_module.h"
#include "ball/ball.h"
#include "engine/ui/ui_atlas.h"
#include "engine/ui/ui_sprite.h"
#include "engine/platform/ad_network.h"
#include "home_screens_fixture.h"
#include "net/advertisements.h"
#include "net/eea_checker.h"
#include "run/game_manager.h"
#include "run/music_player.h"
#include "save/records/user_settings.h"
#include "support/log_capture.h"
#include "ui/home/select_language_view_module.h"
#include "ui/home/setting_view_module.h"
#include "support/process_reset.h"

namespace {

using home_screens_test::HomeScreensTest;
using game_server_test::RegisteredView;
using Quality = DeviceQualityChecker::Quality;

// Drives the real settings screen by clicking its named widgets, then compares the row's text and
// icon with the value that was stored. The quality direction, the cached tier, the region answer,
// the ad network's consent and the music player are all held statically, so they outlive a test.
// SetUp and TearDown both reset them, which lets the tests run in any order. The static helpers
// look widgets up by name on each call, so they keep working after the screen is closed and built
// again.
class SettingViewModuleTest : public HomeScreensTest {
 protected:
  void SetUp() override {
    HomeScreensTest::SetUp();
    // With the direction at -1 the first step goes down a tier: from High to Low, or from Low to
    // Pour. The tier sequences expected below depend on this start.
    DeviceQualityUtil::qualityDirection = -1;
    DeviceQualityChecker::ResetCache();
    ProcessReset::Forget<EEAChecker>();
    engine::AdNetwork::Reset();
    ProcessReset::Forget<MusicPlayer>();
  }
  void TearDown() override {
    // The record keeps a plain pointer to a ball that a test made, so it is dropped before the
    // base class takes the test down.
    GameManager::Record().ball = nullptr;
    ProcessReset::Forget<MusicPlayer>();
    ProcessReset::Forget<EEAChecker>();
    WWWManager::UnLoad(EEAChecker::kRequestKey);
    engine::AdNetwork::Reset();
    DeviceQualityChecker::ResetCache();
    HomeScreensTest::TearDown();
  }
  SettingViewModule& Settings() { return Open<SettingViewModule>(ViewsName::SettingsViewModule); }
  static std::string Label(const char* name) { return LabelOf(ViewsName::SettingsViewModule, name); }
  static std::string Icon(const char* name) {
    return In(ViewsName::SettingsViewModule, name)->GetComponent<engine::UISprite>()->SpriteName();
  }
  static bool DataRowShown() { return Shown(In(ViewsName::SettingsViewModule, "NotCollectDataObj")); }
  // Builds the screen anew, for what is decided at creation, such as whether the data row shows.
  // Without the frame between, a lookup by name could still find a widget of the closed tree.
  void Reopen() {
    Views().CloseView(ViewsName::SettingsViewModule);
    Frame();  // the closed tree goes at the end of the frame
    Views().OpenView(ViewsName::SettingsViewModule);
  }
};

// Both switches start on. One click on each row moves its text to the next id (4 to 5, 6 to 7) and
// puts "_1" on the icon's name.
TEST_F(SettingViewModuleTest, MusicAndSoundFlipTheirStoredSwitchesAndTheirRows) {
  Settings();
  EXPECT_EQ(Label("MusicLabel"), Text(4));
  EXPECT_EQ(Icon("MusicIconSprite"), "shezhi01");
  EXPECT_EQ(Label("SoundLabel"), Text(6));
  EXPECT_EQ(Icon("SoundIconSprite"), "shezhi02");
  ClickOn(ViewsName::SettingsViewModule, "MusicBgSprite");
  ClickOn(ViewsName::SettingsViewModule, "SoundBgSprite");
  EXPECT_FALSE(UserSettings::IsMusicOn());
  EXPECT_FALSE(UserSettings::IsSoundOn());
  // The default of -1 makes a key that was never written fail here; a default of 0 would pass for
  // "off".
  EXPECT_EQ(PlayerPrefences::GetInt("Music", -1), 0);
  EXPECT_EQ(Label("MusicLabel"), Text(5));
  EXPECT_EQ(Icon("MusicIconSprite"), "shezhi01_1");
  EXPECT_EQ(Label("SoundLabel"), Text(7));
  EXPECT_EQ(Icon("SoundIconSprite"), "shezhi02_1");
}

TEST_F(SettingViewModuleTest, MusicSwitchedOnPlaysTheNewestWorldsMenuMusic) {
  MusicPlayer::init();
  // Music is switched off before the screen opens, so the single click below switches it on.
  UserSettings::SetMusicTo(false);
  Settings();
  ClickOn(ViewsName::SettingsViewModule, "MusicBgSprite");
  EXPECT_TRUE(UserSettings::IsMusicOn());
  // Polled rather than read once, as the player need not have taken up the level by the time the
  // click returns.
  ASSERT_TRUE(RunUntil([] { return MusicPlayer::mLastComeInNumber == SettingViewModule::kMenuMusicLevel; }, 8000));
}

// The direction turns at each end: High, Low, Pour, then back through Low to High.
TEST_F(SettingViewModuleTest, QualityPingPongsAndResetsTheBallWhenThereIsOne) {
  DeviceQualityUtil::SetDefaultQuality(Quality::High);
  Settings();
  EXPECT_EQ(Label("QualityLabel"), Text(187));
  // Without a ball the steps still store and show the tier.
  const struct {
    Quality tier;
    int text;
  } steps[] = {{Quality::Low, 188}, {Quality::Pour, 189}, {Quality::Low, 188}, {Quality::High, 187}};
  for (const auto& step : steps) {
    ClickOn(ViewsName::SettingsViewModule, "QualityBgSprite");
    EXPECT_EQ(DeviceQualityUtil::StoredQuality(), std::optional<Quality>(step.tier));
    EXPECT_EQ(Label("QualityLabel"), Text(step.text));
  }
  // The four steps ended on High again, so this fifth click goes to Low once more, now with a ball
  // whose geometry number must follow the tier.
  auto* ball = engine::GameObject::Create("Ball")->AddComponent<Ball>();
  GameManager::Record().ball = ball;
  ClickOn(ViewsName::SettingsViewModule, "QualityBgSprite");
  EXPECT_EQ(DeviceQualityUtil::StoredQuality(), std::optional<Quality>(Quality::Low));
  EXPECT_EQ(ball->ballGeoNumber, static_cast<int>(Quality::Low));
}

// Each tier shows a picture of its own on the quality row (not one icon for all three), drawn from the
// atlas the row's icon uses: at opening and after each step.
TEST_F(SettingViewModuleTest, EachQualityTierHasItsOwnIcon) {
  DeviceQualityUtil::SetDefaultQuality(Quality::Low);
  Settings();
  auto* icon = In(ViewsName::SettingsViewModule, "QualityIconSprite")->GetComponent<engine::UISprite>();
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(icon->Atlas(), nullptr);
  // Low, then Pour, Low and High by the ping-pong: each tier's icon the same each time it comes back.
  std::map<Quality, std::string> icons;
  // The click at the end of a pass sets the tier that the next pass looks at. The fourth click
  // only leaves High again and its result is not examined.
  for (int step = 0; step < 4; ++step) {
    const Quality tier = DeviceQualityUtil::DefaultQuality();
    SCOPED_TRACE(static_cast<int>(tier));
    EXPECT_NE(icon->Atlas()->GetSprite(icon->SpriteName()), nullptr) << icon->SpriteName() << " is in the atlas";
    // try_emplace leaves an existing entry alone and reports it as not fresh. Low comes up in
    // passes 0 and 2, so the second time its icon is compared with the first.
    auto [known, fresh] = icons.try_emplace(tier, icon->SpriteName());
    if (!fresh) {
      EXPECT_EQ(known->second, icon->SpriteName());
    }
    ClickOn(ViewsName::SettingsViewModule, "QualityBgSprite");
  }
  // Checked before the lookups below, because operator[] would add an empty name for a tier never
  // visited, and that name would count as a distinct icon.
  ASSERT_EQ(icons.size(), 3u);
  const std::set<std::string> distinct{icons[Quality::Pour], icons[Quality::Low], icons[Quality::High]};
  EXPECT_EQ(distinct.size(), 3u) << "the three tiers' icons differ";
}

// Tiers 0 to 2 run from Pour to High while their text ids run down from 189 to 187. The number 3
// is the first past the end: it gives an empty text and logs an error.
TEST_F(SettingViewModuleTest, QualityTextsOfEachTierAndOfANumberThatIsNone) {
  EXPECT_EQ(SettingViewModule::GetQualityString(0), Text(189));
  EXPECT_EQ(SettingViewModule::GetQualityString(1), Text(188));
  EXPECT_EQ(SettingViewModule::GetQualityString(2), Text(187));
  testing_support::LogCapture log;
  EXPECT_EQ(SettingViewModule::GetQualityString(3), "");
  EXPECT_TRUE(log.Contains("BC === Quality Enum Error."));
}

TEST_F(SettingViewModuleTest, PrivacyOpensThePublishersPolicyPage) {
  Settings();
  ClickOn(ViewsName::SettingsViewModule, "RedeemCodeBgSprite");
  // Fatal on purpose: the next line indexes the first opened address.
  ASSERT_EQ(engine::UrlOpener::Opened().size(), 1u);
  EXPECT_EQ(engine::UrlOpener::Opened()[0], "https://www.tilerunner.example/en/policies/privacy-policy?hl=en");
  EXPECT_FALSE(SettingViewModule::SocialInstalled(SettingViewModule::kSocialPackage));
}

// A desktop that cannot open the page says so on screen: the toast tells the player, in their language.
TEST_F(SettingViewModuleTest, APrivacyPageTheDesktopCannotOpenIsToldInAToast) {
  RegisteredView<ToastViewModule>(ViewsName::ToastViewModule);
  Settings();
  // The order matters. The toast from the failing pass stays open, so the succeeding pass has to
  // come first to find it closed, and the text can still be read after the loop.
  for (const bool opens : {true, false}) {
    SCOPED_TRACE(opens);
    engine::UrlOpener::SetHandler([opens](const std::string&) { return opens; });
    ClickOn(ViewsName::SettingsViewModule, "RedeemCodeBgSprite");
    EXPECT_EQ(Views().IsOpened(ViewsName::ToastViewModule), !opens);
  }
  // The handler is static, so it is taken out here to keep it from answering for later tests.
  engine::UrlOpener::SetHandler(nullptr);
  EXPECT_EQ(LabelOf(ViewsName::ToastViewModule, "label_content"), "This link could not be opened on this device.");
}

TEST_F(SettingViewModuleTest, TheDataRowFollowsTheRegionAnswer) {
  // The checker is pointed at the test's own server before the screen opens, so its request gets
  // the prepared answer.
  EEAChecker::s_urlOverride = Peer().Url(EEAChecker::kPath);
  Peer().On(EEAChecker::kPath, {.body = R"({"is_request_in_eea_or_unknown":false})"});
  Settings();
  EXPECT_TRUE(DataRowShown()) << "no answer yet counts as inside";
  ASSERT_TRUE(RunUntil([] { return EEAChecker::isApplicable.has_value(); }));
  Reopen();
  EXPECT_FALSE(DataRowShown()) << "outside the EEA the row is hidden at every creation";
  Reopen();
  EXPECT_FALSE(DataRowShown());
  // Three openings, one request: once the answer is held, a new screen uses it and does not ask
  // again.
  EXPECT_EQ(Peer().ReceivedCount(EEAChecker::kPath), 1);
}

TEST_F(SettingViewModuleTest, TheOptOutButtonStoresARefusalAndTheOtherOnlyCloses) {
  // Setting the answer directly puts the player inside the region without any request, so the row
  // is there from the start.
  EEAChecker::isApplicable = true;
  Settings();
  ASSERT_TRUE(DataRowShown());
  ClickOn(ViewsName::SettingsViewModule, "NotCollectDataBgSprite");
  EXPECT_EQ(ShownQuestion(), Text(328));
  Click(pool->m_Dialog.Get(), "noButton");
  EXPECT_FALSE(engine::Prefs().HasKey(Advertisements::kConsentKey)) << "text 30 records nothing";
  // The first answer closed the dialog, so the row is clicked again to ask the question a second
  // time.
  ClickOn(ViewsName::SettingsViewModule, "NotCollectDataBgSprite");
  Click(pool->m_Dialog.Get(), "yesButton");
  // A refusal is stored as 2 and handed to the ad network as false. The default of 0 makes a
  // missing key fail.
  EXPECT_EQ(engine::Prefs().GetInt(Advertisements::kConsentKey, 0), 2);
  EXPECT_EQ(engine::AdNetwork::Consent(), std::optional<bool>(false));
  // A restart keeps the refusal: the ad network starts with it.
  engine::AdNetwork::Reset();
  Advertisements ads;
  ads.Initialize();
  EXPECT_EQ(engine::Prefs().GetInt(Advertisements::kConsentKey, 0), 2);
}

TEST_F(SettingViewModuleTest, ALanguageChangeReappliesEveryRowAtOnce) {
  DeviceQualityUtil::SetDefaultQuality(Quality::Low);
  Settings();
  // No frame runs and the screen is not reopened after this, so the rows must be rewritten while
  // the event is being dispatched.
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_REFRESH_LANGUAGE, LanguageType::ChineseSimplified);
  auto& texts = Singleton<LanguageManager>::GetSingleton();
  const LanguageType zh = LanguageType::ChineseSimplified;
  EXPECT_EQ(Label("MusicLabel"), texts.GetInfoByID(zh, 4));
  EXPECT_EQ(Label("SoundLabel"), texts.GetInfoByID(zh, 6));
  EXPECT_EQ(Label("LanguageLabel"), texts.GetInfoByID(zh, 1));
  EXPECT_EQ(Label("QualityLabel"), texts.GetInfoByID(zh, 188));
  EXPECT_EQ(Label("RedeemCodeLabel"), texts.GetInfoByID(zh, 227));
}

// The picker is registered first so that the row has a view to open. The settings stay open
// beneath it.
TEST_F(SettingViewModuleTest, TheLanguageRowOpensThePickerOverTheSettings) {
  RegisteredView<SelectLanguageViewModule>(ViewsName::SelectLanguageViewModule);
  Settings();
  ClickOn(ViewsName::SettingsViewModule, "LanguageBgSprite");
  EXPECT_TRUE(Views().IsOpened(ViewsName::SelectLanguageViewModule));
  EXPECT_TRUE(Views().IsOpened(ViewsName::SettingsViewModule));
}

}  // namespace
