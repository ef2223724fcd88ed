// The system's link opener: only https addresses reach the handler and the record; every other scheme is
// refused and opens nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/url_opener.h"

namespace {

// The handler and the record are static state shared by all tests in the process, so the fixture
// resets them around each one.
class UrlOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::UrlOpener::ClearOpened(); }
  void TearDown() override {
    // The handler set by a test captures that test's locals by reference, so it must not outlive
    // the test body.
    engine::UrlOpener::SetHandler(nullptr);
    engine::UrlOpener::ClearOpened();
  }
};

TEST_F(UrlOpenerTest, OnlyHttpsAddressesWithAHostAreOpened) {
  struct Case {
    std::string url;
    bool opens;
  };
  // The NUL case passes its length, 19 characters plus the NUL and the x, because a plain literal
  // would end at the NUL and become an acceptable address.
  const std::vector<Case> cases = {
      {"https://social.tilerunner.example/tilerunner", true},
      {"HTTPS://Example.org", true},
      {"https://example.org/path?q=1&r=2#top", true},
      {"http://example.org", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=game", false},
      {"", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"https:example.org", false},
      {" https://example.org", false},
      {"https://example.org/a b", false},
      {"https://example.org\n; rm -rf ~", false},
      {std::string("https://example.org\0x", 21), false},
      {"\xff\xfe garbage", false},
      {"example.org", false},
  };
  for (const Case& c : cases) {
    // Without this the record would grow from case to case, and the third accepted address would
    // count 3 instead of 1.
    engine::UrlOpener::ClearOpened();
    EXPECT_EQ(engine::OpenUrl(c.url), c.opens) << c.url;
    EXPECT_EQ(engine::UrlOpener::Opened().size(), c.opens ? 1u : 0u) << c.url;
  }
}

TEST_F(UrlOpenerTest, TheHandlerSeesOnlyAcceptedAddressesAndItsFailureIsReported) {
  std::vector<std::string> seen;
  bool succeed = true;
  engine::UrlOpener::SetHandler([&](const std::string& url) {
    seen.push_back(url);
    return succeed;
  });
  EXPECT_TRUE(engine::OpenUrl("https://a.example"));
  EXPECT_FALSE(engine::OpenUrl("file:///tmp/x"));
  // Captured by reference, so the handler already installed returns false from here on.
  succeed = false;
  EXPECT_FALSE(engine::OpenUrl("https://b.example"));
  EXPECT_EQ(seen, (std::vector<std::string>{"https://a.example", "https://b.example"}));
  // The record also keeps b.example, whose handler call failed: it lists accepted addresses, not
  // successful opens.
  EXPECT_EQ(engine::UrlOpener::Opened(), seen);
}

}  // namespace
