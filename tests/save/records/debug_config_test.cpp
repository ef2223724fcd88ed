/*
 * Covers the debug switches, the panel that applies them and a timer that shows benchmark seconds
 * on a text mesh. The fixture replaces hooks in records with lambdas that note prizes, the
 * no-death flag and unloaded resources, so the effects of a switch can be checked without the game
 * behind it. A panel test calls Start(), fills in the view's fields, and then calls OnApply() to
 * send them out.
 */
#include "save/records/debug_config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/debuger.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "records_fixture.h"
#include "save/records/debug_timer.h"
#include "save/records/prop_util.h"
#include "support/log_capture.h"
#include "util/scene/benchmarking.h"

namespace {

using records_test::RecordsFixture;

class DebugConfigTest : public RecordsFixture {
 protected:
  void SetUp() override {
    RecordsFixture::SetUp();
    records.sendPrize = [this](const std::string& prize) { prizes.push_back(prize); };
    records.setNotDeath = [this](bool on) { notDeath = on; };
    records.unloadResource = [this](const std::string& path) { unloaded.push_back(path); };
    // The log switch is global and the apply test turns it on, so its earlier setting is kept for
    // TearDown.
    m_logWas = Debuger::EnableLog;
  }
  // The switches are static and would carry over into the next test. They are put back before the
  // base class takes down its own part.
  void TearDown() override {
    DebugConfig::DebugLog(false);
    DebugConfig::NotDeath(false);
    DebugConfig::RoleDebug = false;
    Debuger::EnableLog = m_logWas;
    RecordsFixture::TearDown();
  }
  std::vector<std::string> prizes, unloaded;
  bool notDeath = false;
  bool m_logWas = false;
};

TEST_F(DebugConfigTest, ShippedSwitchesAreOffAndThePanelIsUnreachable) {
  EXPECT_TRUE(DebugConfig::IsRelease);
  EXPECT_FALSE(DebugConfig::NotDeath());
  EXPECT_FALSE(DebugConfig::DisableNeitui());
  EXPECT_FALSE(DebugConfig::DisableAdNetwork());
  // With IsRelease true, turning the switch on is not enough: the reading below stays false.
  DebugConfig::DebugDeath100(true);
  EXPECT_FALSE(DebugConfig::RecordsDebugDeath100());
}

TEST_F(DebugConfigTest, PrizesNeedBothAnIdAndACount) {
  DebugConfig::ApplyProps("", "5");
  DebugConfig::ApplyProps("12", "");
  EXPECT_TRUE(prizes.empty());
  // Only the complete pair is sent, as one text with the id before the count.
  DebugConfig::ApplyProps("12", "5");
  EXPECT_EQ(prizes, std::vector<std::string>{"-1|12|5"});
}

TEST_F(DebugConfigTest, ApplyStoresEverySwitchAndSetsTheSpeed) {
  DebugView view;
  view.Start();
  EXPECT_TRUE(view.ID.empty());
  view.DebugLog = true;
  view.NotDeath = true;
  view.DisableAdNetwork = true;
  view.ChangeRole = true;
  view.ID = "4";
  view.Num = "2";
  view.OnApply();
  EXPECT_TRUE(Debuger::EnableLog);
  EXPECT_TRUE(notDeath);
  EXPECT_TRUE(DebugConfig::RoleDebug);
  EXPECT_EQ(Store().GetInt("debug_disable_ad_network"), 1);
  // The fallback of -1 shows that a switch left off is written as 0 rather than skipped.
  EXPECT_EQ(Store().GetInt("debug_disable_neitui", -1), 0);
  EXPECT_EQ(prizes, std::vector<std::string>{"-1|4|2"});
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.25f);  // an empty speed is 1.25, not 1

  view.DebugSpeed = "0.5";
  view.OnApply();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f);
  // Text that is not a number counts like an empty field, so the speed goes to 1.25 and does not
  // stay at the 0.5 applied before.
  view.DebugSpeed = "fast";
  view.OnApply();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.25f);

  view.OnClose();
  EXPECT_FALSE(view.IsOpen());
  EXPECT_EQ(unloaded, std::vector<std::string>{"Prefab/UI/DebugConfig"});
}

TEST_F(DebugConfigTest, AddPropGrantsAThousandOfEveryCounterAndEverySkin) {
  // The shield count is read first because it need not start at zero; the grant is added to it.
  // Diamonds start at 0, so exactly 1000 is expected for them.
  const int shields = PropUtil::Get_Shield();
  DebugView view;
  view.Start();
  view.AddProp = true;
  view.OnApply();
  EXPECT_EQ(PropUtil::Get_Shield(), shields + 1000);
  EXPECT_EQ(PropUtil::Get_Diamond(), 1000);
  EXPECT_TRUE(PropUtil::HasBall(PropUtil::ID_SHIELDBALL));
  EXPECT_TRUE(PropUtil::HasBall(PropUtil::ID_BASKETBALL));
  EXPECT_EQ(PropUtil::Unlimited_Ball_24h(), 0);  // balls never run out: nothing to grant
}

}  // namespace

namespace {

TEST(DebugTimerTest, ShowsTheBenchmarkSecondsOnItsTextMeshAndLogsThem) {
  // A still wall clock: on a loaded machine the real one moves between starting the timing and reading it.
  auto previousClock = engine::Clock::Install(std::make_shared<engine::ManualClock>());
  Benchmarking::SwitchToTimeStream(0);
  Benchmarking::StartTiming();
  engine::GameObject* object = engine::GameObject::Create("debug timer");
  auto* mesh = object->AddComponent<engine::TextMesh>();
  // The timer writes to the text mesh on its own object, so the mesh is added before Start() runs.
  // The manual clock is not advanced, which makes the shown time exactly 0.00.
  auto* timer = object->AddComponent<DebugTimer>();
  testing_support::LogCapture log;
  timer->Start();
  EXPECT_EQ(mesh->Text(), "0.00 O");
  EXPECT_TRUE(log.Contains("BNMK: Debug Scene Start"));
  engine::Object::DestroyImmediate(object);
  // Install swaps the clock for the whole process; without this, later tests would run on the
  // still one.
  engine::Clock::Install(previousClock);
}

}  // namespace
