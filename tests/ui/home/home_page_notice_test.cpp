// The home-page notice: reading the record (keys named in the text, times, hostile ids and icon names),
// caching the icon (from the cache or downloaded), the show rules in order with the show window's ends,
// the counters of displays and clicks with their limits, and a cached icon that is no picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/framework/data_module_manager.h"
#include "bridges/native_utils.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "net/download_manager.h"
#include "net/game_server_fixture.h"
#include "support/log_capture.h"
#include "ui/home/home_page_data_module.h"
#include "ui/home/home_page_manager.h"
#include "ui/home/logo_view.h"
#include "ui/home/player_data_module.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::system_clock;

// Encodes a real 8 by 8 texture, so the bytes can be decoded again as a picture when the icon is
// displayed.
std::string Png() {
  engine::Texture picture(8, 8, "icon");
  return engine::ScreenCapture::EncodePng(picture);
}

// Adds notice helpers to the server fixture, which supplies the peer that serves icons, the data
// folder, the manual clock and the loop that runs pending work. A test goes through the same
// stages as the program: Launch reads and checks the record, MenuLoad displays it.
class HomePageNoticeTest : public game_server_test::GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    Manager() = HomePageManager{};
    // 2026-03-05 11:00 local time, inside the default window.
    Clock().SetUtcNow(Clock::time_point(std::chrono::sys_days{std::chrono::year{2026} / 3 / 5}) + std::chrono::hours(11));
  }
  // The manager and its downloads are dropped first, while the server fixture they work with still
  // exists.
  void TearDown() override {
    Manager() = HomePageManager{};
    DownloadManager::UnloadAll();
    WWWManager::UnLoad(0);
    GameServerTest::TearDown();
  }
  static HomePageManager& Manager() { return Singleton<HomePageManager>::GetSingleton(); }

  // A record that passes the rules by default, with a window from 10:00 to 12:00 on the fixture's
  // day. extra goes directly before the closing brace, so it must begin with a comma. The icon
  // address points at the test peer, and its last part becomes the name in the cache.
  std::string Notice(const std::string& extra = "", const std::string& id = "n1", const std::string& icon = "icon.png") {
    return R"({"messeng_show_id": ")" + id + R"(", "messeng_show_type": "4", "messeng_icon": ")" + Peer().Url("/p/" + icon) +
           R"(", "messeng_jump_to": "https://n.example/go", "messeng_start_time": "20260305:10", )"
           R"("messeng_stop_time": "20260305:12", "messeng_reddot_show": "1")" + extra + "}";
  }
  // Each notice id has its own icon folder, so the same icon name under another id is a different
  // file.
  static std::string Cached(const std::string& id = "n1", const std::string& name = "icon.png") {
    return HomePageManager::PagePath() + id + "/icon/" + name;
  }
  static void WriteCached(const std::string& bytes, const std::string& id = "n1") {
    fs::create_directories(fs::path(Cached(id)).parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a launch looks for it.
    std::ofstream(Cached(id), std::ios::binary) << bytes;
  }
  // A launch: the record is read and checked; then a finished menu load displays it.
  bool Launch(const std::string& json) {
    Manager() = HomePageManager{};
    Manager().SetJsonInfo(json);
    Manager().Check();
    // The condition is never true and the limit is 0, so this runs what is already pending without
    // waiting for more.
    RunUntil([] { return false; }, 0);
    return Manager().m_isCanShow;
  }
  // A finished menu load; `limitMs` bounds the wait for the display (short where none is expected).
  bool MenuLoad(int limitMs = 3000) {
    // Read before the display is asked for. The count rises when the icon is displayed, so a
    // higher count is the sign that the asynchronous load has finished.
    const int before = HomePageDataModule::ShowHomePageIconCount();
    Manager().ShowViewModule();
    return RunUntil([before] { return HomePageDataModule::ShowHomePageIconCount() > before; }, limitMs);
  }
  // Sets a time on the same day as SetUp, so that only the hour, minute and second place it inside
  // or outside the window.
  void At(int hour, int minute, int second) {
    Clock().SetUtcNow(Clock::time_point(std::chrono::sys_days{std::chrono::year{2026} / 3 / 5}) + std::chrono::hours(hour) +
                      std::chrono::minutes(minute) + std::chrono::seconds(second));
  }
};

TEST_F(HomePageNoticeTest, TheRecordReadsOnlyWhatItsTextNamesAndRefusesFaults) {
  const HomePage good = HomePage::FromJson(Notice(R"(, "messeng_icon_show": 3)"));
  EXPECT_TRUE(good.m_isSuccess);
  EXPECT_EQ(good.messeng_icon_show, "3");
  EXPECT_EQ(good.messeng_icon_click, "");
  // In the third row messeng_icon occurs only as the beginning of messeng_icon_click, so a plain
  // text search would wrongly find it. The last two rows replace the 11 characters of a time such
  // as 20260305:10, first by another format and then by hour 25.
  const struct {
    const char* name;
    std::string json;
  } faults[] = {
      {"empty", ""},
      {"not JSON", "messeng_show_id"},
      {"a key named inside a longer one but missing", R"({"messeng_icon_click": "1", "messeng_start_time": "20260305:10", "messeng_stop_time": "20260305:12"})"},
      {"no window", R"({"messeng_show_id": "n1", "messeng_icon": "https://a/i.png"})"},
      {"a malformed time", Notice().replace(Notice().find("20260305:10"), 11, "2026-03-05 10")},
      {"an hour out of range", Notice().replace(Notice().find("20260305:12"), 11, "20260305:25")},
  };
  for (const auto& fault : faults) EXPECT_FALSE(HomePage::FromJson(fault.json).m_isSuccess) << fault.name;
}

TEST_F(HomePageNoticeTest, HostileIdsAndIconNamesWriteNothingOutsideThePageFolder) {
  // The id becomes a folder and the last part of the icon address a file name. The ids climb up,
  // contain either kind of separator or are empty; the icons give "..", an encoded separator or no
  // name at all.
  const struct {
    const char* id;
    const char* icon;
  } hostile[] = {{"../../escape", "icon.png"}, {"..", "icon.png"}, {"a/b", "icon.png"}, {"a\\b", "icon.png"},
                 {"", "icon.png"}, {"n1", ".."}, {"n1", "x/..%2f.."}, {"n1", ""}, {"n1", "dir/"}};
  // The peer would deliver the icon if asked, so the count of 0 at the end means that no request
  // was made, not that one failed.
  Peer().On("/p/icon.png", {.body = Png()});
  for (const auto& h : hostile) {
    const std::string json = Notice("", h.id, h.icon);
    EXPECT_FALSE(HomePage::FromJson(json).m_isSuccess) << h.id << " " << h.icon;
    EXPECT_FALSE(Launch(json)) << h.id << " " << h.icon;
  }
  // Leaves time for a download or a write that might have been started, so that it would show in
  // the folder listing.
  RunFor(100);
  // Only the page folder itself was made, and nothing lies beside it.
  std::size_t entries = 0;
  for (const auto& entry : fs::recursive_directory_iterator(Data().Path())) {
    ++entries;
    // rfind with position 0 tests whether the path begins with the given text.
    EXPECT_EQ(entry.path().string().rfind(Data().Path().string() + "/ANDROID", 0), 0u) << entry.path();
  }
  EXPECT_LE(entries, 2u);
  EXPECT_EQ(Peer().ReceivedCount("/p/icon.png"), 0);
}

TEST_F(HomePageNoticeTest, AMissingIconIsDownloadedIntoItsCacheThenShown) {
  Peer().On("/p/icon.png", {.body = Png()});
  // The result is not used, because the icon is not cached yet; the next line waits until the
  // download has made the notice showable.
  Launch(Notice());
  ASSERT_TRUE(RunUntil([] { return Manager().m_isCanShow; }));
  EXPECT_TRUE(fs::exists(Cached()));
  EXPECT_TRUE(MenuLoad());
  EXPECT_EQ(HomePageDataModule::CurrentHomePageID(), "n1");
  EXPECT_NE(Manager().m_iconTexture, nullptr);
  // The next launch finds the icon cached and downloads nothing.
  EXPECT_TRUE(Launch(Notice()));
  // Still the single request of the first launch: the second one found the file.
  EXPECT_EQ(Peer().ReceivedCount("/p/icon.png"), 1);
}

TEST_F(HomePageNoticeTest, TheWindowAdmitsBothEndsAndNotOneSecondMore) {
  // With the icon in the cache no download is involved, so the time alone decides the result of
  // Launch.
  WriteCached(Png());
  // Both ends belong to the window: 10:00:00 and 12:00:00 are shown, one second before or after is
  // not.
  const struct {
    int h, m, s;
    bool shown;
  } cases[] = {{9, 59, 59, false}, {10, 0, 0, true}, {12, 0, 0, true}, {12, 0, 1, false}};
  for (const auto& c : cases) {
    At(c.h, c.m, c.s);
    EXPECT_EQ(Launch(Notice()), c.shown) << c.h << ":" << c.m << ":" << c.s;
  }
}

TEST_F(HomePageNoticeTest, TheShowRulesStopTheNoticeInTheirOrder) {
  WriteCached(Png());
  // Each row breaks one rule on top of a record that otherwise passes. An unreadable limit refuses
  // the notice when it is checked at launch, although a click on a notice already shown treats
  // such a limit as none. A show limit of 0 is met before the first display.
  const struct {
    const char* name;
    std::string extra;
    bool installed;
    bool shown;
  } cases[] = {
      {"all pass", "", false, true},
      {"an installed package", R"(, "messeng_package_name": "com.a;com.b")", true, false},
      {"a show limit that is no integer", R"(, "messeng_icon_show": "three")", false, false},
      {"a click limit that is no integer", R"(, "messeng_icon_click": "1x")", false, false},
      {"a zero show limit", R"(, "messeng_icon_show": "0")", false, false},
  };
  for (const auto& c : cases) {
    // Set for every case, since the answer stays until it is changed. It applies to whichever
    // package is asked about.
    NativeUtils::Instance().SetAnswer("isInstalled", c.installed);
    EXPECT_EQ(Launch(Notice(c.extra)), c.shown) << c.name;
  }
  // Takes back the installed answer, so that the refusal below can come only from the jump type.
  NativeUtils::Instance().SetAnswer("isInstalled", false);
  std::string badType = Notice();
  // Replaces the three characters of the quoted 4, the jump type in the default record.
  badType.replace(badType.find(R"("4")"), 3, R"("web")");
  EXPECT_FALSE(Launch(badType)) << "a jump type that is no integer";
}

TEST_F(HomePageNoticeTest, TheFirstLaunchShowsOnlyNoticesForNewPlayers) {
  auto player = std::make_shared<PlayerDataModule>();
  // The show rules find the login count through the module manager, so the player module has to be
  // registered before the first launch.
  Singleton<DataModuleManager>::GetSingleton().RegisterDataModule(player);
  WriteCached(Png());
  player->SetLoginTimes(1);
  // A count that is already there, so that a refused launch which reset the counters for the new
  // id would be noticed.
  HomePageDataModule::SetShowHomePageIconCount(2);
  EXPECT_FALSE(Launch(Notice()));
  // A value of "0" is treated like a missing key: on the first login a notice needs "1" to be
  // shown.
  EXPECT_FALSE(Launch(Notice(R"(, "messeng_new_show": "0")")));
  EXPECT_EQ(HomePageDataModule::ShowHomePageIconCount(), 2) << "the counters are untouched";
  EXPECT_TRUE(Launch(Notice(R"(, "messeng_new_show": "1")")));
  player->SetLoginTimes(2);
  // From the second login on, the notice no longer needs the new-player key.
  EXPECT_TRUE(Launch(Notice()));
}

// The limit is compared at launch and not at each display. With a limit of 3 the fourth menu load
// of the same launch still displays the icon, and the next launch finds 4 and refuses.
TEST_F(HomePageNoticeTest, AShowLimitCountsEveryMenuLoadAndStopsTheNextLaunch) {
  WriteCached(Png());
  const std::string json = Notice(R"(, "messeng_icon_show": "3")");
  ASSERT_TRUE(Launch(json));
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(MenuLoad()) << i;  // within one launch, also beyond three
  EXPECT_EQ(HomePageDataModule::ShowHomePageIconCount(), 4);
  EXPECT_FALSE(Launch(json));
  // A notice with a new id starts both counters afresh.
  WriteCached(Png(), "n2");
  // The counters belong to the notice id that was last accepted. A new id sets them to 0, so the 4
  // displays of n1 do not count against n2, which needs its own cached icon.
  EXPECT_TRUE(Launch(Notice(R"(, "messeng_icon_show": "3")", "n2")));
  EXPECT_EQ(HomePageDataModule::ShowHomePageIconCount(), 0);
}

TEST_F(HomePageNoticeTest, AClickLimitStopsTheDisplaysOfThisLaunchAndTheNext) {
  WriteCached(Png());
  const std::string json = Notice(R"(, "messeng_icon_click": "1")");
  ASSERT_TRUE(Launch(json));
  ASSERT_TRUE(MenuLoad());
  // The first click reaches the limit of 1. It ends the display for the running launch at once,
  // unlike the show limit, which waits for the next one.
  LogoView::OnClickHomepageButton();
  EXPECT_FALSE(Manager().m_isCanShow);
  // Nothing is expected here, so the whole time limit is waited out; 200 ms keeps that short.
  EXPECT_FALSE(MenuLoad(200));
  // The click count is kept in the preferences, so the new manager meets the same limit in its
  // check.
  EXPECT_FALSE(Launch(json));
}

// The launch accepts the notice because a cached file exists; its content is looked at only when
// it is displayed. The failure is logged and the display is not counted, so a broken file does not
// use up the show limit.
TEST_F(HomePageNoticeTest, ACachedIconThatIsNoPictureIsNotDisplayed) {
  WriteCached("not a picture");
  ASSERT_TRUE(Launch(Notice()));
  testing_support::LogCapture log;
  Manager().ShowViewModule();
  // Waits for the log message and not for the count, since a failed display leaves the count
  // unchanged.
  ASSERT_TRUE(RunUntil([&log] { return log.Contains("首页加载首页图片失败"); }));
  EXPECT_EQ(HomePageDataModule::ShowHomePageIconCount(), 0);
  EXPECT_TRUE(log.Contains("首页加载首页图片失败"));
}

}  // namespace
