/*
 * Tests how the quality tier is decided and remembered: a development override comes before the
 * player's stored choice, which comes before a cached decision made from the device's memory. Also
 * covered are the bar on video ads, the physical screen width, the tablet answer, the settings
 * cycle and the parsing of the device black list. All of this lives in process-wide state, so the
 * fixture resets it before and after each test and puts an in-memory store in place of the
 * preferences.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/device/device_quality_checker.h"
#include "app/device/device_quality_util.h"
#include "bridges/native_utils.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "save/player_prefences.h"
#include "support/log_capture.h"
#include "support/process_reset.h"

namespace {

using Quality = DeviceQualityChecker::Quality;

class DeviceQualityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The previous store is kept for TearDown, and nothing a test saves reaches it.
    m_previousPrefs = engine::SetPrefs(engine::MakeMemoryPrefStore());
    engine::Device::Reset();
    DeviceQualityChecker::DebugQuality.reset();
    DeviceQualityChecker::DontShowVideosPoorQualityDevice = false;
    DeviceQualityChecker::ResetCache();
    // Drops what the class remembers, such as the parsed list, so that no test depends on the one
    // before it.
    ProcessReset::Forget<DeviceQualityUtil>();
    NativeUtils::Instance().ResetAnswers();
  }
  void TearDown() override {
    engine::SetPrefs(std::move(m_previousPrefs));
    engine::Device::Reset();
    DeviceQualityChecker::DebugQuality.reset();
    DeviceQualityChecker::DontShowVideosPoorQualityDevice = false;
    DeviceQualityChecker::ResetCache();
    ProcessReset::Forget<DeviceQualityUtil>();
    NativeUtils::Instance().ResetAnswers();
  }
  static void SetDevice(int memoryMb, int width = 1080, int height = 1920, float dpi = 440.0f) {
    // Starts from the current facts, so those not named here keep their values.
    engine::DeviceFacts facts = engine::Device::Facts();
    facts.systemMemoryMb = memoryMb;
    facts.screenWidth = width;
    facts.screenHeight = height;
    facts.dpi = dpi;
    engine::Device::Set(facts);
  }

  // Part of the fixture, so it captures from before SetUp to the end of the test.
  testing_support::LogCapture log;

 private:
  std::unique_ptr<engine::PrefStore> m_previousPrefs;
};

TEST_F(DeviceQualityTest, MemoryDecidesBetweenHighAndPour) {
  struct Case {
    int memoryMb;
    Quality tier;
  };
  // The limit lies between 1024, still Pour, and 1025, already High.
  for (const Case& c : {Case{1025, Quality::High}, Case{1024, Quality::Pour}, Case{512, Quality::Pour},
                        Case{3072, Quality::High}}) {
    // Without this the first case's tier would be kept for all the others.
    DeviceQualityChecker::ResetCache();
    SetDevice(c.memoryMb);
    EXPECT_EQ(DeviceQualityChecker::GetDeviceQuality(), c.tier) << c.memoryMb;
    EXPECT_EQ(DeviceQualityChecker::GetDeviceQualityAsInt(), static_cast<int>(c.tier));
  }
}

TEST_F(DeviceQualityTest, TheDecidedTierIsKeptWhileThePlayerHasNoChoice) {
  SetDevice(4096);
  EXPECT_TRUE(DeviceQualityChecker::QualityIsHigh());
  // 512 MB alone would mean Pour, so High can only come from the kept decision.
  SetDevice(512);
  EXPECT_TRUE(DeviceQualityChecker::QualityIsHigh());
  EXPECT_TRUE(DeviceQualityChecker::QualityIsNotPour());
}

TEST_F(DeviceQualityTest, AStoredChoiceWinsOverTheCacheAndIsReadAfresh) {
  SetDevice(4096);
  EXPECT_EQ(DeviceQualityChecker::GetDeviceQuality(), Quality::High);
  DeviceQualityUtil::SetDefaultQuality(Quality::Low);
  EXPECT_EQ(DeviceQualityChecker::GetDeviceQuality(), Quality::Low);
  EXPECT_TRUE(DeviceQualityChecker::QualityIsLow());
  // The tier can also be given as a number, where 0 is Pour. The changed answer shows that the
  // stored choice is read on every call.
  DeviceQualityUtil::SetDefaultQuality(0);
  EXPECT_EQ(DeviceQualityChecker::GetDeviceQuality(), Quality::Pour);
  // Without the choice the earlier decision comes back.
  PlayerPrefences::DeleteKey("game_rendering_quality");
  EXPECT_EQ(DeviceQualityChecker::GetDeviceQuality(), Quality::High);
}

TEST_F(DeviceQualityTest, TheDevelopmentOverrideWinsOverAStoredChoice) {
  DeviceQualityChecker::DebugQuality = Quality::Low;
  DeviceQualityUtil::SetDefaultQuality(Quality::High);
  EXPECT_EQ(DeviceQualityChecker::GetDeviceQuality(), Quality::Low);
  // It is copied once, at first use.
  DeviceQualityChecker::DebugQuality = Quality::High;
  EXPECT_EQ(DeviceQualityChecker::GetDeviceQuality(), Quality::Low);
}

TEST_F(DeviceQualityTest, AStoredNumberThatIsNoTierIsLoggedOnceAndIgnored) {
  SetDevice(512);
  // Written straight to the preferences, because SetDefaultQuality would refuse the number.
  PlayerPrefences::SetInt("game_rendering_quality", 7);
  // With the stored 7 ignored, the 512 MB decide, which gives Pour.
  EXPECT_EQ(DeviceQualityChecker::GetDeviceQuality(), Quality::Pour);
  EXPECT_EQ(DeviceQualityUtil::DefaultQuality(), Quality::Pour);
  EXPECT_EQ(DeviceQualityChecker::GetDeviceQuality(), Quality::Pour);
  // Three reads of the bad number leave a single error.
  EXPECT_EQ(log.Count("DVQL: ERROR: the stored rendering quality 7 is no quality tier"), 1u);

  // Nor is such a number stored.
  DeviceQualityUtil::SetDefaultQuality(-1);
  // The old 7 is still there, so the refused -1 neither replaced nor deleted it.
  EXPECT_EQ(PlayerPrefences::GetInt("game_rendering_quality", 0), 7);
  EXPECT_EQ(log.Count("DVQL: ERROR: -1 is no quality tier"), 1u);
}

TEST_F(DeviceQualityTest, VideoAdsAreBarredOnlyOnPourDevicesWhenTheSwitchIsOn) {
  struct Case {
    bool barPoor;
    int memoryMb;
    bool canShow;
  };
  // Only the switch and a Pour device together bar the ads; either one alone does not.
  for (const Case& c : {Case{false, 512, true}, Case{true, 512, false}, Case{true, 2048, true},
                        Case{false, 2048, true}}) {
    DeviceQualityChecker::ResetCache();
    SetDevice(c.memoryMb);
    DeviceQualityChecker::DontShowVideosPoorQualityDevice = c.barPoor;
    EXPECT_EQ(DeviceQualityChecker::CanShowVideoAdsOnDevice(), c.canShow) << c.barPoor << " " << c.memoryMb;
  }
}

TEST_F(DeviceQualityTest, PhysicalWidthIsTheShorterSideOverTheDensity) {
  float inches = 0.0f, pixels = 0.0f;
  // Held sideways, the shorter side is the height: 1080 / 440 is about 2.45 inches.
  SetDevice(2048, 1920, 1080, 440.0f);
  EXPECT_TRUE(DeviceQualityChecker::CanGetPhysicalScreenWidth(inches, pixels));
  EXPECT_FLOAT_EQ(pixels, 1080.0f);
  EXPECT_FLOAT_EQ(inches, 1080.0f / 440.0f);

  // With a density of 0 there is nothing to divide by, so the call returns false and sets the
  // width to -1.
  SetDevice(2048, 1080, 1920, 0.0f);
  EXPECT_FALSE(DeviceQualityChecker::CanGetPhysicalScreenWidth(inches));
  EXPECT_FLOAT_EQ(inches, -1.0f);
}

TEST_F(DeviceQualityTest, TheTabletAnswerIsDecidedAtTheFirstCallAndKept) {
  struct Case {
    int width, height;
    float dpi;
    bool checkSize;
    bool pad;
  };
  // 1536 / 264 is about 5.8 inches and counts as a pad, 1080 / 440 is about 2.5 and does not. The
  // last two cases have the large screen again, but once the size is not to be checked and once
  // the density is unknown.
  for (const Case& c : {Case{1536, 2048, 264.0f, true, true}, Case{1080, 1920, 440.0f, true, false},
                        Case{1536, 2048, 264.0f, false, false}, Case{1536, 2048, 0.0f, true, false}}) {
    DeviceQualityChecker::ResetCache();
    log.Clear();
    SetDevice(2048, c.width, c.height, c.dpi);
    EXPECT_EQ(DeviceQualityChecker::IsPad(c.checkSize), c.pad) << c.width << " " << c.dpi << " " << c.checkSize;
    // Later calls answer the same, whatever they ask and whatever the screen does.
    SetDevice(2048, 1536, 2048, c.pad ? 440.0f : 100.0f);
    EXPECT_EQ(DeviceQualityChecker::IsPad(!c.checkSize), c.pad);
    // The two calls leave one notice, since only the deciding call writes it.
    EXPECT_EQ(log.Count("DEVICE QUALITY: This class is not yet setup to detect Android tablets/pads - so "
                        "returning false for IsPad"),
              1u);
  }
}

TEST_F(DeviceQualityTest, TheSettingsCycleBouncesBetweenPourAndHigh) {
  SetDevice(512);  // Pour
  std::vector<Quality> seen;
  for (int i = 0; i < 6; ++i) {
    Quality next = DeviceQualityUtil::NextQuality();
    // The next step starts from the stored tier, so each answer has to be saved before asking
    // again.
    DeviceQualityUtil::SetDefaultQuality(next);
    seen.push_back(next);
  }
  // Low is followed by High one time and by Pour the next, so the step depends on the direction of
  // travel as well as on the current tier.
  EXPECT_EQ(seen, (std::vector<Quality>{Quality::Low, Quality::High, Quality::Low, Quality::Pour, Quality::Low,
                                        Quality::High}));
}

TEST_F(DeviceQualityTest, TheFirstStepFromLowGoesDown) {
  // No step has been taken yet, so there is no direction to continue, and the cycle goes down to
  // Pour.
  DeviceQualityUtil::SetDefaultQuality(Quality::Low);
  EXPECT_TRUE(DeviceQualityUtil::IfUserHaveSet());
  EXPECT_EQ(DeviceQualityUtil::NextQuality(), Quality::Pour);
}

struct BlackListCase {
  const char* name;
  const char* text;
  // Has the same type as the parsed list, comparator included, so that the two maps can be
  // compared directly.
  std::map<std::string, Quality, std::less<>> entries;
  size_t parseErrors;
  size_t repeatErrors;
  size_t rangeErrors;
};

class BlackListParse : public DeviceQualityTest, public ::testing::WithParamInterface<BlackListCase> {};

TEST_P(BlackListParse, BuildsTheListAndReportsBadEntriesToTheEngineLog) {
  const BlackListCase& c = GetParam();
  DeviceQualityUtil::InitBlackList(c.text);
  // Even an empty text must produce a list, only one without entries.
  ASSERT_NE(DeviceQualityUtil::BlackList(), nullptr);
  EXPECT_EQ(*DeviceQualityUtil::BlackList(), c.entries);
  EXPECT_EQ(log.Count("BlackList Parse Error"), c.parseErrors);
  EXPECT_EQ(log.Count("BlackList Contains RepeatItem!"), c.repeatErrors);
  EXPECT_EQ(log.Count("BlackList Quality Out Of Range"), c.rangeErrors);
  for (const auto& line : log.Lines()) EXPECT_EQ(line.level, engine::LogLevel::Error) << line.text;
}

// In "FiveEntries" a:2 is stored, the empty piece and the c without a colon are passed over
// silently, b:x is a parse error and a:0 repeats a name, so the first tier stays. In the
// out-of-range case z:9 is refused without taking the name, so the later z:1 is stored. A number
// too large for an int counts as a parse error, not as out of range.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlackListParse,
    ::testing::Values(
        BlackListCase{"FiveEntries", "a:2,,b:x,a:0,c", {{"a", Quality::High}}, 1, 1, 0},
        BlackListCase{"DefaultRemoteText", "0", {}, 0, 0, 0},
        BlackListCase{"Empty", "", {}, 0, 0, 0},
        BlackListCase{"SeveralDevices", "SM-A105F:0,Redmi 9A:1, 2", {{"SM-A105F", Quality::Pour}, {"Redmi 9A", Quality::Low}}, 0, 0, 0},
        BlackListCase{"BlanksAroundTheTier", "x: 1 ,y:+2", {{"x", Quality::Low}, {"y", Quality::High}}, 0, 0, 0},
        BlackListCase{"TooManyPartsOrNoName", "a:b:1,:1,:x", {}, 1, 0, 0},
        BlackListCase{"TierOutsideTheEnumeration", "z:9,w:-1,z:1", {{"z", Quality::Low}}, 0, 0, 2},
        BlackListCase{"NotAnInteger", "p:1.5,q:,r:99999999999", {}, 3, 0, 0}),
    [](const ::testing::TestParamInfo<BlackListCase>& param) { return std::string(param.param.name); });

TEST_F(DeviceQualityTest, BlackListLooksTheDeviceUpByTheNameTheNativeSideGives) {
  std::optional<Quality> tier;
  // The desktop's stand-in name with the default remote text: not listed.
  EXPECT_FALSE(DeviceQualityUtil::IfInBlackList(tier));
  EXPECT_EQ(DeviceQualityUtil::DeviceName(), "Desktop");
  EXPECT_FALSE(tier.has_value());

  // Starts the class afresh, so neither the device name nor the list of the first half carries
  // over.
  ProcessReset::Forget<DeviceQualityUtil>();
  NativeUtils::Instance().SetAnswer("getDevice", std::string("Pixel 3a"));
  DeviceQualityUtil::InitBlackList("Nexus:0,Pixel 3a:1");
  log.Clear();
  EXPECT_TRUE(DeviceQualityUtil::IfInBlackList(tier));
  EXPECT_EQ(tier, Quality::Low);
  // The entry joins the device name and the number of its tier, where 1 is Low.
  EXPECT_EQ(log.Count("In BlackListPixel 3a:1"), 1u);
  // The tier decision does not consult the list.
  SetDevice(4096);
  // The device is listed as Low, yet its 4096 MB still make it High.
  EXPECT_EQ(DeviceQualityChecker::GetDeviceQuality(), Quality::High);
}

}  // namespace
