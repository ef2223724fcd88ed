// The download roads of the hot-update road against the local peer: a level download from the chosen
// versioned folder, the generation and too-old cases, an empty download, a second download of a queued
// level, the thumbnail batches, the pre-update with its staged replacement, and the faults that must
// leave nothing installed and the local manifest as it was.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "app/core/event_system.h"
#include "hot_update_fixture.h"
#include "ui/home/download_view_module.h"
#include "ui/home/world_node_script.h"

namespace hot_update_test {
namespace {

using testing_support::PeerReply;

// Records bus events for a test to look at. The constructor subscribes this object's own address
// and the destructor takes it off again, so an instance must stay where it was built; the tests
// keep it as a local and it stops listening when the test ends.
class Events : public EventObserver {
 public:
  explicit Events(std::vector<LocalMessageType> ids) : m_ids(std::move(ids)) {
    for (auto id : m_ids) Singleton<EventSystem>::GetSingleton().SubscribeEvent(id, this);
  }
  ~Events() override {
    for (auto id : m_ids) Singleton<EventSystem>::GetSingleton().UnSubscribeEvent(id, this);
  }
  void HandleEvent(const EventObject& e) override { got.push_back(e); }
  // Copies in order of arrival. The dialog tests read them by index, so the order in which events
  // are sent is part of what they check.
  std::vector<EventObject> got;

 private:
  std::vector<LocalMessageType> m_ids;
};

// What a level download reported.
struct Outcome {
  // Both counts are kept rather than one flag so that a test can tell a callback that ran twice
  // from one that ran once.
  int successes = 0;
  int failures = 0;
  std::vector<float> progress;
  // Read from disk inside the success callback, which shows what a caller would find at that
  // moment and not merely what is there in the end.
  std::string manifestAtSuccess;
  bool Done() const { return successes + failures > 0; }
};

class DownloadRoadTest : public HotUpdateTest {
 protected:
  // The local manifest is put on disk before the controller reads it. Without a held local
  // manifest each download would fail at once, so SetUp stops here if the read gave nothing.
  void SetUp() override {
    HotUpdateTest::SetUp();
    Installed(FourLevels("1.80.0"));
    Controller().OnRefreshLocalData();
    ASSERT_TRUE(Controller().m_localData.has_value());
    SetUpServerAgain();
  }
  // The content server as the tests start from: 1.80.0, 1.80.2 and 1.81.0 listed with 1.80.5.
  void SetUpServerAgain() {
    // Also called in the middle of tests to undo a fault: it puts back the base address, the
    // version list and the served versions. The versioned folder chosen by an earlier download is
    // cleared as well.
    ConfigManager::m_httpBasePath = Peer().Url("/content/");
    PathManager::m_httpBasePath.clear();
    // Order matters here. 1.80.5 is listed but not served below, and the tests expect 1.80.2, the
    // last entry of generation 1.80, so a higher number earlier in the list must not win.
    ServeVersionList({"1.80.0", "1.80.5", "1.81.0", "1.80.2"});
    // The flavour makes the served bytes differ from an older copy: "world 5 new" can only have
    // come from this version.
    ServeVersion(FourLevels("1.80.2", " new"));
    ServeVersion(FourLevels("1.80.0"));
    ServeVersion(FourLevels("1.81.0", " next"));
  }

  // Begins a download without running the loop. The callbacks share ownership of the outcome, so
  // one that fires late still writes to a live object. Use this instead of Run when the download
  // is expected to report nothing, or to report before the loop turns.
  std::shared_ptr<Outcome> Start(int level) {
    auto outcome = std::make_shared<Outcome>();
    Controller().DownLoad(
        level, nullptr,
        [this, outcome] {
          ++outcome->successes;
          outcome->manifestAtSuccess = LocalManifestVersion();
        },
        [outcome](const std::string&) { ++outcome->failures; },
        [outcome](float p) { outcome->progress.push_back(p); });
    return outcome;
  }
  // If neither callback comes in time the expectation fails, but the outcome is still returned
  // with both counts at zero.
  std::shared_ptr<Outcome> Run(int level) {
    auto outcome = Start(level);
    EXPECT_TRUE(RunUntil([&] { return outcome->Done(); }));
    return outcome;
  }
  int Requests(const std::string& path) { return Peer().ReceivedCount(path); }
};

// Runs two downloads on one controller: level 5 meets an empty network state, and level 7 then
// finds the manifest that the first one left in memory.
TEST_F(DownloadRoadTest, FetchesTheLevelFromTheNewestVersionOfTheGeneration) {
  testing_support::LogCapture log;
  const auto outcome = Run(5);
  ASSERT_EQ(outcome->successes, 1);
  EXPECT_EQ(PathManager::m_httpBasePath, Peer().Url("/content/1_80_2/"));
  EXPECT_EQ(ReadFile(Local(World(5).path)), "world 5 new");
  EXPECT_TRUE(fs::exists(LocalBundle("Pack/Music/Music5")));
  EXPECT_FALSE(fs::exists(Local(World(7).path))) << "only the level's files";
  EXPECT_EQ(outcome->manifestAtSuccess, "1.80.2") << "the manifest is replaced before the caller hears of success";
  ASSERT_FALSE(outcome->progress.empty());
  // Progress is reported on a scale that ends at 100, not at 1.
  EXPECT_FLOAT_EQ(outcome->progress.back(), 100.0f);
  EXPECT_TRUE(log.Contains("Network data does not exist, download verification"));
  EXPECT_TRUE(log.Contains("Download Level File -> Version Comparison ...MODIFY"));
  EXPECT_TRUE(log.Contains("Update Database Table is Complete ！！！"));
  EXPECT_EQ(Controller().m_localData->m_version, "1.80.2");
  // Starts false, so the check also fails if the callback is not called before CheckLevel returns.
  bool complete = false;
  Controller().CheckLevel(5, [&complete](bool ok) { complete = ok; });
  EXPECT_TRUE(complete);

  // The held manifest serves the next download: the version list is not asked for again.
  const auto again = Run(7);
  // The counts below cover both downloads: one request each for the list and the manifest means
  // level 7 caused neither.
  EXPECT_EQ(again->successes, 1);
  EXPECT_EQ(Requests("/content/versionBase.maggic"), 1);
  EXPECT_EQ(Requests("/content/1_80_2/Repositorys/ANDROID/Repository.maggic"), 1);
  EXPECT_TRUE(log.Contains("Network data exists, download check"));
}

// Taking the manifest does not depend on fetching anything: the local version goes from 1.80.0 to
// 1.80.2 while the level's picture stays as installed.
TEST_F(DownloadRoadTest, ALevelWithEveryFileInPlaceSucceedsAtOnceAndTakesTheManifest) {
  const auto outcome = Run(2);
  EXPECT_EQ(outcome->successes, 1);
  EXPECT_EQ(outcome->manifestAtSuccess, "1.80.2");
  EXPECT_EQ(ReadFile(Local(World(2).path)), "world 2") << "present files are not fetched again";
}

TEST_F(DownloadRoadTest, NoVersionOfTheGenerationFailsTheDownload) {
  // 1.81.0 is still served in full, so the failure comes from the choice of version: no entry
  // shares the local 1.80.
  ServeVersionList({"1.81.0"});
  testing_support::LogCapture log;
  const auto outcome = Run(5);
  EXPECT_EQ(outcome->failures, 1);
  EXPECT_TRUE(log.Contains("DownLoad new versionData == null ---->"));
  EXPECT_EQ(LocalManifestVersion(), "1.80.0");
}

TEST_F(DownloadRoadTest, AManifestOfAnotherGenerationOpensTheTooOldDialog) {
  ServeVersionList({"1.80.3"});
  // The folder 1.80.3 holds a manifest that calls itself 1.79.0. The list entry passes the choice
  // by generation, so only the version inside the manifest can reveal the mismatch.
  ServeVersion(FourLevels("1.79.0"), "1.80.3");
  Events events({LocalMessageType::CC_REFRESHSHOWWORLDNODE_STATE, LocalMessageType::CC_REFRESHDOWNLOADVIEW_STATE});
  const auto outcome = Start(5);
  ASSERT_TRUE(RunUntil([this] { return !ShownDialog().empty(); }));
  EXPECT_EQ(ShownDialog(), Text(ReplaceController::kTooOldText));
  // The dialog takes the place of the callbacks: the caller hears neither success nor failure, and
  // the screens are reset by the two events seen after the dialog is confirmed.
  EXPECT_FALSE(outcome->Done());
  ConfirmDialog();
  ASSERT_EQ(events.got.size(), 2u);
  const auto* card = events.got[0].PayloadAs<WorldNodeScript::WorldNodeStateData>();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->m_levelNumber, 5);
  EXPECT_EQ(card->m_state, WorldNodeScript::WindowState::DAFAULE);
  EXPECT_TRUE(events.got[1].Is(LocalMessageType::CC_REFRESHDOWNLOADVIEW_STATE));
  const auto* window = events.got[1].PayloadAs<DownLoadViewModule::WindowState>();
  ASSERT_NE(window, nullptr) << "the download dialog reads its own window state";
  EXPECT_EQ(*window, DownLoadViewModule::WindowState::RETRY);
  EXPECT_FALSE(fs::exists(Local(World(5).path)));
}

TEST_F(DownloadRoadTest, LowStorageForALevelShowsTheStorageDialog) {
  // With no room at all the level is refused whatever its size. The "1" expected in the text below
  // is the amount shown for this tiny level.
  m_freeBytes = 0;
  Events events({LocalMessageType::CC_REFRESHSHOWWORLDNODE_STATE, LocalMessageType::CC_REFRESHDOWNLOADVIEW_STATE});
  Start(5);
  ASSERT_TRUE(RunUntil([this] { return !ShownDialog().empty(); }));
  EXPECT_EQ(ShownDialog(), FormatText(Text(ReplaceController::kStorageFullText), {"1"}));
  ConfirmDialog();
  EXPECT_EQ(events.got.size(), 2u);
}

TEST_F(DownloadRoadTest, ASecondDownloadOfAQueuedLevelIsIgnored) {
  // Eleven bytes sent two at a time make six pieces with 40 ms pauses, which keeps level 5 in the
  // queue long enough for the second request to meet it there.
  Peer().On("/content/1_80_2/Repositorys/ANDROID/Theme/World5.png",
            {.body = "world 5 new", .chunkBytes = 2, .chunkDelayMs = 40});
  const auto first = Start(5);
  // The second request must wait for this. Before the level is queued there would be no duplicate
  // to ignore.
  ASSERT_TRUE(RunUntil([] { return DownloadManager::Contains(DownloadQueueName::DOWNLOADLEVELS, 5); }));
  const auto second = Start(5);
  ASSERT_TRUE(RunUntil([&] { return first->Done(); }));
  // Gives the second download's callbacks time to run wrongly before their absence is checked.
  RunFor(100);
  EXPECT_EQ(first->successes, 1);
  EXPECT_FALSE(second->Done()) << "its callbacks never run";
}

TEST_F(DownloadRoadTest, ALevelDownloadWithoutALocalManifestFails) {
  // Deleting the file is not enough, since the controller holds its own copy; the refresh makes it
  // notice the loss.
  fs::remove(LocalManifest());
  Controller().OnRefreshLocalData();
  const auto outcome = Start(5);
  EXPECT_EQ(outcome->failures, 1) << "told at once";
  // The local manifest is tested before anything is asked of the network.
  EXPECT_EQ(Peer().Received().size(), 0u);
}

// Faults of the road: each leaves the local manifest as it was, calls onFailure once and installs nothing of
// the faulty file.
TEST_F(DownloadRoadTest, FaultsFailTheDownloadAndInstallNothing) {
  // The fault lambdas capture these two paths by reference, so both must outlive the table.
  const std::string world5 = "/content/1_80_2/Repositorys/ANDROID/Theme/World5.png";
  const std::string manifest = "/content/1_80_2/Repositorys/ANDROID/Repository.maggic";
  // The bad bodies separate the checks. "world 5 old" has the same 11 bytes in length as "world 5
  // new", so only the digest can refuse it, while "world 5 newer" has 13 and also breaks the size.
  const struct {
    const char* name;
    std::function<void(testing_support::TestPeer&)> fault;
  } cases[] = {
      {"the peer is down",
       [](testing_support::TestPeer&) {
         // The peer keeps running; only the address changes, and SetUpServerAgain restores it for
         // the next case.
         ConfigManager::m_httpBasePath =
             "https://127.0.0.1:" + std::to_string(testing_support::TestPeer::ClosedPort()) + "/content/";
       }},
      {"an error status for one file", [&](testing_support::TestPeer& peer) { peer.On(world5, {.status = 500, .body = "oops"}); }},
      {"a truncated file", [&](testing_support::TestPeer& peer) { peer.On(world5, {.body = "world 5 new", .truncateAt = 4}); }},
      {"a wrong digest", [&](testing_support::TestPeer& peer) { peer.On(world5, {.body = "world 5 old"}); }},
      {"a wrong size", [&](testing_support::TestPeer& peer) { peer.On(world5, {.body = "world 5 newer"}); }},
      {"a garbage version list", [](testing_support::TestPeer& peer) { peer.On("/content/versionBase.maggic", {.body = "\xEF\xBB\xBF<html>"}); }},
      {"an empty version list", [](testing_support::TestPeer& peer) { peer.On("/content/versionBase.maggic", {.body = ""}); }},
      {"a manifest path leaving its folder",
       [&](testing_support::TestPeer& peer) {
         RepositorysData data;
         data.m_version = "1.80.2";
         data.m_themeData.m_themeFiles.Set("1", {1, "../../escape.png", "AAAAAAAAAAAAAAAAAAAAAA==", 3});
         // Level 5 refers to its files by key, so "1" here makes the download pick the entry with
         // the outward path.
         data.m_themeData.m_themeLevelDatas.Set("5", {5, {"1"}});
         data.m_assetBundleData.m_asseteBundleFiles.Set("1", {1, "Pack/Music/Music5.ab", "", 1});
         peer.On(manifest, {.body = ThemeJson::GetJsonByRepositorysData(data, true)});
       }},
      {"a file the manifest gives no digest for",
       [&](testing_support::TestPeer& peer) {
         RepositorysData data;
         data.m_version = "1.80.2";
         // Path and size (11) match the real picture, which is still served, so the empty digest
         // is the only thing wrong with this entry.
         data.m_themeData.m_themeFiles.Set("1", {1, World(5).path, "", 11});
         data.m_themeData.m_themeLevelDatas.Set("5", {5, {"1"}});
         data.m_assetBundleData.m_asseteBundleFiles.Set("1", {1, "Pack/Music/Music9.ab", "", 1});
         peer.On(manifest, {.body = ThemeJson::GetJsonByRepositorysData(data, true)});
       }},
      {"a manifest that is not one", [&](testing_support::TestPeer& peer) { peer.On(manifest, {.body = "\xEF\xBB\xBFnot a manifest"}); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new controller forgets the network manifest. If one were held from an earlier case, the
    // list and manifest faults would not be met at all.
    Controller() = ReplaceController();
    // Needed after the replacement: without local data Start fails at once, and every case would
    // appear to pass for the wrong reason.
    Controller().OnRefreshLocalData();
    SetUpServerAgain();
    // Comes after the server is set up again, which would otherwise overwrite the faulty reply
    // with the good one.
    c.fault(Peer());
    testing_support::LogCapture log;
    const auto outcome = Run(5);
    EXPECT_EQ(outcome->failures, 1);
    EXPECT_EQ(outcome->successes, 0);
    EXPECT_EQ(LocalManifestVersion(), "1.80.0");
    EXPECT_FALSE(fs::exists(Local(World(5).path)));
    EXPECT_FALSE(fs::exists(Data().Path().parent_path() / "escape.png"));
    // Partly received files carry the ".download" extension; a failed download must not leave one
    // anywhere under the data folder.
    for (const auto& entry : fs::recursive_directory_iterator(Data().Path())) {
      EXPECT_NE(entry.path().extension(), ".download") << entry.path();
    }
    RunFor(50);
    EXPECT_EQ(outcome->failures, 1) << "told once";
  }
}

TEST_F(DownloadRoadTest, AFolderLinkLeadingOutOfTheDataFolderIsNotWrittenThrough) {
  testing_support::TempFolder outside{"tr-outside"};
  fs::remove_all(Local("Repositorys/ANDROID/Theme"));
  // The manifest's path is an ordinary one inside the data folder. Only following the link on disk
  // shows that the write would land elsewhere.
  fs::create_directory_symlink(outside.Path(), Local("Repositorys/ANDROID/Theme"));
  const auto outcome = Run(5);
  EXPECT_EQ(outcome->failures, 1);
  EXPECT_FALSE(fs::exists(outside.Path() / "World5.png"));
  EXPECT_EQ(LocalManifestVersion(), "1.80.0");
}

TEST_F(DownloadRoadTest, ASlowButSteadyFileArrives) {
  // One byte every 30 ms takes about a third of a second for 11 bytes. Slowness alone must not
  // fail a download that keeps moving.
  Peer().On("/content/1_80_2/Repositorys/ANDROID/Theme/World5.png", {.body = "world 5 new", .chunkBytes = 1, .chunkDelayMs = 30});
  const auto outcome = Run(5);
  EXPECT_EQ(outcome->successes, 1);
}

TEST_F(DownloadRoadTest, RepliesDropOnlyAByteOrderMark) {
  // The manifest served without its mark is read whole.
  Peer().On("/content/1_80_2/Repositorys/ANDROID/Repository.maggic",
            {.body = served["/content/1_80_2/Repositorys/ANDROID/Repository.maggic"].substr(3)});
  EXPECT_EQ(Run(5)->successes, 1);
  WWWResponse reply;
  // "abc{}" shows that the first three bytes are not simply cut off, and the two-byte "\xEF\xBB"
  // that an incomplete mark is kept and a reply shorter than the mark is handled.
  for (const auto& [bytes, text] : std::vector<std::pair<std::string, std::string>>{
           {"\xEF\xBB\xBF{}", "{}"}, {"{}", "{}"}, {"abc{}", "abc{}"}, {"\xEF\xBB", "\xEF\xBB"}}) {
    reply.body.assign(bytes.begin(), bytes.end());
    EXPECT_EQ(ReplaceController::ReplyText(reply), text);
  }
}

TEST_F(DownloadRoadTest, ACancelDuringEitherRequestEndsTheRoadQuietly) {
  for (const bool duringManifest : {false, true}) {
    SCOPED_TRACE(duringManifest ? "manifest" : "version list");
    Controller() = ReplaceController();
    Controller().OnRefreshLocalData();
    const std::string stalled =
        duringManifest ? "/content/1_80_2/Repositorys/ANDROID/Repository.maggic" : "/content/versionBase.maggic";
    // The usual body is sent, only late, so a road that ignored the cancel could carry on with a
    // good reply.
    Peer().On(stalled, {.body = served.count(stalled) ? served[stalled] : std::string("{}"), .delayMs = 800});
    // The peer's count runs over the whole test, so the wait below looks for an increase and not
    // for a fixed number.
    const int before = Peer().ReceivedCount(stalled);
    const auto outcome = Start(5);
    ASSERT_TRUE(RunUntil([&] { return Peer().ReceivedCount(stalled) > before; }));
    Controller().UnDownLoad(5);
    // Longer than the 800 ms delay, so the late reply falls due while the loop still runs and has
    // its chance to revive the cancelled download.
    RunFor(1200);
    EXPECT_FALSE(outcome->Done());
    EXPECT_FALSE(fs::exists(Local(World(5).path)));
    SetUpServerAgain();
  }
}

TEST_F(DownloadRoadTest, ThumbnailsArriveInBatchesOfThree) {
  // Five thumbnails are missing: the reward guide's of level 13 first, then the four theme thumbnails.
  RepositorySource source = FourLevels("1.80.2", " new");
  source.themes.push_back(Thumb(8));
  source.themes.push_back(Thumb(9));
  source.bundles.push_back({"Pack/Texture/RewardLevelGuide/RewardGuide13", "g.txt", {{"g.txt", "guide"}}});
  ServeVersion(source);
  testing_support::LogCapture log;
  Controller().LoadThumbnails();
  // LoadThumbnails is given no callback, so the test watches the disk: four theme thumbnails and
  // one guide bundle make five.
  const auto arrived = [this] {
    int n = 0;
    for (int level : {5, 7, 8, 9}) n += fs::exists(Local(Thumb(level).path));
    return n + (fs::exists(LocalBundle("Pack/Texture/RewardLevelGuide/RewardGuide13")) ? 1 : 0);
  };
  ASSERT_TRUE(RunUntil([&] { return arrived() == 5; }));
  // The last file can be in place before its batch is logged as complete.
  RunFor(100);
  EXPECT_EQ(log.Count("批量下载完成....."), 2u) << "a batch of three, then one of two";
  EXPECT_EQ(LocalManifestVersion(), "1.80.0") << "thumbnails do not take the manifest";
  EXPECT_FALSE(fs::exists(Local(World(5).path)));
  // The guide is listed second with index 2 and must come out in front of index 1, which shows
  // that the path decides the order and not the index.
  EXPECT_EQ(ReplaceController::GetThumbnailFileDatasByPriority({{1, "a/x", "", 0}, {2, "Pack/Texture/RewardLevelGuide/y", "", 0}})
                .front()
                .m_index,
            2);
}

TEST_F(DownloadRoadTest, ThePreUpdateStagesChangedFilesThatTheNextStartMovesIntoPlace) {
  // Level 5 was downloaded at 1.80.0; the server's 1.80.2 changes its world picture only.
  RepositorySource changed = FourLevels("1.80.2");
  // Replaces by position, so the third theme of FourLevels has to be level 5's world picture;
  // otherwise another entry would be lost and level 5 listed twice.
  changed.themes[2] = World(5, " new");
  ServeVersion(changed);
  for (const auto& file : {World(5), Thumb(5)}) Data().Write(file.path, file.bytes);
  MarkDownloaded({5});
  testing_support::LogCapture log;
  Controller().OnCheckHttpLoad();
  ASSERT_TRUE(RunUntil([&] { return log.Contains("Pre-update -> data download is complete, enter the game ! ! !"); }));
  EXPECT_EQ(ReadFile(Local(World(5).path)), "world 5") << "the live file is left as it is";
  // The staged file keeps its path below the top folder, with "CopyRepositorys" in place of
  // "Repositorys".
  EXPECT_EQ(ReadFile(Data().Path() / "CopyRepositorys/ANDROID/Theme/World5.png"), "world 5 new");
  // From here until the next start the manifest is ahead of the live files: it says 1.80.2 while
  // level 5's picture is still the old one.
  EXPECT_EQ(LocalManifestVersion(), "1.80.2");

  // Asked again, the staged copy is already right: nothing more to fetch.
  Controller().m_httpData.reset();
  // With the network manifest dropped the comparison is made afresh. The live picture still
  // differs from it, so finding nothing to do must come from the staged copy.
  Controller().OnCheckHttpLoad();
  ASSERT_TRUE(RunUntil([&] { return log.Contains("Pre-update -> The data is not been modified, enter the game ! ! !"); }));

  // The next start moves the staged file into place.
  PackageArchive(FourLevels("1.80.0"));
  // Stands for a restart: nothing held in memory survives, so the move has to be worked out from
  // the disk. The package's older 1.80.0 must not replace the newer content.
  Controller() = ReplaceController();
  EXPECT_TRUE(StartCheck());
  EXPECT_EQ(ReadFile(Local(World(5).path)), "world 5 new");
  EXPECT_FALSE(fs::exists(Data().Path() / "CopyRepositorys"));
}

}  // namespace
}  // namespace hot_update_test
