// Routines: first step at once, the waits, and how they end with their host.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/routines/detail/routine_scheduler.h"
#include "engine/routines/routine.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

using engine_test::Journal;
using ::testing::ElementsAre;

namespace {

// Adds nothing to Component; the tests just need an object on which routines can be started.
class Host : public engine::Component {};

class RoutineTest : public engine_test::EngineTest {
 protected:
  // A fixed step of 1000 seconds is far longer than the time these tests play. The host is a plain
  // pointer into the scene, so it must not be used after a test has destroyed its object.
  void SetUp() override {
    EngineTest::SetUp();
    engine::Time::SetFixedDeltaTime(1000.0f);
    host = engine::GameObject::Create("host")->AddComponent<Host>();
  }
  Host* host = nullptr;
  Journal j;
};

// Writes each step with the frame it ran in, so one comparison checks both order and timing. With
// n = 2 it waits twice and gives step0@0, step1@1, done@2; with n = 0 it does not wait at all. The
// journal must outlive the routine, which keeps just a pointer to it.
engine::Routine Steps(Journal* j, int n) {
  for (int i = 0; i < n; ++i) {
    j->push_back("step" + std::to_string(i) + "@" + std::to_string(engine::Time::FrameCount()));
    co_await engine::WaitForNextFrame();
  }
  j->push_back("done@" + std::to_string(engine::Time::FrameCount()));
}

TEST_F(RoutineTest, FirstStepRunsInsideStartThenOneStepPerFrame) {
  auto h = host->StartRoutine(Steps(&j, 2));
  EXPECT_THAT(j, ElementsAre("step0@0"));
  EXPECT_TRUE(h.IsRunning());
  Frame();
  Frame();
  EXPECT_THAT(j, ElementsAre("step0@0", "step1@1", "done@2"));
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(host->RoutineCount(), 0);
}

TEST_F(RoutineTest, RoutineThatNeverWaitsFinishesInsideStart) {
  auto h = host->StartRoutine(Steps(&j, 0));
  EXPECT_THAT(j, ElementsAre("done@0"));
  // The routine has ended before the handle reaches the caller, and a handle to an ended routine
  // tests as false.
  EXPECT_FALSE(h);
}

engine::Routine WaitGame(Journal* j, float seconds) {
  co_await engine::WaitForSeconds(seconds);
  j->push_back("game@" + std::to_string(engine::Time::FrameCount()));
}
engine::Routine WaitReal(Journal* j, float seconds) {
  co_await engine::WaitForSecondsRealtime(seconds);
  j->push_back("real@" + std::to_string(engine::Time::FrameCount()));
}

TEST_F(RoutineTest, GameTimeWaitsFollowTheTimeScaleRealTimeWaitsDoNot) {
  struct Row {
    float scale;
    float dt;
    float seconds;
    const char* gameDone;
    const char* realDone;
  };
  // A wait ends in the first frame in which the summed time reaches its length. At scale 1, frames
  // of 0.1 pass 0.35 in frame 4; at 0.5 they count 0.05 and reach it in frame 7; at 2 they count
  // 0.2 and pass it in frame 2. At scale 0 game time stands still, so that wait does not end. In
  // the last row three capped frames give 1.0, which passes 0.9, while real time needs one frame.
  const Row rows[] = {
      {1.0f, 0.1f, 0.35f, "game@4", "real@4"},
      {0.5f, 0.1f, 0.35f, "game@7", "real@4"},
      {2.0f, 0.1f, 0.35f, "game@2", "real@4"},
      {0.0f, 0.1f, 0.05f, nullptr, "real@1"},
      // A frame longer than the cap (1/3 s) counts as the cap in game time, not in real time.
      {1.0f, 1.0f, 0.9f, "game@3", "real@1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "scale " << row.scale << " dt " << row.dt);
    // Restarts the engine by hand so that each row begins at frame 0. The calls stay in pairs,
    // because GoogleTest has already run SetUp before the body and runs TearDown after it.
    TearDown();
    SetUp();
    engine::Time::SetTimeScale(row.scale);
    host->StartRoutine(WaitGame(&j, row.seconds));
    host->StartRoutine(WaitReal(&j, row.seconds));
    // Eight frames are one more than the slowest wait in the table needs.
    Frames(8, row.dt);
    std::vector<std::string> expected;
    std::vector<std::string> got = j;
    // Both waits may end in the same frame, and their order within it is not what is tested, so
    // both lists are sorted.
    std::sort(got.begin(), got.end());
    if (row.gameDone) expected.push_back(row.gameDone);
    expected.push_back(row.realDone);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected);
    // The journal belongs to the fixture object and SetUp does not clear it, so entries would
    // otherwise leak into the next row.
    j.clear();
  }
}

// Even a wait of no length gives up the current step, so the entry appears in frame 1 and not
// inside StartRoutine.
TEST_F(RoutineTest, ZeroSecondWaitResumesNextFrame) {
  host->StartRoutine(WaitGame(&j, 0.0f));
  EXPECT_TRUE(j.empty());
  Frame();
  EXPECT_THAT(j, ElementsAre("game@1"));
}

TEST_F(RoutineTest, ConditionWaits) {
  bool open = false;
  int checks = 0;
  // The pointers are parameters because those are copied into the coroutine frame. Captures would
  // stay in the lambda object and be lost with it.
  auto r = [](Journal* jj, bool* flag, int* count) -> engine::Routine {
    co_await engine::WaitUntil([=] {
      ++*count;
      return *flag;
    });
    jj->push_back("until@" + std::to_string(engine::Time::FrameCount()));
    co_await engine::WaitWhile([=] { return *flag; });
    jj->push_back("while@" + std::to_string(engine::Time::FrameCount()));
  };
  host->StartRoutine(r(&j, &open, &checks));
  EXPECT_EQ(checks, 1) << "checked once at once";
  Frames(2);
  // One check when the wait begins and one in each of the two frames.
  EXPECT_EQ(checks, 3);
  // Set after frame 2 and therefore seen in frame 3, where the second wait begins at once. Frame 4
  // still finds the flag true, and after it is cleared frame 5 ends that wait.
  open = true;
  Frame();
  EXPECT_THAT(j, ElementsAre("until@3"));
  Frame();
  open = false;
  Frame();
  EXPECT_THAT(j, ElementsAre("until@3", "while@5"));
}

// The first wait begins in Update and ends after OnGui of the same frame. The second begins when
// that frame is already ending, so it has to last until the end of the next frame instead of
// resuming again at once.
TEST_F(RoutineTest, EndOfFrameWaitResumesAfterDrawingOfTheSameFrame) {
  class Drawer : public engine::Component {
   public:
    explicit Drawer(Journal* j) : j(j) {}
    void Update() override {
      if (!started) {
        started = true;
        StartRoutine(Body());
      }
    }
    void OnGui() override { j->push_back("gui@" + std::to_string(engine::Time::FrameCount())); }
    engine::Routine Body() {
      j->push_back("first@" + std::to_string(engine::Time::FrameCount()));
      co_await engine::WaitForEndOfFrame();
      j->push_back("end@" + std::to_string(engine::Time::FrameCount()));
      co_await engine::WaitForEndOfFrame();
      j->push_back("end@" + std::to_string(engine::Time::FrameCount()));
    }
    Journal* j;
    bool started = false;
  };
  engine::GameObject::Create("d")->AddComponent<Drawer>(&j);
  Frames(2);
  EXPECT_THAT(j, ElementsAre("first@1", "gui@1", "end@1", "gui@2", "end@2"));
}

// How a routine can end its own host, and that the step it is in still completes.
TEST_F(RoutineTest, StoppingOwnHostFinishesTheCurrentStepSafely) {
  enum class How { StopSelf, StopAll, Destroy, DestroyImmediate, Deactivate, DisableOnly };
  struct Row {
    How how;
    bool keepsRunning;
  };
  // Disabling just the component is the one case that lets its routines run on. Deactivating the
  // object ends them.
  const Row rows[] = {{How::StopSelf, false}, {How::StopAll, false}, {How::Destroy, false},
                      {How::DestroyImmediate, false}, {How::Deactivate, false}, {How::DisableOnly, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.how));
    TearDown();
    SetUp();
    struct State {
      engine::RoutineHandle self;
      int afterStop = 0;
      int laterSteps = 0;
    } st;
    auto body = [](Host* h, How how, State* state) -> engine::Routine {
      // The handle is stored after StartRoutine returns, but the first step runs inside that call.
      // Waiting a frame first makes sure that state->self is set when StopSelf uses it.
      co_await engine::WaitForNextFrame();
      // After this switch the body must not touch h, which may point at a destroyed component. It
      // goes on with the state alone, which belongs to the test.
      switch (how) {
        case How::StopSelf:
          h->StopRoutine(state->self);
          break;
        case How::StopAll:
          h->StopAllRoutines();
          break;
        case How::Destroy:
          engine::Object::Destroy(h->GetGameObject());
          break;
        case How::DestroyImmediate:
          engine::Object::DestroyImmediate(h->GetGameObject());
          break;
        case How::Deactivate:
          h->GetGameObject()->SetActive(false);
          break;
        case How::DisableOnly:
          h->SetEnabled(false);
          break;
      }
      ++state->afterStop;  // the rest of the step runs
      for (;;) {
        co_await engine::WaitForNextFrame();
        ++state->laterSteps;
      }
    };
    st.self = host->StartRoutine(body(host, row.how, &st));
    // The first frame performs the stop and the other three give a routine that survived the
    // chance to count later steps.
    Frames(4);
    EXPECT_EQ(st.afterStop, 1);
    EXPECT_EQ(st.laterSteps > 0, row.keepsRunning);
    EXPECT_EQ(st.self.IsRunning(), row.keepsRunning);
  }
}

TEST_F(RoutineTest, DeactivationAndDestructionStopHostedRoutinesFromOutside) {
  auto* other = engine::GameObject::Create("other")->AddComponent<Host>();
  // Parented to the host's object, so it becomes inactive together with it although nothing is
  // called on the child itself.
  auto* child = engine::GameObject::Create("child", host->GetTransform())->AddComponent<Host>();
  auto a = host->StartRoutine(Steps(&j, 100));
  auto b = child->StartRoutine(Steps(&j, 100));
  auto c = other->StartRoutine(Steps(&j, 100));
  Frame();
  host->GetGameObject()->SetActive(false);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b) << "a child that becomes inactive stops too";
  EXPECT_TRUE(c);
  host->GetGameObject()->SetActive(true);
  EXPECT_FALSE(a) << "reactivation does not bring routines back";

  auto d = other->StartRoutine(Steps(&j, 100));
  // Destroys the component and not its object. The removal waits for the end of the frame, so both
  // routines are still alive on the next line.
  engine::Object::Destroy(other);
  EXPECT_TRUE(c && d) << "the component lives until the end of the frame";
  Frame();
  EXPECT_FALSE(c);
  EXPECT_FALSE(d);
  EXPECT_EQ(S().Routines().Count(), 0u);
}

// The refusal comes before the first step, so the journal stays empty, the handle is false and the
// reason goes to the log.
TEST_F(RoutineTest, InactiveHostCannotStartRoutines) {
  testing_support::LogCapture log;
  host->GetGameObject()->SetActive(false);
  auto h = host->StartRoutine(Steps(&j, 3));
  EXPECT_FALSE(h);
  EXPECT_TRUE(j.empty());
  EXPECT_TRUE(log.Contains("could not be started because the object \"host\" is inactive"));
}

// The inner routine is counted on the host like one started there, hence two. It ends in frame 2
// and the outer one resumes in frame 3, so waiting for a routine that took time costs one more
// frame. The second inner routine ends without waiting, so the outer one goes on within frame 3.
TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItOnTheSameHost) {
  auto outer = [](Journal* jj) -> engine::Routine {
    jj->push_back("outer");
    co_await Steps(jj, 2);
    jj->push_back("back@" + std::to_string(engine::Time::FrameCount()));
    co_await Steps(jj, 0);  // finishes at once: no frame lost
    jj->push_back("again@" + std::to_string(engine::Time::FrameCount()));
  };
  host->StartRoutine(outer(&j));
  EXPECT_EQ(host->RoutineCount(), 2);
  Frames(4);
  EXPECT_THAT(j, ElementsAre("outer", "step0@0", "step1@1", "done@2", "back@3", "done@3", "again@3"));
  EXPECT_EQ(host->RoutineCount(), 0);
}

// The wait in front of the throw moves the exception out of StartRoutine and into the frame loop.
// There it is logged, and the second routine keeps running.
TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
  testing_support::LogCapture log;
  auto bad = []() -> engine::Routine {
    co_await engine::WaitForNextFrame();
    throw std::runtime_error("broken");
  };
  auto h = host->StartRoutine(bad());
  auto g = host->StartRoutine(Steps(&j, 3));
  Frame();
  EXPECT_FALSE(h);
  EXPECT_TRUE(g);
  EXPECT_TRUE(log.Contains("routine ended by an exception: broken"));
}

TEST_F(RoutineTest, RoutineStartedFromAnotherRoutineRunsItsFirstStepAtOnce) {
  auto inner = [](Journal* jj) -> engine::Routine {
    jj->push_back("inner@" + std::to_string(engine::Time::FrameCount()));
    co_return;
  };
  // Here inner is a capture, so it lives in the lambda object and not in the coroutine frame. That
  // object must exist as long as the routine runs, which holds because it is a local of the test
  // body.
  auto outer = [inner](Host* h, Journal* jj) -> engine::Routine {
    co_await engine::WaitForNextFrame();
    // Started and not awaited: the inner routine runs up to its end inside this call, so its entry
    // comes before the outer one in the same frame.
    h->StartRoutine(inner(jj));
    jj->push_back("outer@" + std::to_string(engine::Time::FrameCount()));
  };
  host->StartRoutine(outer(host, &j));
  Frame();
  EXPECT_THAT(j, ElementsAre("inner@1", "outer@1"));
}

}  // namespace

namespace {

// Routines that end each other or their hosts at awkward moments; the sanitizer build shows any use of
// a finished frame.
TEST_F(RoutineTest, StoppingFromOtherRoutinesAndHooksIsSafe) {
  struct Shared {
    engine::RoutineHandle victim;
    engine::RoutineHandle parent;
    int victimSteps = 0;
    int childSteps = 0;
  } sh;
  auto victim = [](Shared* s) -> engine::Routine {
    for (;;) {
      ++s->victimSteps;
      co_await engine::WaitForNextFrame();
    }
  };
  auto killer = [](Host* h, Shared* s) -> engine::Routine {
    co_await engine::WaitForEndOfFrame();
    h->StopRoutine(s->victim);  // waiting, not running: ends at once
    h->StopRoutine(s->victim);  // twice is harmless
  };
  auto child = [](Shared* s) -> engine::Routine {
    for (int i = 0; i < 3; ++i) {
      ++s->childSteps;
      co_await engine::WaitForNextFrame();
    }
  };
  auto parent = [child](Shared* s) -> engine::Routine { co_await child(s); };
  sh.victim = host->StartRoutine(victim(&sh));
  host->StartRoutine(killer(host, &sh));
  sh.parent = host->StartRoutine(parent(&sh));
  // Victim, killer and parent, and the child that the parent started by awaiting it.
  EXPECT_EQ(host->RoutineCount(), 4);
  host->StopRoutine(sh.parent);  // the parent goes; its child runs on by itself
  Frames(5);
  EXPECT_FALSE(sh.victim);
  EXPECT_EQ(sh.victimSteps, 2);  // at the start and after the first frame's Update; stopped at its end
  // The child steps at the start and in frames 1 and 2, then ends in frame 3, although its parent
  // was stopped before the first frame.
  EXPECT_EQ(sh.childSteps, 3);
  EXPECT_EQ(host->RoutineCount(), 0);
}

TEST_F(RoutineTest, HostDestroyedFromItsOwnEndOfFrameRoutineAndFromOnDisable) {
  // Disabling alone leaves routines running, so this component stops them in its own hook, which
  // runs while SetEnabled is still at work.
  class Stopper : public engine::Component {
   public:
    void OnDisable() override { StopAllRoutines(); }
  };
  auto* s = engine::GameObject::Create("s")->AddComponent<Stopper>();
  auto waiting = [](int* n) -> engine::Routine {
    for (;;) {
      ++*n;
      co_await engine::WaitForSeconds(0.01f);
    }
  };
  int n = 0;
  s->StartRoutine(waiting(&n));
  auto selfDestroy = [](Host* h) -> engine::Routine {
    co_await engine::WaitForEndOfFrame();
    // The host goes away while its own routine is in the middle of a step. That step may run on to
    // its next wait, and there the routine ends for good.
    engine::Object::DestroyImmediate(h->GetGameObject());
    co_await engine::WaitForNextFrame();  // never resumed
    ADD_FAILURE() << "resumed after its host was destroyed";
  };
  // A handle can be asked whether its component still exists; the plain host pointer cannot be
  // used after the destruction.
  engine::Handle<Host> hh(host);
  host->StartRoutine(selfDestroy(host));
  Frame();
  EXPECT_FALSE(hh);
  s->SetEnabled(false);
  // Taken after the component was disabled, so three more frames must leave the count as it is.
  const int before = n;
  Frames(3);
  EXPECT_EQ(n, before);
  EXPECT_EQ(S().Routines().Count(), 0u);
}

}  // namespace
