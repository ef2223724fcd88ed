/*
 * Checks that prizes and skin grants made by the record code come out at the app's bridges:
 * diamonds, analytics events and vibrations. The fixture connects the bridges, installs the
 * bridge's side as the device services, then points the analytics sink and the vibration handler
 * at its own members. The tests act on the record classes and read those members back. Both
 * callbacks capture the fixture, so TearDown must clear them before it is destroyed.
 */
#include "net/record_bridge.h"

#include <gtest/gtest.h>

#include "app/run_connection.h"
#include "bridges/analytics_helper.h"
#include "bridges/statly_table.h"
#include "engine/platform/vibration.h"
#include "save/records/record_services.h"
#include "save/records/records_fixture.h"
#include "support/log_capture.h"

namespace {

class RecordBridgeTest : public records_test::RecordsFixture {
 protected:
  void SetUp() override {
    RecordsFixture::SetUp();
    ConnectBridgesAndServices();
    RecordDeviceServices::Install(&RecordBridge::Side());
    AnalyticsHelper::Instance().SetSink([this](const std::string& name, const AnalyticsHelper::Parameters& p) {
      // at() throws on a missing key, so an event without both parameters fails the test.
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

TEST_F(RecordBridgeTest, TheDebugPanelsPrizesTakeTheBridgesPrizePath) {
  testing_support::LogCapture log;
  DebugConfig::ApplyProps("12", "5");
  EXPECT_EQ(PropUtil::Get_Diamond(), 5);
  // Above the prize limit the path grants nothing.
  DebugConfig::ApplyProps("12", "250");
  // A count of 250 is refused whole, not cut down to 99.
  EXPECT_EQ(PropUtil::Get_Diamond(), 5);
  EXPECT_EQ(log.Count("a prize grants 1 to 99"), 1u);
}

TEST_F(RecordBridgeTest, SkinGrantsReachAnalyticsAndShieldsVibrate) {
  PropUtil::AddBall(PropUtil::ID_SHIELDBALL);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], std::string("try song: ") + StatlyTable::QUILLMARCH_GAMES_CHECKBUY +
                           " / scenes=1&action=10&orderid=0&remark=0&productid=101");
  PropsShield::UseShield();
  PropsShield::TriggerShield();
  // Using and triggering the shield give one vibration together.
  EXPECT_EQ(vibrations, 1);
}

}  // namespace
