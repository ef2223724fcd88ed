// Tweens step by scaled or unscaled time, finish once, play both ways and start together in groups.

#include "engine/ui/tweens.h"

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/time/time.h"
#include "engine/ui/ui_play_tween.h"
#include "engine/ui/ui_sprite.h"
#include "ui_fixture.h"

namespace engine_test {
namespace {

using engine::TweenAlpha;
using engine::UITweener;

// Steps tweens frame by frame and checks the value they write to a sprite, transform or renderer,
// and how often their finish callbacks run. MakeAlphaTween builds a fade from 0 to 1 over half a
// second and leaves it off, so a test can set delay, style and callbacks before playing it. Other
// tests use the static Begin functions, which need no separate play call, or start a group through
// a button. Expected values follow from frame time over duration: 0.1 s of 0.5 s moves the fade by
// 0.2. The time scale is global, so a test that changes it must put it back to 1.
class TweenTest : public UITest {
 protected:
  TweenAlpha* MakeAlphaTween(bool ignoreTimeScale) {
    auto* panel = MakePanel("P", 1);
    auto* object = engine::GameObject::Create("fade", panel->GetTransform());
    object->AddComponent<engine::UISprite>();
    auto* tween = object->AddComponent<TweenAlpha>();
    tween->SetEnabled(false);
    tween->from = 0.0f;
    tween->to = 1.0f;
    tween->SetDuration(0.5f);
    tween->SetIgnoreTimeScale(ignoreTimeScale);
    return tween;
  }
};

TEST_F(TweenTest, ZeroToOneOverHalfASecondSteppedAtATenth) {
  struct Case {
    const char* what;
    bool ignoreTimeScale;
    float timeScale;
    std::vector<float> expected;  // the value after each 0.1 s frame
  };
  // For scaled tweens the step is 0.1 × scale / 0.5, so scale 0.5 gives 0.1 a frame and needs ten
  // frames. Rows that reach 1 list it twice: the extra frame shows that the value holds and the
  // callback does not run again.
  const Case cases[] = {
      {"unscaled at scale 1", true, 1.0f, {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f}},
      {"unscaled ignores scale 0.5", true, 0.5f, {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f}},
      {"scaled at scale 1", false, 1.0f, {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f}},
      {"scaled at scale 0.5", false, 0.5f, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.0f}},
      {"scaled at scale 0 stays", false, 0.0f, {0.0f, 0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Time::SetTimeScale(c.timeScale);
    TweenAlpha* tween = MakeAlphaTween(c.ignoreTimeScale);
    auto* sprite = tween->GetComponent<engine::UISprite>();
    int finished = 0, finishedAt = -1;
    // The callback refers to locals of this loop pass, so the tween must be gone before they are;
    // the DestroyImmediate at the end of the pass sees to that.
    tween->AddOnFinished([&] {
      ++finished;
      finishedAt = static_cast<int>(engine::Time::FrameCount());
    });
    tween->ResetToBeginning();
    tween->PlayForward();
    // The starting value is written by the reset and play calls themselves, before a frame has
    // passed.
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0.0f);
    uint64_t start = engine::Time::FrameCount();
    for (size_t i = 0; i < c.expected.size(); ++i) {
      Frame(0.1f);
      EXPECT_NEAR(sprite->Alpha(), c.expected[i], 1e-4) << "after frame " << i + 1;
    }
    bool reachesEnd = c.expected.back() == 1.0f;
    EXPECT_EQ(finished, reachesEnd ? 1 : 0);
    if (reachesEnd) {
      // The frame where the value first reached 1.
      size_t first = std::find(c.expected.begin(), c.expected.end(), 1.0f) - c.expected.begin();
      // The index counts from zero, hence the + 1: at 0.2 a frame the value 1 is at index 4, so
      // the callback must run in frame start + 5, the same frame that shows the final value.
      EXPECT_EQ(finishedAt, static_cast<int>(start + first + 1));
      EXPECT_FALSE(tween->Enabled()) << "a finished tween switches itself off";
    }
    engine::Time::SetTimeScale(1.0f);
    // Removes the panel with the sprite and tween under it. The row at scale 0 never finishes, so
    // its tween would otherwise still be running in the next pass.
    engine::Object::DestroyImmediate(tween->GetGameObject()->ParentObject());
  }
}

TEST_F(TweenTest, ReverseAndDelayAndReplacedFinishCallbacks) {
  TweenAlpha* tween = MakeAlphaTween(true);
  auto* sprite = tween->GetComponent<engine::UISprite>();
  tween->SetDelay(0.2f);
  std::vector<std::string> calls;
  tween->AddOnFinished([&] { calls.push_back("first"); });
  tween->ResetToBeginning();
  tween->PlayForward();
  // Two frames use up the 0.2 s delay without moving the value; the five after them cover the 0.5
  // s duration.
  Frames(2, 0.1f);
  EXPECT_FLOAT_EQ(sprite->Alpha(), 0.0f) << "still in the delay";
  Frames(5, 0.1f);
  EXPECT_FLOAT_EQ(sprite->Alpha(), 1.0f);
  // Replaces the callback list where AddOnFinished would extend it; otherwise the reverse run
  // would record "first" again.
  tween->SetOnFinished([&] { calls.push_back("second"); });
  tween->PlayReverse();
  Frame(0.1f);
  EXPECT_NEAR(sprite->Alpha(), 0.8f, 1e-4) << "the delay runs only after a reset";
  Frames(4, 0.1f);
  EXPECT_FLOAT_EQ(sprite->Alpha(), 0.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TweenTest, CallbackMayPlayTheTweenAgain) {
  TweenAlpha* tween = MakeAlphaTween(true);
  int finished = 0;
  tween->AddOnFinished([&] {
    // Restarting from inside the callback works only if the tween's own switching off does not
    // come after it and undo the restart. The count check limits this to one replay, as the
    // reverse run calls back too.
    if (++finished == 1) tween->PlayReverse();
  });
  tween->PlayForward();
  // Five frames up and five down make ten; the two spare frames would expose a third finish.
  Frames(12, 0.1f);
  EXPECT_EQ(finished, 2);
  EXPECT_FLOAT_EQ(tween->GetComponent<engine::UISprite>()->Alpha(), 0.0f);
}

TEST_F(TweenTest, TransformTweensWorkOnPlainObjects) {
  // A 3D object outside any UI tree.
  auto* object = engine::GameObject::Create("Ball");
  auto* scale = engine::TweenScale::Begin(object, 0.5f, {2, 2, 2});
  auto* move = engine::TweenPosition::Begin(object, 0.5f, {0, 10, 0});
  auto* turn = engine::TweenRotation::Begin(object, 0.5f, {0, 90, 0});
  // Puts one of the three tweens on scaled time; at a time scale of 1 it must arrive in the same
  // five frames as the others.
  move->SetIgnoreTimeScale(false);
  Frames(5, 0.1f);
  EXPECT_NEAR(object->GetTransform()->LocalScale().x, 2.0f, 1e-4);
  EXPECT_NEAR(object->GetTransform()->LocalPosition().y, 10.0f, 1e-4);
  EXPECT_NEAR(object->GetTransform()->LocalEulerAngles().y, 90.0f, 1e-3);
  EXPECT_FALSE(scale->Enabled());
  EXPECT_FALSE(turn->Enabled());
}

TEST_F(TweenTest, ColourTweenDrivesARendererOnA3DObject) {
  auto* gem = engine::GameObject::Create("gem");
  auto* renderer = gem->AddComponent<engine::MeshRenderer>();
  renderer->SetAnimatedColor({1, 1, 1, 1});
  auto* tween = engine::TweenColor::Begin(gem, 0.2f, {0, 0, 1, 1});
  // This tween is neither switched off nor played by hand: an added tween runs by itself. It
  // shares the renderer's colour with the colour tween, whose alpha target is 1, so the final 0.5
  // shows that the fade's alpha is not overwritten.
  auto* fade = gem->AddComponent<engine::TweenAlpha>();
  fade->from = 1.0f;
  fade->to = 0.5f;
  fade->SetDuration(0.2f);
  Frames(2, 0.1f);
  EXPECT_FALSE(tween->Enabled());
  EXPECT_NEAR(renderer->AnimatedColor().r, 0.0f, 1e-4);
  EXPECT_NEAR(renderer->AnimatedColor().b, 1.0f, 1e-4);
  EXPECT_NEAR(renderer->AnimatedColor().a, 0.5f, 1e-4);
}

TEST_F(TweenTest, WidthAndColourAndCurves) {
  auto* panel = MakePanel("P", 1);
  auto* object = engine::GameObject::Create("bar", panel->GetTransform());
  auto* sprite = object->AddComponent<engine::UISprite>();
  // Begin takes only the target value, so the width set here becomes the start of the tween.
  sprite->SetWidth(100);
  engine::TweenWidth::Begin(object, 0.4f, 300);
  auto* color = engine::TweenColor::Begin(object, 0.4f, {1, 0, 0, 1});
  // The curve is chosen after Begin but before the first frame, and applies to the colour alone;
  // the width stays linear.
  color->SetMethod(UITweener::Method::EaseIn);
  // Half of the 0.4 s has passed: the width is 100 + 0.5 × 200 = 200, while the eased colour is
  // only about 0.293 of the way, so green has fallen from 1 to about 0.707.
  Frames(2, 0.1f);
  EXPECT_EQ(sprite->Width(), 200);
  // Half-way through an ease-in the value lags behind: 1 - cos(pi/4).
  EXPECT_NEAR(sprite->GetColor().g, 1.0f - (1.0f - std::cos(3.14159265f / 4.0f)), 1e-3);
  Frames(2, 0.1f);
  EXPECT_EQ(sprite->Width(), 300);
  EXPECT_NEAR(sprite->GetColor().g, 0.0f, 1e-4);
}

TEST_F(TweenTest, PlayTweenStartsAGroupAndReportsOnceWhenAllFinish) {
  auto* panel = MakePanel("P", 1);
  auto* target = engine::GameObject::Create("popup", panel->GetTransform());
  auto* grow = target->AddComponent<engine::TweenScale>();
  grow->from = {0, 0, 0};
  grow->to = {1, 1, 1};
  grow->SetDuration(0.2f);
  grow->SetTweenGroup(1);
  // Kept off so that the tap on the button starts it, not the first frame.
  grow->SetEnabled(false);
  auto* slide = target->AddComponent<engine::TweenPosition>();
  slide->to = {0, 100, 0};
  slide->SetDuration(0.4f);
  slide->SetTweenGroup(1);
  slide->SetEnabled(false);
  auto* other = target->AddComponent<engine::TweenRotation>();
  other->to = {0, 0, 90};
  other->SetTweenGroup(2);
  other->SetEnabled(false);
  auto* play = MakeButton("btn", panel->GetTransform(), {0, -600})->GetGameObject()->AddComponent<engine::UIPlayTween>();
  play->SetTweenTarget(target);
  play->SetTweenGroup(1);
  play->SetResetOnPlay(true);
  int finished = 0;
  play->OnFinishedList().Add([&] { ++finished; });
  Frame();
  TapWorld({0, -600, 0});
  // Accepts a tween that is running or already at its end, so the check does not depend on how
  // many frames the tap takes.
  EXPECT_TRUE(slide->Enabled() || slide->TweenFactor() == 1.0f);
  EXPECT_FALSE(other->Enabled()) << "another group stays still";
  // Three seconds, far beyond the longer tween's 0.4 s. The scale ends at 0.2 s and the slide
  // later, yet the group must report once, not once for each tween.
  Frames(30, 0.1f);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(target->GetTransform()->LocalScale(), engine::Vector3(1, 1, 1));
  EXPECT_EQ(target->GetTransform()->LocalPosition(), engine::Vector3(0, 100, 0));
}

TEST_F(TweenTest, LoopAndPingPongNeverFinish) {
  TweenAlpha* loop = MakeAlphaTween(true);
  loop->SetStyle(UITweener::Style::PingPong);
  int finished = 0;
  loop->AddOnFinished([&] { ++finished; });
  loop->PlayForward();
  // Five steps of 0.2 reach 1 and two more come back to 0.6. The turn at the top must not count as
  // a finish.
  Frames(7, 0.1f);  // up in 5 frames, back down 2
  EXPECT_NEAR(loop->GetComponent<engine::UISprite>()->Alpha(), 0.6f, 1e-3);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(loop->Enabled());
}

}  // namespace
}  // namespace engine_test
