/*
 * Checks the frame-rate monitor first by feeding it time stamps directly, then through the
 * engine's own frame loop, and the slow-call timer against a manual clock. A frame goes from the
 * engine to the monitor on a launcher object, which turns a window of about a second into a label
 * and draws it on the debug overlay. The native answers, the timer switch, the clock and the
 * overlay are shared state, so the tests reset them or set them back. An answer must be set before
 * ShowFPS, which reads the build kind through it.
 */
#include "app/device/fps_manager.h"

#include <gtest/gtest.h>

#include "app/core/scene_fixture.h"
#include "app/core/singleton.h"
#include "app/device/string_utils.h"
#include "bridges/native_utils.h"
#include "engine/render/debug_overlay.h"
#include "engine/scene/game_object.h"
#include "support/log_capture.h"

namespace {

using app_core_test::SceneTest;

TEST(FpsCountTest, TheLabelShowsWholeFramesPerSecondOfTheLastWindow) {
  // Windows counted frame by frame: the frame that opens a window counts in it.
  struct Window {
    int framesBeforeClose;  // frames counted before the one that closes the window
    int64_t closeAtMs;
    const char* label;
  };
  // The opening frame, 57 loop frames and the closing frame make 59. Over 1000 ms that is 59 a
  // second, over 1010 ms 58.4, shown as 58. In the last row 999 ms is too short to close the
  // window, so the label keeps its starting text.
  for (const Window& w : {Window{58, 1000, "fps:59"}, Window{58, 1010, "fps:58"}, Window{0, 999, "fps:0"}}) {
    FPSManager counter;
    EXPECT_EQ(counter.Label(), "fps:0");
    const int64_t start = 1'000'000;
    counter.CountFrame(start);  // opens the window and counts as its first frame
    for (int i = 1; i < w.framesBeforeClose; ++i) counter.CountFrame(start + 1);
    counter.CountFrame(start + w.closeAtMs);
    EXPECT_EQ(counter.Label(), w.label) << w.framesBeforeClose << " frames, " << w.closeAtMs << " ms";
  }
  // A tick is 100 ns, so 10,000 make a millisecond; 19,999 ticks are 1.9999 ms and the remainder
  // is dropped.
  EXPECT_EQ(FPSManager::TickToMilliSec(19'999), 1);
  EXPECT_EQ(FPSManager::TickToMilliSec(20'000), 2);
}

class FpsMonitorTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The answers live in a singleton, so one set by an earlier test would otherwise decide this
    // test's build kind.
    NativeUtils::Instance().ResetAnswers();
  }
  void TearDown() override {
    NativeUtils::Instance().ResetAnswers();
    SceneTest::TearDown();
  }
};

TEST_F(FpsMonitorTest, ShowFpsAddsOneMonitorInDevelopmentBuildsOnly) {
  FPSController& controller = Singleton<FPSController>::GetSingleton();
  engine::GameObject* launcher = engine::GameObject::Create("GameLaunger");

  NativeUtils::Instance().SetAnswer("getBuildConfig", false);
  controller.ShowFPS(launcher);
  EXPECT_EQ(launcher->GetComponent<FPSManager>(), nullptr);

  NativeUtils::Instance().SetAnswer("getBuildConfig", true);
  controller.ShowFPS(launcher);
  // The repeated call must find the monitor already there, and the null object must be ignored.
  controller.ShowFPS(launcher);
  controller.ShowFPS(nullptr);
  EXPECT_EQ(launcher->GetComponents<FPSManager>().size(), 1u);
  EXPECT_EQ(FPSManager::m_test.Get(), launcher->GetComponent<FPSManager>());

  Frame();
  EXPECT_TRUE(launcher->IsKeptAcrossLoads());
}

TEST_F(FpsMonitorTest, ASecondMonitorDestroysItsOwnObject) {
  NativeUtils::Instance().SetAnswer("getBuildConfig", true);
  engine::GameObject* first = engine::GameObject::Create("first");
  engine::GameObject* second = engine::GameObject::Create("second");
  Singleton<FPSController>::GetSingleton().ShowFPS(first);
  // Taken while the object still exists: the raw pointer may not be used once the object is
  // destroyed, but the handle can still be asked.
  engine::Handle<engine::GameObject> secondHandle = second;
  Singleton<FPSController>::GetSingleton().ShowFPS(second);
  Frame();
  EXPECT_FALSE(secondHandle.IsAlive());
  EXPECT_EQ(FPSManager::m_test.Get(), first->GetComponent<FPSManager>());
}

TEST_F(FpsMonitorTest, CountsTheFramesTheEngineRuns) {
  NativeUtils::Instance().SetAnswer("getBuildConfig", true);
  engine::GameObject* launcher = engine::GameObject::Create("GameLaunger");
  Singleton<FPSController>::GetSingleton().ShowFPS(launcher);
  FPSManager* monitor = launcher->GetComponent<FPSManager>();
  // The frame that opens the first window counts in it, so a steady 60 frames a second shows 61 first.
  for (int i = 0; i < 61; ++i) Frame(1.0f / 60.0f);
  EXPECT_EQ(monitor->Label(), "fps:61");
  // The frame that closed the first window is not counted again, so 60 frames at 1/60 s fill the
  // next one exactly.
  for (int i = 0; i < 60; ++i) Frame(1.0f / 60.0f);
  EXPECT_EQ(monitor->Label(), "fps:60");
  for (int i = 0; i < 30; ++i) Frame(1.0f / 30.0f);
  EXPECT_EQ(monitor->Label(), "fps:30");
}

TEST(StringUtilsTest, LogsOnlySlowCallsAndOnlyWhenSwitchedOn) {
  auto clock = std::make_shared<engine::ManualClock>();
  // Install hands back the clock it replaces, which is put back at the end for later tests.
  auto previous = engine::Clock::Install(clock);
  testing_support::LogCapture log;

  // The switch is still off here, so 5 ms stays unlogged although the 10,000-tick limit is 1 ms.
  StringUtils::StartRecordTime("Load");
  clock->Advance(0.005);
  StringUtils::EndRecordTime("Load", 10'000, "PROF");
  EXPECT_TRUE(log.Lines().empty());

  StringUtils::m_Is_Enable = true;
  StringUtils::StartRecordTime("Load");
  clock->Advance(0.0055);
  StringUtils::EndRecordTime("Load", 10'000, "PROF");   // 5.5 ms > 1 ms
  StringUtils::EndRecordTime("Load", 1'000'000, "PROF");  // 5.5 ms < 100 ms
  StringUtils::EndRecordTime("Other", 0, "PROF");       // never started
  StringUtils::m_Is_Enable = false;

  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "PROF = Load > 5.5");
  engine::Clock::Install(previous);
}

}  // namespace

TEST_F(FpsMonitorTest, TheCountIsDrawnOnTheDebugOverlayWhileTheMonitorLives) {
  NativeUtils::Instance().SetAnswer("getBuildConfig", true);
  engine::DebugOverlay::Clear();
  engine::GameObject* launcher = engine::GameObject::Create("GameLaunger");
  Singleton<FPSController>::GetSingleton().ShowFPS(launcher);
  for (int i = 0; i < 61; ++i) Frame(1.0f / 60.0f);
  EXPECT_EQ(engine::DebugOverlay::Lines(), std::vector<std::string>{"fps:61"});

  // No frame runs before the next check, so the line has to vanish with the monitor itself and not
  // at the next redraw.
  engine::Object::DestroyImmediate(launcher);
  EXPECT_TRUE(engine::DebugOverlay::Lines().empty());
}
