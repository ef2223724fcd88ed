// The analytics front: custom events carrying only their own parameters, the transaction's form, the
// report tables, and the time fields of report lines on both sides of the epoch.

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

#include "bridge_fixture.h"
#include "bridges/ga_event_type.h"
#include "bridges/statly_table.h"
#include "net/statly_utils.h"

namespace {

// Calls the analytics front and compares what reaches the recorder that the fixture installs as
// the sink, so events are checked in the order they were sent. It also checks that one helper
// stays live in the scene, that table names do not repeat, and that local times convert to Unix
// seconds under a manually set clock and offset.
class AnalyticsTest : public bridge_test::BridgeTest {};

TEST_F(AnalyticsTest, EachEventCarriesOnlyItsOwnParameters) {
  AnalyticsHelper& analytics = AnalyticsHelper::Instance();
  analytics.LogEventTwice(StatlyTable::QUILLMARCH_GAMES_RESULT, "scenes=2&action=4&reason=997&reason1=998");
  analytics.LogEventOne("opened");
  analytics.LogTransaction(StatlyTable::QUILLMARCH_GAMES_GEMUSE, "scenes=53&action=3&level=199");
  analytics.LogEventTwice(StatlyTable::QUILLMARCH_GAMES_ADS, "");
  // Asserted rather than expected, because the checks below index up to sent[3].
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].name, "try song");
  EXPECT_EQ(sent[0].parameters, (AnalyticsHelper::Parameters{{"LogEventTwice 1", "quillmarch_games_result"},
                                                             {"LogEventTwice 2", "scenes=2&action=4&reason=997&reason1=998"}}));
  EXPECT_EQ(sent[1].name, "LogEventOne");
  EXPECT_EQ(sent[1].parameters, (AnalyticsHelper::Parameters{{"LogEventOne", "opened"}}));
  // A transaction names the table as its product, for nothing in dollars, and carries none of the query.
  EXPECT_EQ(sent[2].name, "transaction");
  EXPECT_EQ(sent[2].parameters, (AnalyticsHelper::Parameters{
                                    {"productId", "quillmarch_games_gemuse"}, {"amount", "0"}, {"currency", "USD"}}));
  // An empty query is still sent as a parameter with an empty value; it is not dropped.
  EXPECT_EQ(sent[3].parameters, (AnalyticsHelper::Parameters{{"LogEventTwice 1", "quillmarch_games_ads"},
                                                             {"LogEventTwice 2", ""}}));
}

TEST_F(AnalyticsTest, TheSceneCarriesOneHelperAndEveryNameIsDistinct) {
  engine::GameObject* first = engine::GameObject::Create("AnalyticsHelper");
  AnalyticsHelper* live = first->AddComponent<AnalyticsHelper>();
  EXPECT_EQ(&AnalyticsHelper::Instance(), live);
  engine::GameObject* second = engine::GameObject::Create("AnalyticsHelper2");
  second->AddComponent<AnalyticsHelper>();
  // One frame runs before the check, so the second helper need not be gone as soon as AddComponent
  // returns.
  Frame();
  EXPECT_EQ(second->GetComponent<AnalyticsHelper>(), nullptr) << "a later helper removes itself";
  EXPECT_EQ(&AnalyticsHelper::Instance(), live);

  // The set compares by text and drops repeats, so equal sizes mean that no two tables share a
  // name.
  std::set<std::string_view> tables(StatlyTable::All.begin(), StatlyTable::All.end());
  EXPECT_EQ(tables.size(), StatlyTable::All.size());
  for (std::string_view table : StatlyTable::All) {
    EXPECT_TRUE(table.starts_with("quillmarch_games_") || table == "quillmarch_resourcevalue") << table;
  }
  // The one table whose text lacks the "games_" part, although its constant has it.
  EXPECT_EQ(std::string_view(StatlyTable::QUILLMARCH_GAMES_RESOURCEVALUE), "quillmarch_resourcevalue");
  for (std::string_view name : GAEventType::All) EXPECT_FALSE(name.empty());
  EXPECT_EQ(std::string_view(GAEventType::LEVELSPROGRESS), "LEVELSPROGRESS");
}

TEST_F(AnalyticsTest, TimeFieldsCountSecondsFromTheEpochInLocalTime) {
  using namespace std::chrono;
  // No offset, two hours ahead of UTC, and five and a half hours behind it, which covers a
  // negative offset that is not a whole hour.
  for (int offsetMinutes : {0, 120, -330}) {
    SCOPED_TRACE(offsetMinutes);
    Clock().SetLocalOffset(minutes(offsetMinutes));
    // What a local clock shows at the epoch. With an offset of 120 that is two hours past
    // DateTime{}, so ten seconds later must convert to 10, not 7210.
    const DateTime localEpoch = DateTime{} + minutes(offsetMinutes);
    EXPECT_EQ(StatlyUtils::ConvertDateTimeInt(localEpoch + seconds(10)), 10);
    EXPECT_EQ(StatlyUtils::ConvertDateTimeInt(localEpoch - seconds(10)), -10);
    // Minus 1.5 seconds tells truncation from rounding down, which would give -2.
    EXPECT_EQ(StatlyUtils::ConvertDateTimeInt(localEpoch - milliseconds(1500)), -1) << "truncated toward zero";
    EXPECT_EQ(StatlyUtils::ConvertDateTimeInt(DateTimeTool::NowTime()),
              duration_cast<seconds>(engine::Clock::Current().UtcNow().time_since_epoch()).count())
        << "the local now gives the Unix time";
  }
  Clock().SetLocalOffset(minutes(60));
  // 05:06:07 UTC reads 06:06:07 at an offset of 60 minutes. The player_time field must show the
  // local time while uptime counts from the unshifted UTC time.
  Clock().SetUtcNow(time_point_cast<engine::Clock::TimePoint::duration>(*DateTimeTool::Make(2026, 3, 4, 5, 6, 7)));
  EXPECT_EQ(StatlyUtils::GetPointTime(), "&player_time=03-04-06:06:07&uptime=" +
                                             std::to_string(duration_cast<seconds>(
                                                 engine::Clock::Current().UtcNow().time_since_epoch()).count()));
}

}  // namespace
