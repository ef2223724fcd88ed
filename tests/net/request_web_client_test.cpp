// The blocking text download against the local peer: the text, a failure's reason, and its time-out.

#include "net/request_web_client.h"

#include <gtest/gtest.h>

#include "support/net_fixture.h"

namespace {

class RequestWebClientTest : public testing_support::NetTest {};

TEST_F(RequestWebClientTest, AnswersTheTextOrNothingWithTheReason) {
  Peer().On("/eea", {.body = "{\"is_eea\":true}"});
  Peer().On("/gone", {.status = 404});
  // The reply takes 3000 ms against the 400 ms allowed below, so the time-out ends the call first.
  Peer().On("/stall", {.body = "late", .delayMs = 3000});
  std::string error;
  EXPECT_EQ(RequestWebClient::DownloadString(Peer().Url("/eea"), &error), "{\"is_eea\":true}");
  struct Case {
    std::string address;
    int timeOutMs;
    const char* error;
  };
  // A second peer whose certificate the client does not trust; the same path on the first peer
  // succeeds.
  testing_support::TestPeer untrusted(false);
  untrusted.On("/eea", {.body = "x"});
  // The reasons are matched as parts of the message, and "imeout" fits either case of its first
  // letter.
  const Case cases[] = {
      {Peer().Url("/gone"), 5000, "HTTP status 404"},
      {Peer().Url("/stall"), 400, "imeout"},
      {untrusted.Url("/eea"), 5000, "certificate"},
      {"http://127.0.0.1:" + std::to_string(Peer().Port()) + "/eea", 5000, "only https"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // Cleared so that a reason left from the row before cannot satisfy the check.
    error.clear();
    EXPECT_FALSE(RequestWebClient::DownloadString(c.address, &error, c.timeOutMs));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

}  // namespace
