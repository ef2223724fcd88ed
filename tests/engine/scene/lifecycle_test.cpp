// The order of lifecycle calls inside one frame and across frames.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/routines/routine.h"
#include "support/engine_fixture.h"
#include "engine/support/recorder.h"
#include "support/log_capture.h"

using engine_test::Journal;
using engine_test::Recorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class LifecycleTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Time::SetFixedDeltaTime(1000.0f);  // keeps fixed steps out of the journals unless a test wants them
  }
  Journal j;
};

// A component whose routines write to the journal at their resume points, so the routine steps show
// their place among the frame's calls.
class RoutineRecorder : public Recorder {
 public:
  using Recorder::Recorder;
  void Start() override {
    Note("Start");
    StartRoutine(AfterUpdate());
    StartRoutine(AtEndOfFrame());
  }
  engine::Routine AfterUpdate() {
    co_await engine::WaitForNextFrame();
    Note("NextFrameRoutine");
  }
  engine::Routine AtEndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    Note("EndOfFrameRoutine");
  }
};

TEST_F(LifecycleTest, CreationAndEnableRunInsideTheCallStartWaitsForTheFrame) {
  auto* go = engine::GameObject::Create("a");
  go->AddComponent<Recorder>(&j, "a");
  EXPECT_THAT(j, ElementsAre("a.Awake", "a.OnEnable"));
  j.clear();
  Frame();
  EXPECT_THAT(j, ElementsAre("a.Start", "a.Update", "a.LateUpdate", "a.OnGui"));
  j.clear();
  Frame();
  EXPECT_THAT(j, ElementsAre("a.Update", "a.LateUpdate", "a.OnGui"));
}

TEST_F(LifecycleTest, OneFrameInDocumentedOrderWithRoutinesAndEndOfFrameDestruction) {
  engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
  auto* go = engine::GameObject::Create("a");
  go->AddComponent<RoutineRecorder>(&j, "a");
  Frame();  // Start; both routines wait
  j.clear();
  Frame();
  // The end-of-frame routine resumed in the first frame already; the next-frame one resumes now.
  EXPECT_THAT(j, ElementsAre("a.FixedUpdate", "a.Update", "a.NextFrameRoutine", "a.LateUpdate", "a.OnGui"));

  auto* b = engine::GameObject::Create("b");
  b->AddComponent<RoutineRecorder>(&j, "b");
  Frame();
  j.clear();
  engine::Object::Destroy(b);
  Frame();
  EXPECT_THAT(j, ElementsAre("a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "b.NextFrameRoutine",
                             "a.LateUpdate", "b.LateUpdate", "a.OnGui", "b.OnGui", "b.OnDisable", "b.OnDestroy"));
}

TEST_F(LifecycleTest, EndOfFrameRoutineRunsAfterDrawingOnItsFirstFrame) {
  auto* go = engine::GameObject::Create("a");
  go->AddComponent<RoutineRecorder>(&j, "a");
  j.clear();
  Frame();
  EXPECT_THAT(j, ElementsAre("a.Start", "a.Update", "a.LateUpdate", "a.OnGui", "a.EndOfFrameRoutine"));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrameAndMissesThisFramesLateUpdate) {
  class Spawner : public Recorder {
   public:
    using Recorder::Recorder;
    void Update() override {
      Note("Update");
      if (!spawned) {
        spawned = true;
        GetGameObject()->AddComponent<Recorder>(m_journal, "late");
      }
    }
    bool spawned = false;
  };
  auto* go = engine::GameObject::Create("a");
  go->AddComponent<Spawner>(&j, "s");
  Frame();
  EXPECT_THAT(j, ElementsAre("s.Awake", "s.OnEnable", "s.Start", "s.Update", "late.Awake", "late.OnEnable",
                             "s.LateUpdate", "s.OnGui"));
  j.clear();
  Frame();
  EXPECT_THAT(j, ElementsAre("late.Start", "s.Update", "late.Update", "s.LateUpdate", "late.LateUpdate", "s.OnGui",
                             "late.OnGui"));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationAndDisabledComponentGetsOnlyAwake) {
  auto* parent = engine::GameObject::Create("p");
  parent->SetActive(false);
  auto* child = engine::GameObject::Create("c", parent->GetTransform());
  child->AddComponent<Recorder>(&j, "c");
  auto* off = child->AddComponent<Recorder>(&j, "off");
  off->SetEnabled(false);
  parent->AddComponent<Recorder>(&j, "p");
  EXPECT_THAT(j, IsEmpty());
  Frame();
  EXPECT_THAT(j, IsEmpty());

  parent->SetActive(true);
  EXPECT_THAT(j, ElementsAre("p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable", "off.Awake"));
  j.clear();
  Frame();
  EXPECT_THAT(j, ElementsAre("p.Start", "c.Start", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnGui",
                             "c.OnGui"));
  j.clear();
  off->SetEnabled(true);
  EXPECT_THAT(j, ElementsAre("off.OnEnable"));
}

TEST_F(LifecycleTest, DeactivationDisablesSubtreeAndReactivationDoesNotRepeatAwakeOrStart) {
  auto* parent = engine::GameObject::Create("p");
  auto* child = engine::GameObject::Create("c", parent->GetTransform());
  parent->AddComponent<Recorder>(&j, "p");
  child->AddComponent<Recorder>(&j, "c");
  Frame();
  j.clear();
  parent->SetActive(false);
  EXPECT_THAT(j, ElementsAre("p.OnDisable", "c.OnDisable"));
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->ActiveSelf());
  j.clear();
  Frame();
  EXPECT_THAT(j, IsEmpty());
  parent->SetActive(true);
  Frame();
  EXPECT_THAT(j, ElementsAre("p.OnEnable", "c.OnEnable", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate",
                             "p.OnGui", "c.OnGui"));
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisables) {
  auto* hidden = engine::GameObject::Create("hidden");
  hidden->SetActive(false);
  auto* go = engine::GameObject::Create("a");
  go->AddComponent<Recorder>(&j, "a");
  j.clear();
  go->GetTransform()->SetParent(hidden->GetTransform());
  EXPECT_THAT(j, ElementsAre("a.OnDisable"));
  go->GetTransform()->SetParent(nullptr);
  EXPECT_THAT(j, ElementsAre("a.OnDisable", "a.OnEnable"));
}

TEST_F(LifecycleTest, ComponentDisabledDuringUpdateIsNotCalledAgainThatFrame) {
  class Disabler : public Recorder {
   public:
    using Recorder::Recorder;
    void Update() override {
      Note("Update");
      if (target) target->SetEnabled(false);
    }
    Recorder* target = nullptr;
  };
  auto* go = engine::GameObject::Create("a");
  auto* first = go->AddComponent<Disabler>(&j, "first");
  auto* second = go->AddComponent<Recorder>(&j, "second");
  Frame();
  first->target = second;
  j.clear();
  Frame();
  EXPECT_THAT(j, ElementsAre("first.Update", "second.OnDisable", "first.LateUpdate", "first.OnGui"));
}

TEST_F(LifecycleTest, ApplicationEventsReachEnabledComponents) {
  auto* go = engine::GameObject::Create("a");
  go->AddComponent<Recorder>(&j, "a");
  auto* off = go->AddComponent<Recorder>(&j, "off");
  off->SetEnabled(false);
  Frame();
  j.clear();
  Loop().Pause(true);
  Loop().Pause(true);  // no change, no call
  Loop().Focus(false);
  EXPECT_THAT(j, ElementsAre("a.Pause", "a.Blur"));
  engine::GameObject::Create("fresh")->AddComponent<Recorder>(&j, "fresh");  // not started yet
  j.clear();
  Loop().Pause(false);
  Loop().Quit();
  Loop().Quit();
  EXPECT_THAT(j, ElementsAre("a.Resume", "fresh.Resume", "a.Quit", "fresh.Quit"));
}

TEST_F(LifecycleTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
  class Thrower : public Recorder {
   public:
    using Recorder::Recorder;
    void Update() override { throw std::runtime_error("boom"); }
  };
  testing_support::LogCapture log;
  engine::GameObject::Create("bad")->AddComponent<Thrower>(&j, "bad");
  engine::GameObject::Create("good")->AddComponent<Recorder>(&j, "good");
  j.clear();
  Frame();
  EXPECT_TRUE(log.Contains("Update of a component on \"bad\" failed: boom"));
  EXPECT_THAT(j, ElementsAre("bad.Start", "good.Start", "good.Update", "bad.LateUpdate", "good.LateUpdate",
                             "bad.OnGui", "good.OnGui"));
}

TEST_F(LifecycleTest, FixedStepsFollowGameTime) {
  struct Row {
    float dt;
    float scale;
    std::vector<int> stepsPerFrame;
  };
  const Row rows[] = {
      {0.02f, 1.0f, {1, 1, 1}},
      {0.01f, 1.0f, {0, 1, 0, 1}},
      {0.05f, 1.0f, {2, 3, 2}},  // 0.05, 0.10, 0.15 of game time at 0.02 a step
      {0.02f, 0.5f, {0, 1, 0, 1}},
      {0.02f, 0.0f, {0, 0}},
      {2.0f, 1.0f, {16, 17}},  // capped at 1/3 s of game time a frame; the remainder carries over
  };
  for (const Row& row : rows) {
    engine::Time::Reset();
    engine::Time::SetTimeScale(row.scale);
    std::vector<int> got;
    for (size_t i = 0; i < row.stepsPerFrame.size(); ++i) got.push_back(engine::Time::BeginFrame(row.dt));
    EXPECT_EQ(got, row.stepsPerFrame) << "dt " << row.dt << " scale " << row.scale;
  }
}

}  // namespace

namespace {

// Counts its Update calls; LateUpdate, FixedUpdate and OnGui are left to the base.
class UpdateCounter : public engine::Component {
 public:
  void Update() override { ++updates; }
  int updates = 0;
};
// Leaves every frame hook to the base.
class Inert : public engine::Component {};

TEST_F(LifecycleTest, HooksLeftEmptyAreSkippedWithoutLosingTheComponentsThatHaveThem) {
  // Inert components around the counters, some disabled so that the per-frame list is compacted and every
  // component moves to another slot.
  std::vector<engine::Component*> inert;
  std::vector<UpdateCounter*> counters;
  for (int i = 0; i < 6; ++i) {
    inert.push_back(engine::GameObject::Create("inert")->AddComponent<Inert>());
    counters.push_back(engine::GameObject::Create("counter")->AddComponent<UpdateCounter>());
  }
  Frame();
  Frame();
  for (int i = 0; i < 6; i += 2) inert[static_cast<size_t>(i)]->SetEnabled(false);
  counters[1]->SetEnabled(false);
  Frame();
  // Enabled again, an inert component and a counter take new slots at the end of the list.
  inert[0]->SetEnabled(true);
  counters[1]->SetEnabled(true);
  for (int f = 0; f < 3; ++f) Frame();
  for (size_t i = 0; i < counters.size(); ++i) {
    EXPECT_EQ(counters[i]->updates, i == 1 ? 5 : 6) << "counter " << i;
  }
}

}  // namespace

namespace {

// Leaves the update pass once it has noted an update, until woken.
class Sleeper : public Recorder {
 public:
  using Recorder::Recorder;
  void Update() override {
    Note("Update");
    SkipFrameHook(kUpdateHook);
  }
  void Wake() { ResumeFrameHook(kUpdateHook); }
};
// Wakes a sleeper from its own update, on the frames asked.
class Waker : public Recorder {
 public:
  using Recorder::Recorder;
  void Update() override {
    Note("Update");
    if (sleeper && wakeOnFrame == frame) sleeper->Wake();
    ++frame;
  }
  Sleeper* sleeper = nullptr;
  int wakeOnFrame = -1;
  int frame = 0;
};

TEST_F(LifecycleTest, AComponentWokenDuringThePassIsCalledOnlyWhenItsTurnIsStillToCome) {
  // Enable order a, s, b, c: a wakes s before s's turn (s is called in that frame); b wakes it after its
  // turn (s waits for the next frame, and c after b is still called once).
  auto* a = engine::GameObject::Create("a")->AddComponent<Waker>(&j, "a");
  auto* s = engine::GameObject::Create("s")->AddComponent<Sleeper>(&j, "s");
  auto* b = engine::GameObject::Create("b")->AddComponent<Waker>(&j, "b");
  engine::GameObject::Create("c")->AddComponent<Waker>(&j, "c");
  a->sleeper = b->sleeper = s;
  a->wakeOnFrame = 1;
  b->wakeOnFrame = 2;
  const auto updates = [&] {
    std::vector<std::string> out;
    for (const std::string& line : j) {
      if (line.ends_with(".Update")) out.push_back(line.substr(0, 1));
    }
    j.clear();
    return out;
  };
  Frame();
  EXPECT_THAT(updates(), ElementsAre("a", "s", "b", "c"));
  Frame();  // a wakes s
  EXPECT_THAT(updates(), ElementsAre("a", "s", "b", "c"));
  Frame();  // b wakes s, whose turn has gone
  EXPECT_THAT(updates(), ElementsAre("a", "b", "c"));
  Frame();
  EXPECT_THAT(updates(), ElementsAre("a", "s", "b", "c"));
  Frame();
  EXPECT_THAT(updates(), ElementsAre("a", "b", "c"));
  // Woken outside a frame, and with the lists compacted in between (one disabled), it keeps its turn.
  b->SetEnabled(false);
  Frame();
  s->Wake();
  EXPECT_THAT(updates(), ElementsAre("a", "c"));
  Frame();
  EXPECT_THAT(updates(), ElementsAre("a", "s", "c"));
}

}  // namespace

namespace {

// Notes its number at each update; a sleeper leaves the update pass after each call until woken.
class Numbered : public engine::Component {
 public:
  Numbered(std::vector<int>* calls, int number, bool sleeper) : m_calls(calls), m_number(number), m_sleeper(sleeper) {}
  void Update() override {
    m_calls->push_back(m_number);
    if (m_sleeper) SkipFrameHook(kUpdateHook);
  }
  void Wake() { ResumeFrameHook(kUpdateHook); }

 private:
  std::vector<int>* m_calls;
  int m_number;
  bool m_sleeper;
};

TEST_F(LifecycleTest, PiecesThatComeAndGoEveryFrameKeepEveryComponentsTurn) {
  // Hundreds of pooled pieces, a few disabled, enabled again, added or put to sleep each frame (so that
  // the empty places pile up before the lists are compacted): each frame's updates follow the order in
  // which the enabled, awake pieces were last enabled.
  std::vector<int> calls;
  struct Piece {
    Numbered* component;
    bool sleeper;
    uint64_t enabledAt;
    bool asleep = false;
  };
  std::vector<Piece> pieces;
  uint64_t enables = 0;
  const auto add = [&](bool sleeper) {
    const int number = static_cast<int>(pieces.size());
    auto* c = engine::GameObject::Create("piece")->AddComponent<Numbered>(&calls, number, sleeper);
    pieces.push_back({c, sleeper, ++enables});
  };
  for (int i = 0; i < 400; ++i) add(i % 7 == 3);
  for (int frame = 0; frame < 120; ++frame) {
    for (int k = 0; k < 5; ++k) {
      Piece& p = pieces[static_cast<size_t>((frame * 37 + k * 101) % static_cast<int>(pieces.size()))];
      if (p.component->Enabled()) {
        p.component->SetEnabled(false);
      } else {
        p.component->SetEnabled(true);
        p.enabledAt = ++enables;
        p.asleep = false;
      }
    }
    if (frame % 3 == 0) add(frame % 2 == 0);
    if (frame % 4 == 1) {
      for (size_t i = static_cast<size_t>(frame) % 5; i < pieces.size(); i += 5) {
        if (pieces[i].asleep) {
          pieces[i].component->Wake();
          pieces[i].asleep = false;
        }
      }
    }
    std::vector<const Piece*> expected;
    for (const Piece& p : pieces) {
      if (p.component->Enabled() && !p.asleep) expected.push_back(&p);
    }
    std::sort(expected.begin(), expected.end(), [](const Piece* a, const Piece* b) { return a->enabledAt < b->enabledAt; });
    std::vector<int> order;
    for (const Piece* p : expected) order.push_back(static_cast<int>(p - pieces.data()));
    calls.clear();
    Frame();
    ASSERT_EQ(calls, order) << "frame " << frame;
    for (Piece& p : pieces) {
      if (p.sleeper && p.component->Enabled()) p.asleep = true;
    }
  }
}

}  // namespace
