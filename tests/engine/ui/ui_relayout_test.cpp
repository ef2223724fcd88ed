// The toolkit keeps its draw calls while nothing they come from changes: a change of any kind is drawn in
// the next frame exactly as a full pass draws it, and a frame with no change lays nothing out again.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/device/device.h"
#include "engine/scene/object.h"
#include "engine/ui/detail/text_engine.h"
#include "engine/ui/ui_label.h"
#include "ui_fixture.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::UIDrawCall;
using engine::UIPanel;
using engine::UISprite;
using engine::UISystem;
using engine::UIWidget;

// Everything a frame's draw list says, down to each vertex.
struct DrawnCall {
  // Panel, image and widgets are compared by address and never read through, so a snapshot may
  // still name a widget that has since been destroyed.
  const engine::UIPanel* panel;
  const engine::UIImage* image;
  int queue;
  bool clipped;
  float clip[4];
  float softness[2];
  // Nine floats for each vertex: three of position, two of uv and four of colour.
  std::vector<float> vertices;  // position, uv and colour of each vertex
  std::vector<const UIWidget*> widgets;
  // The defaulted comparison takes in every field, also one added later, and compares floats
  // without tolerance.
  bool operator==(const DrawnCall&) const = default;
};

// Copies the values out of the live draw calls. A kept reference to the list would show the later
// state, and a comparison of before and after would compare the list with itself.
std::vector<DrawnCall> Drawn() {
  std::vector<DrawnCall> out;
  for (const UIDrawCall* call : UISystem::DrawList()) {
    DrawnCall d{call->Panel(), call->Image().get(), call->RenderQueue(), call->IsClipped(),
                {call->ClipRect().xMin, call->ClipRect().yMin, call->ClipRect().xMax, call->ClipRect().yMax},
                {call->ClipSoftness().x, call->ClipSoftness().y}, {}, {}};
    for (const engine::UIVertex& v : call->Vertices()) {
      d.vertices.insert(d.vertices.end(), {v.position.x, v.position.y, v.position.z, v.uv.x, v.uv.y, v.color.r,
                                           v.color.g, v.color.b, v.color.a});
    }
    d.widgets.assign(call->Widgets().begin(), call->Widgets().end());
    out.push_back(std::move(d));
  }
  return out;
}

// A screen with what the toolkit draws from: a panel with a frame sprite holding a child sprite (the
// frame's alpha reaches it) and a label, a clipped list panel inside it with two rows (one outside its
// window), a second panel above, and a badge anchored to the frame's top-right corner.
class UIRelayoutTest : public UITest {
 protected:
  // Besides the test framework, the loop over the cases calls this by hand, so the pointers must
  // be assigned anew here for each scene.
  void SetUp() override {
    UITest::SetUp();
    screen = MakePanel("Screen", 1);
    frame = Sprite("Frame", screen->GetTransform(), {0, 300}, {400, 200}, 1);
    icon = Sprite("Icon", frame->GetTransform(), {50, 0}, {80, 80}, 2);
    // Without fonts the label stays null, and the tests check for that before they use it.
    if (engine::detail::TextEngine::Instance().FontsAvailable()) {
      label = GameObject::Create("Label", screen->GetTransform())->AddComponent<engine::UILabel>();
      label->SetText("Score 10");
      label->SetDepth(3);
    }
    // The list lies under Screen in the tree but is a panel of its own, with its own depth,
    // clipping and draw calls.
    list = MakePanel("List", 2, screen->GetTransform());
    list->SetClipping(engine::UIClipping::SoftClip);
    // The window is centred on y -300 and 300 high, so it spans -450 to -150. Row sits at its
    // centre, and HiddenRow at y -800 is well below it.
    list->SetBaseClipRegion({0, -300, 500, 300});
    row = Sprite("Row", list->GetTransform(), {0, -300}, {450, 80}, 1);
    hiddenRow = Sprite("HiddenRow", list->GetTransform(), {0, -800}, {450, 80}, 1);
    top = MakePanel("Top", 5);
    Sprite("Cover", top->GetTransform(), {-300, -700}, {200, 100}, 0);
    badge = Sprite("Badge", screen->GetTransform(), {0, 0}, {60, 60}, 4);
    // The last two numbers are a fraction of the target's extent and an offset in units. The frame
    // spans x -200 to 200 and y 200 to 400, so the badge's left edge goes to 200 - 60 = 140 and
    // its bottom edge to 400 - 60 = 340.
    badge->LeftAnchor() = {true, {}, "", 1.0f, -60.0f};
    badge->BottomAnchor() = {true, {}, "", 1.0f, -60.0f};
    // The target is set after the whole-struct assignments above, which would reset it to empty.
    badge->LeftAnchor().target = frame->GetTransform();
    badge->BottomAnchor().target = frame->GetTransform();
  }

 public:
  // This and the fields below are public because the change functions reach them through a
  // UIRelayoutTest reference, which protected access does not allow from a test's derived class.
  UISprite* Sprite(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                   int depth) {
    auto* object = GameObject::Create(name, parent);
    object->GetTransform()->SetLocalPosition({at.x, at.y, 0});
    auto* sprite = object->AddComponent<UISprite>();
    sprite->SetAtlas(engine::UIAtlas::Builtin());
    sprite->SetSpriteName("round");
    sprite->SetType(engine::UIBasicSprite::Type::Sliced);
    sprite->SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    sprite->SetDepth(depth);
    return sprite;
  }

  // These pointers do not own their objects. Some cases destroy the object behind one, and it must
  // not be used again until SetUp has assigned it anew.
  UIPanel* screen = nullptr;
  UIPanel* list = nullptr;
  UIPanel* top = nullptr;
  UISprite* frame = nullptr;
  UISprite* icon = nullptr;
  UISprite* row = nullptr;
  UISprite* hiddenRow = nullptr;
  UISprite* badge = nullptr;
  engine::UILabel* label = nullptr;
};

TEST_F(UIRelayoutTest, AFrameWithNothingChangedLaysNothingOut) {
  // The first frames let layout and anchors settle, so that the counter read below stands still.
  Frames(3);
  const std::vector<DrawnCall> before = Drawn();
  // The counter also reveals a layout that produced identical output, which comparing the draw
  // lists alone would miss.
  const uint64_t layouts = UISystem::Layouts();
  const bool iconVisible = icon->IsVisible();
  Frames(5);
  EXPECT_EQ(UISystem::Layouts(), layouts);
  EXPECT_EQ(Drawn(), before);
  EXPECT_EQ(icon->IsVisible(), iconVisible) << "the kept draw calls are still the widgets' own";
  // A widget has a batch exactly when it is visible, also in frames that reuse the draw calls.
  EXPECT_EQ(icon->DrawBatch() != nullptr, iconVisible);

  // Setting what is already there is no change.
  frame->GetTransform()->SetLocalPosition(frame->GetTransform()->LocalPosition());
  // Each of these setters has to compare with the current value. One that marked a change
  // regardless would raise the layout count checked below.
  frame->SetAlpha(frame->Alpha());
  list->SetClipOffset(list->ClipOffset());
  if (label) label->SetText("Score 10");
  Frame();
  EXPECT_EQ(UISystem::Layouts(), layouts);
}

// Each case runs in a scene of its own: settle, snapshot, change, snapshot again, then compare
// with a forced full pass. A new kind of change that the toolkit must notice belongs in this
// table.
TEST_F(UIRelayoutTest, EveryKindOfChangeIsDrawnInTheNextFrameAsAFullPassDrawsIt) {
  struct Case {
    const char* what;
    std::function<void(UIRelayoutTest&)> change;
    bool shows = true;  // false: the change may leave every pixel as it was
  };
  const Case cases[] = {
      {"a widget moved", [](UIRelayoutTest& t) { t.icon->GetTransform()->SetLocalPosition({60, 10, 0}); }},
      {"a parent widget moved", [](UIRelayoutTest& t) { t.frame->GetTransform()->SetLocalPosition({0, 320, 0}); }},
      {"a panel turned", [](UIRelayoutTest& t) { t.screen->GetTransform()->SetLocalEulerAngles({0, 0, 10}); }},
      {"a parent scaled", [](UIRelayoutTest& t) { t.frame->GetTransform()->SetLocalScale({1.5f, 1.5f, 1}); }},
      {"a world position set", [](UIRelayoutTest& t) { t.icon->GetTransform()->SetPosition({5, 5, 0}); }},
      {"a widget resized", [](UIRelayoutTest& t) { t.icon->SetSize(120, 60); }},
      {"a pivot", [](UIRelayoutTest& t) { t.icon->SetPivot(engine::UIPivot::TopLeft); }},
      {"a colour", [](UIRelayoutTest& t) { t.icon->SetColor({1, 0, 0, 1}); }},
      {"a parent widget's alpha", [](UIRelayoutTest& t) { t.frame->SetAlpha(0.5f); }},
      {"a widget's depth", [](UIRelayoutTest& t) { t.icon->SetDepth(0); }},
      {"a sprite's fill", [](UIRelayoutTest& t) { t.icon->SetFillAmount(0.3f); }},
      {"a sprite's name", [](UIRelayoutTest& t) { t.icon->SetSpriteName("circle"); }},
      {"a label's text",
       [](UIRelayoutTest& t) {
         if (t.label) t.label->SetText("Score 11");
       }},
      {"the text atlas cleared", [](UIRelayoutTest&) { engine::detail::TextEngine::Instance().ClearAtlas(); },
       false},
      {"a panel's alpha", [](UIRelayoutTest& t) { t.screen->SetAlpha(0.25f); }},
      {"a panel's depth", [](UIRelayoutTest& t) { t.top->SetDepth(0); }},
      {"a clip offset", [](UIRelayoutTest& t) { t.list->SetClipOffset({0, -500}); }},
      {"a clip region", [](UIRelayoutTest& t) { t.list->SetBaseClipRegion({0, -300, 500, 1200}); }},
      {"a clip softness", [](UIRelayoutTest& t) { t.list->SetClipSoftness({20, 20}); }},
      {"a starting render queue", [](UIRelayoutTest& t) { t.top->SetStartingRenderQueue(4000); }},
      {"a widget disabled", [](UIRelayoutTest& t) { t.icon->SetEnabled(false); }},
      {"an object deactivated", [](UIRelayoutTest& t) { t.frame->GetGameObject()->SetActive(false); }},
      {"a panel disabled", [](UIRelayoutTest& t) { t.list->SetEnabled(false); }},
      {"a widget destroyed", [](UIRelayoutTest& t) { engine::Object::Destroy(t.icon); }},
      {"a parent widget destroyed at the frame's end",
       [](UIRelayoutTest& t) { engine::Object::Destroy(t.frame->GetGameObject()); }},
      {"a widget moved to another panel",
       [](UIRelayoutTest& t) { t.row->GetTransform()->SetParent(t.top->GetTransform(), false); }},
      {"a row scrolled into the window",
       [](UIRelayoutTest& t) { t.hiddenRow->GetTransform()->SetLocalPosition({0, -350, 0}); }},
      {"a widget added",
       [](UIRelayoutTest& t) { t.Sprite("New", t.top->GetTransform(), {100, 100}, {50, 50}, 3); }},
      {"the camera moved",
       [](UIRelayoutTest& t) { t.Camera()->GetTransform()->SetLocalPosition({0, 700, 0}); }},
      {"the window resized",
       [](UIRelayoutTest&) {
         // The current facts are copied and only the width is altered, so the change seen is the
         // width alone.
         engine::DeviceFacts facts = engine::Device::Facts();
         facts.screenWidth = 1440;
         engine::Device::Set(facts);
       }},
      {"the design size", [](UIRelayoutTest& t) { t.Root()->SetDesignSize(720, 1280); }},
      {"the anchor's target resized", [](UIRelayoutTest& t) { t.frame->SetSize(600, 300); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The framework has already run SetUp once, so each round first takes the standing scene down.
    // The last scene is left to the framework's own TearDown, which keeps the pairs balanced.
    TearDown();
    SetUp();
    // The skip comes after SetUp, so the next TearDown still finds a scene to take down.
    if (!label && std::string(c.what) == "a label's text") continue;  // no fonts on this machine
    Frames(3);
    const std::vector<DrawnCall> before = Drawn();
    const uint64_t layouts = UISystem::Layouts();
    c.change(*this);
    // The second frame shows the result of a change that takes effect only at the end of the
    // first, such as a destroyed object.
    Frames(2);
    EXPECT_GT(UISystem::Layouts(), layouts);
    // This must be taken before the forced pass below, which lays the draw list out anew.
    const std::vector<DrawnCall> kept = Drawn();
    if (c.shows) {
      EXPECT_NE(kept, before) << "the change shows";
    }
    // Differing from the earlier snapshot proves only that something changed. The forced pass
    // ignores what was kept, so equality with it shows that the kept result was right and no stale
    // part remained.
    UISystem::Update(true);
    EXPECT_EQ(kept, Drawn()) << "a full pass draws the same";
  }
}

TEST_F(UIRelayoutTest, AnAnchorFollowsAWidgetMovedByItsOwnAnchorLaterInThePass) {
  // The first badge follows the second, whose own anchor (to the screen's right edge) comes after it.
  UISprite* follower = Sprite("Follower", screen->GetTransform(), {0, 0}, {40, 40}, 5);
  UISprite* leader = Sprite("Leader", screen->GetTransform(), {0, 0}, {40, 40}, 5);
  // Fraction 0 is the leader's left edge, so the follower's left edge belongs 100 units to the
  // left of it.
  follower->LeftAnchor() = {true, {}, "", 0.0f, -100.0f};
  follower->LeftAnchor().target = leader->GetTransform();
  leader->RightAnchor() = {true, {}, "", 1.0f, -20.0f};
  Frames(3);
  // Both left edges are measured, so the gap does not depend on the widgets' widths.
  const float gap = leader->WorldRect().xMin - follower->WorldRect().xMin;
  EXPECT_FLOAT_EQ(gap, 100.0f);

  engine::DeviceFacts facts = engine::Device::Facts();
  // A wider screen moves its right edge and the leader with it. The follower must then take the
  // leader's new place, although its own anchor is worked out first.
  facts.screenWidth = 1440;
  engine::Device::Set(facts);
  Frames(3);
  EXPECT_FLOAT_EQ(leader->WorldRect().xMin - follower->WorldRect().xMin, 100.0f);
  // Read after the settling frames: two anchors that kept correcting each other would go on
  // raising the count.
  const uint64_t layouts = UISystem::Layouts();
  Frames(3);
  EXPECT_EQ(UISystem::Layouts(), layouts) << "settled once nothing moves";
}

}  // namespace
}  // namespace engine_test
