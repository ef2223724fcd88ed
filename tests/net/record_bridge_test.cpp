#include "net/record_bridge.h"

#include <gtest/gtest.h>

#include "engine/platform/vibration.h"
#include "net/analytics_helper.h"
#include "net/statly_table.h"
#include "save/records/records_fixture.h"
#include "support/log_capture.h"

namespace {

class RecordBridgeTest : public records_test::RecordsFixture {
 protected:
  void SetUp() override {
    RecordsFixture::SetUp();
    RecordBridge::Connect();
    AnalyticsHelper::Instance().SetSink([this](const std::string& name, const AnalyticsHelper::Parameters& p) {
      events.push_back(name + ": " + p.at("LogEventTwice 1") + " / " + p.at("LogEventTwice 2"));
    });
    engine::Vibration::SetHandler([this](int) { ++vibrations; });
  }
  void TearDown() override {
    AnalyticsHelper::Instance().SetSink(nullptr);
    engine::Vibration::SetHandler(nullptr);
    RecordsFixture::TearDown();
  }
  std::vector<std::string> events;
  int vibrations = 0;
};

TEST_F(RecordBridgeTest, PrizesGrantTheirCountAndBadTextsGrantNothing) {
  testing_support::LogCapture log;
  RecordBridge::SendPrize("-1|12|250");
  EXPECT_EQ(PropUtil::Get_Diamond(), 250);
  for (const char* bad : {"12|250", "-1|12|x", "-1|12|5|6", "", "-1||5"}) {
    RecordBridge::SendPrize(bad);
    EXPECT_EQ(PropUtil::Get_Diamond(), 250) << bad;
  }
  EXPECT_EQ(log.Count("a prize must be three numbers"), 5u);
  // The debug panel reaches the inventory through the bridge.
  DebugConfig::ApplyProps("12", "5");
  EXPECT_EQ(PropUtil::Get_Diamond(), 255);
}

TEST_F(RecordBridgeTest, SkinGrantsReachAnalyticsAndShieldsVibrate) {
  PropUtil::AddBall(PropUtil::ID_SHIELDBALL);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], std::string("try song: ") + StatlyTable::QUILLMARCH_GAMES_CHECKBUY +
                           " / scenes=1&action=10&orderid=0&remark=0&productid=101");
  PropsShield::UseShield();
  PropsShield::TriggerShield();
  EXPECT_EQ(vibrations, 1);
}

}  // namespace
