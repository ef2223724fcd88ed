// What the scene keeps between calls instead of working it out each time: the order of a transform's
// children (a removed child leaves a gap that is closed later), each transform's world matrix, and each
// object's active-in-hierarchy state. After every step of moves, re-parentings, activations, destructions
// and sibling moves, the kept answers are checked against a plain recomputation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/random/random.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Records the objects whose on-enable ran, in order.
class EnableLog : public engine::Component {
 public:
  explicit EnableLog(std::vector<Transform*>* log) : m_log(log) {}
  void OnEnable() override {
    if (m_log) m_log->push_back(GetTransform());
  }

 private:
  std::vector<Transform*>* m_log;
};

// The world matrix from the chain of local poses, worked out from nothing.
engine::Matrix4 PlainWorld(const Transform* t) {
  const engine::Matrix4 local = glm::translate(engine::Matrix4(1.0f), t->LocalPosition()) *
                                glm::mat4_cast(t->LocalRotation()) *
                                glm::scale(engine::Matrix4(1.0f), t->LocalScale());
  return t->Parent() ? PlainWorld(t->Parent()) * local : local;
}

bool PlainActive(const GameObject* go) {
  for (const Transform* t = go->GetTransform(); t; t = t->Parent()) {
    if (!t->GetGameObject()->ActiveSelf()) return false;
  }
  return true;
}

// The children of a transform as a plain list, next to the transform's own; every step of the test
// does the same to both.
class ChildListTest : public engine_test::EngineTest {
 protected:
  void ExpectSameList(const Transform* parent, const std::vector<Transform*>& model, int step) {
    ASSERT_EQ(parent->ChildCount(), static_cast<int>(model.size())) << "step " << step;
    for (size_t i = 0; i < model.size(); ++i) {
      ASSERT_EQ(parent->GetChild(static_cast<int>(i)), model[i]) << "step " << step << ", child " << i;
    }
  }
};

TEST_F(ChildListTest, TwoThousandStepsOnAParkingParentMatchAPlainList) {
  Transform* parking = GameObject::Create("parking")->GetTransform();
  Transform* elsewhere = GameObject::Create("elsewhere")->GetTransform();
  std::vector<Transform*> model;   // parking's children
  std::vector<Transform*> outside;  // taken out, under `elsewhere` or at the root
  std::vector<Transform*> enabled;
  int made = 0;
  auto make = [&] {
    GameObject* go = GameObject::Create("c" + std::to_string(made++), parking);
    go->AddComponent<EnableLog>(&enabled);
    model.push_back(go->GetTransform());
  };
  for (int i = 0; i < 300; ++i) make();
  engine::RandomGenerator rng(58);
  auto pickIndex = [&](size_t n) {
    // Mostly the ends and the front, as pools take and return pieces.
    switch (rng.Range(0, 4)) {
      case 0: return size_t{0};
      case 1: return n - 1;
      default: return static_cast<size_t>(rng.Range(0, static_cast<int>(n)));
    }
  };
  for (int step = 0; step < 2000; ++step) {
    const int op = model.empty() ? 0 : rng.Range(0, 10);
    switch (op) {
      case 0:
        make();
        break;
      case 1:
      case 2: {  // taken out of the pool
        const size_t i = pickIndex(model.size());
        Transform* t = model[i];
        model.erase(model.begin() + static_cast<long>(i));
        t->SetParent(rng.Value() < 0.5f ? elsewhere : nullptr, rng.Value() < 0.5f);
        outside.push_back(t);
        break;
      }
      case 3:
      case 4: {  // returned: the last child
        if (outside.empty()) break;
        const size_t i = static_cast<size_t>(rng.Range(0, static_cast<int>(outside.size())));
        Transform* t = outside[i];
        outside.erase(outside.begin() + static_cast<long>(i));
        t->SetParent(parking, false);
        model.push_back(t);
        break;
      }
      case 5: {  // destroyed where it lies
        const size_t i = pickIndex(model.size());
        Transform* t = model[i];
        model.erase(model.begin() + static_cast<long>(i));
        engine::Object::DestroyImmediate(t->GetGameObject());
        break;
      }
      case 6: {  // moved among its siblings
        const size_t i = pickIndex(model.size());
        Transform* t = model[i];
        const int to = rng.Range(-2, static_cast<int>(model.size()) + 2);
        model.erase(model.begin() + static_cast<long>(i));
        model.insert(model.begin() + std::clamp(to, 0, static_cast<int>(model.size())), t);
        t->SetSiblingIndex(to);
        break;
      }
      case 7: {
        const size_t i = pickIndex(model.size());
        Transform* t = model[i];
        model.erase(model.begin() + static_cast<long>(i));
        if (rng.Value() < 0.5f) {
          model.insert(model.begin(), t);
          t->SetAsFirstSibling();
        } else {
          model.push_back(t);
          t->SetAsLastSibling();
        }
        break;
      }
      case 8: {  // a few places read back, by child and by position
        for (int k = 0; k < 3; ++k) {
          const size_t i = pickIndex(model.size());
          ASSERT_EQ(model[i]->GetSiblingIndex(), static_cast<int>(i)) << "step " << step;
          const size_t j = pickIndex(model.size());
          ASSERT_EQ(parking->GetChild(static_cast<int>(j)), model[j]) << "step " << step << ", child " << j;
        }
        break;
      }
      default: {  // several taken out in a row before anything reads the list
        for (int k = 0; k < 5 && !model.empty(); ++k) {
          const size_t i = pickIndex(model.size());
          Transform* t = model[i];
          model.erase(model.begin() + static_cast<long>(i));
          t->SetParent(elsewhere, true);
          outside.push_back(t);
        }
        break;
      }
    }
    if (step % 7 == 0) ExpectSameList(parking, model, step);
    if (step % 97 == 0) {
      // The scene's own walk over the children: re-activation enables them in child order.
      parking->GetGameObject()->SetActive(false);
      enabled.clear();
      parking->GetGameObject()->SetActive(true);
      ASSERT_EQ(enabled, model) << "step " << step;
      for (size_t i = 0; i < model.size(); ++i) ASSERT_EQ(model[i]->GetSiblingIndex(), static_cast<int>(i));
    }
  }
  ExpectSameList(parking, model, 2000);
  // Destroying the parent takes every child, gaps or none.
  const int before = S().ObjectCount();
  engine::Object::DestroyImmediate(parking->GetGameObject());
  EXPECT_EQ(S().ObjectCount(), before - 1 - static_cast<int>(model.size()));
}

// A small hierarchy:  a - b - c - d      f - g
//                             \ e
// every object with a component whose active-and-enabled state is checked too.
class HierarchyCacheTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    a = Make("a", nullptr);
    b = Make("b", a);
    c = Make("c", b);
    d = Make("d", c);
    e = Make("e", c);
    f = Make("f", nullptr);
    g = Make("g", f);
    a->SetLocalPosition(Vector3(1, 2, 3));
    b->SetLocalEulerAngles(Vector3(10, 20, 30));
    c->SetLocalScale(Vector3(2, 0.5f, 1.5f));
    d->SetLocalPosition(Vector3(-1, 0.25f, 4));
    e->SetLocalEulerAngles(Vector3(0, 90, 0));
    f->SetLocalPosition(Vector3(0, -3, 7));
    f->SetLocalScale(Vector3(3, 3, 3));
    g->SetLocalEulerAngles(Vector3(45, 0, 0));
  }

  Transform* Make(const char* name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<EnableLog>(nullptr);
    all.push_back(go->GetTransform());
    return go->GetTransform();
  }

  // Reads every kept answer and compares it with the plain one.
  void ExpectKeptAnswersPlain(const std::string& step) {
    for (const Transform* t : all) {
      const engine::Matrix4 kept = t->LocalToWorldMatrix();
      const engine::Matrix4 plain = PlainWorld(t);
      EXPECT_EQ(std::memcmp(&kept, &plain, sizeof(kept)), 0) << step << ": world matrix of " << t->Name();
      const engine::Matrix4 inverse = t->WorldToLocalMatrix();
      const engine::Matrix4 plainInverse = glm::inverse(plain);
      EXPECT_EQ(std::memcmp(&inverse, &plainInverse, sizeof(inverse)), 0) << step << ": inverse of " << t->Name();
      const GameObject* go = t->GetGameObject();
      EXPECT_EQ(go->ActiveInHierarchy(), PlainActive(go)) << step << ": active " << t->Name();
      const auto* log = go->GetComponent<EnableLog>();
      EXPECT_EQ(log->IsActiveAndEnabled(), log->Enabled() && PlainActive(go)) << step << ": enabled " << t->Name();
    }
  }

  // Drops a destroyed subtree from the objects checked.
  void Forget(const Transform* gone) {
    std::erase_if(all, [&](const Transform* t) { return t->IsChildOf(gone); });
  }

  Transform *a, *b, *c, *d, *e, *f, *g;
  std::vector<Transform*> all;
};

TEST_F(HierarchyCacheTest, KeptAnswersMatchAPlainRecomputationAfterEachStep) {
  testing_support::LogCapture log;  // the refused step's error line
  struct Step {
    const char* name;
    std::function<void()> apply;
  };
  const std::vector<Step> steps = {
      {"the top moved", [&] { a->SetLocalPosition(Vector3(5, -1, 2)); }},
      {"a middle one turned", [&] { b->SetLocalRotation(engine::Euler(Vector3(0, 0, 75))); }},
      {"a middle one scaled", [&] { c->SetLocalScale(Vector3(1, 1, 4)); }},
      {"a leaf moved in world space", [&] { d->SetPosition(Vector3(3, 3, 3)); }},
      {"a leaf turned in world space", [&] { e->SetRotation(engine::Euler(Vector3(30, 0, 10))); }},
      {"translated", [&] { b->Translate(Vector3(0, 1, 0)); }},
      {"rotated about a world point", [&] { c->RotateAround(Vector3(1, 0, 0), Vector3(0, 1, 0), 33); }},
      {"turned to look", [&] { g->LookAt(Vector3(4, 5, 6)); }},
      {"euler angles set", [&] { f->SetLocalEulerAngles(Vector3(0, 180, 0)); }},
      {"the same position set again", [&] { a->SetLocalPosition(a->LocalPosition()); }},
      {"zero set as minus zero", [&] {
         d->SetLocalPosition(Vector3(0, 0, 0));
         ExpectKeptAnswersPlain("zero");
         d->SetLocalPosition(Vector3(-0.0f, 0, -0.0f));
       }},
      {"a subtree moved under another, the world pose kept", [&] { c->SetParent(g, true); }},
      {"moved back, the local pose kept", [&] { c->SetParent(b, false); }},
      {"a middle one taken to the root", [&] { b->SetParent(nullptr, true); }},
      {"a root put under a leaf", [&] { b->SetParent(g, false); }},
      {"the new top moved", [&] { f->SetLocalPosition(Vector3(9, 9, 9)); }},
      {"parented under its own child (refused)", [&] { f->SetParent(d, true); }},
      {"the top deactivated", [&] { f->GetGameObject()->SetActive(false); }},
      {"a middle one deactivated under an inactive top", [&] { c->GetGameObject()->SetActive(false); }},
      {"the top activated again", [&] { f->GetGameObject()->SetActive(true); }},
      {"a component disabled", [&] { e->GetGameObject()->GetComponent<EnableLog>()->SetEnabled(false); }},
      {"an inactive subtree moved under an active parent", [&] { c->SetParent(a, true); }},
      {"it activated", [&] { c->GetGameObject()->SetActive(true); }},
      {"an active child moved under an inactive parent", [&] {
         a->GetGameObject()->SetActive(false);
         ExpectKeptAnswersPlain("a off");
         d->SetParent(g, true);
       }},
      {"the inactive one moved back to the root", [&] { a->SetParent(nullptr, false); }},
      {"siblings reordered", [&] {
         d->SetParent(c, false);
         d->SetAsFirstSibling();
       }},
      {"children detached", [&] { c->DetachChildren(); }},
      {"a child made under a clean parent", [&] { Make("h", g); }},
      {"a middle one destroyed", [&] {
         Forget(b);
         engine::Object::DestroyImmediate(b->GetGameObject());
       }},
      {"the rest activated and moved", [&] {
         a->GetGameObject()->SetActive(true);
         f->SetLocalScale(Vector3(0.5f, 2, 1));
       }},
  };
  ExpectKeptAnswersPlain("set-up");
  for (const Step& step : steps) {
    step.apply();
    ExpectKeptAnswersPlain(step.name);
  }
}

TEST_F(HierarchyCacheTest, KeptAnswersMatchAPlainRecomputationOverRandomSteps) {
  testing_support::LogCapture log;  // refused re-parentings
  engine::RandomGenerator rng(47);
  auto pick = [&] { return all[static_cast<size_t>(rng.Range(0, static_cast<int>(all.size())))]; };
  auto value = [&] { return Vector3(rng.Range(-5.0f, 5.0f), rng.Range(-5.0f, 5.0f), rng.Range(-5.0f, 5.0f)); };
  for (int i = 0; i < 20; ++i) Make("n", rng.Value() < 0.8f ? pick() : nullptr);
  for (int step = 0; step < 600; ++step) {
    Transform* t = pick();
    switch (rng.Range(0, 8)) {
      case 0: t->SetLocalPosition(value()); break;
      case 1: t->SetLocalEulerAngles(value() * 30.0f); break;
      case 2: t->SetLocalScale(value() * 0.3f + Vector3(2)); break;
      case 3: t->SetParent(rng.Value() < 0.15f ? nullptr : pick(), rng.Value() < 0.5f); break;
      case 4: t->GetGameObject()->SetActive(!t->GetGameObject()->ActiveSelf()); break;
      case 5: t->SetPosition(value()); break;
      case 6: t->SetSiblingIndex(rng.Range(0, 4)); break;
      default: {
        auto* enables = t->GetGameObject()->GetComponent<EnableLog>();
        enables->SetEnabled(!enables->Enabled());
        break;
      }
    }
    // Not every step is read: a change over a change not yet read must still show.
    if (rng.Value() < 0.7f) ExpectKeptAnswersPlain("step " + std::to_string(step));
  }
  ExpectKeptAnswersPlain("end");
}

}  // namespace
