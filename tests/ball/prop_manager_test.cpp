// The passive props' trigger windows as the run's kill path and frame loop drive them, and what the skin
// hears of them.

#include "ball/prop_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ball/ball_run_services.h"
#include "support/engine_fixture.h"
#include "support/fake_ball_run.h"

namespace {

using Report = std::pair<std::string, PropState>;

class PropManagerTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Time::SetMaximumDeltaTime(2.0f);  // long frames count in full
    testing_support::FakeBallRun::Reset();
    testing_support::FakeBallRun::Get().handleProp = [this](const std::string& name, PropState state) {
      reports.emplace_back(name, state);
    };
    props.RemoveProps();
  }
  void TearDown() override {
    props.RemoveProps();
    testing_support::FakeBallRun::Reset();
    EngineTest::TearDown();
  }
  // One frame of the run's loop: the engine frame, then the props' update.
  void LiveFrame(float dt) {
    Frame(dt);
    props.OnUpdate();
  }

  PropManager props;
  std::vector<Report> reports;
};

TEST_F(PropManagerTest, WindowStaysOneReportPerFrameAndClosesOnTheFrameThatReachesItsLength) {
  struct Case {
    float duration;
    float frame;
    int stayFrames;  // frames that report TriggerStay after the entry, the closing one included
  };
  for (const Case& c : {Case{0.7f, 0.25f, 3}, Case{0.5f, 0.25f, 2}, Case{0.2f, 1.0f, 1}, Case{5.0f, 0.5f, 10},
                      Case{3.0f, 2.0f, 2}}) {
    SCOPED_TRACE(testing::Message() << c.duration << " s in frames of " << c.frame << " s");
    props.AddProp<PropPassiveShield>(c.duration);
    reports.clear();
    props.SwitchPropState(PropNames::PropPassiveShield, PropState::Using);
    props.SwitchPropState(PropNames::PropPassiveShield, PropState::TriggerEnter);
    // The entry reports TriggerEnter and TriggerStay at once; no time has run yet.
    std::vector<Report> expected = {{"PropPassiveShield", PropState::Using},
                                    {"PropPassiveShield", PropState::TriggerEnter},
                                    {"PropPassiveShield", PropState::TriggerStay}};
    EXPECT_EQ(reports, expected);
    EXPECT_EQ(props.GetProp(PropNames::PropPassiveShield)->m_time, 0.0f);
    for (int i = 0; i < c.stayFrames; ++i) {
      EXPECT_TRUE(props.IsTrigger(PropNames::PropPassiveShield)) << "frame " << i;
      LiveFrame(c.frame);
      expected.emplace_back("PropPassiveShield", PropState::TriggerStay);
    }
    expected.emplace_back("PropPassiveShield", PropState::TriggerExit);
    EXPECT_EQ(reports, expected);
    EXPECT_FALSE(props.IsUsing(PropNames::PropPassiveShield));
    // Nothing brings it back to rest: later frames report nothing.
    LiveFrame(c.frame);
    EXPECT_EQ(reports.size(), expected.size());
    EXPECT_EQ(props.GetProp(PropNames::PropPassiveShield)->State(), PropState::TriggerExit);
  }
}

TEST_F(PropManagerTest, UsingAndTriggeringByState) {
  struct Case {
    PropState state;
    bool using_;
    bool trigger;
  };
  props.AddProp<PropPassiveFloating>(1.0f);
  PropBase* prop = props.GetProp(PropNames::PropPassiveFloating);
  for (const Case& c : {Case{PropState::Reste, false, false}, Case{PropState::Using, true, false},
                        Case{PropState::TriggerStay, true, true}, Case{PropState::TriggerExit, false, false}}) {
    prop->m_state = c.state;
    EXPECT_EQ(props.IsUsing(PropNames::PropPassiveFloating), c.using_) << static_cast<int>(c.state);
    EXPECT_EQ(props.IsTrigger(PropNames::PropPassiveFloating), c.trigger) << static_cast<int>(c.state);
  }
  // A name without a prop: neither, and switching it does nothing.
  EXPECT_FALSE(props.IsUsing(PropNames::PropSnowManShield));
  EXPECT_FALSE(props.IsTrigger(PropNames::PropSnowManShield));
  props.SwitchPropState(PropNames::PropSnowManShield, PropState::TriggerEnter);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(props.GetProp(PropNames::PropSnowManShield), nullptr);
}

TEST_F(PropManagerTest, ReplacedPropStartsAtRestWithItsNewLength) {
  PropSnowManShield* first = props.AddProp<PropSnowManShield>(0.7f);
  props.SwitchPropState(PropNames::PropSnowManShield, PropState::TriggerEnter);
  LiveFrame(0.25f);
  ASSERT_TRUE(props.IsTrigger(PropNames::PropSnowManShield));

  PropSnowManShield* second = props.AddProp<PropSnowManShield>(2.0f);
  EXPECT_NE(first, second);
  EXPECT_EQ(props.GetProp<PropSnowManShield>(), second);
  EXPECT_EQ(second->State(), PropState::Reste);
  EXPECT_EQ(second->m_duration, 2.0f);
  EXPECT_FALSE(props.IsUsing(PropNames::PropSnowManShield));
  reports.clear();
  LiveFrame(0.25f);  // a prop at rest runs no window
  EXPECT_TRUE(reports.empty());

  // Props of other names stay; removing one leaves the rest.
  props.AddProp<PropPassiveShield>(0.7f);
  props.RemoveProp(PropNames::PropSnowManShield);
  EXPECT_EQ(props.GetProp(PropNames::PropSnowManShield), nullptr);
  EXPECT_NE(props.GetProp(PropNames::PropPassiveShield), nullptr);
}

TEST_F(PropManagerTest, StatesChangeWithoutARunToHearThem) {
  testing_support::FakeBallRun::Reset();
  props.AddProp<PropPassiveShield>(0.5f);
  props.SwitchPropState(PropNames::PropPassiveShield, PropState::TriggerEnter);
  EXPECT_TRUE(props.IsTrigger(PropNames::PropPassiveShield));
  LiveFrame(0.5f);
  EXPECT_EQ(props.GetProp(PropNames::PropPassiveShield)->State(), PropState::TriggerExit);
  EXPECT_TRUE(reports.empty());
}

}  // namespace
