/*
 * Installs a LogCapture with the debug switch on or off, calls the logging entries and compares
 * the level and text of the captured lines. The plain entries and their format forms write nothing
 * with the switch off, while the content error and fault entries write either way. The capture
 * comes before any logging in each test, since its argument sets the switch. A type with a
 * counting formatter shows that a silenced call does no formatting work at all.
 */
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
  // The word ERROR inside the text does not raise the level; the text is passed on unchanged.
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
  // A bool must not fall in with the integers, or this line would read "1" instead of "True".
  EXPECT_EQ(log.Lines()[4].text, "True");
}

TEST(DebugerTest, MessagesOfAnyKindAreWrittenInTheirTextForm) {
  // A scoped enum has no implicit conversion to int, so it needs handling of its own; B is the
  // second enumerator and is written as "1".
  enum class Kind { A, B };
  const char* nothing = nullptr;
  LogCapture log(true);
  // A null char pointer and the nullptr literal have different types, and both must end as "Null"
  // without a string being built from a null pointer.
  Debuger::Log(nothing);
  Debuger::Log(nullptr);
  Debuger::Log(Kind::B);
  Debuger::Log(std::string("text"));
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Null", "Null", "1", "text"}));
}

TEST(DebugerTest, FormatEntriesFillTheNumberedPlacesAtTheirLevels) {
  LogCapture log(true);
  Debuger::LogErrorFormat("Error UFD - unable to find a {0} using search-name '{1}'", "Transform", std::string("Ball"));
  // Places may repeat and come in any order: {0} is 1 and {1} is 2.5, which gives "2.5 before 1,
  // 2.5 again".
  Debuger::LogWarningFormat("{1} before {0}, {1} again", 1, 2.5f);
  // Inside a format the bools are capitalised too, whereas fmt on its own would write "true" and
  // "false".
  Debuger::LogFormat("visible: {0}, hidden: {1}", true, false);
  Debuger::LogFormat("no places");
  ASSERT_EQ(log.Lines().size(), 4u);
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Info);
  EXPECT_EQ(log.Lines()[1].level, engine::LogLevel::Warning);
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Error UFD - unable to find a Transform using search-name 'Ball'",
                                                   "2.5 before 1, 2.5 again", "visible: True, hidden: False",
                                                   "no places"}));
}

// A value that would fail only when formatted is never formatted while the gate is off.
struct Loud {};

}  // namespace

// A specialization of an fmt template cannot be declared inside the unnamed namespace, so that
// namespace is closed before it and opened again after it.
template <>
struct fmt::formatter<Loud> : fmt::formatter<std::string_view> {
  // Static, because format() is const and each formatting call may use its own formatter object.
  static inline int calls = 0;
  auto format(const Loud&, fmt::format_context& ctx) const {
    ++calls;
    return fmt::formatter<std::string_view>::format("loud", ctx);
  }
};

namespace {

TEST(DebugerTest, FormatEntriesFormatNothingWhenOff) {
  fmt::formatter<Loud>::calls = 0;
  {
    // The inner scope ends this silent capture before the second one turns the switch on.
    LogCapture log(false);
    Debuger::LogFormat("{0}", Loud{});
    Debuger::LogWarningFormat("{0}", Loud{});
    Debuger::LogErrorFormat("{0}", Loud{});
    EXPECT_TRUE(log.Lines().empty());
  }
  EXPECT_EQ(fmt::formatter<Loud>::calls, 0);
  LogCapture log(true);
  // The counterpart with the switch on proves that the formatter works, so the zero count above
  // comes from the switch.
  Debuger::LogFormat("{0}", Loud{});
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"loud"}));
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

// A release build turns the switch off; faults in the content must still reach the log, as errors.
TEST(DebugerTest, ContentErrorsAreWrittenWhateverTheSwitchSays) {
  for (const bool on : {false, true}) {
    // A new capture for each pass starts with no lines, so index 0 belongs to this pass.
    LogCapture log(on);
    Debuger::LogContentError("Base/ExcelData/Prop_prop: row 3 is cut short");
    ASSERT_EQ(log.Lines().size(), 1u) << "switch " << on;
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, "Base/ExcelData/Prop_prop: row 3 is cut short");
  }
}

TEST(DebugerTest, FaultsAreWrittenAtTheirLevelWhateverTheSwitchSays) {
  for (const bool on : {false, true}) {
    LogCapture log(on);
    Debuger::LogFault("prefs: the check entry of P0 does not match");
    Debuger::LogFaultWarning("net: the request timed out");
    Debuger::LogFaultFormat("level {0}: {1} rows", "Level_1", 7);
    Debuger::LogFaultWarningFormat("{0} cells unknown", 3);
    // The ordinary error comes last, so indexes 0 to 3 mean the same in both passes and only the
    // total differs, 5 against 4.
    Debuger::LogError("chatter");
    ASSERT_EQ(log.Lines().size(), on ? 5u : 4u) << "switch " << on;
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.Lines()[2].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[2].text, "level Level_1: 7 rows");
    EXPECT_EQ(log.Lines()[3].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.Lines()[3].text, "3 cells unknown");
  }
}

// Only one branch is compiled, so a run checks the default of its own kind of build.
TEST(DebugerTest, TheSwitchDefaultFollowsTheBuild) {
#ifdef NDEBUG
  EXPECT_FALSE(Debuger::DebugBuildDefault);
#else
  EXPECT_TRUE(Debuger::DebugBuildDefault);
#endif
}

}  // namespace
