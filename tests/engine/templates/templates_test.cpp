/*
 * Parses template text, builds it into a scene and inspects the resulting objects, mostly through
 * Link, whose properties include references to objects, components and assets. The TemplatesTest
 * fixture registers Link and points the package folder at a temporary one, which some tests fill
 * with nested templates, assets or scenes before they build. The component registry and the
 * resources are shared by the whole process, so each test puts back what its setup changed. Other
 * tests run a table of bad inputs, copy live objects, and check registration, the JSON form and
 * scene loading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/template.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

using engine::GameObject;
using engine::Handle;

namespace {

// A component with a property of each kind, references among them; it records what it saw in Awake so a
// test can tell whether the properties were set before the lifecycle began.
struct Link : engine::Component {
  int value = 0;
  float speed = 1.0f;
  std::string label;
  engine::Vector3 offset{0, 0, 0};
  std::vector<int> steps;
  // Handles, not pointers: they turn false once their object is destroyed, so a test can ask
  // whether a reference is still alive.
  Handle<GameObject> target;
  Handle<Link> partner;
  engine::AssetRef<engine::TextAsset> text;

  // Tells apart an Awake that has not run yet, one that ran once, and one that was repeated.
  int awakeCalls = 0;
  // This text remains if Awake ran without a partner, so a reference filled in too late shows up
  // as a wrong label.
  std::string partnerLabelAtAwake = "<none>";
  bool targetSetAtAwake = false;

  void Awake() override {
    ++awakeCalls;
    if (partner) partnerLabelAtAwake = partner->label;
    targetSetAtAwake = static_cast<bool>(target);
  }
  // This is not an override; registration finds the member through the type. The names given here
  // are the keys a template writes under "properties" and "overrides".
  void Properties(engine::PropertyIO& io) {
    io.Field("value", value);
    io.Field("speed", speed);
    io.Field("label", label);
    io.Field("offset", offset);
    io.Field("steps", steps);
    io.Field("target", target);
    io.Field("partner", partner);
    io.Field("text", text);
  }
};

// A component type nobody registers.
struct Unlisted : engine::Component {};

// Registered at static-initialisation time, as a game folder's component would be.
struct Registered : engine::Component {
  // There is no Properties member here, so a template has no way to reach this field.
  int count = 0;
};
// Templates use the quoted name as "type", and it need not match the C++ name.
TR_REGISTER_COMPONENT(Registered, "TestRegistered");
// Serves as the second type in the attempts to take a name that is in use.
struct Other : engine::Component {};

class TemplatesTest : public testing::Test {
 protected:
  void SetUp() override {
    // Nearly every template here uses TestLink, so a refused registration stops the test at once
    // instead of failing later for unclear reasons.
    ASSERT_TRUE(engine::ComponentRegistry::Instance().Register<Link>("TestLink"));
    auto& resources = engine::Resources::Instance();
    // Read before the folder is replaced, as TearDown needs the old value to restore it.
    m_oldPackage = resources.Folder(engine::ResourceRoot::Package);
    resources.SetFolder(engine::ResourceRoot::Package, m_folder.Path());
  }
  void TearDown() override {
    engine::ComponentRegistry::Instance().Unregister("TestLink");
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_oldPackage);
  }

  // Gives null when the text is refused. The name "test" turns up in the log lines, as in "bad
  // template test: invalid JSON".
  std::shared_ptr<const engine::Template> Parse(const std::string& text) {
    return engine::Template::FromText(text, "test");
  }
  GameObject* Build(const engine::Template& t) {
    engine::InstantiateOptions options;
    // Builds into the fixture's own scene, so tests do not share objects.
    options.scene = &m_scene;
    return engine::Instantiate(t, options);
  }
  // Accepts null and may return null, so callers assert the result before they use it.
  static Link* LinkOn(GameObject* o) { return o ? o->GetComponent<Link>() : nullptr; }

  // Members are destroyed in reverse order: the scene and its objects go first, while the
  // temporary folder still exists.
  testing_support::TempFolder m_folder{"templates-test"};
  std::filesystem::path m_oldPackage;
  engine::Scene m_scene{"TemplatesTest"};
};

// The references run in every direction: "top" names "b" before it is defined, "la" and "lb" name
// each other, and "lb" names the root. They can only be resolved once all objects and components
// exist.
const char* kPanel = R"({
  "root": {
    "id": "panel", "name": "Panel", "tag": "UI", "layer": 5,
    "components": [{"type": "TestLink", "id": "top", "properties": {"value": 1, "target": {"object": "b"}}}],
    "children": [
      {"id": "a", "name": "A", "position": [1, 2, 3],
       "components": [{"type": "TestLink", "id": "la", "properties": {
         "label": "from A", "target": {"object": "b"}, "partner": {"component": "lb"},
         "offset": [0.5, 0, -1], "steps": [3, 2, 1]}}]},
      {"id": "b", "name": "B", "rotation": [0, 90, 0], "scale": [2, 2, 2],
       "components": [{"type": "TestLink", "id": "lb", "properties": {
         "label": "from B", "target": {"object": "panel"}, "partner": {"component": "la"}}}]}
    ]
  }
})";

TEST_F(TemplatesTest, InstanceReferencesPointIntoItsOwnCopy) {
  auto tmpl = Parse(kPanel);
  ASSERT_TRUE(tmpl);
  // Two instances from one template, since a reference that leaked from one copy into the other
  // would go unseen with a single one.
  GameObject* first = Build(*tmpl);
  GameObject* second = Build(*tmpl);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->Name(), "Panel(Clone)");
  EXPECT_EQ(first->Tag(), "UI");
  EXPECT_EQ(first->Layer(), 5);

  for (GameObject* root : {first, second}) {
    GameObject* a = root->GetTransform()->Find("A")->GetGameObject();
    GameObject* b = root->GetTransform()->Find("B")->GetGameObject();
    Link* top = LinkOn(root);
    Link* la = LinkOn(a);
    Link* lb = LinkOn(b);
    ASSERT_TRUE(top && la && lb);
    // Compared by address with the objects found under this very root; an object of the same name
    // in the other instance would not do.
    EXPECT_EQ(top->target.Get(), b);
    EXPECT_EQ(la->target.Get(), b);
    EXPECT_EQ(la->partner.Get(), lb);
    EXPECT_EQ(lb->target.Get(), root);
    EXPECT_EQ(lb->partner.Get(), la);
    EXPECT_EQ(la->offset, engine::Vector3(0.5f, 0, -1));
    EXPECT_EQ(la->steps, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(a->GetTransform()->LocalPosition(), engine::Vector3(1, 2, 3));
    EXPECT_NEAR(b->GetTransform()->LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(b->GetTransform()->LocalScale(), engine::Vector3(2, 2, 2));
    // Properties, references included, are in place before awake, which runs once.
    EXPECT_EQ(la->awakeCalls, 1);
    // Each of the pair saw the other's label in its own Awake, so both were filled in before
    // either one woke, whatever the order of the Awake calls.
    EXPECT_EQ(la->partnerLabelAtAwake, "from B");
    EXPECT_EQ(lb->partnerLabelAtAwake, "from A");
    EXPECT_TRUE(top->targetSetAtAwake);
    EXPECT_TRUE(root->ActiveInHierarchy());
  }

  // Changing one instance changes neither the other nor what the template builds next.
  Link* firstA = LinkOn(first->GetTransform()->Find("A")->GetGameObject());
  firstA->label = "changed";
  firstA->steps.push_back(9);
  first->GetTransform()->Find("B")->SetLocalPosition({7, 7, 7});
  Link* secondA = LinkOn(second->GetTransform()->Find("A")->GetGameObject());
  EXPECT_EQ(secondA->label, "from A");
  EXPECT_EQ(secondA->steps.size(), 3u);
  // Built after the first instance was changed, so it would show any edit that had reached the
  // template itself.
  GameObject* third = Build(*tmpl);
  EXPECT_EQ(LinkOn(third->GetTransform()->Find("A")->GetGameObject())->label, "from A");
  EXPECT_EQ(third->GetTransform()->Find("B")->LocalPosition(), engine::Vector3(0, 0, 0));
  EXPECT_NE(LinkOn(third->GetTransform()->Find("A")->GetGameObject())->partner.Get(),
            LinkOn(first->GetTransform()->Find("B")->GetGameObject()));

  // Destroying one instance leaves the others' references alive.
  m_scene.DestroyImmediate(first);
  EXPECT_TRUE(secondA->partner);
  EXPECT_TRUE(secondA->target);
}

TEST_F(TemplatesTest, InactiveRootsAndDisabledComponentsWaitForActivation) {
  auto tmpl = Parse(R"({"root": {"name": "Hidden", "active": false,
    "components": [{"type": "TestLink", "enabled": false}],
    "children": [{"name": "Inner", "active": false, "components": [{"type": "TestLink"}]}]}})");
  ASSERT_TRUE(tmpl);
  GameObject* root = Build(*tmpl);
  ASSERT_TRUE(root);
  EXPECT_FALSE(root->ActiveSelf());
  Link* link = LinkOn(root);
  ASSERT_TRUE(link);
  EXPECT_FALSE(link->Enabled());
  // Awake waits for the object to become active, not for the component to be created.
  EXPECT_EQ(link->awakeCalls, 0);
  root->SetActive(true);
  EXPECT_EQ(link->awakeCalls, 1);  // awake runs for a disabled component too
  GameObject* inner = root->GetTransform()->Find("Inner")->GetGameObject();
  EXPECT_FALSE(inner->ActiveSelf());
  // Inner is switched off itself, so activating its parent does not wake it.
  EXPECT_EQ(LinkOn(inner)->awakeCalls, 0);
}

TEST_F(TemplatesTest, NestedTemplatesWithOverridesAndScopedReferences) {
  // The ids in this file are local to it. Both placements below reuse them without clashing, and
  // the outer template reaches them through the placement's id, as in "ok/click".
  m_folder.Write("Prefab/Button.json", R"({"root": {"id": "root", "name": "Button",
    "components": [{"type": "TestLink", "id": "click", "properties": {"label": "plain", "value": 4,
                    "target": {"object": "label"}}}],
    "children": [{"id": "label", "name": "label_content",
                  "components": [{"type": "TestLink", "id": "text", "properties": {"partner": {"component": "click"}}}]}]}})");
  // The asset is referred to as "Base/hello", without the extension.
  m_folder.Write("Base/hello.txt", "hello");
  auto tmpl = Parse(R"({"root": {"id": "dialog", "name": "Dialog",
    "components": [{"type": "TestLink", "id": "main", "properties": {
       "partner": {"component": "ok/click"}, "target": {"object": "ok/label"}, "text": {"asset": "Base/hello"}}}],
    "children": [
      {"id": "ok", "template": "Prefab/Button", "name": "OK", "position": [0, -1, 0],
       "overrides": {"click": {"label": "Press", "partner": {"component": "main"}}},
       "children": [{"name": "Extra"}]},
      {"id": "cancel", "template": "Prefab/Button", "name": "Cancel"}
    ]}})");
  ASSERT_TRUE(tmpl);
  GameObject* dialog = Build(*tmpl);
  ASSERT_TRUE(dialog);
  GameObject* ok = dialog->GetTransform()->Find("OK")->GetGameObject();
  GameObject* cancel = dialog->GetTransform()->Find("Cancel")->GetGameObject();
  ASSERT_TRUE(ok && cancel);
  EXPECT_EQ(ok->GetTransform()->LocalPosition(), engine::Vector3(0, -1, 0));
  EXPECT_TRUE(ok->GetTransform()->Find("Extra"));
  // The nested template's own children come first and the placement's "children" are appended, so
  // Extra follows label_content.
  EXPECT_EQ(ok->GetTransform()->GetChild(0)->GetGameObject()->Name(), "label_content");

  Link* main = LinkOn(dialog);
  Link* okClick = LinkOn(ok);
  Link* cancelClick = LinkOn(cancel);
  GameObject* okLabel = ok->GetTransform()->Find("label_content")->GetGameObject();
  GameObject* cancelLabel = cancel->GetTransform()->Find("label_content")->GetGameObject();
  EXPECT_EQ(main->partner.Get(), okClick);
  EXPECT_EQ(main->target.Get(), okLabel);
  ASSERT_TRUE(main->text.asset);
  EXPECT_EQ(main->text.asset->Text(), "hello");
  // The override changes only what it names, on that placement only; its reference is the outer one.
  EXPECT_EQ(okClick->label, "Press");
  // The override names only label and partner, so the value of 4 from Button.json stays.
  EXPECT_EQ(okClick->value, 4);
  EXPECT_EQ(okClick->partner.Get(), main);
  EXPECT_EQ(cancelClick->label, "plain");
  // Neither Button.json nor this placement sets a partner, and the override given to OK must not
  // show here.
  EXPECT_EQ(cancelClick->partner.Get(), nullptr);
  // References inside each placement stay inside it.
  EXPECT_EQ(okClick->target.Get(), okLabel);
  EXPECT_EQ(cancelClick->target.Get(), cancelLabel);
  // The inner "click" resolves to the component on the same button, although two buttons carry
  // that id.
  EXPECT_EQ(LinkOn(cancelLabel)->partner.Get(), cancelClick);
}

TEST_F(TemplatesTest, TemplateNestingItselfIsLoggedAndLeftOut) {
  // A places B and B places A again, so building without a check would never end. Kept stands
  // after the loop to show that siblings are still built.
  m_folder.Write("Loop/A.json", R"({"root": {"name": "A", "children": [{"template": "Loop/B"}, {"name": "Kept"}]}})");
  m_folder.Write("Loop/B.json", R"({"root": {"name": "B", "children": [{"template": "Loop/A"}]}})");
  testing_support::LogCapture log;
  GameObject* a = engine::InstantiatePath("Loop/A", {nullptr, &m_scene, true});
  ASSERT_TRUE(a);
  EXPECT_TRUE(log.Contains("nests itself"));
  EXPECT_TRUE(a->GetTransform()->Find("Kept"));
  EXPECT_TRUE(a->GetTransform()->Find("B"));
  // Only the repeated A is dropped; the B that contains it remains.
  EXPECT_FALSE(a->GetTransform()->Find("B/A"));
  // Emptied so that the next check cannot be met by lines from the loop above.
  log.Clear();
  EXPECT_EQ(engine::InstantiatePath("Loop/Missing", {nullptr, &m_scene, true}), nullptr);
  EXPECT_TRUE(log.Contains("no resource \"Loop/Missing\""));
}

// A tree of objects nested `depth` deep, each the only child of the one above.
std::string NestedTree(int depth) {
  std::string text = R"({"root": )";
  // Each step opens an object and an array, which makes two levels of JSON. NestedTree(1) is
  // {"root": {"children": [{}]}}, and NestedTree(126) has 1 + 252 + 1 = 254 levels, just under the
  // limit of 256.
  for (int i = 0; i < depth; ++i) text += R"({"children": [)";
  text += "{}";
  for (int i = 0; i < depth; ++i) text += "]}";
  return text + "}";
}

// One row of the table: the text to parse, what the log must say, and whether parsing itself
// succeeds.
struct BadCase {
  const char* name;
  std::string text;
  const char* logged;  // a fragment of the line that must be written; empty: no error may be written
  bool parses;         // the template is still usable
};

// Takes the registered Link and the scene from TemplatesTest and adds the table rows as
// parameters.
class BadTemplateTest : public TemplatesTest, public testing::WithParamInterface<BadCase> {};

TEST_P(BadTemplateTest, IsLoggedAndNothingCrashes) {
  const BadCase& c = GetParam();
  testing_support::LogCapture log;
  auto tmpl = Parse(c.text);
  EXPECT_EQ(static_cast<bool>(tmpl), c.parses);
  // A template with an unknown component or a reference that leads nowhere still has to give a
  // root; only the faulty part is left out or unset.
  if (tmpl) {
    GameObject* root = Build(*tmpl);
    EXPECT_TRUE(root);
  }
  // Reads the first character, so logged must never be null.
  if (*c.logged) {
    EXPECT_TRUE(log.Contains(c.logged)) << "log was:\n" << testing::PrintToString(log.Texts());
  } else {
    EXPECT_FALSE(log.Contains("ERROR")) << "log was:\n" << testing::PrintToString(log.Texts());
  }
}

// Broken JSON and a wrong structure are refused by Parse. An unknown component type, a missing
// reference or a value of the wrong shape comes up only when building, so those rows have parses
// set to true. Positions count from 1: 1e999 fills columns 16 to 20 of its line and 20 is
// reported, while NotJson ends after column 14 and the error falls on 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadTemplateTest,
    testing::Values(
        BadCase{"NotJson", "{\"root\": {\n  \"name\": \"x\",",
                "TMPL: ERROR: bad template test: invalid JSON at line 2, column 15: [json.exception.parse_error", false},
        BadCase{"NumberBeyondDouble", "{\"root\": {\n  \"position\": [1e999, 0, 0]}}",
                "TMPL: ERROR: bad template test: invalid JSON at line 2, column 20: [json.exception.out_of_range.406] number overflow", false},
        BadCase{"NestedThousandsDeep", NestedTree(50000), "TMPL: ERROR: bad template test: nested deeper than 256 levels",
                false},
        BadCase{"NestedJustWithinTheLimit", NestedTree(126), "", true},
        BadCase{"NotAnObject", "[1, 2]", "a template is a JSON object", false},
        BadCase{"NoRoot", R"({"version": 1})", "either \"root\" or \"objects\"", false},
        BadCase{"UnknownKey", R"({"root": {"name": "x", "colour": 1}})", "root: unknown key \"colour\"", false},
        BadCase{"DuplicateId", R"({"root": {"id": "a", "children": [{"id": "a"}]}})", "the id \"a\" is used twice", false},
        BadCase{"BadVector", R"({"root": {"position": [1, "2", 3]}})", "root.position: must be an array of 3 numbers", false},
        BadCase{"ComponentWithoutType", R"({"root": {"components": [{"id": "c"}]}})", "needs a \"type\"", false},
        BadCase{"UnknownComponentType", R"({"root": {"name": "Host", "components": [{"type": "Nope"}]}})",
                "unknown component type \"Nope\" on \"Host\"", true},
        BadCase{"MissingReference", R"({"root": {"components": [{"type": "TestLink", "properties": {"target": {"object": "ghost"}}}]}})",
                "the template has no object \"ghost\"", true},
        BadCase{"ReferenceOfWrongKind", R"({"root": {"id": "me", "components": [{"type": "TestLink", "properties": {"partner": {"component": "me"}}}]}})",
                "the template has no component \"me\"", true},
        BadCase{"WrongShape", R"({"root": {"components": [{"type": "TestLink", "properties": {"value": "ten"}}]}})",
                "the property \"value\" could not be set from \"ten\"", true}),
    [](const testing::TestParamInfo<BadCase>& param) { return std::string(param.param.name); });

TEST_F(TemplatesTest, CopyOfALiveObjectIsIndependentAndRemapsItsInnerReferences) {
  GameObject* outside = m_scene.CreateObject("Outside");
  GameObject* root = m_scene.CreateObject("Root");
  GameObject* child = m_scene.CreateObject("Child", root->GetTransform());
  root->GetTransform()->SetLocalPosition({5, 0, 0});
  child->GetTransform()->SetLocalPosition({0, 1, 0});
  child->SetTag("Item");
  Link* rootLink = root->AddComponent<Link>();
  Link* childLink = child->AddComponent<Link>();
  // Not registered, so the copy has no way to create it; this provokes the log line checked below.
  child->AddComponent<Unlisted>();
  rootLink->value = 10;
  rootLink->label = "root";
  // The references cover three cases: root to child, child back to root, and child to an object
  // outside the tree. The first two must be moved to the copy, the last must not.
  rootLink->target = child;
  rootLink->partner = childLink;
  childLink->target = outside;
  childLink->partner = rootLink;
  childLink->steps = {1, 2};
  childLink->SetEnabled(false);

  testing_support::LogCapture log;
  engine::InstantiateOptions options;
  options.scene = &m_scene;
  GameObject* copy = engine::Instantiate(*root, options);
  ASSERT_TRUE(copy);
  EXPECT_TRUE(log.Contains("is not registered and is left out of the copy"));
  EXPECT_EQ(copy->Name(), "Root(Clone)");
  EXPECT_EQ(copy->GetTransform()->Position(), engine::Vector3(5, 0, 0));
  GameObject* copyChild = copy->GetTransform()->Find("Child")->GetGameObject();
  // Asserted before the other checks, which would pass trivially if the copy had shared the
  // original child.
  ASSERT_NE(copyChild, child);
  EXPECT_EQ(copyChild->Tag(), "Item");
  EXPECT_EQ(copyChild->GetComponent<Unlisted>(), nullptr);
  Link* copyRootLink = LinkOn(copy);
  Link* copyChildLink = LinkOn(copyChild);
  EXPECT_EQ(copyRootLink->value, 10);
  EXPECT_EQ(copyRootLink->label, "root");
  EXPECT_EQ(copyRootLink->target.Get(), copyChild);
  EXPECT_EQ(copyRootLink->partner.Get(), copyChildLink);
  EXPECT_EQ(copyChildLink->partner.Get(), copyRootLink);
  EXPECT_EQ(copyChildLink->target.Get(), outside);  // outside the tree: kept as it was
  EXPECT_FALSE(copyChildLink->Enabled());
  EXPECT_EQ(copyChildLink->steps, (std::vector<int>{1, 2}));

  rootLink->label = "changed";
  childLink->steps.push_back(3);
  // Changed first and destroyed afterwards: the copy must keep its own label and its two steps,
  // and its partner handle stays alive only if it points into the copy.
  m_scene.DestroyImmediate(root);
  EXPECT_EQ(copyRootLink->label, "root");
  EXPECT_EQ(copyChildLink->steps.size(), 2u);
  EXPECT_TRUE(copyRootLink->partner);
}

TEST_F(TemplatesTest, RegistryRefusesClashingNamesAndTypes) {
  auto& registry = engine::ComponentRegistry::Instance();
  // No test registers this name beforehand; it is there because the macro ran before main.
  ASSERT_TRUE(registry.Find("TestRegistered"));
  EXPECT_EQ(registry.Find("TestRegistered")->typeName, "TestRegistered");
  testing_support::LogCapture log;
  EXPECT_TRUE(registry.Register<Registered>("TestRegistered"));  // the same pair again is harmless
  // A name belongs to one type and a type to one name; this tries the first rule and the call with
  // "TestRegisteredAgain" the second.
  EXPECT_FALSE(registry.Register<Other>("TestRegistered"));
  EXPECT_TRUE(log.Contains("is already taken by another type"));
  EXPECT_FALSE(registry.Register<Registered>("TestRegisteredAgain"));
  EXPECT_TRUE(log.Contains("cannot also be \"TestRegisteredAgain\""));
  EXPECT_FALSE(registry.Register<Other>(""));
  // A refused registration must leave no entry behind.
  EXPECT_EQ(registry.Find("TestRegisteredAgain"), nullptr);
  // Looks the entry up from an instance instead of a name; the instance need not sit on an object.
  Registered live;
  EXPECT_EQ(registry.Find(live)->typeName, "TestRegistered");
  // A type without a Properties member has no properties: values given for it are ignored.
  auto tmpl = Parse(R"({"root": {"components": [{"type": "TestRegistered", "properties": {"count": 3}}]}})");
  GameObject* root = Build(*tmpl);
  ASSERT_TRUE(root && root->GetComponent<Registered>());
  // Still the initial 0, not the 3 from the template, and the component was created all the same.
  EXPECT_EQ(root->GetComponent<Registered>()->count, 0);
}

TEST_F(TemplatesTest, DocumentFormRoundTrips) {
  auto tmpl = Parse(kPanel);
  ASSERT_TRUE(tmpl);
  // The comparison is between two JSON forms and not with the source text, whose layout need not
  // survive. Whatever ToJson writes must parse again and come out the same.
  const nlohmann::json once = tmpl->ToJson();
  auto again = engine::Template::FromJson(once, "again");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->ToJson(), once);
  EXPECT_EQ(engine::Template::Validate(once), "");
}

TEST_F(TemplatesTest, ScenesLoadFromTemplatesWithTheirOwnNames) {
  // "objects" lists several roots where "root" allows one. The first refers to "ui", which comes
  // after it, so references also have to work across roots.
  m_folder.Write("Scenes/Boot.json", R"({"objects": [
      {"name": "GameLaunger", "components": [{"type": "TestLink", "properties": {"target": {"object": "ui"}}}]},
      {"id": "ui", "name": "UI Root"}]})");
  // Has to come before Load, which relies on it to find the scene files in the package folder.
  engine::UseTemplateScenes();
  ASSERT_TRUE(m_scene.Load(engine::kBootSceneName));
  auto roots = m_scene.RootObjects();
  ASSERT_EQ(roots.size(), 2u);
  // Scene objects keep their plain names, without the "(Clone)" that Instantiate adds.
  EXPECT_EQ(roots[0]->Name(), "GameLaunger");
  EXPECT_EQ(roots[1]->Name(), "UI Root");
  EXPECT_EQ(LinkOn(roots[0])->target.Get(), roots[1]);
  testing_support::LogCapture log;
  // A scene without a file makes Load return false.
  EXPECT_FALSE(m_scene.Load("NoSuchScene"));
}

}  // namespace
