// The HTTP front against the local peer: the request forms, keys and their hosts, answers in completion
// order, unloading a key in flight, chained loads and pictures.

#include "net/www_manager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include <string>
#include <vector>

#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "support/log_capture.h"
#include "support/net_fixture.h"

namespace {

using testing_support::PeerReply;

// Requests go through WWWManager to the local peer, and the callbacks made by Ok and Fail append
// to one list, so a test can compare both the outcome and its order. Requests run while frames are
// pumped by RunUntil, RunFor or Frame, so a test has to wait before it reads the list.
class WWWManagerTest : public testing_support::NetTest {
 protected:
  void TearDown() override {
    // Keys returns a copy because UnLoad removes the entry from the map; looping over the map
    // itself would invalidate the iterator. Unloading also matters because callbacks from Ok and
    // Fail point into this fixture and must not fire after it is gone.
    for (int key : Keys()) WWWManager::UnLoad(key);
    WWWManager::m_wwwParent.Reset();
    NetTest::TearDown();
  }
  static std::vector<int> Keys() {
    std::vector<int> keys;
    for (const auto& [key, host] : WWWManager::m_wwwScripts) keys.push_back(key);
    return keys;
  }

  // What the callbacks heard, in order: "ok <path> <body>" or "fail <path>".
  std::vector<std::string> heard;
  // The callback captures the fixture, so it is valid only while the test object lives.
  WWWManager::WWWEvent Ok() {
    return [this](const std::string& path, const WWWResponse& www) { heard.push_back("ok " + path + " " + www.Text()); };
  }
  WWWManager::Error Fail() {
    return [this](const std::string& path) { heard.push_back("fail " + path); };
  }
};

TEST_F(WWWManagerTest, TheThreeRequestFormsReachThePeerAsSent) {
  Peer().On("/api", {.body = "done"});
  const std::string url = Peer().Url("/api");
  WWWManager::Load(url, Ok(), Fail(), 0);
  WWWManager::Send(url, {{"user", "a b"}, {"score", "12"}}, Ok(), Fail(), 0);
  // The body is raw bytes and is expected to arrive unchanged, along with both headers.
  WWWManager::SendHeaders(url, {'{', '"', 'a', '"', '}'}, {{"Content-Type", "application/json"}, {"X-Sign", "abc"}}, Ok(), Fail(), 0);
  // Failures are counted as well, so the wait can't hang on one; the comparison that follows then
  // shows it.
  ASSERT_TRUE(RunUntil([&] { return heard.size() == 3; }));
  for (const auto& line : heard) EXPECT_EQ(line, "ok " + url + " done");

  auto received = Peer().Received();
  ASSERT_EQ(received.size(), 3u);
  // The three requests may arrive in any order, so they are sorted by body: the empty GET body
  // first, then "user=...", then the one starting with a brace, which sorts after letters.
  std::sort(received.begin(), received.end(), [](const auto& a, const auto& b) { return a.body < b.body; });
  EXPECT_EQ(received[0].method, "GET");
  EXPECT_EQ(received[1].method, "POST");
  EXPECT_EQ(received[1].body, "user=a%20b&score=12");
  EXPECT_EQ(received[1].Header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(received[2].method, "POST");
  EXPECT_EQ(received[2].body, "{\"a\"}");
  EXPECT_EQ(received[2].Header("Content-Type"), "application/json");
  EXPECT_EQ(received[2].Header("X-Sign"), "abc");
}

TEST_F(WWWManagerTest, RequestsOfOneKeyAnswerInTheOrderTheyFinish) {
  // The slow request starts first and finishes last, so order of start and order of finish differ;
  // a queue per key would give the opposite result.
  Peer().On("/slow", {.body = "s", .delayMs = 800});
  Peer().On("/fast", {.body = "f"});
  WWWManager::Load(Peer().Url("/slow"), Ok(), Fail(), 7);
  WWWManager::Load(Peer().Url("/fast"), Ok(), Fail(), 7);
  ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }));
  EXPECT_EQ(heard, (std::vector<std::string>{"ok " + Peer().Url("/fast") + " f", "ok " + Peer().Url("/slow") + " s"}));
}

TEST_F(WWWManagerTest, FailuresReportTheAddressAndAMissingFailureCallbackIsSilent) {
  Peer().On("/500", {.status = 500, .body = "no"});
  const std::string url = Peer().Url("/500");
  WWWManager::Load(url, Ok(), Fail(), 0);
  // This load fails without leaving a trace in the list. That is why the wait below also looks at
  // the peer's count, which must reach 2 although only one of those loads reports.
  WWWManager::Load(url, Ok(), nullptr, 0);
  const std::string http = "http://127.0.0.1:" + std::to_string(Peer().Port()) + "/500";
  WWWManager::Load(http, Ok(), Fail(), 0);
  ASSERT_TRUE(RunUntil([&] { return heard.size() == 2 && Peer().ReceivedCount("/500") == 2; }));
  // Leaves time for an unexpected third report to show up before the exact comparison.
  RunFor(100);
  // The two failures may come in either order. After sorting, "http:" precedes "https:" because a
  // colon sorts before the letter s.
  std::sort(heard.begin(), heard.end());
  EXPECT_EQ(heard, (std::vector<std::string>{"fail " + http, "fail " + url}));
}

TEST_F(WWWManagerTest, UnloadingAKeyInFlightSilencesItsRequestsForGood) {
  Peer().On("/late", {.body = "late", .delayMs = 300});
  Peer().On("/other", {.body = "other", .delayMs = 300});
  WWWManager::Load(Peer().Url("/late"), Ok(), Fail(), 3);
  WWWManager::Load(Peer().Url("/other"), Ok(), Fail(), 4);
  // Both requests must have reached the peer before the unload, or the test would cover a request
  // not yet sent instead of one in flight.
  ASSERT_TRUE(RunUntil([&] { return Peer().ReceivedCount("/late") == 1 && Peer().ReceivedCount("/other") == 1; }));
  // Started only now, so the exact comparison below sees the unload's single message and proves
  // that key 99 logs nothing.
  testing_support::LogCapture log;
  WWWManager::UnLoad(3);
  WWWManager::UnLoad(99);  // no host: nothing
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"www manger 卸载3"});
  EXPECT_FALSE(WWWManager::m_wwwScripts.contains(3));
  RunFor(700);  // both replies have arrived by now
  EXPECT_EQ(heard, std::vector<std::string>{"ok " + Peer().Url("/other") + " other"});
  // The key works again, on a fresh host.
  Peer().On("/late", {.body = "again"});
  WWWManager::Load(Peer().Url("/late"), Ok(), Fail(), 3);
  ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }));
  EXPECT_EQ(heard.back(), "ok " + Peer().Url("/late") + " again");
}

TEST_F(WWWManagerTest, TheAddressAndPathLoadEndsAtOnceAndFetchesNothing) {
  Peer().On("/file", {.body = "file"});
  const std::filesystem::path target = std::filesystem::temp_directory_path() / "tr-wwwload-placeholder.bin";
  // Removes a leftover from an earlier run, which would otherwise fail the check that no file was
  // written.
  std::filesystem::remove(target);
  WWWScript* host = WWWManager::CreateWWWScript(5);
  // The routine has already ended when StartRoutine returns, so no frame is needed before the next
  // check.
  const engine::RoutineHandle load = host->StartRoutine(WWWScript::WWWLoad(Peer().Url("/file"), target.string()));
  EXPECT_FALSE(load.IsRunning());
  RunFor(100);
  EXPECT_EQ(Peer().ReceivedCount("/file"), 0);
  EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(WWWManagerTest, HostsAreNamedByKeyUnderOneParent) {
  WWWScript* zero = WWWManager::CreateWWWScript(0);
  WWWScript* minusTwo = WWWManager::CreateWWWScript(-2);
  // Asking for an existing key returns its host instead of making a second one.
  EXPECT_EQ(WWWManager::CreateWWWScript(0), zero);
  engine::GameObject* parent = engine::GameObject::Find("wwwParent");
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(zero->GetGameObject()->Name(), "wwwscript0");
  EXPECT_EQ(minusTwo->GetGameObject()->Name(), "wwwscript-2");
  EXPECT_EQ(zero->GetTransform()->Parent(), parent->GetTransform());
  EXPECT_EQ(minusTwo->GetTransform()->Parent(), parent->GetTransform());
  WWWManager::UnLoad(std::vector<int>{0, -2});
  // The child count is read only after a frame has passed, so that the removal of the hosts'
  // objects has taken effect.
  Frame();
  EXPECT_EQ(parent->GetTransform()->ChildCount(), 0);
  EXPECT_TRUE(WWWManager::m_wwwScripts.empty());
}

// A chain loads its addresses one after another, reporting progress after each. A failing link
// ends it with one failure and no result; an empty list completes with a single report that has an
// empty path and no response.
TEST_F(WWWManagerTest, ChainedLoadsReportProgressAndStopAtAFailingLink) {
  for (const char* p : {"/1", "/2", "/3"}) Peer().On(p, {.body = std::string("body") + p});
  Peer().On("/bad", {.status = 404});
  struct Case {
    const char* name;
    std::vector<std::string> paths;
    std::vector<std::string> progress;  // "path progress" reports
    bool completes;
    std::vector<std::string> failures;
  };
  const Case cases[] = {
      {"three links", {"/1", "/2", "/3"}, {"/1 0.333", "/2 0.967", "/3 1.000"}, true, {}},
      {"a failing middle link", {"/1", "/bad", "/3"}, {"/1 0.333"}, false, {"/bad"}},
      {"an empty list", {}, {" 1.000"}, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> urls;
    for (const auto& p : c.paths) urls.push_back(Peer().Url(p));
    std::vector<std::string> progress, failures;
    std::optional<std::map<std::string, WWWResponse>> result;
    // The peer's count runs on across the cases, and the first one already fetches "/3", so only
    // the difference is meaningful.
    const int thirdBefore = Peer().ReceivedCount("/3");
    WWWManager::Load(
        urls, [&](const std::map<std::string, WWWResponse>& wwws) { result = wwws; },
        [&](const std::string& path, const WWWResponse* www, float value) {
          EXPECT_EQ(www != nullptr, !path.empty());
          // The empty path needs its own branch: rfind would find no slash, and substr would throw
          // on that position.
          const std::string shortPath = path.empty() ? "" : path.substr(path.rfind('/'));
          progress.push_back(fmt::format("{0} {1:.3f}", shortPath, value));
        },
        [&](const std::string& path) { failures.push_back(path.substr(path.rfind('/'))); }, 5);
    // The outcome is not asserted here; if neither callback comes, the comparisons below fail
    // under the case's name.
    RunUntil([&] { return result.has_value() || !failures.empty(); });
    RunFor(100);
    EXPECT_EQ(progress, c.progress);
    EXPECT_EQ(failures, c.failures);
    EXPECT_EQ(result.has_value(), c.completes);
    if (result) {
      ASSERT_EQ(result->size(), urls.size());
      for (const auto& url : urls) EXPECT_EQ(result->at(url).Text(), "body" + url.substr(url.rfind('/')));
    }
    if (!c.completes) { EXPECT_EQ(Peer().ReceivedCount("/3"), thirdBefore) << "no link after the failing one"; }
  }
}

TEST_F(WWWManagerTest, APictureReplyDecodesAndOneOverTheBoundDoesNot) {
  // Only the width of the large picture exceeds the bound of 32, so one side over it is enough to
  // refuse the picture.
  engine::Texture small(4, 4), large(64, 8);
  Peer().On("/small.png", {.body = engine::ScreenCapture::EncodePng(small)});
  Peer().On("/large.png", {.body = engine::ScreenCapture::EncodePng(large)});
  auto settings = PeerSettings();
  settings.maxPictureSide = 32;
  // The bound has to be configured before the loads start.
  engine::net::HttpClient::Instance().Configure(settings);
  std::map<std::string, std::shared_ptr<engine::Texture>> pictures;
  for (const char* p : {"/small.png", "/large.png"}) {
    // The path is captured by value because the loop variable has moved on by the time the reply
    // comes. A picture over the bound still reaches this success callback, only with a null
    // texture, so both entries appear in the map.
    WWWManager::Load(Peer().Url(p), [&, p](const std::string&, const WWWResponse& www) { pictures[p] = www.Picture(); }, Fail(), 0);
  }
  ASSERT_TRUE(RunUntil([&] { return pictures.size() == 2; }));
  ASSERT_TRUE(pictures["/small.png"]);
  EXPECT_EQ(pictures["/small.png"]->Width(), 4);
  EXPECT_FALSE(pictures["/large.png"]);
}

}  // namespace
