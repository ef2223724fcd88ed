// The HTTP client against the local HTTPS peer: the three request forms as the peer receives them, replies
// on the main thread, cancelling, downloads with progress and digests, pictures, the blocking GET, and every
// fault ending in exactly one failure that leaves no file.

#include "engine/net/http_client.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/crypto/md5.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "support/log_capture.h"
#include "support/net_fixture.h"

namespace {

using engine::net::HttpClient;
using engine::net::HttpMethod;
using engine::net::HttpRequest;
using engine::net::HttpResponse;
using testing_support::PeerReply;
using testing_support::TestPeer;

std::string Hex(const engine::Md5::Digest& d) {
  std::string out;
  for (auto b : d) out += fmt::format("{:02x}", b);
  return out;
}

std::string ReadFile(const std::filesystem::path& p) {
  // Binary mode keeps line ends as they are. A file that cannot be opened reads as an empty
  // string.
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Drives the shared client from the test's own thread. Callbacks must arrive on that thread, so
// after Send returns an answer can come only while RunUntil or RunFor is running.
class HttpClientTest : public testing_support::NetTest {
 protected:
  HttpClient& Client() { return HttpClient::Instance(); }

  // Sends and waits for the one answer; fails the test when more than one comes.
  HttpResponse Fetch(HttpRequest request) {
    int answers = 0;
    HttpResponse got;
    const std::thread::id mainThread = std::this_thread::get_id();
    Client().Send(std::move(request), [&](const HttpResponse& r) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      ++answers;
      got = r;
    });
    // An EXPECT and not an ASSERT, because ASSERT macros return without a value and this method
    // must return one. With no answer the caller gets a default response.
    EXPECT_TRUE(RunUntil([&] { return answers > 0; })) << "no answer";
    // The extra 50 ms give a wrongly repeated answer time to arrive before the count is checked.
    RunFor(50);
    EXPECT_EQ(answers, 1);
    return got;
  }
  HttpResponse Get(const std::string& url) { return Fetch({.url = url}); }
};

TEST_F(HttpClientTest, EachRequestFormReachesThePeerAsSent) {
  Peer().On("/form", {.body = "ok"});
  struct Case {
    const char* name;
    HttpRequest request;
    const char* method;
    const char* contentType;
    std::string body;
  };
  // The length is given because the literal begins with a zero byte, at which a plain C string
  // would end. The '=' and '&' would be changed if the bytes went through form encoding.
  const std::string binary("\x00\x01\xff=&", 5);
  // In the form post a space becomes %20 and not '+', and "é" becomes its two UTF-8 bytes, %C3%A9.
  // The byte post falls back to application/octet-stream, which gives way when the request brings
  // its own Content-Type.
  const Case cases[] = {
      {"get", {.url = Peer().Url("/form"), .headers = {{"X-Trace", "7"}}}, "GET", "", ""},
      {"form post",
       {.method = HttpMethod::PostForm, .url = Peer().Url("/form"), .form = {{"name", "a b&c"}, {"id", "é=1"}}},
       "POST", "application/x-www-form-urlencoded", "name=a%20b%26c&id=%C3%A9%3D1"},
      {"byte post",
       {.method = HttpMethod::PostBytes, .url = Peer().Url("/form"),
        .body = std::vector<std::uint8_t>(binary.begin(), binary.end()), .headers = {{"X-Trace", "7"}}},
       "POST", "application/octet-stream", binary},
      {"byte post with its own type",
       {.method = HttpMethod::PostBytes, .url = Peer().Url("/form"), .body = {'{', '}'},
        .headers = {{"Content-Type", "application/json"}}},
       "POST", "application/json", "{}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The peer keeps the requests of earlier cases, so the check is for exactly one more than
    // before; a request sent twice would fail it.
    const size_t before = Peer().Received().size();
    const HttpResponse r = Fetch(c.request);
    EXPECT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.Text(), "ok");
    EXPECT_EQ(r.url, c.request.url);
    const auto received = Peer().Received();
    ASSERT_EQ(received.size(), before + 1);
    const auto& got = received.back();
    EXPECT_EQ(got.method, c.method);
    EXPECT_EQ(got.Header("Content-Type"), c.contentType);
    EXPECT_EQ(got.body, c.body);
    for (const auto& [name, value] : c.request.headers) EXPECT_EQ(got.Header(name), value) << name;
  }
  // The form's fields decode back to what was given.
  const auto last = Peer().Received()[1];
  // Index 1 is the second case, the form post. The '&' and '=' inside the values must not have
  // split them into further fields.
  EXPECT_EQ(last.params.find("name")->second, "a b&c");
  EXPECT_EQ(last.params.find("id")->second, "é=1");
}

TEST_F(HttpClientTest, RepliesCarryStatusHeadersAndLength) {
  Peer().On("/h", {.status = 201, .body = "made", .headers = {{"X-Answer", "42"}}, .contentType = "text/plain"});
  const HttpResponse r = Get(Peer().Url("/h"));
  ASSERT_TRUE(r.Ok()) << r.error;
  // Success is not limited to status 200.
  EXPECT_EQ(r.status, 201);
  // Sent as "X-Answer" and asked for in lower case: header names are looked up without regard to
  // case.
  EXPECT_EQ(r.Header("x-answer"), "42");
  EXPECT_EQ(r.Header("Content-Type"), "text/plain");
  EXPECT_EQ(r.bytesReceived, 4);
}

// Every fault, as a reply held in memory and as a download, ends in one failure and leaves no file.
TEST_F(HttpClientTest, EveryFaultEndsInOneFailureAndLeavesNoFile) {
  // This second peer shows a certificate the client does not accept, unlike the fixture's own
  // peer.
  TestPeer untrusted(false);
  untrusted.On("/x", {.body = "secret"});
  Peer().On("/stall", {.body = "late", .delayMs = 3000});
  // The 1000 bytes sent before the pause stay under the 1024-byte bound set below, so the request
  // held in memory fails by time-out and not by size.
  Peer().On("/stall-mid", {.body = std::string(4000, 'a'), .stallAfter = 1000, .stallMs = 3000});
  Peer().On("/500", {.status = 500, .body = "oops"});
  Peer().On("/404", {.status = 404, .body = "gone"});
  // The target is on the same port but over plain http. The client must stop at the change of
  // protocol, so the expected error speaks of that and not of status 500.
  Peer().On("/to-http", {.redirectTo = "http://127.0.0.1:" + std::to_string(Peer().Port()) + "/500"});
  Peer().On("/loop", {.redirectTo = "/loop"});
  Peer().On("/cut", {.body = "0123456789", .truncateAt = 4});
  Peer().On("/big", {.generatedBytes = 4096});
  Data().Write("inside.txt", "x");
  // This file lies next to the data folder, so it can be named both directly and by climbing out
  // with "..". Both forms must be refused.
  const std::filesystem::path outside = Data().Path().parent_path() / "tr-net-outside.txt";
  std::ofstream(outside) << "outside";

  struct Case {
    const char* name;
    std::string url;
    const char* error;  // a fragment of the error text
  };
  // Several fragments leave out the first letter, so "onnect" matches whether or not the message
  // starts the word with a capital.
  const Case cases[] = {
      {"peer down", "https://127.0.0.1:" + std::to_string(TestPeer::ClosedPort()) + "/x", "onnect"},
      {"stall before the reply", Peer().Url("/stall"), "time-out"},
      {"stall in the body", Peer().Url("/stall-mid"), "time-out"},
      {"server error", Peer().Url("/500"), "HTTP status 500"},
      {"not found", Peer().Url("/404"), "HTTP status 404"},
      {"redirect to http", Peer().Url("/to-http"), "rotocol"},
      {"endless redirects", Peer().Url("/loop"), "edirect"},
      {"truncated body", Peer().Url("/cut"), "transfer closed"},
      {"untrusted certificate", untrusted.Url("/x"), "certificate"},
      {"http address", "http://127.0.0.1:" + std::to_string(Peer().Port()) + "/500", "only https"},
      {"ftp address", "ftp://127.0.0.1/x", "only https"},
      {"file outside the data folder", "file://" + outside.string(), "outside the data folder"},
      {"file climbing out of the data folder", "file://" + (Data().Path() / ".." / outside.filename()).string(),
       "outside the data folder"},
  };
  auto settings = PeerSettings();
  // Small enough for the 4096 bytes of "/big" to exceed it, yet above what the other replies
  // deliver before they fail.
  settings.maxBodyBytes = 1024;
  Client().Configure(settings);
  for (const Case& c : cases) {
    for (const bool download : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (download ? " (download)" : ""));
      // All cases share this target, so a file left behind by one would also be found by the next.
      const auto file = Data().Path() / "dl" / "target.tmp";
      HttpRequest request{.url = c.url};
      if (download) request.downloadFile = file;
      const HttpResponse r = Fetch(request);
      EXPECT_FALSE(r.Ok());
      EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
      // The response names the address that was asked for, also after redirects.
      EXPECT_EQ(r.url, c.url);
      EXPECT_FALSE(std::filesystem::exists(file));
    }
  }
  // Over the memory bound fails; the same body as a download has no such bound.
  EXPECT_NE(Get(Peer().Url("/big")).error.find("longer than 1024"), std::string::npos);
  const auto file = Data().Path() / "big.bin";
  EXPECT_TRUE(Fetch({.url = Peer().Url("/big"), .downloadFile = file}).Ok());
  EXPECT_EQ(std::filesystem::file_size(file), 4096u);
  std::filesystem::remove(outside);
}

TEST_F(HttpClientTest, ASteadyTrickleSlowerThanTheTimeOutCompletes) {
  // 40 pieces 60 ms apart: 2.4 s in all, more than twice the no-progress limit, never silent for that long.
  std::string body;
  // The alphabet repeats every 26 bytes and the pieces are 100 long, so neighbouring pieces differ
  // and a swapped or repeated one changes the text.
  for (int i = 0; i < 4000; ++i) body += static_cast<char>('a' + i % 26);
  Peer().On("/trickle", {.body = body, .chunkBytes = 100, .chunkDelayMs = 60});
  const auto file = Data().Path() / "trickle.txt";
  std::vector<std::pair<std::int64_t, std::int64_t>> reports;
  const HttpResponse r = Fetch({.url = Peer().Url("/trickle"), .downloadFile = file,
                                .onProgress = [&](std::int64_t got, std::int64_t total) { reports.emplace_back(got, total); }});
  ASSERT_TRUE(r.Ok()) << r.error;
  EXPECT_EQ(ReadFile(file), body);
  // The client's digest of the download is compared with one computed here from the original body,
  // as lower-case hex.
  EXPECT_EQ(r.md5, Hex(engine::Md5::Of(std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()))));
  // Several reports are required, so a single one at the end would not do. The count may not fall,
  // and the last report must give the full size as both received and total.
  ASSERT_GE(reports.size(), 3u);
  for (size_t i = 1; i < reports.size(); ++i) EXPECT_GE(reports[i].first, reports[i - 1].first);
  EXPECT_EQ(reports.back(), std::make_pair(std::int64_t{4000}, std::int64_t{4000}));
}

TEST_F(HttpClientTest, ACancelledRequestNeverCallsBack) {
  Peer().On("/slow", {.body = "late", .delayMs = 300});
  Peer().On("/fast", {.body = "now"});
  int slowAnswers = 0, fastAnswers = 0;
  const auto slow = Client().Send({.url = Peer().Url("/slow")}, [&](const HttpResponse&) { ++slowAnswers; });
  Client().Send({.url = Peer().Url("/fast")}, [&](const HttpResponse&) { ++fastAnswers; });
  // Waiting until the peer has the request makes sure that the cancel meets one already under way
  // and not one still waiting to be sent.
  ASSERT_TRUE(RunUntil([&] { return Peer().ReceivedCount("/slow") == 1; }));
  Client().Cancel(slow);
  // The request stops being pending as soon as Cancel returns, before the loop runs again.
  EXPECT_FALSE(Client().Pending(slow));
  RunFor(700);  // the slow reply has come and gone meanwhile
  EXPECT_EQ(slowAnswers, 0);
  // Cancelling one request must leave the other, sent beside it, to be answered as usual.
  EXPECT_EQ(fastAnswers, 1);
  // Cancelled before it left: never sent at all, never answered.
  const auto never = Client().Send({.url = Peer().Url("/fast")}, [&](const HttpResponse&) { ++fastAnswers; });
  Client().Cancel(never);
  RunFor(100);
  EXPECT_EQ(fastAnswers, 1);
}

TEST_F(HttpClientTest, PicturesDecodeWithinTheirBound) {
  // Unequal sides would reveal width and height being swapped.
  engine::Texture texture(3, 2);
  texture.SetPixel(0, 0, engine::Color(1, 0, 0, 1));
  Peer().On("/pic.png", {.body = engine::ScreenCapture::EncodePng(texture)});
  Peer().On("/text", {.body = "not a picture"});
  // Only one side goes over the limit of 32 set below. The 40 pixels in all are few, so this shows
  // that the limit holds for a side and not for the area.
  engine::Texture wide(40, 1);
  Peer().On("/wide.png", {.body = engine::ScreenCapture::EncodePng(wide)});

  std::string why;
  auto picture = Get(Peer().Url("/pic.png")).Picture(&why);
  ASSERT_TRUE(picture) << why;
  EXPECT_EQ(picture->Width(), 3);
  EXPECT_EQ(picture->Height(), 2);
  EXPECT_FLOAT_EQ(picture->GetPixel(0, 0).r, 1.0f);

  // Decoding is a separate step after the request: the body arrives as plain text and Picture then
  // refuses it, giving the reason through its argument.
  EXPECT_FALSE(Get(Peer().Url("/text")).Picture(&why));
  EXPECT_EQ(why, "the body is no picture");

  auto settings = PeerSettings();
  settings.maxPictureSide = 32;
  Client().Configure(settings);
  EXPECT_FALSE(Get(Peer().Url("/wide.png")).Picture(&why));
  EXPECT_EQ(why, "the picture is 40x1, larger than 32 a side");
  // The side limit of 32 stays in force, and the 3x2 picture passes it, so it is the byte limit
  // that refuses here.
  settings.maxPictureBytes = 10;
  Client().Configure(settings);
  EXPECT_FALSE(Get(Peer().Url("/pic.png")).Picture(&why));
  EXPECT_NE(why.find("more than 10"), std::string::npos) << why;
}

TEST_F(HttpClientTest, FilesInsideTheDataFolderAreRead) {
  Data().Write("saved/notes.txt", "kept");
  const HttpResponse r = Get("file://" + (Data().Path() / "saved" / "notes.txt").string());
  ASSERT_TRUE(r.Ok()) << r.error;
  EXPECT_EQ(r.Text(), "kept");
  // A missing file inside the folder is a failure and not an empty success.
  EXPECT_FALSE(Get("file://" + (Data().Path() / "saved" / "missing.txt").string()).Ok());
}

TEST_F(HttpClientTest, RedirectsToHttpsAreFollowedWithinTheLimit) {
  Peer().On("/end", {.body = "here"});
  Peer().On("/hop1", {.redirectTo = Peer().Url("/end")});
  Peer().On("/hop2", {.redirectTo = Peer().Url("/hop1")});
  auto settings = PeerSettings();
  // "/hop2" leads to "/hop1" and that to "/end", which makes two redirects. A limit of 2 is just
  // enough, and the limit of 1 below is one short.
  settings.maxRedirects = 2;
  Client().Configure(settings);
  EXPECT_EQ(Get(Peer().Url("/hop2")).Text(), "here");
  settings.maxRedirects = 1;
  Client().Configure(settings);
  EXPECT_FALSE(Get(Peer().Url("/hop2")).Ok());
}

TEST_F(HttpClientTest, OfflineEverythingFailsAtOnce) {
  Peer().On("/a", {.body = "a"});
  // Works on a copy of the current facts, so only the reachability changes when they are set
  // again.
  auto facts = engine::Device::Facts();
  facts.networkReachability = engine::NetworkReachability::NotReachable;
  engine::Device::Set(facts);
  const HttpResponse r = Get(Peer().Url("/a"));
  EXPECT_EQ(r.error, "the network is off");
  EXPECT_EQ(Client().GetBlocking(Peer().Url("/a"), 500).error, "the network is off");
  // The peer saw neither the ordinary nor the blocking request, so both were turned away before
  // reaching it.
  EXPECT_EQ(Peer().ReceivedCount("/a"), 0);
}

TEST_F(HttpClientTest, BlockingGetAnswersTextOrFailsWithinItsTimeOut) {
  Peer().On("/t", {.body = "EEA=1"});
  Peer().On("/stall", {.body = "late", .delayMs = 3000});
  EXPECT_EQ(Client().GetBlocking(Peer().Url("/t"), 5000).Text(), "EEA=1");
  const auto start = std::chrono::steady_clock::now();
  const HttpResponse r = Client().GetBlocking(Peer().Url("/stall"), 500);
  EXPECT_FALSE(r.Ok());
  // The bound lies below the peer's delay of 3000 ms, so the call can pass only by giving up by
  // itself. The room above 500 ms allows for a slow machine.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2900));
  // The blocking call must check certificates just as the ordinary one does.
  TestPeer untrusted(false);
  untrusted.On("/t", {.body = "x"});
  EXPECT_NE(Client().GetBlocking(untrusted.Url("/t"), 5000).error.find("certificate"), std::string::npos);
}

// The game's settings name placeholder hosts while it has no real servers: their requests fail, as any
// unreachable host's do, without a log line each; a failure of a real host is a warning.
TEST_F(HttpClientTest, PlaceholderHostsFailQuietlyWhileRealHostsFailuresAreWarnings) {
  const struct {
    const char* url;
    bool placeholder;
  } hosts[] = {
      {"https://links.tilerunner.example/config/links.xml", true},
      {"https://EEA.TileRunner.Example./check?id=1", true},
      {"https://user@name.invalid:8443/", true},
      {"https://test/", true},
      {"https://www.tilerunner.com/", false},
      {"https://example.com/", false},          // a real domain, not the reserved top-level one
      {"https://notexample/", false},
      {"https://host.example.org/", false},
      {"file:///tmp/x.example", false},
  };
  for (const auto& h : hosts) EXPECT_EQ(HttpClient::PlaceholderHost(h.url), h.placeholder) << h.url;

  testing_support::LogCapture log;
  EXPECT_FALSE(Get("https://links.tilerunner.example/config/links.xml").Ok());
  EXPECT_FALSE(Client().GetBlocking("https://eea.tilerunner.example/check", 2000).Ok());
  EXPECT_FALSE(Get("http://links.tilerunner.example/plain").Ok());  // refused, not https
  // All three requests failed, the blocking one and the refused plain http one included, yet none
  // left a line.
  EXPECT_EQ(log.Count("HTTP:"), 0u) << log.Texts().size();

  EXPECT_FALSE(Get(Peer().Url("/missing")).Ok());
  EXPECT_FALSE(Get("http://127.0.0.1/plain").Ok());
  // One line for the path the peer has no reply for and one for the plain http address, whose host
  // is not a placeholder.
  ASSERT_EQ(log.Count("HTTP:"), 2u);
  // This goes over all captured lines, not only those with the "HTTP:" mark, so an error logged
  // along the way fails the test too.
  for (const auto& line : log.Lines()) EXPECT_EQ(line.level, engine::LogLevel::Warning) << line.text;
}

}  // namespace
