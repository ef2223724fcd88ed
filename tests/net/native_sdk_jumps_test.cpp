// The native SDK's jumps, package checks and language notice on the desktop bridge: each jump type's bridge
// method and the link opener behind it, the names asked one by one, and the recorded leaderboard share.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridges/native_utils.h"
#include "bridges/orbix_sdk_script.h"
#include "engine/platform/url_opener.h"
#include "support/log_capture.h"

namespace {

// These tests use the bridge's own desktop methods instead of recorders, so a jump is followed
// from OrbixSDKScript through NativeUtils to the links kept by UrlOpener. Both keep process-wide
// state, which is why it is reset before and after each test.
class NativeSdkJumpsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NativeUtils::Instance().ResetAnswers();
    engine::UrlOpener::ClearOpened();
  }
  void TearDown() override {
    NativeUtils::Instance().ResetAnswers();
    engine::UrlOpener::ClearOpened();
  }
};

TEST_F(NativeSdkJumpsTest, EachJumpTypeGoesThroughItsBridgeMethodToTheLinkOpener) {
  // Types 1, 2 and 4 end in an opened link, while 3, 10 and 0 open nothing. The last row uses an
  // opening type, so its refusal can only come from the link itself.
  const struct {
    int type;
    const char* link;
    bool opened;
  } cases[] = {
      {1, "https://a.example/web", true}, {2, "https://a.example/store", true}, {4, "https://a.example/browser", true},
      {3, "https://a.example/three", false}, {10, "https://a.example/lottery", false}, {0, "https://a.example/zero", false},
      {4, "javascript:alert(1)", false},  // refused by the link opener
  };
  for (const auto& c : cases) {
    // Clearing for each case keeps the expected size at 0 or 1 and not a running sum.
    engine::UrlOpener::ClearOpened();
    OrbixSDKScript::m_builder.JumpToGp(c.link, c.type, true, 0);
    EXPECT_EQ(engine::UrlOpener::Opened().size(), c.opened ? 1u : 0u) << c.type << " " << c.link;
  }
}

TEST_F(NativeSdkJumpsTest, PackagesAreAskedOneByOneAndAnyInstalledOneAnswersTrue) {
  testing_support::LogCapture log;
  // The list is split at semicolons and the empty pieces are dropped, so this text asks for com.a
  // and com.b. Both are asked because the first is not installed.
  EXPECT_FALSE(OrbixSDKScript::m_builder.IsInstalled("com.a;;com.b;"));
  EXPECT_TRUE(log.Contains("is com.a installed"));
  EXPECT_TRUE(log.Contains("is com.b installed"));
  EXPECT_FALSE(OrbixSDKScript::m_builder.IsInstalled(""));
  // From here every isInstalled question is answered true, so the false for ";;" below shows that
  // no question was put.
  NativeUtils::Instance().SetAnswer("isInstalled", true);
  EXPECT_TRUE(OrbixSDKScript::m_builder.IsInstalled("com.a"));
  EXPECT_FALSE(OrbixSDKScript::m_builder.IsInstalled(";;")) << "no name, nothing asked";
}

TEST_F(NativeSdkJumpsTest, TheLanguageNoticeIsLoggedAndTheShareRecorded) {
  testing_support::LogCapture log;
  OrbixSDKScript::m_builder.ChangeGameLanguage("zh_cn");
  EXPECT_TRUE(log.Contains("zh_cn"));
  EXPECT_TRUE(log.Contains("Change game language"));
  const std::vector<std::string> share = {"1", "3", "Board", "I am 12th", "/data/Share/Leaderboard_Screenshot.png", "{}"};
  NativeUtils::Instance().Call("clickShareBtn", share);
  ASSERT_EQ(NativeUtils::Instance().ShareCalls().size(), 1u);
  // The share is kept with all six arguments in the order they were passed.
  EXPECT_EQ(NativeUtils::Instance().ShareCalls()[0], share);
}

}  // namespace
