/*
 * Checks how transforms are hidden, searched, ordered, moved between parents and copied, each test
 * building its own small tree with Node and calling the static helpers on it. The array searches
 * under a parent answer an optional array that is absent when nothing matches, and Names turns it
 * into strings so that content and order are compared at once. Searches for one transform answer a
 * pointer, null on failure. Tests that expect a log line open a LogCapture just before the calls
 * that write it, so its contents belong to those calls alone.
 */
#include <string>
#include <vector>

#include "collections/list.h"
#include "scene_fixture.h"
#include "support/log_capture.h"
#include "util/scene/transform_utils.h"

namespace scene_test {
namespace {

using engine::Vector3;
using TU = TransformUtils;

// An absent array and an empty one both come out as an empty list, so tests that care about the
// difference ask has_value() instead. A null element becomes "<null>" and would show up in a
// comparison.
std::vector<std::string> Names(const std::optional<TU::TransformArray>& transforms) {
  std::vector<std::string> out;
  if (transforms) {
    for (engine::Transform* t : *transforms) out.push_back(t ? t->Name() : "<null>");
  }
  return out;
}

using SearchTest = SceneTest;

TEST_F(SearchTest, HideAndShowMoveAlongLocalXAroundTheBoundary) {
  struct Case {
    float startX;
    float afterHide;
    float afterShow;  // Show applied to the start position
  };
  const Case cases[] = {
      {0.0f, -100000.0f, 0.0f},
      {-50000.0f, -50000.0f, -50000.0f},  // exactly at the boundary: neither moves it
      {-60000.0f, -60000.0f, 40000.0f},   // already hidden: Hide leaves it, Show adds 100000
      {250.0f, -99750.0f, 250.0f},
  };
  engine::Transform* parent = Node("Parent", nullptr, Vector3(5, 0, 0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startX);
    engine::Transform* t = Node("Item", parent, Vector3(c.startX, 2, 3));
    TU::Hide(t);
    EXPECT_FLOAT_EQ(t->LocalPosition().x, c.afterHide);
    TU::Hide(t);  // repeating changes nothing
    EXPECT_FLOAT_EQ(t->LocalPosition().x, c.afterHide);
    // Back to the start value, so Show is measured from startX and not from wherever Hide left the
    // item. The y and z checks below then prove that only x is shifted.
    t->SetLocalPosition(Vector3(c.startX, 2, 3));
    TU::Show(t);
    EXPECT_FLOAT_EQ(t->LocalPosition().x, c.afterShow);
    EXPECT_FLOAT_EQ(t->LocalPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(t->LocalPosition().z, 3.0f);
    EXPECT_TRUE(t->GetGameObject()->ActiveSelf());
  }
}

TEST_F(SearchTest, HideThenShowReturnsWithinFloatAccuracyAndCarriesChildren) {
  engine::Transform* t = Node("Item", nullptr, Vector3(1.23f, 0, 0));
  engine::Transform* child = Node("Child", t, Vector3(1, 0, 0));
  TU::Hide(t->GetGameObject());
  EXPECT_TRUE(TU::IsHidden(t));
  // The child's local x stays 1, but its world x follows the parent to about -99997.77, past the
  // boundary.
  EXPECT_LT(child->Position().x, -50000.0f);
  TU::Show(static_cast<engine::Component*>(t));
  // Near 100000 a float has steps of 1/128, so 1.23 - 100000 is stored as -99998.7734375 and comes
  // back as 1.2265625. An exact comparison would fail; the tolerance of 0.01 covers the rounding.
  EXPECT_NEAR(t->LocalPosition().x, 1.23f, 0.01f);

  // Arrays in order, missing elements ignored.
  engine::Transform* other = Node("Other");
  TU::Hide(std::vector<engine::Transform*>{t, nullptr, other});
  EXPECT_TRUE(TU::IsHidden(t) && TU::IsHidden(other));
  // Only other is brought back here; t stays hidden. The null element must not stop the loop or
  // crash it.
  TU::Show(std::vector<engine::GameObject*>{other->GetGameObject(), nullptr});
  EXPECT_FALSE(TU::IsHidden(other));
  // Passes by not crashing: a null target is ignored. The cast is needed to choose among the
  // overloads, which a bare nullptr cannot do.
  TU::SetVisibility(static_cast<engine::Transform*>(nullptr), true, true);
}

TEST_F(SearchTest, ChildrenListsActiveDescendantsInSubtreeOrder) {
  engine::Transform* root = Node("Root");
  engine::Transform* a = Node("A", root);
  Node("A1", a);
  engine::Transform* b = Node("B", root);
  engine::Transform* off = Node("Off", b);
  Node("UnderOff", off);
  Node("B1", b);
  engine::Transform* hidden = Node("Hidden", root);
  // Hide only shifts the position and leaves the object active, so "Hidden" is still listed below.
  // Off is really deactivated, which removes it and UnderOff with it, although UnderOff's own flag
  // was never changed.
  TU::Hide(hidden);
  off->GetGameObject()->SetActive(false);

  // Parents come before their children and one branch is finished before the next starts: A1
  // follows A and precedes B.
  EXPECT_EQ(Names(TU::GetChildren(root)), (std::vector<std::string>{"A", "A1", "B", "B1", "Hidden"}));
  engine::Transform* leaf = root->Find("A/A1");
  EXPECT_FALSE(TU::GetChildren(leaf).has_value()) << "a leaf gives no array, not an empty one";
  EXPECT_TRUE(TU::IsBarren(leaf));
  EXPECT_TRUE(TU::IsBarren(nullptr));
  EXPECT_FALSE(TU::IsBarren(root));
  EXPECT_FALSE(TU::GetChildren(nullptr).has_value());

  // Components of one kind, those without one skipped; absent when there are no descendants.
  const auto transforms = TU::GetChildrenAs<engine::Transform>(root);
  ASSERT_TRUE(transforms.has_value());
  EXPECT_EQ(transforms->size(), 5u);
  EXPECT_FALSE(TU::GetChildrenAs<engine::Transform>(leaf).has_value());
}

TEST_F(SearchTest, FindChildFindAllAndFindTreatTheParentDifferently) {
  engine::Transform* root = Node("state");
  Node("state1", root);
  engine::Transform* inner = Node("Inner", root);
  Node("state", inner);

  EXPECT_EQ(TU::FindChild(root, "state"), root) << "the parent itself comes first";
  EXPECT_EQ(TU::FindChild(root, "Inner"), inner);
  EXPECT_EQ(TU::FindChild(root, "inner"), nullptr) << "exact, case-sensitive";
  EXPECT_EQ(TU::FindChild(nullptr, "state"), nullptr);

  // FindAll matches by prefix and counts the parent too: the root "state", then "state1", then the
  // "state" inside Inner.
  EXPECT_EQ(Names(TU::FindAll("state", root)), (std::vector<std::string>{"state", "state1", "state"}));
  // Find compares whole names without regard to case, so "state1" is passed over and the search
  // goes on down to the node under Inner.
  engine::Transform* found = TU::Find("STATE", root);
  ASSERT_NE(found, nullptr);
  EXPECT_NE(found, root) << "the parent's own name is not tested";
  EXPECT_EQ(found->Parent(), inner);
}

// A child whose remainder reads as a whole number sorts by it; any other sorts by 1000 plus its
// place in the subtree. With "Step" the keys are 1, 10, 2 and 1004 for StepTop, which gives Step1,
// Step2, Step10, StepTop.
TEST_F(SearchTest, SortedPrefixSearchOrdersByTheNumberAfterThePrefix) {
  struct Case {
    const char* prefix;
    std::vector<std::string> children;
    std::vector<std::string> sorted;
  };
  // In the "state" row the bare name has no number and gets 1001, behind -1 and 2. In the "s" row
  // blanks and a plus sign are accepted around the number, while 99999999999 is too large for an
  // int and falls back to its place, 1003, just ahead of sx at 1004.
  const Case cases[] = {
      {"Step", {"Step1", "Step10", "Step2", "StepTop"}, {"Step1", "Step2", "Step10", "StepTop"}},
      {"state",
       {"state", "state2", "state-1", "stateA", "State3"},
       {"state-1", "state2", "state", "stateA"}},  // State3 fails the case-sensitive prefix
      {"s", {"s 7 ", "s+3", "s99999999999", "sx"}, {"s+3", "s 7 ", "s99999999999", "sx"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix);
    engine::Transform* parent = Node("Parent");
    for (const std::string& name : c.children) Node(name, parent);
    // The sorted form of FindAll and SortedSearch must agree on the same children.
    EXPECT_EQ(Names(TU::FindAll(c.prefix, parent, true)), c.sorted);
    EXPECT_EQ(Names(TU::SortedSearch(c.prefix, parent)), c.sorted);
    parent->GetGameObject()->SetActive(false);
  }
}

// Real numbers and place-based keys share one scale, so part1001 comes before partB at 1002. Other
// matches nothing but still takes up a place; counting matches only would give partB 1001, a tie
// with part1001.
TEST_F(SearchTest, UnnumberedNodesSortByTheirPlaceInTheWholeSubtree) {
  engine::Transform* parent = Node("Parent");
  Node("Other", parent);
  Node("partB", parent);   // subtree position 2: 1002
  Node("part1001", parent);
  Node("partA", parent);   // subtree position 4: 1004
  EXPECT_EQ(Names(TU::SortedSearch("part", parent)), (std::vector<std::string>{"part1001", "partB", "partA"}));
}

TEST_F(SearchTest, PrefixSearchesWithoutMatchOrParent) {
  engine::Transform* parent = Node("Parent");
  Node("Child", parent);
  EXPECT_FALSE(TU::FindAll("Nothing", parent).has_value());
  EXPECT_FALSE(TU::FindAll("Nothing", parent, true).has_value());
  testing_support::LogCapture log;
  EXPECT_FALSE(TU::FindAll("Child", nullptr).has_value());
  // The whole log is compared, so a null parent must write exactly one line and nothing else.
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"TFUT: ERROR: Null transform passed to FindAll"}));
  log.Clear();
  EXPECT_FALSE(TU::SortedSearch("Child", nullptr).has_value());
  EXPECT_FALSE(TU::UnsortedSearch("Child", static_cast<engine::Transform*>(nullptr)).has_value());
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"TFUT: ERROR: Null transform passed to SortedSearch",
                                                   "TFUT: ERROR: Null transform passed to UnsortedSearch"}));

  // The array form tests the given elements only.
  engine::Transform* lone = Node("Childish");
  // Parent has a child named "Child", which would appear in the result if the array form went down
  // into its elements. The null element is skipped.
  const std::vector<engine::Transform*> given{parent, lone, nullptr};
  EXPECT_EQ(Names(TU::UnsortedSearch("Child", given)), (std::vector<std::string>{"Childish"}));
}

TEST_F(SearchTest, PrefixTestAndItsRemainder) {
  struct Case {
    std::optional<std::string_view> text, query;
    bool result;
    std::optional<std::string> remaining;
  };
  // The remainder is whatever lies beyond the query's length, even when the prefix differs: "xbc"
  // against "ab" fails yet leaves "c". With nothing beyond that length it is absent, not empty. An
  // empty query or an absent text never matches.
  const Case cases[] = {
      {"ab", "ab", true, std::nullopt},     {"xbc", "ab", false, "c"},  {"abc", "ab", true, "c"},
      {"a", "ab", false, std::nullopt},     {"", "ab", false, std::nullopt},
      {std::nullopt, "ab", false, std::nullopt}, {"ab", "", false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text.value_or("<absent>")) + " / " + std::string(c.query.value_or("<absent>")));
    // Starts with a leftover value so that a call which forgets to write the remainder is caught,
    // also when the test answers false.
    std::optional<std::string> remaining = "stale";
    EXPECT_EQ(TU::StartsWith(c.text, c.query, &remaining), c.result);
    EXPECT_EQ(remaining, c.remaining);
    EXPECT_EQ(TU::StartsNotWith(c.text, c.query), !c.result);
  }
}

TEST_F(SearchTest, NameSearchesTryTheCaseForms) {
  engine::Transform* coin = Node("coin");
  EXPECT_EQ(TU::Find("Coin"), coin) << "found through the lower-case candidate";
  engine::Transform* upper = Node("GEM");
  engine::Transform* out = coin;
  EXPECT_TRUE(TU::TryFind(&out, "gem"));
  EXPECT_EQ(out, upper);
  EXPECT_FALSE(TU::TryFind(&out, "Nothing"));
  EXPECT_EQ(out, nullptr) << "the out value is cleared first";

  engine::Transform* parent = Node("Parent");
  // "cOIN" is neither the given, the lower-case nor the upper-case form of "Coin", so finding it
  // shows that the search under a parent ignores case altogether, and that it looks deeper than
  // direct children.
  engine::Transform* deep = Node("cOIN", Node("Mid", parent));
  EXPECT_EQ(TU::Find("Coin", parent), deep);
  EXPECT_EQ(TU::Find("Coin", nullptr), coin) << "no parent: the scene-wide search";

  engine::Transform* empty = Node("Empty");
  testing_support::LogCapture log;
  // A parent without descendants fails the search and leaves one log line, "Woo".
  EXPECT_FALSE(TU::TryFind(&out, "Coin", empty));
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Woo"}));
}

TEST_F(SearchTest, TagSearchesFallBackToTheCaseFormsUnlessMatchingCase) {
  engine::Transform* gem = Node("GEM");
  gem->GetGameObject()->SetTag("pickup");
  engine::Transform* found = nullptr;
  EXPECT_TRUE(TU::TryFindWithTag(&found, "Gem", "Pickup"));
  EXPECT_EQ(found, gem);
  // Both the name and the tag differ in case here, and matching case turns off the fallback that
  // found the gem just before.
  EXPECT_FALSE(TU::TryFindWithTag(&found, "Gem", "Pickup", true));
  EXPECT_EQ(TU::FindWithTag("GEM", "pickup"), gem);
  EXPECT_EQ(TU::FindWithTag("Gem", "pickup"), nullptr) << "FindWithTag passes the name as given only";

  engine::Transform* parent = Node("Parent");
  engine::Transform* box = Node("Box", parent);
  box->GetGameObject()->SetTag("Crate");
  Node("Box", parent);  // untagged look-alike comes later
  EXPECT_EQ(TU::FindChildWithTag("box", "CRATE", parent), box);
  EXPECT_TRUE(TU::TryFindChildWithTag(&found, "Box", "Crate", parent, true));
  // The tag is exact, so the lower-case name alone makes this fail.
  EXPECT_FALSE(TU::TryFindChildWithTag(&found, "box", "Crate", parent, true));

  EXPECT_EQ(TU::FindAllTagged("pickup"), (TU::TransformArray{gem}));
  // Unlike the prefix searches, this one answers a plain array, empty when no object carries the
  // tag.
  EXPECT_TRUE(TU::FindAllTagged("none").empty());
}

TEST_F(SearchTest, TransferAndSwitchParentsKeepWorldPlacement) {
  engine::Transform* oldParent = Node("Old", nullptr, Vector3(10, 0, 0));
  engine::Transform* a = Node("A", oldParent, Vector3(1, 0, 0));
  engine::Transform* a1 = Node("A1", a, Vector3(1, 0, 0));
  engine::Transform* newParent = Node("New", nullptr, Vector3(-5, 0, 0));

  TU::TransferChildren(oldParent, newParent);
  EXPECT_EQ(a->Parent(), newParent);
  EXPECT_EQ(a1->Parent(), newParent) << "the old subtree arrives flattened";
  // World x is 10 + 1 + 1 = 12 before the move and must stay so under a parent at -5, although a1
  // has also lost A as its parent.
  EXPECT_FLOAT_EQ(a1->Position().x, 12.0f);
  EXPECT_EQ(newParent->GetChild(0), a);
  EXPECT_EQ(newParent->GetChild(1), a1);

  engine::Transform* holder = Node("Holder");
  engine::Transform* left = Node("Left", holder);
  engine::Transform* kid = Node("Kid", left, Vector3(3, 0, 0));
  engine::Transform* right = Node("Right");
  // The two trade places in the tree and left's children go over to right: left ends at the root,
  // right under Holder, and Kid under right.
  TU::SwitchParents(left, right);
  EXPECT_EQ(left->Parent(), nullptr);
  EXPECT_EQ(right->Parent(), holder);
  EXPECT_EQ(kid->Parent(), right);
  TU::SwitchParents(left, Node("AlsoRoot"));  // both at the root: nothing happens
  EXPECT_EQ(left->Parent(), nullptr);

  testing_support::LogCapture log;
  TU::TransferChildren(nullptr, newParent);
  TU::SwitchParents(left, nullptr);
  EXPECT_EQ(log.Count("oldParent"), 1u);
  EXPECT_EQ(log.Count("newParent"), 1u);
}

TEST_F(SearchTest, DuplicateCopiesPlacementUnderTheSameParent) {
  engine::Transform* parent = Node("Parent", nullptr, Vector3(1, 2, 3));
  // The parent's scale puts the source at world (3, 4, 5), from 1 + 2, 2 + 2 and 3 + 2. A copy
  // that mixed up local and world values would miss that position or end up with the wrong scale.
  parent->SetLocalScale(Vector3(2.0f));
  engine::Transform* source = Node("Source", parent, Vector3(1, 1, 1));
  source->SetLocalEulerAngles(Vector3(0, 30, 0));
  source->SetLocalScale(Vector3(0.5f, 1, 1));
  Node("Part", source);

  engine::Transform* copy = TU::Duplicate(source, "Copy");
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, source);
  EXPECT_EQ(copy->Name(), "Copy");
  EXPECT_EQ(copy->Parent(), parent);
  ExpectVec(copy->Position(), source->Position());
  ExpectVec(copy->EulerAngles(), source->EulerAngles(), 1e-3f);
  ExpectVec(copy->LocalScale(), source->LocalScale());
  EXPECT_EQ(copy->ChildCount(), 1);

  engine::GameObject* unnamed = TU::Duplicate(source->GetGameObject());
  ASSERT_NE(unnamed, nullptr);
  // Without a name argument the copy must still have some name; which one is left open.
  EXPECT_NE(unnamed->Name(), "");

  testing_support::LogCapture log;
  EXPECT_EQ(TU::Duplicate(static_cast<engine::Transform*>(nullptr)), nullptr);
  EXPECT_EQ(TU::InstantiatePrefab(nullptr), nullptr);
  EXPECT_EQ(log.Count("Error NUL"), 2u);
}

TEST_F(SearchTest, ConversionsAndTheNumberedRecord) {
  engine::Transform* t = Node("T");
  EXPECT_EQ(TU::ToTransform(t->GetGameObject()), t);
  EXPECT_EQ(TU::ToTransform(nullptr), nullptr);
  const std::vector<engine::GameObject*> objects{t->GetGameObject(), nullptr};
  // Nulls keep their place, so the result lines up index by index with the input. A null pointer
  // to the whole vector gives an absent result instead.
  EXPECT_EQ(TU::ToTransforms(objects), (TU::TransformArray{t, nullptr}));
  EXPECT_FALSE(TU::ToTransforms(static_cast<const std::vector<engine::GameObject*>*>(nullptr)).has_value());

  ArrayUtils::List<engine::Transform*> list;
  list.Add(t);
  EXPECT_EQ(TU::ToArray(&list), (TU::TransformArray{t}));
  EXPECT_FALSE(TU::ToArray(nullptr).has_value());

  const TU::NumberedTransform record(t, 7);
  EXPECT_EQ(record.ToString(), "7. T");
  EXPECT_EQ(record, TU::NumberedTransform(t, 7));
  // Equality takes in the number as well: the same transform numbered 7 and 8 makes two different
  // records.
  EXPECT_FALSE(record == TU::NumberedTransform(t, 8));
  EXPECT_EQ(TU::NumberedTransform().Number, 0);
}

}  // namespace
}  // namespace scene_test
