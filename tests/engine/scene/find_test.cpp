// Finding objects by name, path and tag, and components by type up and down the hierarchy.
#include <gtest/gtest.h>

#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace {

// Checks lookups by name, path, tag and component type, and also child order and messages sent by
// method name. The tests build small hierarchies with Make and compare results by pointer, so they
// pin which of several matches comes back, not just that there is one. Much of the checking turns
// on activity: an object under an inactive parent counts as inactive, and the searches differ in
// whether they see it. Creation order matters throughout, because it sets the hierarchy order that
// the expected results follow.
class Marker : public engine::Component {
 public:
  explicit Marker(int id = 0) : id(id) {}
  int id;
};
// Adds nothing to its base. It lets the tests check that a search for the base type finds a
// derived component, and that a search for the derived type passes over a plain base one.
class SpecialMarker : public Marker {
 public:
  using Marker::Marker;
};

class FindTest : public engine_test::EngineTest {
 protected:
  // Without a parent the object is created at the root.
  engine::GameObject* Make(const char* name, engine::GameObject* parent = nullptr) {
    return engine::GameObject::Create(name, parent ? parent->GetTransform() : nullptr);
  }
};

TEST_F(FindTest, FindByNameSkipsInactiveObjectsAndTakesHierarchyOrder) {
  // Created first, so it would win every search for "target" if inactive objects were not skipped.
  auto* hidden = Make("target");
  hidden->SetActive(false);
  auto* root = Make("root");
  auto* underInactive = Make("inactiveParent", root);
  Make("target", underInactive);
  // The "target" below stays active itself, but its parent is now off, and that is enough to hide
  // it from the search.
  underInactive->SetActive(false);
  auto* deep = Make("target", Make("branch", root));
  auto* later = Make("target");

  // The search goes down each root's subtree before moving to the next root: the match two levels
  // under "root" comes before the later one that is itself a root.
  EXPECT_EQ(engine::GameObject::Find("target"), deep);
  deep->SetActive(false);
  EXPECT_EQ(engine::GameObject::Find("target"), later);
  later->SetActive(false);
  EXPECT_EQ(engine::GameObject::Find("target"), nullptr);
  hidden->SetActive(true);
  EXPECT_EQ(engine::GameObject::Find("target"), hidden);
  EXPECT_EQ(engine::GameObject::Find("missing"), nullptr);
}

TEST_F(FindTest, SlashPathsWithRepeatedSiblingNames) {
  // state01 has two "jiduan" children; only the second has "lizi".
  auto* state = Make("state01");
  auto* first = Make("jiduan", state);
  Make("other", first);
  auto* second = Make("jiduan", state);
  auto* lizi = Make("lizi", second);
  // This one holds a "lizi" too. The table expects the second's, which comes first in child order;
  // the third's becomes the answer once the second is inactive.
  auto* third = Make("jiduan", state);
  Make("lizi", third);

  struct Row {
    const char* path;
    engine::GameObject* expected;
  };
  const Row rows[] = {
      {"jiduan/lizi", lizi},    // backtracks past the first "jiduan"
      {"jiduan", first},        // repeated names: the first in child order
      {"jiduan/other", first->GetTransform()->GetChild(0)->GetGameObject()},
      {"jiduan/lizi/none", nullptr},
      {"", state},
      {"jiduan//lizi/", lizi},  // empty parts are ignored
      {"lizi", nullptr},        // only direct children at each step
  };
  for (const Row& row : rows) {
    engine::Transform* t = state->GetTransform()->Find(row.path);
    // A path that leads nowhere gives a null transform, which is turned into a null object to
    // compare with the row.
    EXPECT_EQ(t ? t->GetGameObject() : nullptr, row.expected) << "path \"" << row.path << "\"";
  }
  // Transform::Find sees inactive children; GameObject::Find with a path does not.
  second->SetActive(false);
  EXPECT_EQ(state->GetTransform()->Find("jiduan/lizi")->GetGameObject(), lizi);
  // With the second "jiduan" inactive, the search goes on to the third instead of failing.
  EXPECT_EQ(engine::GameObject::Find("state01/jiduan/lizi"), third->GetTransform()->GetChild(0)->GetGameObject());
  EXPECT_EQ(engine::GameObject::Find("/state01/jiduan/lizi"), third->GetTransform()->GetChild(0)->GetGameObject());
  EXPECT_EQ(engine::GameObject::Find("/jiduan/lizi"), nullptr) << "a leading slash needs a root";
  // Without the leading slash the first part may match an object below the root, here a child of
  // "state01".
  EXPECT_EQ(engine::GameObject::Find("jiduan/lizi"), third->GetTransform()->GetChild(0)->GetGameObject());
}

TEST_F(FindTest, TagsFindActiveObjectsInHierarchyOrder) {
  auto* a = Make("a");
  auto* b = Make("b", a);
  auto* c = Make("c");
  auto* d = Make("d");
  for (auto* o : {a, b, d}) o->SetTag("Enemy");
  c->SetTag("Player");
  d->SetActive(false);
  EXPECT_EQ(engine::GameObject::FindWithTag("Enemy"), a);
  // The parent comes before its child, and d is left out although it has the tag, because it is
  // inactive.
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Enemy"), (std::vector<engine::GameObject*>{a, b}));
  EXPECT_EQ(engine::GameObject::FindWithTag("Player"), c);
  // All four objects have been given other tags by now. The object made at the end of this test
  // has the default tag "Untagged", so it must not be created before this check.
  EXPECT_EQ(engine::GameObject::FindWithTag("Untagged"), nullptr);
  EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("none").empty());
  EXPECT_TRUE(Make("e")->CompareTag("Untagged"));
}

TEST_F(FindTest, ComponentsByTypeOnChildrenAndParents) {
  auto* root = Make("root");
  auto* mid = Make("mid", root);
  auto* leaf = Make("leaf", mid);
  auto* off = Make("off", root);
  // The markers sit on root (1), on leaf two levels down (2, the derived type) and on the inactive
  // off (3); mid has none, so searches from it must move up or down.
  auto* rootMarker = root->AddComponent<Marker>(1);
  auto* leafMarker = leaf->AddComponent<SpecialMarker>(2);
  auto* offMarker = off->AddComponent<Marker>(3);
  off->SetActive(false);

  EXPECT_EQ(root->GetComponent<Marker>(), rootMarker);
  EXPECT_EQ(root->GetComponent<SpecialMarker>(), nullptr);
  EXPECT_EQ(leaf->GetComponent<Marker>(), leafMarker) << "derived types match";
  EXPECT_EQ(mid->GetComponentInChildren<Marker>(), leafMarker);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{rootMarker, leafMarker}));
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{rootMarker, leafMarker, offMarker}));
  // The object searched from is held to the same rule: being inactive, it does not even give its
  // own component unless true is passed.
  EXPECT_EQ(off->GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(off->GetComponentInChildren<Marker>(true), offMarker);
  EXPECT_EQ(leaf->GetComponentInParent<Marker>(), leafMarker);
  EXPECT_EQ(mid->GetComponentInParent<Marker>(), rootMarker);
  // The search upwards begins with the object itself and lists the nearest first.
  EXPECT_EQ(leaf->GetComponentsInParent<Marker>(), (std::vector<Marker*>{leafMarker, rootMarker}));
  EXPECT_EQ(leafMarker->GetComponentInParent<SpecialMarker>(), leafMarker);
  EXPECT_EQ(root->GetComponent<engine::Transform>(), root->GetTransform());
  EXPECT_EQ(S().FindObjectsOfType<Marker>(), (std::vector<Marker*>{rootMarker, leafMarker}));
  EXPECT_EQ(S().FindObjectOfType<Marker>(true), rootMarker);
}

TEST_F(FindTest, ChildrenKeepTheirOrderAndSiblingIndexMovesThem) {
  auto* p = Make("p");
  auto* a = Make("x", p);
  auto* b = Make("x", p);
  auto* c = Make("y", p);
  // Reads the children afresh at each call, so the same lambda shows the order after each move.
  auto order = [&] {
    std::vector<engine::GameObject*> out;
    for (int i = 0; i < p->ChildCount(); ++i) out.push_back(p->ChildAt(i));
    return out;
  };
  EXPECT_EQ(order(), (std::vector<engine::GameObject*>{a, b, c}));
  c->GetTransform()->SetAsFirstSibling();
  EXPECT_EQ(order(), (std::vector<engine::GameObject*>{c, a, b}));
  EXPECT_EQ(b->GetTransform()->GetSiblingIndex(), 2);
  // The order is c, a, b here. Taking a out leaves c, b, and putting it back gives c, b, a: its
  // former place is not remembered.
  a->GetTransform()->SetParent(nullptr);
  a->GetTransform()->SetParent(p->GetTransform());
  EXPECT_EQ(order(), (std::vector<engine::GameObject*>{c, b, a})) << "re-attached children go last";
}

}  // namespace

namespace {

class Receiver : public engine::Component {
 public:
  bool OnMessage(std::string_view method, std::string_view argument) override {
    // The return value says whether the message was handled; when no component returns true,
    // SendMessage returns false and logs it.
    if (method != "onShareResult") return false;
    // Stores a string of its own, since a view does not keep the sender's text alive.
    got.emplace_back(argument);
    return true;
  }
  std::vector<std::string> got;
};

TEST_F(FindTest, MessagesByMethodNameReachEnabledComponents) {
  testing_support::LogCapture log;
  auto* bridge = Make("NativeBridge");
  auto* a = bridge->AddComponent<Receiver>();
  auto* b = bridge->AddComponent<Receiver>();
  // Both components know the method, so the empty list of b below shows that a disabled one is
  // passed over.
  b->SetEnabled(false);
  EXPECT_TRUE(engine::GameObject::Find("NativeBridge")->SendMessage("onShareResult", "1|ok"));
  EXPECT_EQ(a->got, std::vector<std::string>{"1|ok"});
  EXPECT_TRUE(b->got.empty());
  EXPECT_FALSE(bridge->SendMessage("unknownMethod"));
  EXPECT_TRUE(log.Contains("SendMessage unknownMethod has no receiver on \"NativeBridge\""));
  bridge->SetActive(false);
  EXPECT_FALSE(bridge->SendMessage("onShareResult", "x"));
  // Still the one message from before: the inactive object's component was not called at all.
  EXPECT_EQ(a->got.size(), 1u);
}

}  // namespace
