/*
 * Drives two coroutine managers frame by frame and checks how long their routines run and what
 * happens to the objects that host them. The routines count their own steps: the first step runs
 * inside CreateCoroutine and Frames(n) adds up to n more, so a counter shows exactly when a
 * routine stopped. One manager keeps a host per CoroutineManagerType slot; the one in MyCoroutine
 * keeps a host per type and key below a common parent object. Both hold their state statically, so
 * the fixtures destroy the coroutines before the scene is torn down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/coroutine_manager.h"
#include "app/core/my_coroutine.h"
#include "app/core/scene_fixture.h"
#include "engine/scene/game_object.h"

namespace {

using app_core_test::SceneTest;

// Counts one step per frame, `steps` times.
engine::Routine CountFrames(int& counter, int steps) {
  // The routine writes through a reference over several frames, so the counter must outlive it.
  // With 3 steps the counter is 1 after the start and 3 after two frames; the third frame ends the
  // loop.
  for (int i = 0; i < steps; ++i) {
    ++counter;
    co_await engine::WaitForNextFrame();
  }
}

std::vector<std::string> ChildNames(engine::GameObject* object) {
  std::vector<std::string> names;
  for (int i = 0; i < object->ChildCount(); ++i) names.push_back(object->ChildAt(i)->Name());
  return names;
}

constexpr auto kToast = CoroutineManagerType::WAIT_FOR_CLOSE_TOAST;
constexpr auto kSpinner = CoroutineManagerType::WAIT_FOR_PROCESS_LOADING;

class SlotHostTest : public SceneTest {
 protected:
  void TearDown() override {
    // Hosts are kept across scene loads and are reached through static functions, so they are
    // removed explicitly before the base fixture drops the scene.
    CoroutineManager::DestroyAllCoroutine();
    SceneTest::TearDown();
  }
};

TEST_F(SlotHostTest, TwoRoutinesInOneSlotBothRunToTheirEnds) {
  int first = 0, second = 0;
  CoroutineManager::CreateCoroutine(kToast, CountFrames(first, 3));
  CoroutineManager::CreateCoroutine(kToast, CountFrames(second, 5));
  CoroutineScript* host = CoroutineManager::HostOf(kToast);
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->m_type, kToast);
  // Both starts share one host, so a slot does not replace the routine already running in it.
  EXPECT_EQ(host->RoutineCount(), 2);
  // Ten frames go well past the longer routine, so the counters also show that neither runs beyond
  // its own end.
  Frames(10);
  EXPECT_EQ(first, 3);
  EXPECT_EQ(second, 5);
  // Finished routines leave their host in place.
  EXPECT_EQ(CoroutineManager::HostOf(kToast), host);
  engine::GameObject* target = CoroutineManager::Target();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->Name(), "CoroutineManager");
  EXPECT_TRUE(target->IsKeptAcrossLoads());
}

TEST_F(SlotHostTest, DestroyingASlotStopsAllItsRoutinesAndTheNextStartUsesANewHost) {
  int a = 0, b = 0, other = 0;
  CoroutineManager::CreateCoroutine(kToast, CountFrames(a, 100));
  CoroutineManager::CreateCoroutine(kToast, CountFrames(b, 100));
  CoroutineManager::CreateCoroutine(kSpinner, CountFrames(other, 100));
  // A handle can still be asked whether its object is alive after the host is destroyed, which a
  // raw pointer could not answer.
  engine::Handle<CoroutineScript> oldHost = CoroutineManager::HostOf(kToast);
  Frames(2);
  CoroutineManager::DestroyCoroutine(kToast);
  // The slot is empty straight after the call, before another frame has passed.
  EXPECT_EQ(CoroutineManager::HostOf(kToast), nullptr);
  Frames(3);
  // One step at the start and two frames make 3, and the three frames after the destruction add
  // nothing. The other slot goes on to 1 + 2 + 3 = 6.
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(other, 6);
  EXPECT_FALSE(oldHost.IsAlive());

  int again = 0;
  CoroutineManager::CreateCoroutine(kToast, CountFrames(again, 2));
  EXPECT_NE(CoroutineManager::HostOf(kToast), nullptr);
  Frames(3);
  EXPECT_EQ(again, 2);
  // Slots without a host, and a list of slots, are handled quietly.
  CoroutineManager::DestroyCoroutine(CoroutineManagerType::FEEDBACK);
  CoroutineManager::DestroyCoroutine({kToast, kSpinner, CoroutineManagerType::REDEEM_CODE});
  EXPECT_EQ(CoroutineManager::HostOf(kSpinner), nullptr);
}

// Runs one step, destroys its own slot (or all slots) in its second step, and must never see a third.
engine::Routine StopsItsOwnSlot(bool all, int& steps, int& afterStop) {
  ++steps;
  co_await engine::WaitForNextFrame();
  ++steps;
  if (all) {
    CoroutineManager::DestroyAllCoroutine();
  } else {
    CoroutineManager::DestroyCoroutine(kToast);
  }
  ++afterStop;  // the rest of the step still runs
  co_await engine::WaitForNextFrame();
  ++steps;
}

TEST_F(SlotHostTest, ARoutineMayDestroyItsOwnSlot) {
  for (bool all : {false, true}) {
    int steps = 0, afterStop = 0, neighbour = 0;
    CoroutineManager::CreateCoroutine(kToast, StopsItsOwnSlot(all, steps, afterStop));
    CoroutineManager::CreateCoroutine(kToast, CountFrames(neighbour, 100));
    int otherSlot = 0;
    CoroutineManager::CreateCoroutine(kSpinner, CountFrames(otherSlot, 100));
    Frames(4);
    // The second step, in the first of the four frames, destroys the slot. The routine finishes
    // that step but is not resumed for a third.
    EXPECT_EQ(steps, 2) << all;
    EXPECT_EQ(afterStop, 1) << all;
    // Started after the stopper, so in the stopper's second frame they are not resumed any more.
    EXPECT_EQ(neighbour, 1) << all;
    // If just the toast slot is destroyed, the spinner's routine gets its first step and four
    // frames, 5 in all. If all slots go, it stays at 1, because its turn in that first frame would
    // have come after the stopper's.
    EXPECT_EQ(otherSlot, all ? 1 : 5) << all;
    EXPECT_EQ(CoroutineManager::HostOf(kToast), nullptr);
    // The slot works again afterwards.
    int again = 0;
    CoroutineManager::CreateCoroutine(kToast, CountFrames(again, 2));
    Frames(2);
    EXPECT_EQ(again, 2) << all;
    // The counters belong to this pass of the loop and the routines hold references to them, so no
    // routine may be left running when the pass ends.
    CoroutineManager::DestroyAllCoroutine();
  }
}

TEST_F(SlotHostTest, ARoutineThatDestroysItsSlotInItsFirstStep) {
  int afterStop = 0;
  // The counter comes in as a parameter because a lambda's captures live in the lambda object and
  // not in the coroutine's frame.
  auto immediate = [](int& after) -> engine::Routine {
    // The first step runs within CreateCoroutine, so the slot is destroyed while its routine is
    // still being started. The step completes, which gives 1, and is never followed by another.
    CoroutineManager::DestroyCoroutine(kToast);
    ++after;
    co_await engine::WaitForNextFrame();
    ++after;
  };
  CoroutineManager::CreateCoroutine(kToast, immediate(afterStop));
  Frames(3);
  EXPECT_EQ(afterStop, 1);
}

TEST_F(SlotHostTest, HostsAreRemadeAfterTheirObjectIsGone) {
  int before = 0;
  CoroutineManager::CreateCoroutine(kToast, CountFrames(before, 100));
  // The object is removed behind the manager's back. Its routine stops at 1, and the next start
  // must notice the loss and build a new target and host.
  engine::Object::DestroyImmediate(CoroutineManager::Target());
  int after = 0;
  CoroutineManager::CreateCoroutine(kToast, CountFrames(after, 2));
  Frames(3);
  EXPECT_EQ(before, 1);
  EXPECT_EQ(after, 2);
}

TEST_F(SlotHostTest, BothHostsAndTheirRoutinesSurviveASceneLoad) {
  // The loader reports success without creating anything, so whatever is found after the load was
  // carried over.
  engine::Scene::SetLoader([](engine::Scene&, std::string_view) { return true; });
  int slot = 0, keyed = 0;
  CoroutineManager::CreateCoroutine(kToast, CountFrames(slot, 10));
  MyCoroutine::CoroutineManager::CreateCoroutine(MyCoroutine::CoroutineType::AssetBundle, 7, CountFrames(keyed, 10));
  engine::GameObject::Create("MenuOnly");
  ASSERT_TRUE(S().Load("Game"));
  // An ordinary object is gone, which proves that the load really dropped the old scene.
  EXPECT_EQ(S().Find("MenuOnly"), nullptr);
  Frames(3);
  // One step at the start plus three frames; the load itself costs the routines no step.
  EXPECT_EQ(slot, 4);
  EXPECT_EQ(keyed, 4);
  // AssetBundle has the number 4 and the key is 7, hence the names Coroutine_4 and Coroutine_4_7.
  EXPECT_NE(S().Find("CoroutinesParent/Coroutine_4/Coroutine_4_7"), nullptr);
  engine::Scene::SetLoader(nullptr);
  // This fixture's TearDown clears the slot manager only, so the keyed one is cleared here.
  MyCoroutine::CoroutineManager::DestroyAllCoroutine();
}

class KeyedHostTest : public SceneTest {
 protected:
  void TearDown() override {
    MyCoroutine::CoroutineManager::DestroyAllCoroutine();
    SceneTest::TearDown();
  }
};

TEST_F(KeyedHostTest, RemovingBeforeAnythingStartedDoesNothing) {
  // A fresh scene: the parent of an earlier test is gone with its scene.
  MyCoroutine::CoroutineManager::DestroyCoroutine(3, 5);
  MyCoroutine::CoroutineManager::DestroyCoroutine(3);
  // The parent is made by the first start. Neither a removal nor asking for the parent creates it.
  EXPECT_EQ(MyCoroutine::CoroutineManager::Parent(), nullptr);
  EXPECT_EQ(S().Find("CoroutinesParent"), nullptr);
}

TEST_F(KeyedHostTest, OneTypeObjectAndOneHostPerKeyNamedByTypeAndKey) {
  using MyCoroutine::CoroutineManager;
  int five = 0, six = 0;
  CoroutineManager::CreateCoroutine(MyCoroutine::CoroutineType::Resources, 5, CountFrames(five, 100));
  CoroutineManager::CreateCoroutine(MyCoroutine::CoroutineType::Resources, 6, CountFrames(six, 100));
  engine::GameObject* parent = CoroutineManager::Parent();
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->Name(), "CoroutinesParent");
  EXPECT_TRUE(parent->IsKeptAcrossLoads());
  // Resources has the number 3. Both keys share one object for the type, with a host for each
  // below it.
  ASSERT_EQ(ChildNames(parent), (std::vector<std::string>{"Coroutine_3"}));
  EXPECT_EQ(ChildNames(parent->ChildAt(0)), (std::vector<std::string>{"Coroutine_3_5", "Coroutine_3_6"}));

  Frames(2);
  CoroutineManager::DestroyCoroutine(3, 5);
  Frames(3);
  // Key 5 stops at 1 + 2 = 3, while key 6 runs on through three more frames to 6. The host of the
  // removed key goes too, but the type's object stays.
  EXPECT_EQ(five, 3);
  EXPECT_EQ(six, 6);
  EXPECT_EQ(ChildNames(parent->ChildAt(0)), (std::vector<std::string>{"Coroutine_3_6"}));

  // Negative keys name their hosts with the sign.
  CoroutineManager::CreateCoroutine(static_cast<int>(MyCoroutine::CoroutineType::WWW),
                                    static_cast<int>(MyCoroutine::CoroutineWWWType::HttpLoad), CountFrames(five, 1));
  // Type objects stand in the order of their first start, so 3 comes before 2.
  EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"Coroutine_3", "Coroutine_2"}));
  EXPECT_EQ(ChildNames(parent->ChildAt(1)), (std::vector<std::string>{"Coroutine_2_-2"}));

  // Removing the type stops its routines at once.
  CoroutineManager::DestroyCoroutine(3);
  Frame();
  EXPECT_EQ(six, 6);
  EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"Coroutine_2"}));
}

TEST_F(KeyedHostTest, ARoutineMayRemoveItsOwnKeyAndAHostDestroyedElsewhereIsRemade) {
  using MyCoroutine::CoroutineManager;
  int steps = 0;
  auto selfRemoving = [](int& n) -> engine::Routine {
    ++n;
    co_await engine::WaitForNextFrame();
    ++n;
    CoroutineManager::DestroyCoroutine(4, 0);
    co_await engine::WaitForNextFrame();
    ++n;
  };
  CoroutineManager::CreateCoroutine(4, 0, selfRemoving(steps));
  // Three frames would be enough for the third step, so a count of 2 shows that removing the key
  // stopped the routine.
  Frames(3);
  EXPECT_EQ(steps, 2);

  // The type's object destroyed elsewhere: the next start remakes it in its place under the parent.
  engine::Object::DestroyImmediate(CoroutineManager::Parent()->ChildAt(0));
  int remade = 0;
  CoroutineManager::CreateCoroutine(4, 2, CountFrames(remade, 2));
  EXPECT_EQ(ChildNames(CoroutineManager::Parent()), (std::vector<std::string>{"Coroutine_4"}));
  EXPECT_EQ(ChildNames(CoroutineManager::Parent()->ChildAt(0)), (std::vector<std::string>{"Coroutine_4_2"}));
  MyCoroutine::CoroutineData& data = CoroutineManager::GetCoroutineData(4);
  // The manager's entry outlives its scene object: the same data reference is used after the
  // object is destroyed, and asking it for a host remakes the object under its old name.
  engine::Object::DestroyImmediate(data.m_gameObject.Get());
  ASSERT_NE(data.GetCoroutineScript(3), nullptr);
  EXPECT_EQ(data.m_gameObject->Name(), "Coroutine_4");

  int again = 0;
  // Nothing was started under key 1, yet asking for its host already yields one. Its object is
  // then destroyed, so the start that follows has to replace it.
  MyCoroutine::CoroutineScript* host = CoroutineManager::GetCoroutineScript(4, 1);
  engine::Object::DestroyImmediate(host->GetGameObject());
  CoroutineManager::CreateCoroutine(4, 1, CountFrames(again, 2));
  Frames(2);
  EXPECT_EQ(again, 2);
}

}  // namespace
