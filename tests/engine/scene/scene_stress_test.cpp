// Random sequences of scene operations over many frames, from hooks and routines alike. The sanitizer
// build turns any use of a destroyed object into a failure; the checks below hold the bookkeeping.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/random/random.h"
#include "engine/routines/detail/routine_scheduler.h"
#include "support/engine_fixture.h"

namespace {

// Chaos needs only a pointer to World, but World::Act needs the whole Chaos type, so the bodies of
// Chaos come after World.
struct World;

// A component that does random things to the scene from its Update and from its routines.
class Chaos : public engine::Component {
 public:
  explicit Chaos(World* w) : world(w) {}
  void Update() override;
  void OnDestroy() override;
  engine::Routine Wander(uint32_t seed);
  World* world;
};

// The state one run shares. Handles are only ever added to objects, so entries of destroyed
// objects stay behind and read as null.
struct World {
  engine::RandomGenerator rng;
  std::vector<engine::Handle<engine::GameObject>> objects;
  int destroyHooks = 0;

  // Null means either that nothing was created yet or that the chosen object is gone, so callers
  // check or pass the null on. Range must leave out its upper bound, or size() would index past
  // the end.
  engine::GameObject* Pick() {
    if (objects.empty()) return nullptr;
    return objects[rng.Range(0, static_cast<int>(objects.size()))].Get();
  }

  // Of the values 0 to 11, three create an object, which lets the scene grow against the
  // destroying cases. self is null when the test body calls, and case 8 then does nothing.
  void Act(engine::Component* self) {
    switch (rng.Range(0, 12)) {
      case 0:
      case 10:
      case 11: {
        engine::GameObject* parent = Pick();
        auto* go = engine::GameObject::Create("n", parent && rng.Value() < 0.5f ? parent->GetTransform() : nullptr);
        go->AddComponent<Chaos>(this);
        objects.emplace_back(go);
        break;
      }
      case 1:
        engine::Object::Destroy(Pick());
        break;
      case 2:
        if (rng.Value() < 0.3f) engine::Object::DestroyImmediate(Pick());
        break;
      case 3:
        if (auto* go = Pick()) go->SetActive(!go->ActiveSelf());
        break;
      case 4: {
        auto* a = Pick();
        auto* b = Pick();
        // a and b may be the same object, or b may sit below a; SetParent has to refuse those
        // without harming the tree.
        if (a && b) a->GetTransform()->SetParent(rng.Value() < 0.2f ? nullptr : b->GetTransform(), rng.Value() < 0.5f);
        break;
      }
      case 5:
        if (auto* go = Pick()) {
          if (auto* c = go->GetComponent<Chaos>()) c->SetEnabled(!c->Enabled());
        }
        break;
      case 6:
        if (auto* go = Pick()) {
          if (auto* c = go->GetComponent<Chaos>()) c->StartRoutine(c->Wander(rng.NextUInt()));
        }
        break;
      case 7:
        if (auto* go = Pick()) {
          if (auto* c = go->GetComponent<Chaos>()) c->StopAllRoutines();
        }
        break;
      case 8:
        // This destroys the object whose Update or routine is running right now, so no caller may
        // touch self after Act returns.
        if (self && rng.Value() < 0.1f) engine::Object::DestroyImmediate(self->GetGameObject());
        break;
      default:
        // Only the component goes; its object stays in the scene, and later GetComponent calls on
        // it can give null.
        if (auto* go = Pick()) engine::Object::Destroy(go->GetComponent<Chaos>());
        break;
    }
  }
};

void Chaos::Update() {
  // Act comes last because it may have destroyed this component.
  if (world->rng.Value() < 0.3f) world->Act(this);
}

void Chaos::OnDestroy() { ++world->destroyHooks; }

engine::Routine Chaos::Wander(uint32_t seed) {
  engine::RandomGenerator local(seed);
  World* w = world;  // the component may be gone when a later step runs; the routine then never resumes
  for (int i = 0; i < 20; ++i) {
    switch (local.Range(0, 3)) {
      case 0:
        co_await engine::WaitForNextFrame();
        break;
      case 1:
        co_await engine::WaitForEndOfFrame();
        break;
      default:
        co_await engine::WaitForSeconds(local.Range(0.0f, 0.05f));
        break;
    }
    // Act may destroy this component, so up to the next wait the loop uses only locals kept in the
    // coroutine frame.
    w->Act(this);
  }
}

class SceneStressTest : public engine_test::EngineTest, public ::testing::WithParamInterface<uint32_t> {};

int CountSubtree(engine::Transform* t) {
  int n = 1;
  for (int i = 0; i < t->ChildCount(); ++i) n += CountSubtree(t->GetChild(i));
  return n;
}

TEST_P(SceneStressTest, BookkeepingHoldsUnderRandomOperations) {
  World world;
  world.rng.Seed(GetParam());
  for (int i = 0; i < 60; ++i) world.Act(nullptr);
  size_t most = 0;
  for (int frame = 0; frame < 300; ++frame) {
    Frame();
    int reachable = 0;
    for (engine::Transform* r : S().Roots()) {
      ASSERT_EQ(r->Parent(), nullptr);
      reachable += CountSubtree(r);
    }
    // An object lost from its parent's child list, or listed under two parents, makes the walk
    // from the roots disagree with the scene's own count.
    ASSERT_EQ(reachable, S().ObjectCount()) << "frame " << frame;
    for (auto& h : world.objects) {
      if (engine::GameObject* go = h.Get()) {
        ASSERT_EQ(go->GetScene(), &S());
        const engine::Transform* p = go->GetTransform()->Parent();
        ASSERT_EQ(go->ActiveInHierarchy(), go->ActiveSelf() && (!p || p->GetGameObject()->ActiveInHierarchy()));
      }
    }
    most = std::max(most, static_cast<size_t>(S().ObjectCount()));
    // Refills a scene that has run low, so that later frames still have objects to work on; 20
    // acts create about 5.
    if (S().ObjectCount() < 20) {
      for (int i = 0; i < 20; ++i) world.Act(nullptr);
    }
    if (S().ObjectCount() > 400) {
      // Picks may repeat or be null, so fewer than 200 objects may go.
      for (int i = 0; i < 200; ++i) engine::Object::Destroy(world.Pick());
    }
  }
  EXPECT_GT(world.destroyHooks, 100) << "the run destroyed too little to mean much";
  EXPECT_GT(most, 50u);
  S().Clear();
  EXPECT_EQ(S().ObjectCount(), 0);
  EXPECT_EQ(S().Routines().Count(), 0u);
  for (auto& h : world.objects) EXPECT_FALSE(h);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SceneStressTest, ::testing::Values(1u, 2u, 3u, 35u, 1234u, 99991u));

}  // namespace
