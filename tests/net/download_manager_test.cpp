// The download queues against the local peer: order within and across queues, keys, the reserve path,
// progress, failing files, pause and resume, cancelling, and what is left on disk.

#include "net/download_manager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/log_capture.h"
#include "support/net_fixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::PeerReply;

// Binary mode keeps the bytes as they are on disk, and the empty braces stand for the
// end-of-stream iterator. A file that cannot be opened reads as an empty string, so a comparison
// with a non-empty body fails instead of throwing.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Every file below `folder` whose name ends in ".download".
std::vector<std::string> Leftovers(const fs::path& folder) {
  std::vector<std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    // extension() returns just the text from the last dot on, so "1.1.download" matches whatever
    // number stands before the ending.
    if (e.path().extension() == ".download") out.push_back(e.path().filename().string());
  }
  return out;
}

// The queues are static, and the callbacks made by Make hold references to a journal local to each
// test. Unloading everything before the base class tears down keeps a download left by a finished
// test from getting another turn.
class DownloadManagerTest : public testing_support::NetTest {
 protected:
  void TearDown() override {
    DownloadManager::UnloadAll();
    NetTest::TearDown();
  }

  // Targets have to lie inside the data folder, because a download whose save path leads out of it
  // is refused.
  fs::path Target(const std::string& name) const { return Data().Path() / "Repositorys" / name; }

  // A download of `paths` (peer paths, saved under the same names), journalling into `journal`.
  std::shared_ptr<DownloadData> Make(int key, const std::vector<std::string>& paths, std::vector<std::string>& journal,
                                     const std::string& reserveFolder = {}) {
    // The key identifies the download within its queue and also starts its journal lines, as in "5
    // ok" or "5 fail".
    auto data = std::make_shared<DownloadData>(key);
    for (const auto& p : paths) {
      // substr(1) drops the leading slash. Joined with the slash, "/a" would count as an absolute
      // path and replace the data folder instead of extending it. An empty third field means that
      // there is no reserve path.
      data->m_pathDatas.push_back({Peer().Url(p), Target(p.substr(1)).string(),
                                   reserveFolder.empty() ? "" : (Data().Path() / reserveFolder / p.substr(1)).string()});
    }
    // The limit is in milliseconds and applies to silence, not to the whole transfer. Tests pick
    // their reply delays against this 1000.
    data->m_timeOut = 1000;
    // The journal is captured by reference, so it has to live as long as the download can still
    // report; the key is copied.
    data->m_onSuccess = [&journal, key] { journal.push_back(fmt::format("{0} ok", key)); };
    data->m_onFailure = [&journal, key](const std::string&) { journal.push_back(fmt::format("{0} fail", key)); };
    return data;
  }
};

TEST_F(DownloadManagerTest, OneQueueRunsFirstInFirstOutAndQueuesRunSideBySide) {
  Peer().On("/a", {.body = "A", .delayMs = 800});
  Peer().On("/b", {.body = "B"});
  Peer().On("/c", {.body = "C"});
  std::vector<std::string> journal;
  auto first = Make(1, {"/a"}, journal);
  // The reply stays silent for 800 ms, close to the usual limit of 1000, so this download gets
  // more room.
  first->m_timeOut = 2000;
  DownloadManager::Load(DownloadQueueName::DEFAULT, first);
  DownloadManager::Load(DownloadQueueName::DEFAULT, Make(2, {"/b"}, journal));
  DownloadManager::Load(DownloadQueueName::AD, Make(3, {"/c"}, journal));
  // The second download of a queue waits for the first; another queue does not.
  EXPECT_EQ(Peer().ReceivedCount("/b"), 0);
  ASSERT_TRUE(RunUntil([&] { return journal.size() == 3; }));
  // Download 3 has a queue to itself and ends at once. Download 2 is just as quick but waits about
  // 800 ms behind download 1, so it comes last.
  EXPECT_EQ(journal, (std::vector<std::string>{"3 ok", "1 ok", "2 ok"}));
  EXPECT_EQ(ReadFile(Target("a")), "A");
  EXPECT_EQ(ReadFile(Target("b")), "B");
  EXPECT_TRUE(Leftovers(Data().Path()).empty());
  EXPECT_FALSE(DownloadManager::Contains(DownloadQueueName::DEFAULT, 1));
}

// A key is taken from Load until its download ends, and a second Load with it is dropped without
// any callback. Afterwards the same key can be used again.
TEST_F(DownloadManagerTest, AKeyAlreadyHeldIsIgnoredAndLoggedUntilItsDownloadEnds) {
  Peer().On("/a", {.body = "A", .delayMs = 100});
  std::vector<std::string> journal;
  DownloadManager::Load(DownloadQueueName::ADVANCE, Make(5, {"/a"}, journal));
  testing_support::LogCapture log;
  DownloadManager::Load(DownloadQueueName::ADVANCE, Make(5, {"/a"}, journal));
  // The message names the queue by its number, 101, and then the key.
  EXPECT_TRUE(log.Contains("该下载下载编号已经在下载列表！！！下载队列编号 ：101, 下载编号 ：5"));
  ASSERT_TRUE(RunUntil([&] { return journal.size() == 1; }));
  // The reply takes 100 ms, so 200 ms would be enough for a wrongly queued second download to
  // finish and add its own line.
  RunFor(200);
  EXPECT_EQ(journal, std::vector<std::string>{"5 ok"});
  DownloadManager::Load(DownloadQueueName::ADVANCE, Make(5, {"/a"}, journal));
  ASSERT_TRUE(RunUntil([&] { return journal.size() == 2; }));
  // Two requests for three Load calls: the ignored one never reached the peer.
  EXPECT_EQ(Peer().ReceivedCount("/a"), 2);
}

TEST_F(DownloadManagerTest, AnExistingTargetSendsTheNewFileToTheReservePath) {
  Peer().On("/a", {.body = "new"});
  std::vector<std::string> journal;
  // The target has to exist before the download runs, since that is what sends the new file to the
  // reserve path. The old file must keep its content, as it may be in use.
  Data().Write("Repositorys/a", "in use");
  DownloadManager::Load(DownloadQueueName::DEFAULT, Make(1, {"/a"}, journal, "CopyRepositorys"));
  ASSERT_TRUE(RunUntil([&] { return journal.size() == 1; }));
  EXPECT_EQ(ReadFile(Target("a")), "in use");
  EXPECT_EQ(ReadFile(Data().Path() / "CopyRepositorys" / "a"), "new");
  // Without a reserve path the target is replaced.
  DownloadManager::Load(DownloadQueueName::DEFAULT, Make(2, {"/a"}, journal));
  ASSERT_TRUE(RunUntil([&] { return journal.size() == 2; }));
  EXPECT_EQ(ReadFile(Target("a")), "new");
  EXPECT_TRUE(Leftovers(Data().Path()).empty());
}

// Each file reports twice, at half of its share and at its end, and a closing 100 follows the last
// file. With four files a share is 25, which gives 12.5, 25, 37.5 and so on. With three a share is
// 33.33, so the failing second file gets as far as 50 and the failure then reports 0. A download
// without files succeeds with a single 100.
TEST_F(DownloadManagerTest, ManyFilesReportProgressFileByFileAndAFailingOneStopsTheRest) {
  for (const char* p : {"/1", "/2", "/3", "/4"}) Peer().On(p, {.body = p});
  Peer().On("/bad", {.status = 404, .body = "missing"});
  struct Case {
    const char* name;
    std::vector<std::string> files;
    std::vector<float> progress;
    const char* end;
  };
  const Case cases[] = {
      {"four files", {"/1", "/2", "/3", "/4"}, {12.5f, 25, 37.5f, 50, 62.5f, 75, 87.5f, 100, 100}, "7 ok"},
      {"a failing middle file", {"/1", "/bad", "/3"}, {16.67f, 33.33f, 50, 0}, "7 fail"},
      {"no files", {}, {100}, "7 ok"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> journal;
    std::vector<float> progress;
    auto data = Make(7, c.files, journal);
    data->m_onProgress = [&](float p) { progress.push_back(p); };
    // The peer counts requests over the whole test and the first case has already fetched "/3", so
    // the count is compared with its value before this case.
    const int thirdBefore = Peer().ReceivedCount("/3");
    DownloadManager::Load(DownloadQueueName::DOWNLOADLEVELS, data);
    ASSERT_TRUE(RunUntil([&] { return !journal.empty(); }));
    // The extra time would let a second end callback show up as another journal line.
    RunFor(50);
    EXPECT_EQ(journal, std::vector<std::string>{c.end});
    EXPECT_EQ(progress, c.progress);
    if (std::string(c.end) == "7 fail") {
      EXPECT_EQ(Peer().ReceivedCount("/3"), thirdBefore) << "nothing after the failing file";
      EXPECT_FALSE(fs::exists(Target("bad")));
    }
    EXPECT_TRUE(Leftovers(Data().Path()).empty());
  }
}

// Each fault of one file ends in one failure callback and leaves neither the target nor a temporary file.
TEST_F(DownloadManagerTest, EveryFaultOfAFileFailsOnceAndLeavesNoFile) {
  // Held back for 3000 ms, this reply runs into the 1000 ms time-out that Make sets.
  Peer().On("/stall", {.body = "late", .delayMs = 3000});
  Peer().On("/500", {.status = 500, .body = "error page"});
  // Three of ten bytes arrive. The transfer must count as failed, and the partial file must not
  // end up under the target name.
  Peer().On("/cut", {.body = "0123456789", .truncateAt = 3});
  Peer().On("/http", {.redirectTo = "http://127.0.0.1:1/x"});
  std::vector<std::string> journal;
  int key = 0;
  for (const char* p : {"/stall", "/500", "/cut", "/http"}) {
    SCOPED_TRACE(p);
    // The journal is shared by all faults, so it is emptied first; the growing key then makes each
    // expected line different, from "1 fail" to "4 fail".
    journal.clear();
    DownloadManager::Load(DownloadQueueName::DEFAULT, Make(++key, {p}, journal));
    ASSERT_TRUE(RunUntil([&] { return !journal.empty(); }));
    RunFor(50);
    EXPECT_EQ(journal, std::vector<std::string>{fmt::format("{0} fail", key)});
    EXPECT_FALSE(fs::exists(Target(std::string(p).substr(1))));
    EXPECT_TRUE(Leftovers(Data().Path()).empty());
  }
  // A save or reserve path outside the data folder is refused before anything is fetched.
  journal.clear();
  auto outside = Make(++key, {"/500"}, journal);
  // The ".." climbs out of the data folder, so the file would land beside it. The peer answers
  // "/500" with an error anyway, so a failure alone would prove nothing; the log line is what
  // shows the refusal.
  outside->m_pathDatas[0].m_savePath = (Data().Path() / ".." / "escaped.bin").string();
  testing_support::LogCapture log;
  DownloadManager::Load(DownloadQueueName::DEFAULT, outside);
  ASSERT_TRUE(RunUntil([&] { return !journal.empty(); }));
  EXPECT_TRUE(log.Contains("lies outside the data folder"));
  EXPECT_FALSE(fs::exists(Data().Path().parent_path() / "escaped.bin"));
}

// The time-out runs from one piece of data to the next. Thirty pieces of 100 bytes, 50 ms apart,
// take longer in all than the 1000 ms allowed, yet no single gap comes near it.
TEST_F(DownloadManagerTest, ASlowButSteadyFileCompletesPastItsTimeOut) {
  std::string body(3000, 'x');
  Peer().On("/slow", {.body = body, .chunkBytes = 100, .chunkDelayMs = 50});  // 1.5 s, never 1 s silent
  std::vector<std::string> journal;
  std::vector<float> progress;
  auto data = Make(1, {"/slow"}, journal);
  data->m_onProgress = [&](float p) { progress.push_back(p); };
  DownloadManager::Load(DownloadQueueName::DEFAULT, data);
  ASSERT_TRUE(RunUntil([&] { return !journal.empty(); }));
  EXPECT_EQ(journal, std::vector<std::string>{"1 ok"});
  EXPECT_EQ(ReadFile(Target("slow")), body);
  // How many reports come in between depends on timing, so just the two ends are fixed, along with
  // at least one value between them.
  ASSERT_GE(progress.size(), 3u);
  EXPECT_EQ(progress.front(), 0.0f);
  EXPECT_EQ(progress.back(), 100.0f);
}

// Pausing gives up the running transfer, and resuming puts that file behind those still waiting
// and fetches it from the start. The download still reports success once, after both files.
TEST_F(DownloadManagerTest, PauseAndResumeRestartTheFileUnderANewNameAfterTheWaitingOnes) {
  Peer().On("/1", {.body = std::string(2000, '1'), .chunkBytes = 200, .chunkDelayMs = 40});
  Peer().On("/2", {.body = "two"});
  std::vector<std::string> journal;
  auto data = Make(1, {"/1", "/2"}, journal);
  DownloadManager::Load(DownloadQueueName::DEFAULT, data);
  auto download = DownloadManager::GetDownload(DownloadQueueName::DEFAULT, 1);
  ASSERT_TRUE(download);
  // Waits until bytes have reached the temporary file, so the pause hits a transfer under way. The
  // 1 passed to TemporaryPath is the number given to the first file started.
  ASSERT_TRUE(RunUntil([&] { return fs::exists(Download::TemporaryPath(Target("1").string(), 1)) && fs::file_size(Download::TemporaryPath(Target("1").string(), 1)) > 0; }));
  DownloadManager::Pause(DownloadQueueName::DEFAULT);
  EXPECT_TRUE(download->IsPause());
  EXPECT_FALSE(DownloadManager::GetDownloadQueueByQueueId(DownloadQueueName::DEFAULT).IsDownload());
  // Left running, the file would need about 400 ms, so this checks that a paused download reports
  // neither success nor failure.
  RunFor(150);
  EXPECT_TRUE(journal.empty());
  DownloadManager::LoadContinue(DownloadQueueName::DEFAULT);
  ASSERT_TRUE(RunUntil([&] { return !journal.empty(); }));
  EXPECT_EQ(journal, std::vector<std::string>{"1 ok"});
  EXPECT_EQ(ReadFile(Target("1")), std::string(2000, '1'));
  EXPECT_EQ(ReadFile(Target("2")), "two");
  // The waiting file came first, then the paused one again, under the next numbers.
  const auto received = Peer().Received();
  // Three requests for two files, since the paused one is asked for twice. The check is fatal
  // because the entries are indexed below.
  ASSERT_EQ(received.size(), 3u);
  EXPECT_EQ(received[1].path, "/2");
  EXPECT_EQ(received[2].path, "/1");
  // Each start takes a new number: "/1" had 1, "/2" got 2 and the restarted "/1" got 3. The
  // restart therefore writes to a name that differs from the abandoned file's.
  EXPECT_EQ(download->m_downloadNumber, 3);
  // The abandoned temporary file stays until the content road clears ".download" files at start.
  EXPECT_EQ(Leftovers(Data().Path()), std::vector<std::string>{"1.1.download"});
}

TEST_F(DownloadManagerTest, CancellingTheRunningDownloadStartsTheNextOnlyWhenAsked) {
  Peer().On("/slow", {.body = "s", .delayMs = 500});
  Peer().On("/next", {.body = "n"});
  // Both rounds use the same queue and keys, so each has to end with the queue empty or the next
  // Load would be ignored as a duplicate.
  for (const bool next : {true, false}) {
    SCOPED_TRACE(next ? "with the next" : "without the next");
    std::vector<std::string> journal;
    DownloadManager::Load(DownloadQueueName::DOWNLOADLEVELS, Make(1, {"/slow"}, journal));
    DownloadManager::Load(DownloadQueueName::DOWNLOADLEVELS, Make(2, {"/next"}, journal));
    testing_support::LogCapture log;
    DownloadManager::Unload(DownloadQueueName::DOWNLOADLEVELS, 1, next);
    EXPECT_TRUE(log.Contains("Unload  ----> downloadKey :1"));
    auto& queue = DownloadManager::GetDownloadQueueByQueueId(DownloadQueueName::DOWNLOADLEVELS);
    if (next) {
      ASSERT_TRUE(RunUntil([&] { return !journal.empty(); }));
      RunFor(700);  // the cancelled reply has come and gone meanwhile
      EXPECT_EQ(journal, std::vector<std::string>{"2 ok"});
    } else {
      // The cancelled reply is due after 500 ms, so 700 ms covers it. With the flag false the
      // queue stands idle and keeps download 2 in line until LoadContinue is called.
      RunFor(700);
      EXPECT_TRUE(journal.empty());
      EXPECT_FALSE(queue.CurrentDownload());
      EXPECT_EQ(queue.NeedDownloads().size(), 1u);
      DownloadManager::LoadContinue(DownloadQueueName::DOWNLOADLEVELS);
      ASSERT_TRUE(RunUntil([&] { return !journal.empty(); }));
      EXPECT_EQ(journal, std::vector<std::string>{"2 ok"});
    }
    EXPECT_FALSE(DownloadManager::Contains(DownloadQueueName::DOWNLOADLEVELS, 1));
    // The file is removed so that the last check of this test, that "next" does not exist, cannot
    // be upset by an earlier round.
    fs::remove(Target("next"));
  }
  // A waiting download is taken out of the line with its log line, and never runs.
  std::vector<std::string> journal;
  DownloadManager::Load(DownloadQueueName::DOWNLOADLEVELS, Make(1, {"/slow"}, journal));
  DownloadManager::Load(DownloadQueueName::DOWNLOADLEVELS, Make(2, {"/next"}, journal));
  testing_support::LogCapture log;
  // Taking a waiting download out leaves the running one alone, even though the flag asks for the
  // next: download 1 still finishes.
  DownloadManager::Unload(DownloadQueueName::DOWNLOADLEVELS, 2, true);
  EXPECT_TRUE(log.Contains("_download  ----> have"));
  ASSERT_TRUE(RunUntil([&] { return !journal.empty(); }));
  RunFor(100);
  EXPECT_EQ(journal, std::vector<std::string>{"1 ok"});
  EXPECT_FALSE(fs::exists(Target("next")));
}

// Keys are separate for each queue, so 1 and 2 can be used in all three. That makes six downloads,
// three running and three waiting, and none of them may report after UnloadAll.
TEST_F(DownloadManagerTest, UnloadingEveryQueueSilencesThemAllAndForgetsThem) {
  Peer().On("/slow", {.body = "s", .delayMs = 200});
  std::vector<std::string> journal;
  for (int queue : {DownloadQueueName::DEFAULT, DownloadQueueName::ADVANCE, DownloadQueueName::AD}) {
    DownloadManager::Load(queue, Make(1, {"/slow"}, journal));
    DownloadManager::Load(queue, Make(2, {"/slow"}, journal));
  }
  EXPECT_EQ(DownloadManager::QueueCount(), 3);
  DownloadManager::UnloadAll();
  EXPECT_EQ(DownloadManager::QueueCount(), 0);
  EXPECT_FALSE(DownloadManager::GetDownload(DownloadQueueName::DEFAULT, 1));
  EXPECT_EQ(DownloadManager::QueueCount(), 0) << "asking for a download makes no queue";
  // The replies come after 200 ms, so by now those of the running downloads would have arrived.
  RunFor(400);
  EXPECT_TRUE(journal.empty());
}

// Numbers run from 0 to 999 and are raised before each file starts, so the first file of a new
// download gets 1 and the one after 999 gets 0.
TEST_F(DownloadManagerTest, TheTemporaryNameCounterWrapsAfter999) {
  Peer().On("/a", {.body = "A"});
  std::vector<std::string> journal;
  DownloadManager::Load(DownloadQueueName::DEFAULT, Make(1, {"/a"}, journal));
  auto download = DownloadManager::GetDownload(DownloadQueueName::DEFAULT, 1);
  ASSERT_TRUE(download);
  EXPECT_EQ(download->m_downloadNumber, 1);
  ASSERT_TRUE(RunUntil([&] { return !journal.empty(); }));
  // Built directly and not through a queue, so the counter can be set close to its end without
  // loading a thousand files.
  auto shared = std::make_shared<Download>(*Make(2, {"/a"}, journal));
  shared->m_downloadNumber = 998;
  shared->Load();
  EXPECT_EQ(shared->m_downloadNumber, 999);
  // Resuming starts the file again and so takes the next number, which is the step from 999 to 0.
  shared->Pause();
  shared->LoadContinue();
  EXPECT_EQ(shared->m_downloadNumber, 0);
  EXPECT_EQ(Download::TemporaryPath("/d/f.bin", 0), "/d/f.bin.0.download");
  // Waits for the second success, which shows that the restarted file completes under number 0.
  ASSERT_TRUE(RunUntil([&] { return journal.size() == 2; }));
}

// 0.125 and 0.375 are exact in binary and lie right on a half, so the even last digit is taken:
// 0.12 is rounded down and 0.38 up.
TEST_F(DownloadManagerTest, ProgressRoundsToTwoDecimalsAHalfToEven) {
  EXPECT_FLOAT_EQ(Download::RoundProgress(100.0 / 3), 33.33f);
  EXPECT_FLOAT_EQ(Download::RoundProgress(12.345), 12.34f);  // the binary value lies just below the half
  EXPECT_FLOAT_EQ(Download::RoundProgress(0.125), 0.12f);
  EXPECT_FLOAT_EQ(Download::RoundProgress(0.375), 0.38f);
}

TEST_F(DownloadManagerTest, OfflineADownloadFailsAtOnce) {
  Peer().On("/a", {.body = "A"});
  auto facts = engine::Device::Facts();
  facts.networkReachability = engine::NetworkReachability::NotReachable;
  engine::Device::Set(facts);
  std::vector<std::string> journal;
  DownloadManager::Load(DownloadQueueName::DEFAULT, Make(1, {"/a"}, journal));
  // A single frame is enough. The failure comes from the reachability check and not from the 1000
  // ms time-out, and the peer sees no request.
  Frame();
  EXPECT_EQ(journal, std::vector<std::string>{"1 fail"});
  EXPECT_EQ(Peer().ReceivedCount("/a"), 0);
}

}  // namespace
