// Destruction at the end of the frame and at once, and the weak handles that see it.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/scene/handle.h"
#include "support/engine_fixture.h"
#include "engine/support/recorder.h"
#include "support/log_capture.h"

using engine_test::Journal;
using engine_test::Recorder;
using ::testing::ElementsAre;

namespace {

// Checks when destruction takes effect and what weak handles read before and after it. A test
// builds a small hierarchy, keeps handles to it, destroys part of it and steps frames, then
// compares the handles, the journal of hook calls or the scene's object count. The later tests
// cover scene loads, which destroy what is not marked to survive. The scene loader is set through
// a static call, so the tests that set one put it back to nullptr before they end.
class DestroyTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The frames stepped here add up to far less than 1000 s, so no FixedUpdate entry gets into
    // the exact journal comparisons.
    engine::Time::SetFixedDeltaTime(1000.0f);
  }
  Journal j;
};

TEST_F(DestroyTest, DestroyWaitsForTheEndOfTheFrameThenHandlesReadGone) {
  auto* parent = engine::GameObject::Create("p");
  auto* child = engine::GameObject::Create("c", parent->GetTransform());
  auto* rec = child->AddComponent<Recorder>(&j, "c");
  engine::Handle<engine::GameObject> hp(parent), hc(child);
  engine::Handle<Recorder> hr(rec);
  Frame();
  // Drops the entries of creation and of the first frame, Start among them, so the list below
  // holds the destroying frame alone.
  j.clear();

  engine::Object::Destroy(parent);
  EXPECT_TRUE(hp && hc && hr) << "still there until the end of the frame";
  EXPECT_TRUE(parent->IsDestroying());
  Frame();
  // The child goes with its parent, but first gets a whole frame of hooks, because the destruction
  // waits for the frame's end. The parent has no recorder and so leaves no entries.
  EXPECT_THAT(j, ElementsAre("c.Update", "c.LateUpdate", "c.OnGui", "c.OnDisable", "c.OnDestroy"));
  EXPECT_FALSE(hp);
  EXPECT_FALSE(hc);
  EXPECT_EQ(hr.Get(), nullptr);
  EXPECT_EQ(S().ObjectCount(), 0);
  EXPECT_EQ(engine::GameObject::Find("p"), nullptr);
}

TEST_F(DestroyTest, DestroyImmediateRunsHooksAtOnceChildrenFirst) {
  auto* parent = engine::GameObject::Create("p");
  parent->AddComponent<Recorder>(&j, "p");
  auto* child = engine::GameObject::Create("c", parent->GetTransform());
  child->AddComponent<Recorder>(&j, "c");
  engine::Handle<engine::GameObject> hc(child);
  j.clear();
  engine::Object::DestroyImmediate(parent);
  // No frame is stepped: the hooks have run by the time the call returns. The child finishes both
  // of its hooks before the parent's first one.
  EXPECT_THAT(j, ElementsAre("c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"));
  EXPECT_FALSE(hc);
  EXPECT_EQ(S().ObjectCount(), 0);
  EXPECT_TRUE(S().Roots().empty());
}

TEST_F(DestroyTest, DelayedDestroyCountsGameTime) {
  auto* go = engine::GameObject::Create("a");
  engine::Handle<engine::GameObject> h(go);
  engine::Time::SetTimeScale(0.5f);
  // At half speed 0.1 s of game time lasts 0.2 s of real time, which is ten frames of 0.02 s. The
  // checks stand after nine and eleven frames, so float rounding at exactly ten cannot decide the
  // result.
  engine::Object::Destroy(go, 0.1f);
  Frames(9, 0.02f);  // 0.18 s of real time = 0.09 s of game time
  EXPECT_TRUE(h);
  Frames(2, 0.02f);  // 0.11 s of game time
  EXPECT_FALSE(h);
}

TEST_F(DestroyTest, ComponentDestroyLeavesObjectAndOtherComponents) {
  auto* go = engine::GameObject::Create("a");
  auto* first = go->AddComponent<Recorder>(&j, "first");
  go->AddComponent<Recorder>(&j, "second");
  engine::Handle<Recorder> h(first);
  Frame();
  engine::Object::Destroy(first);
  EXPECT_EQ(go->GetComponent<Recorder>()->GetGameObject(), go);
  // The search already passes over the component waiting for destruction and returns the second
  // one, although the first still gets its hooks in the coming frame.
  EXPECT_NE(go->GetComponent<Recorder>(), first) << "a component given to Destroy is no longer found";
  j.clear();
  Frame();
  EXPECT_THAT(j, ElementsAre("first.Update", "second.Update", "first.LateUpdate", "second.LateUpdate", "first.OnGui",
                             "second.OnGui", "first.OnDisable", "first.OnDestroy"));
  EXPECT_FALSE(h);
  EXPECT_EQ(go->GetComponents<Recorder>().size(), 1u);
}

TEST_F(DestroyTest, DestroyingOwnObjectInsideUpdateIsSafe) {
  // Destroys its own object in the middle of the update pass, then goes on using its members
  // through Note.
  class SelfDestroyer : public Recorder {
   public:
    using Recorder::Recorder;
    void Update() override {
      engine::Object::DestroyImmediate(GetGameObject());
      // The memory stays valid until the pass is over, so touching members here is safe.
      Note("after");
    }
  };
  auto* go = engine::GameObject::Create("a");
  go->AddComponent<SelfDestroyer>(&j, "a");
  engine::Handle<engine::GameObject> h(go);
  Frame();
  EXPECT_FALSE(h);
  // There is no "a.Update" because the override replaces the recorder's own. "a.after" follows
  // "a.OnDestroy", which shows that the hooks ran inside DestroyImmediate, and the destroyed
  // component gets no LateUpdate or OnGui.
  EXPECT_THAT(j, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnDestroy", "a.after"));
}

TEST_F(DestroyTest, TransformCannotBeDestroyedAlone) {
  testing_support::LogCapture log;
  auto* go = engine::GameObject::Create("a");
  engine::Object::Destroy(go->GetTransform());
  engine::Object::DestroyImmediate(go->GetTransform());
  // Destroy would act at the end of a frame, so one must pass before the transform's survival says
  // anything about that call.
  Frame();
  EXPECT_NE(go->GetTransform(), nullptr);
  EXPECT_EQ(log.Count("a Transform cannot be destroyed"), 2u);
  EXPECT_EQ(S().ObjectCount(), 1);
}

TEST_F(DestroyTest, HandlesCompareAndSurviveCopies) {
  auto* a = engine::GameObject::Create("a");
  auto* b = engine::GameObject::Create("b");
  engine::Handle<engine::GameObject> ha(a), ha2 = ha, hb(b), none;
  EXPECT_EQ(ha, ha2);
  EXPECT_FALSE(ha == hb);
  EXPECT_TRUE(none == nullptr);
  engine::Object::DestroyImmediate(a);
  // Both copies read null after one destruction, though neither handle was touched.
  EXPECT_TRUE(ha == nullptr);
  EXPECT_TRUE(ha2 == nullptr);
  EXPECT_TRUE(hb);
  // A handle to a component through its base type.
  engine::Handle<engine::Component> hc(b->GetTransform());
  EXPECT_TRUE(hc);
  // The transform goes with its object, so the handle held through the base type must read gone as
  // well.
  engine::Object::DestroyImmediate(b);
  EXPECT_FALSE(hc);
}

TEST_F(DestroyTest, SceneLoadKeepsObjectsMarkedToSurvive) {
  engine::Scene::SetLoader([](engine::Scene& s, std::string_view name) {
    // Returning false is how the loader says it does not know the name; Load then returns false
    // and logs the name.
    if (name != "Boot") return false;
    s.CreateObject("launcher");
    return true;
  });
  auto* kept = engine::GameObject::Create("kept");
  auto* keptChild = engine::GameObject::Create("keptChild", kept->GetTransform());
  // Only the root is marked. Its child survives the load by belonging to it, which is why the
  // handle below is to the child.
  engine::GameObject::DontDestroyOnLoad(kept);
  auto* gone = engine::GameObject::Create("gone");
  engine::Handle<engine::GameObject> hk(keptChild), hg(gone);
  // Asked outside a frame, the load is complete when the call returns, so the checks need no
  // Frame().
  EXPECT_TRUE(S().Load("Boot"));
  EXPECT_TRUE(hk);
  EXPECT_FALSE(hg);
  EXPECT_NE(engine::GameObject::Find("launcher"), nullptr);
  EXPECT_EQ(S().LoadedSceneName(), "Boot");

  testing_support::LogCapture log;
  EXPECT_FALSE(S().Load("Nowhere"));
  EXPECT_TRUE(log.Contains("unknown scene \"Nowhere\""));
  EXPECT_TRUE(hk);
  engine::Scene::SetLoader(nullptr);
}

TEST_F(DestroyTest, SceneLoadAskedDuringAFrameHappensAtItsEnd) {
  class Loader : public engine::Component {
   public:
    void Update() override {
      GetGameObject()->GetScene()->Load("Next");
      // Looks for the old object right after asking: it must still be there, since the load waits
      // for the end of the frame.
      seenAfterAsk = engine::GameObject::Find("old") != nullptr;
    }
    bool seenAfterAsk = false;
  };
  bool loaded = false;
  engine::Scene::SetLoader([&](engine::Scene& s, std::string_view) {
    loaded = true;
    s.CreateObject("new");
    return true;
  });
  engine::GameObject::Create("old");
  auto* host = engine::GameObject::Create("host");
  auto* l = host->AddComponent<Loader>();
  // Keeps the host through the load, so that its component can still be read through l after the
  // frame.
  engine::GameObject::DontDestroyOnLoad(host);
  Frame();
  EXPECT_TRUE(l->seenAfterAsk);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(engine::GameObject::Find("old"), nullptr);
  EXPECT_NE(engine::GameObject::Find("new"), nullptr);
  // The loader holds a reference to the local variable loaded, so it must be removed before the
  // test returns.
  engine::Scene::SetLoader(nullptr);
}

}  // namespace

namespace {

TEST_F(DestroyTest, AFailingLoaderIsLoggedAndLeavesTheKeptObjects) {
  testing_support::LogCapture log;
  // Fails by throwing instead of returning false. Load must catch the exception, log its text and
  // return false.
  engine::Scene::SetLoader([](engine::Scene&, std::string_view) -> bool { throw std::runtime_error("bad template"); });
  auto* kept = engine::GameObject::Create("kept");
  engine::GameObject::DontDestroyOnLoad(kept);
  EXPECT_FALSE(S().Load("Boot"));
  EXPECT_TRUE(log.Contains("loading \"Boot\" failed: bad template"));
  EXPECT_EQ(engine::GameObject::Find("kept"), kept);
  engine::Scene::SetLoader(nullptr);
  // With no loader set at all, Load also returns false, with a log line of its own.
  EXPECT_FALSE(S().Load("Boot"));
  EXPECT_TRUE(log.Contains("no scene loader is set"));
}

}  // namespace
