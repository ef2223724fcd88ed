// Toggles in groups, the text input field, and button colour states.

#include <gtest/gtest.h>

#include "engine/ui/ui_input.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_toggle.h"
#include "ui_fixture.h"

namespace engine_test {
namespace {

// Drives toggles, a text field and a button with injected touches and keys, then checks their
// values, callbacks and colours. Injected events take effect when a frame runs, while Insert,
// Backspace and Click are called directly and checked without one. The callbacks capture locals of
// the test body by reference, so they must not run after it returns.
class UIControlsTest : public UITest {
 protected:
  engine::UIToggle* MakeToggle(engine::UIPanel* panel, engine::Vector2 at, int group, bool on) {
    auto* button = MakeButton("toggle", panel->GetTransform(), at);
    auto* check = engine::GameObject::Create("check", button->GetTransform())->AddComponent<engine::UISprite>();
    auto* toggle = button->GetGameObject()->AddComponent<engine::UIToggle>();
    toggle->SetGroup(group);
    toggle->SetActiveSprite(check);
    toggle->SetValue(on, false);
    return toggle;
  }
};

TEST_F(UIControlsTest, GroupedTogglesActAsRadioButtons) {
  auto* panel = MakePanel("Settings", 1);
  auto* a = MakeToggle(panel, {0, 300}, 1, true);
  auto* b = MakeToggle(panel, {0, 0}, 1, false);
  auto* alone = MakeToggle(panel, {0, -300}, 0, false);
  std::vector<engine::UIToggle*> changed;
  // All three toggles share one handler, which learns the sender from Current(), so the vector
  // records both who changed and in what order.
  for (auto* t : {a, b, alone}) t->OnChangeList().Add([&] { changed.push_back(engine::UIToggle::Current()); });
  Frame();
  TapWorld({0, 0, 0});
  EXPECT_FALSE(a->Value());
  EXPECT_TRUE(b->Value());
  EXPECT_EQ(engine::UIToggle::GetActiveToggle(1), b);
  // The toggle that goes off reports before the one that comes on.
  EXPECT_EQ(changed, (std::vector<engine::UIToggle*>{a, b}));
  EXPECT_FLOAT_EQ(a->ActiveSprite()->Alpha(), 0.0f);
  EXPECT_FLOAT_EQ(b->ActiveSprite()->Alpha(), 1.0f);
  TapWorld({0, 0, 0});
  EXPECT_TRUE(b->Value()) << "the one that is on stays on";
  TapWorld({0, -300, 0});
  TapWorld({0, -300, 0});
  EXPECT_FALSE(alone->Value()) << "an ungrouped toggle flips each time";
  // Two entries come from the first tap (a, b) and two from the flips of the ungrouped toggle. The
  // second tap on b adds none, since its value did not change.
  EXPECT_EQ(changed.size(), 4u);
}

TEST_F(UIControlsTest, InputFieldTakesTextWhileSelected) {
  auto* panel = MakePanel("Redeem", 1);
  auto* object = MakeButton("input", panel->GetTransform(), {0, 0}, 1, {600, 100})->GetGameObject();
  auto* label = engine::GameObject::Create("label", object->GetTransform())->AddComponent<engine::UILabel>();
  auto* input = object->AddComponent<engine::UIInput>();
  input->SetLabel(label);
  input->SetDefaultText("Enter code");
  input->SetCharacterLimit(6);
  int submitted = 0;
  input->OnSubmitList().Add([&] { ++submitted; });
  Frame();
  EXPECT_EQ(label->Text(), "Enter code");
  input->Insert("ignored");
  EXPECT_EQ(input->Value(), "") << "typing reaches only the selected field";
  TapWorld({0, 0, 0});
  ASSERT_TRUE(input->IsSelected());
  input->Insert("AB");
  // Two of the six places are taken, so four of these five characters fit and the last is dropped.
  input->Insert("兑换码很长");
  EXPECT_EQ(input->Value(), "AB兑换码很") << "the limit counts characters, not bytes";
  // One call removes a whole character, which is three bytes in UTF-8 here.
  input->Backspace();
  EXPECT_EQ(input->Value(), "AB兑换码");
  EXPECT_EQ(label->Text(), "AB兑换码");
  engine::Input::Inject(engine::InputEvent::KeyDown(engine::KeyCode::Return));
  Frame();
  EXPECT_EQ(submitted, 1);
  EXPECT_FALSE(input->IsSelected());
}

TEST_F(UIControlsTest, ButtonColoursFollowPressAndDisable) {
  auto* panel = MakePanel("P", 1);
  auto* button = MakeButton("btn", panel->GetTransform(), {0, 0});
  auto* sprite = button->GetComponent<engine::UISprite>();
  button->SetDefaultColor({1, 1, 1, 1});
  button->SetPressedColor({0.5f, 0.5f, 0.5f, 1});
  button->SetDisabledColor({0.2f, 0.2f, 0.2f, 1});
  Frame();
  engine::Input::Inject(engine::InputEvent::TouchDown(1, ScreenOf({0, 0, 0})));
  // No release is queued, so the touch stays down for all 30 frames and the fade has time to
  // finish.
  Frames(30);
  EXPECT_NEAR(sprite->GetColor().r, 0.5f, 1e-3) << "held: the pressed colour, faded in";
  engine::Input::Inject(engine::InputEvent::TouchUp(1, ScreenOf({0, 0, 0})));
  Frames(30);
  EXPECT_NEAR(sprite->GetColor().r, 1.0f, 1e-3);
  button->SetIsEnabled(false);
  // No frame runs after disabling, so the colour has to change at once, not fade.
  EXPECT_NEAR(sprite->GetColor().r, 0.2f, 1e-3);
  int clicks = 0;
  button->AddOnClick([&] { ++clicks; });
  button->Click();
  EXPECT_EQ(clicks, 0);
  button->SetIsEnabled(true);
  button->Click();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine_test
