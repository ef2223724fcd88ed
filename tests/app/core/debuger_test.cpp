#include "app/core/debuger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/log_capture.h"

namespace {

using testing_support::LogCapture;

TEST(DebugerTest, EachEntryWritesAtItsLevelWhenOn) {
  LogCapture log(true);
  Debuger::Log("plain");
  Debuger::LogWarning("careful");
  Debuger::LogError("GMMN: ERROR: broken");
  Debuger::Log(42);
  Debuger::Log(true);
  ASSERT_EQ(log.Lines().size(), 5u);
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Info);
  EXPECT_EQ(log.Lines()[1].level, engine::LogLevel::Warning);
  // Errors are information lines, not error lines.
  EXPECT_EQ(log.Lines()[2].level, engine::LogLevel::Info);
  EXPECT_EQ(log.Lines()[2].text, "GMMN: ERROR: broken");
  EXPECT_EQ(log.Lines()[3].text, "42");
  EXPECT_EQ(log.Lines()[4].text, "True");
}

TEST(DebugerTest, MessagesOfAnyKindAreWrittenInTheirTextForm) {
  enum class Kind { A, B };
  const char* nothing = nullptr;
  LogCapture log(true);
  Debuger::Log(nothing);
  Debuger::Log(nullptr);
  Debuger::Log(Kind::B);
  Debuger::Log(std::string("text"));
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Null", "Null", "1", "text"}));
}

TEST(DebugerTest, AllSixEntriesAreSilentWhenOff) {
  LogCapture log(false);
  Debuger::Log("a");
  Debuger::Log("a", nullptr);
  Debuger::LogWarning("b");
  Debuger::LogWarning("b", nullptr);
  Debuger::LogError("c");
  Debuger::LogError("c", nullptr);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(DebugerTest, TheSwitchDefaultFollowsTheBuild) {
#ifdef NDEBUG
  EXPECT_FALSE(Debuger::DebugBuildDefault);
#else
  EXPECT_TRUE(Debuger::DebugBuildDefault);
#endif
}

}  // namespace
