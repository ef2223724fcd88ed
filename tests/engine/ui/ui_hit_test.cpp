// Taps reach the widget on top by panel and widget depth, never by z; closed and clipped widgets take none.

#include <gtest/gtest.h>

#include "engine/ui/ui_event_listener.h"
#include "ui_fixture.h"

namespace engine_test {
namespace {

using engine::Vector2;
using engine::Vector3;

// Queues touch and mouse events at window pixels, runs frames, and counts which widgets' handlers
// fire. The tests run a frame after building their widgets and before the first press. Most place
// two targets so that a wrong choice shows up as a click on the other one, or as a missing click.
// Panel depth is compared first, then widget depth, and clipping, colliders and switches can take
// a widget out of the choice altogether.
class UIHitTest : public UITest {};

TEST_F(UIHitTest, ClickAtButtonCentreFiresOnce) {
  auto* panel = MakePanel("Screen", 1);
  // Placed off centre on purpose: the button covers y -250 to -150, so a tap wrongly mapped to the
  // screen centre would miss it.
  auto* button = MakeButton("btn_ok", panel->GetTransform(), {100, -200});
  int clicks = 0;
  button->AddOnClick([&] { ++clicks; });
  Frame();
  TapWorld({100, -200, 0});
  EXPECT_EQ(clicks, 1);
  Frames(5);
  EXPECT_EQ(clicks, 1) << "a held or finished touch must not click again";
}

TEST_F(UIHitTest, ButtonUnderAHigherPanelDoesNotFire) {
  auto* low = MakePanel("Main", 1);
  auto* high = MakePanel("Dialog", 10001);
  auto* under = MakeButton("btn_under", low->GetTransform(), {0, 0}, 50);
  // Covers the lower button completely (400 by 300 over 200 by 100), so depth alone decides the
  // tap. Panel 10001 with widget 0 must beat panel 1 with widget 50.
  auto* over = MakeButton("btn_over", high->GetTransform(), {0, 0}, 0, {400, 300});
  int underClicks = 0, overClicks = 0;
  under->AddOnClick([&] { ++underClicks; });
  over->AddOnClick([&] { ++overClicks; });
  Frame();
  TapWorld({0, 0, 0});
  EXPECT_EQ(underClicks, 0) << "a higher widget depth in a lower panel stays below";
  EXPECT_EQ(overClicks, 1);
}

TEST_F(UIHitTest, ClosedScreenAtXHundredThousandTakesNoHit) {
  auto* open = MakePanel("Open", 1);
  auto* closed = MakePanel("Closed", 20000);
  auto* openButton = MakeButton("btn", open->GetTransform(), {0, 0}, 1);
  auto* closedButton = MakeButton("btn", closed->GetTransform(), {0, 0}, 1);
  // The button is a child of the panel and moves away with it. Left at the origin, it would win
  // the tap through its panel depth of 20000.
  closed->GetTransform()->SetLocalPosition({100000, 0, 0});
  int openClicks = 0, closedClicks = 0;
  openButton->AddOnClick([&] { ++openClicks; });
  closedButton->AddOnClick([&] { ++closedClicks; });
  Frame();
  TapWorld({0, 0, 0});
  EXPECT_EQ(closedClicks, 0);
  EXPECT_EQ(openClicks, 1);
  engine::UIHit hit;
  // One unit is one pixel and the origin is the screen centre, so this point is about 100,000
  // pixels beyond the right edge of the 1080 pixel screen.
  EXPECT_FALSE(Camera()->Raycast(ScreenOf({100000, 0, 0}), hit)) << "points outside the view hit nothing";
}

TEST_F(UIHitTest, ZNeverDecidesTheOrder) {
  // The older screen pushed back to z 3000 still lies below the newer one by depth, and still takes taps
  // where nothing covers it.
  auto* older = MakePanel("Older", 10001);
  auto* newer = MakePanel("Newer", 10007);
  older->GetTransform()->SetLocalPosition({0, 0, 3000});
  auto* olderButton = MakeButton("btn_a", older->GetTransform(), {0, 0}, 5);
  auto* olderSide = MakeButton("btn_b", older->GetTransform(), {0, 600}, 5);
  auto* newerButton = MakeButton("btn_c", newer->GetTransform(), {0, 0}, 0);
  // The newer screen lies "behind" along z but draws and hits on top.
  newer->GetTransform()->SetLocalPosition({0, 0, -50});
  int a = 0, b = 0, c = 0;
  olderButton->AddOnClick([&] { ++a; });
  olderSide->AddOnClick([&] { ++b; });
  newerButton->AddOnClick([&] { ++c; });
  Frame();
  TapWorld({0, 0, 0});
  // The upper button covers only y -50 to 50, so nothing lies over this one. The tap aims at z 0
  // while the button sits at z 3000, so a difference in z must not shift the point that is hit.
  TapWorld({0, 600, 0});
  EXPECT_EQ(a, 0);
  EXPECT_EQ(c, 1);
  EXPECT_EQ(b, 1);
}

TEST_F(UIHitTest, ColliderOnAPanelLiesBehindItsWidgets) {
  auto* panel = MakePanel("Dialog", 5);
  // The collider sits on the panel object itself, which has no sprite, and fills the whole screen,
  // so both taps below land on it.
  panel->GetGameObject()->AddComponent<engine::UIBoxCollider>()->SetSize({1080, 1920, 0});
  auto* button = MakeButton("btn", panel->GetTransform(), {0, 0}, 0);
  int panelClicks = 0, buttonClicks = 0;
  engine::UIEventListener::Get(panel->GetGameObject())->onClick = [&](engine::GameObject*) { ++panelClicks; };
  button->AddOnClick([&] { ++buttonClicks; });
  Frame();
  TapWorld({0, 0, 0});
  TapWorld({0, 500, 0});
  EXPECT_EQ(buttonClicks, 1);
  // Only the second tap, at y 500 and outside the button, may count. A total of 2 would mean the
  // first tap had reached the panel as well as the button.
  EXPECT_EQ(panelClicks, 1);
}

TEST_F(UIHitTest, SwitchesStopHits) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything; the fixture
    // is passed in for the case that needs its camera.
    void (*apply)(UIHitTest&, engine::UIButton*);
  };
  const Case cases[] = {
      {"global input switch off", [](UIHitTest&, engine::UIButton*) { engine::UICamera::SetInputEnabled(false); }},
      {"UI camera object inactive",
       [](UIHitTest& t, engine::UIButton*) { t.Camera()->GetGameObject()->SetActive(false); }},
      {"collider switched off", [](UIHitTest&, engine::UIButton* b) { b->GetComponent<engine::UIBoxCollider>()->SetEnabled(false); }},
      {"button disabled", [](UIHitTest&, engine::UIButton* b) { b->SetIsEnabled(false); }},
      {"object inactive", [](UIHitTest&, engine::UIButton* b) { b->GetGameObject()->SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* panel = MakePanel("Screen", 1);
    auto* button = MakeButton("btn", panel->GetTransform(), {0, 0});
    int clicks = 0;
    button->AddOnClick([&] { ++clicks; });
    Frame();
    // Applied after a frame has run with the button usable, so the switch has to work on a live
    // widget and not only on one that starts out switched off.
    c.apply(*this, button);
    TapWorld({0, 0, 0});
    EXPECT_EQ(clicks, 0);
    // The input switch and the camera object outlive the panel, so they are restored here, or the
    // following cases would pass without testing their own switch. The other switches go away with
    // the panel.
    engine::UICamera::SetInputEnabled(true);
    Camera()->GetGameObject()->SetActive(true);
    engine::Object::DestroyImmediate(panel->GetGameObject());
  }
}

TEST_F(UIHitTest, ColliderCanBeSwitchedWhileInactive) {
  auto* panel = MakePanel("Screen", 1);
  auto* button = MakeButton("btn", panel->GetTransform(), {0, 0});
  int clicks = 0;
  button->AddOnClick([&] { ++clicks; });
  button->GetGameObject()->SetActive(false);
  // Set while the object is inactive; activating the object must not turn the collider back on.
  button->GetComponent<engine::UIBoxCollider>()->SetEnabled(false);
  button->GetGameObject()->SetActive(true);
  Frame();
  TapWorld({0, 0, 0});
  EXPECT_EQ(clicks, 0);
  button->GetGameObject()->SetActive(false);
  button->GetComponent<engine::UIBoxCollider>()->SetEnabled(true);
  button->GetGameObject()->SetActive(true);
  // No separate frame runs after the object is activated again, so the collider has to be back in
  // use by the tap's own press frame.
  TapWorld({0, 0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UIHitTest, ListenerHearsPressReleaseAndDragWithDelta) {
  auto* panel = MakePanel("Screen", 1);
  // The handle reaches 150 from its centre and the finger travels 100, so the whole gesture,
  // release included, stays on the object.
  auto* object = MakeButton("handle", panel->GetTransform(), {0, 0}, 1, {300, 300})->GetGameObject();
  auto* listener = engine::UIEventListener::Get(object);
  std::vector<std::string> events;
  Vector2 dragged(0, 0);
  listener->onPress = [&](engine::GameObject*, bool down) { events.push_back(down ? "press" : "unpress"); };
  listener->onRelease = [&](engine::GameObject*) { events.push_back("release"); };
  listener->onClick = [&](engine::GameObject*) { events.push_back("click"); };
  listener->onDragStart = [&](engine::GameObject*) { events.push_back("dragstart"); };
  // Movement is summed, not logged as an event, so the expected list does not depend on how many
  // drag calls are made.
  listener->onDrag = [&](engine::GameObject*, Vector2 d) { dragged += d; };
  listener->onDragEnd = [&](engine::GameObject*) { events.push_back("dragend"); };
  Frame();
  Vector2 start = ScreenOf({0, 0, 0});
  engine::Input::Inject(engine::InputEvent::TouchDown(1, start));
  Frame();
  for (int i = 1; i <= 5; ++i) {
    // Positions are absolute, at 20, 40, 60, 80 and 100 from the start, so each frame adds a delta
    // of 20. The release repeats the last position and adds nothing.
    engine::Input::Inject(engine::InputEvent::TouchMove(1, start + Vector2(0, 20.0f * i)));
    Frame();
  }
  engine::Input::Inject(engine::InputEvent::TouchUp(1, start + Vector2(0, 100)));
  Frame();
  // There is no click, although the finger comes up on the same object, because the touch became a
  // drag. The end of the drag is reported after the release.
  EXPECT_EQ(events, (std::vector<std::string>{"press", "dragstart", "unpress", "release", "dragend"}));
  EXPECT_FLOAT_EQ(dragged.y, 100.0f) << "the drags add up to the whole move";
  EXPECT_FLOAT_EQ(dragged.x, 0.0f);
}

TEST_F(UIHitTest, PointerQueriesAndMouseWhenNoTouch) {
  auto* panel = MakePanel("Screen", 1);
  auto* object = MakeButton("btn", panel->GetTransform(), {0, 0})->GetGameObject();
  int clicks = 0;
  object->GetComponent<engine::UIButton>()->AddOnClick([&] { ++clicks; });
  // No touch is injected in this test, so hovering and clicking both come from the mouse.
  engine::Input::Inject(engine::InputEvent::MouseMove(ScreenOf({0, 0, 0})));
  Frame();
  EXPECT_TRUE(engine::UICamera::IsOverUI());
  EXPECT_EQ(engine::UICamera::HoveredObject(), object);
  engine::Input::Inject(engine::InputEvent::MouseDown(0, ScreenOf({0, 0, 0})));
  Frame();
  engine::Input::Inject(engine::InputEvent::MouseUp(0, ScreenOf({0, 0, 0})));
  Frame();
  EXPECT_EQ(clicks, 1);
  // Still on the screen but far outside the button, and the panel has no collider of its own, so
  // nothing is hovered.
  engine::Input::Inject(engine::InputEvent::MouseMove(ScreenOf({0, 700, 0})));
  Frame();
  EXPECT_FALSE(engine::UICamera::IsOverUI());
  EXPECT_EQ(engine::UICamera::HoveredObject(), nullptr);
}

TEST_F(UIHitTest, ProcessTouchAgainReachesWhatLiesBelow) {
  // A full-screen catcher that, on its click, switches itself off and lets the tap through.
  auto* low = MakePanel("Main", 1);
  auto* high = MakePanel("Tip", 100);
  auto* below = MakeButton("btn_below", low->GetTransform(), {0, 0});
  auto* catcher = high->GetGameObject()->AddComponent<engine::UIBoxCollider>();
  catcher->SetSize({1080, 1920, 0});
  int belowClicks = 0, caught = 0;
  below->AddOnClick([&] { ++belowClicks; });
  engine::UIEventListener::Get(high->GetGameObject())->onClick = [&](engine::GameObject*) {
    ++caught;
    // The order matters: the collider must be off before the touch is processed again, or the
    // second pass would find the catcher once more instead of the button below. It is switched on
    // again afterwards, ready for the next tap.
    catcher->SetEnabled(false);
    Camera()->ProcessTouchAgain();
    catcher->SetEnabled(true);
  };
  Frame();
  TapWorld({0, 0, 0});
  EXPECT_EQ(caught, 1);
  EXPECT_EQ(belowClicks, 1);
}

TEST_F(UIHitTest, ClippedAwayButtonTakesNoHit) {
  auto* panel = MakePanel("List", 1);
  panel->SetClipping(engine::UIClipping::SoftClip);
  panel->SetBaseClipRegion({0, 0, 400, 400});
  auto* inside = MakeButton("inside", panel->GetTransform(), {0, 0});
  // This button covers y 450 to 550, past the clip region but well inside the screen, so only the
  // clipping can keep the tap from reaching it.
  auto* outside = MakeButton("outside", panel->GetTransform(), {0, 500});
  int in = 0, out = 0;
  inside->AddOnClick([&] { ++in; });
  outside->AddOnClick([&] { ++out; });
  Frame();
  TapWorld({0, 0, 0});
  TapWorld({0, 500, 0});
  EXPECT_EQ(in, 1);
  EXPECT_EQ(out, 0);
}

}  // namespace
}  // namespace engine_test
