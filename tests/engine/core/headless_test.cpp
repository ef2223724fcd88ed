// The headless backend: fixed frame time on a virtual clock, for a number of frames or until quit.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/app/application.h"
#include "engine/app/frame_systems.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/routines/routine.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace {

// Plays the headless backend for fixed-length frames and checks what components, systems and
// scripted or injected input saw of them. A backend takes seconds per frame and a frame count,
// with -1 where something else ends the run; Run() answers the frames played and Step() plays one.
// Small components note their callbacks in counters or lists that the test reads afterwards.
// Clock, input, application and frame systems are reached through static calls, so one run can
// leak into the next: tests put backends in scopes, rebuild the fixture, or clear what they
// registered.
class Counter : public engine::Component {
 public:
  void Update() override { ++updates; }
  void OnApplicationQuit() override { ++quits; }
  int updates = 0;
  int quits = 0;
};

class HeadlessTest : public engine_test::EngineTest {};

TEST_F(HeadlessTest, RunsTheAskedFramesOnVirtualTime) {
  auto* c = engine::GameObject::Create("c")->AddComponent<Counter>();
  // Read before the backend exists, because the backend puts its own clock in place as the current
  // one until it is destroyed.
  const double realBefore = engine::Clock::Current().RealTime();
  {
    // 20 frames of 0.05 s make 1.0 s. 0.05f is not exactly a twentieth, hence the tolerances
    // below.
    engine::HeadlessBackend backend(S(), {0.05f, 20});
    EXPECT_EQ(backend.Run(), 20u);
    EXPECT_NEAR(engine::Time::RealtimeSinceStartup(), 1.0, 1e-6) << "real time is the backend's virtual clock";
    EXPECT_NEAR(engine::Time::TimeSinceStart(), 1.0, 1e-5);
  }
  EXPECT_EQ(c->updates, 20);
  // The quit callback comes once even though the frame count, not a quit, ended the run.
  EXPECT_EQ(c->quits, 1);
  EXPECT_EQ(engine::Clock::Current().RealTime(), realBefore) << "the previous clock is back";
}

TEST_F(HeadlessTest, StopsWhenTheGameQuitsOrTheScriptEnds) {
  class Quitter : public engine::Component {
   public:
    void Update() override {
      // Frames count from 1 and the quitting frame still counts, so a quit in frame 7 makes Run()
      // answer 7, not 6.
      if (engine::Time::FrameCount() == 7) engine::Application::Quit();
    }
  };
  engine::GameObject::Create("q")->AddComponent<Quitter>();
  {
    engine::HeadlessBackend backend(S(), {1.0f / 60.0f, -1});
    EXPECT_EQ(backend.Run(), 7u);
  }
  // Called by hand for a fresh engine in mid-test; gtest's own TearDown() then pairs with the
  // SetUp() below.
  TearDown();
  SetUp();  // script frames count from the first frame of the run
  // Declared before the backend, which gets only a pointer to it, so that it is destroyed after
  // the backend.
  auto script = engine::ScriptedInput::Parse("3 quit\n");
  engine::HeadlessBackend backend(S(), {1.0f / 60.0f, 100});
  backend.SetInputSource(&script);
  EXPECT_EQ(backend.Run(), 3u);
}

TEST_F(HeadlessTest, SameInputGivesTheSameRun) {
  auto run = [&] {
    TearDown();
    SetUp();
    class Tracker : public engine::Component {
     public:
      void Update() override {
        // One number carries both position and frame time, so a difference in either changes the
        // trace.
        if (engine::Input::TouchCount() > 0) trace.push_back(engine::Input::GetTouch(0).position.x + engine::Time::DeltaTime());
      }
      std::vector<float> trace;
    };
    auto* t = engine::GameObject::Create("t")->AddComponent<Tracker>();
    auto script = engine::ScriptedInput::Parse("2 down 0 10 10\n3 move 0 20 10\n5 up 0\n");
    engine::HeadlessBackend backend(S(), {0.02f, 10});
    backend.SetInputSource(&script);
    backend.Run();
    // Answers a copy, since the next call tears down the engine that holds the component.
    return t->trace;
  };
  const auto first = run();
  // Frames 2 to 5: down, move, held still, and up, where the ended touch is still listed for its
  // last frame.
  EXPECT_EQ(first.size(), 4u);
  EXPECT_EQ(first, run());
}

}  // namespace

namespace {

TEST_F(HeadlessTest, ScriptedPauseAndFocusReachComponentsBeforeTheFrame) {
  class Watcher : public engine::Component {
   public:
    void Update() override { log.push_back("update@" + std::to_string(engine::Time::FrameCount())); }
    void OnApplicationPause(bool p) override {
      log.push_back(std::string(p ? "pause@" : "resume@") + std::to_string(engine::Time::FrameCount()));
    }
    void OnApplicationFocus(bool f) override {
      log.push_back(std::string(f ? "focus@" : "blur@") + std::to_string(engine::Time::FrameCount()));
    }
    std::vector<std::string> log;
  };
  auto* w = engine::GameObject::Create("w")->AddComponent<Watcher>();
  // The second pause, in frame 3, finds the game already paused and brings no callback. Updates go
  // on while paused, so update@2 and update@3 are both expected.
  auto script = engine::ScriptedInput::Parse("2 blur\n2 pause\n3 pause\n4 resume\n4 focus\n");
  engine::HeadlessBackend backend(S(), {0.02f, 4});
  backend.SetInputSource(&script);
  backend.Run();
  EXPECT_EQ(w->log, (std::vector<std::string>{"update@1", "blur@2", "pause@2", "update@2", "update@3", "resume@4",
                                              "focus@4", "update@4"}));
  EXPECT_FALSE(engine::Application::IsPaused());
}

}  // namespace

namespace {

TEST_F(HeadlessTest, EngineSystemsRunAtTheirPointsOfTheFrame) {
  class Probe : public engine::Component {
   public:
    explicit Probe(std::vector<std::string>* j) : j(j) {}
    void Start() override { j->push_back("Start"); }
    void LateUpdate() override { j->push_back("LateUpdate"); }
    void OnGui() override { j->push_back("OnGui"); }
    // The test's own list, shared with the system callbacks below, so that one sequence shows how
    // both interleave.
    std::vector<std::string>* j;
  };
  testing_support::LogCapture log;
  std::vector<std::string> j;
  engine::GameObject::Create("p")->AddComponent<Probe>(&j);
  const auto early = engine::FrameSystems::Register(engine::FramePhase::EarlyUpdate, "early", [&] { j.push_back("early"); });
  engine::FrameSystems::Register(engine::FramePhase::BeforeDrawing, "draw", [&] { j.push_back("draw"); });
  // Declared ahead of its registration because the callback captures it by reference and reads the
  // id only when it runs.
  engine::FrameSystems::Id after = 0;
  after = engine::FrameSystems::Register(engine::FramePhase::AfterFrame, "after", [&] {
    j.push_back("after");
    engine::FrameSystems::Unregister(after);  // once only
  });
  // The exception is logged and the system stays registered: two frames give two log lines. It
  // also follows a system that unregisters itself in the same phase and must not be skipped for
  // that.
  engine::FrameSystems::Register(engine::FramePhase::AfterFrame, "broken", [] { throw std::runtime_error("no device"); });
  Frame();
  engine::FrameSystems::Unregister(early);
  Frame();
  // The first six entries are frame 1. Frame 2 lacks "early" and "after", both unregistered, and
  // Start, which runs once.
  EXPECT_EQ(j, (std::vector<std::string>{"early", "Start", "LateUpdate", "draw", "OnGui", "after", "LateUpdate", "draw",
                                         "OnGui"}));
  EXPECT_EQ(log.Count("\"broken\" failed: no device"), 2u);
  // Four were registered and two removed, which leaves "draw" and "broken".
  EXPECT_EQ(engine::FrameSystems::Count(), 2);
  // The registry outlives this test, while the callbacks refer to its local variables.
  engine::FrameSystems::Clear();
}

}  // namespace

namespace {

// A session of the device after another in the same process (a test program's next case) starts with no
// finger down, whatever the last one left: its first touch is a touch of its own.
TEST_F(HeadlessTest, ANewSessionStartsWithNoFingerDown) {
  const engine::Vector2 at(10.0f, 20.0f);
  {
    engine::HeadlessBackend first(S(), {1.0f / 60.0f, -1});
    engine::Input::Inject(engine::InputEvent::TouchDown(0, at));
    first.Step();
    // Without a finger down here, the checks on the second session would prove nothing.
    ASSERT_EQ(engine::Input::TouchCount(), 1);
  }
  engine::HeadlessBackend second(S(), {1.0f / 60.0f, -1});
  EXPECT_EQ(engine::Input::TouchCount(), 0) << "the last session's finger is still down";
  // The same finger at the same place, so only a forgotten old touch could keep the phase from
  // being Began.
  engine::Input::Inject(engine::InputEvent::TouchDown(0, at));
  second.Step();
  ASSERT_EQ(engine::Input::TouchCount(), 1);
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began) << "the new touch is taken for the old one";
}

TEST(HeadlessStartTimeTest, ParsesUtcTimesAndSystem) {
  using namespace std::chrono;
  EXPECT_EQ(engine::ParseStartTime("2026-01-01T00:00:00"), engine::ManualClock::DefaultStart());
  // 27 hours are one day and three hours; a space may stand in for the T.
  EXPECT_EQ(engine::ParseStartTime("2026-01-02 03:04:05"), engine::ManualClock::DefaultStart() + hours(27) + minutes(4) + seconds(5));
  const auto sys = engine::ParseStartTime("system");
  ASSERT_TRUE(sys);
  EXPECT_LT(abs(*sys - system_clock::now()), seconds(5));
  for (const char* bad : {"", "2026-02-30T00:00:00", "2026-01-01", "2026-01-01T24:00:00", "2026-01-01X00:00:00",
                          "2026-01-01T00:00:00Z", "tomorrow"}) {
    EXPECT_FALSE(engine::ParseStartTime(bad)) << bad;
  }
}

TEST_F(HeadlessTest, TheBackendClockStartsWhereAsked) {
  engine::HeadlessSettings settings{0.5f, 4};
  settings.startTime = engine::ParseStartTime("2030-06-01T12:00:00");
  engine::HeadlessBackend backend(S(), settings);
  backend.Run();
  // Four frames of 0.5 s add exactly 2 s. The backend must still be in scope, as its clock is the
  // one read.
  EXPECT_EQ(engine::Clock::Current().UtcNow(), *engine::ParseStartTime("2030-06-01T12:00:02"));
}

}  // namespace
