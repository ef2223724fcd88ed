/*
 * Tests the two kinds of portal: one that plays animation clips and one that moves its pieces and
 * dials in code. Both are set up through Initialize, whose first argument selects an end portal
 * and whose second says whether portals animate. The clip portal advances with the engine's frames
 * alone, whereas the procedural one moves only when UpdatePortal is called after a frame. The
 * tests follow each from waiting through opening to its active state, and check what stopping or
 * reusing a portal leaves behind.
 */
#include "ball/portal_anim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/render/animation.h"
#include "engine/render/render_components.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/template.h"
#include "support/engine_fixture.h"
#include "util/scene/transform_utils.h"

namespace {

// The portal template: the animated group, an end-only object and the two clips (the opening one second).
constexpr const char* kPortal = R"({"root": {"name": "Portal", "children": [
  {"name": "anim", "components": [{"type": "Animation", "properties": {"playAutomatically": false, "clips": [
     {"name": "Portal_Anim02", "wrap": "once", "tracks": [{"path": "", "property": "position.z", "keys": [[0, 0], [1, -0.5]]}]},
     {"name": "Portal_Anim03", "wrap": "once", "tracks": [{"path": "", "property": "position.x", "keys": [[0, 0], [2, 1]]}]}]}}]},
  {"name": "endOnly"}]}})";

class PortalTest : public engine_test::EngineTest {
 protected:
  PortalAnim* Make() {
    // The render components are registered before the template is instantiated, because it names
    // an Animation component by its type.
    engine::RegisterRenderComponents();
    auto tmpl = engine::Template::FromText(kPortal, "portal test");
    engine::GameObject* portal = engine::Instantiate(*tmpl);
    auto* anim = portal->AddComponent<PortalAnim>();
    // The template holds no PortalAnim, so the end-only object is found by name and handed over
    // here.
    anim->EndTransforms.emplace_back(TransformUtils::FindChild(portal->GetTransform(), "endOnly")->GetGameObject());
    return anim;
  }
  static engine::Animation* Clips(PortalAnim* portal) { return portal->CommonAnim.Get(); }
};

TEST_F(PortalTest, AStartPortalOpensThenLoopsAndOneStoppedWhileOpeningNeverLoops) {
  PortalAnim* portal = Make();
  portal->Initialize(false, true);
  EXPECT_FALSE(portal->EndTransforms[0]->ActiveSelf());
  engine::Transform* group = portal->AnimTransform.Get();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->LocalScale(), engine::Vector3(0.75f));
  EXPECT_NEAR(group->LocalPosition().z, 0.38f, 1e-5f);
  portal->TryActivate();
  EXPECT_TRUE(Clips(portal)->IsPlaying("Portal_Anim02"));
  Frames(70);
  EXPECT_TRUE(Clips(portal)->IsPlaying("Portal_Anim03"));
  EXPECT_EQ(Clips(portal)->GetState("Portal_Anim03")->Wrap(), engine::WrapMode::Loop);

  PortalAnim* stopped = Make();
  stopped->Initialize(false, true);
  stopped->TryActivate();
  // Thirty frames stop inside the one-second opening, while the seventy above outlast it.
  Frames(30);
  stopped->Deactivate();  // the run starts while the portal is still opening
  // With the 30 frames before, this makes 90, past the point where the first portal was already
  // looping, so a follow-up left pending would show here.
  Frames(60);
  EXPECT_FALSE(Clips(stopped)->IsPlaying());
  Frames(120);
  EXPECT_FALSE(Clips(stopped)->IsPlaying()) << "a stopped portal never begins to loop";
}

TEST_F(PortalTest, AnEndPortalShowsItsOwnPartsAndPlaysOnlyWhenPortalsAnimate) {
  PortalAnim* still = Make();
  still->Initialize(true, false);
  EXPECT_FALSE(Clips(still)->IsPlaying()) << "no clip without animation";
  EXPECT_TRUE(still->EndTransforms[0]->ActiveSelf());
  EXPECT_NEAR(still->AnimTransform->LocalPosition().y, -0.49f, 1e-5f);
  still->TryActivate();
  // No routine is running, so nothing can start the opening clip later.
  EXPECT_EQ(still->RoutineCount(), 0) << "an end portal has no opening";

  PortalAnim* animated = Make();
  animated->Initialize(true, true);
  EXPECT_TRUE(Clips(animated)->IsPlaying("Portal_Anim03"));
}

TEST_F(PortalTest, ThePortalThatOpenedTheRunPlaysItsOpenClipOnceWhenItStandsAtTheEnd) {
  // One pooled portal serves both ends of a run: its opening left the open clip looping.
  PortalAnim* portal = Make();
  portal->Initialize(false, true);
  portal->TryActivate();
  Frames(70);
  ASSERT_EQ(Clips(portal)->GetState("Portal_Anim03")->Wrap(), engine::WrapMode::Loop);
  portal->Deactivate();

  // The same object is initialized again without being rebuilt, so the wrap mode must be set back
  // explicitly; left on Loop, the clip would never end.
  portal->Initialize(true, true);
  EXPECT_EQ(Clips(portal)->GetState("Portal_Anim03")->Wrap(), engine::WrapMode::Once);
  EXPECT_TRUE(Clips(portal)->IsPlaying("Portal_Anim03"));
  Frames(150);  // the clip is two seconds long
  EXPECT_FALSE(Clips(portal)->IsPlaying()) << "an end portal plays its open clip once";
}

// A procedural portal with two rings of pieces (65 pieces), two static sprites and three dials.
class PortalAnimatorTest : public engine_test::EngineTest {
 protected:
  // Without parts the portal has only sprites and dials, which is enough for the state and dial
  // tests.
  PortalAnimator* Make(bool withParts) {
    engine::GameObject* portal = engine::GameObject::Create("PortalAnimated");
    engine::GameObject* anim = engine::GameObject::Create("anim", portal->GetTransform());
    if (withParts) {
      // 65 is one centre piece plus two rings of 32: piece 0, pieces 1 to 32 and pieces 33 to 64.
      for (int k = 0; k < 65; ++k) {
        engine::GameObject* piece = engine::GameObject::Create(fmt::format("PortalGeo{0}", k), anim->GetTransform());
        engine::GameObject::Create("state0", piece->GetTransform());
        engine::GameObject::Create("state1", piece->GetTransform());
      }
    }
    auto* animator = portal->AddComponent<PortalAnimator>();
    animator->PortalStaticActive = engine::GameObject::Create("active", portal->GetTransform())->GetTransform();
    animator->PortalStaticPassive = engine::GameObject::Create("passive", portal->GetTransform())->GetTransform();
    for (int d = 0; d < 3; ++d) {
      animator->PortalDials.emplace_back(engine::GameObject::Create("dial", portal->GetTransform())->GetTransform());
    }
    return animator;
  }
  using S = PortalAnimator::State;
};

TEST_F(PortalAnimatorTest, AStartPortalWaitsActivatesAndStartsItsActiveCycleHalfWay) {
  PortalAnimator* portal = Make(false);
  portal->Initialize(false, false);
  EXPECT_EQ(portal->state, S::Waiting);
  EXPECT_EQ(portal->portalNumber, 1);
  Frame();
  portal->UpdatePortal();
  EXPECT_EQ(portal->state, S::Waiting);
  portal->TryActivate();
  EXPECT_EQ(portal->state, S::Activating);
  portal->TryActivate();  // only from waiting
  // No frame has run since the activation, so the timer still holds its full 0.75.
  EXPECT_FLOAT_EQ(portal->animTimer, 0.75f);
  // The limit of 200 steps, about 6.7 seconds, ends the loop with a failed check instead of a hang
  // if the state never changes.
  for (int i = 0; i < 200 && portal->state == S::Activating; ++i) {
    Frame(1.0f / 30.0f);
    portal->UpdatePortal();
  }
  EXPECT_EQ(portal->state, S::Active);
  EXPECT_FLOAT_EQ(portal->animTime, 1.5f);
  EXPECT_NEAR(portal->animTimer, 0.75f, 1e-4f) << "the active cycle starts half-way";
  portal->Deactivate();
  EXPECT_EQ(portal->state, S::Deactivating);
}

TEST_F(PortalAnimatorTest, TheFrameStepIsCappedAtAThirtiethOfASecond) {
  PortalAnimator* portal = Make(false);
  portal->Initialize(false, false);
  portal->Activate();
  for (int i = 0; i < 30; ++i) Frame(0.25f);  // the smoothed frame time settles far above 1/30
  // The timer counts down, so one capped step leaves about 0.717; a full quarter-second step would
  // leave 0.5.
  portal->animTimer = portal->animTime = 0.75f;
  portal->UpdatePortal();
  EXPECT_NEAR(portal->animTimer, 0.75f - 1.0f / 30.0f, 1e-5f);
}

TEST_F(PortalAnimatorTest, DialingCompletesInOneFrameAndEachDialShowsItsDigit) {
  PortalAnimator* portal = Make(false);
  portal->Initialize(false, false);
  portal->DialTo(37);  // digits 37 mod 5 = 2, floor(37 / 5) mod 5 = 2, floor(37 / 10) mod 5 = 3
  EXPECT_EQ(portal->state, S::Dialing);
  Frame();
  portal->UpdatePortal();
  EXPECT_EQ(portal->state, S::Activating);
  // Five digits share a full turn, 72 degrees each: 2 * 72 = 144 twice, then 3 * 72 = 216.
  const float expected[] = {144.0f, 144.0f, 216.0f};
  for (int d = 0; d < 3; ++d) {
    const PortalAnimator::PortalDial& dial = portal->portalDials[static_cast<size_t>(d)];
    EXPECT_FLOAT_EQ(dial.endingAngle, expected[d]) << "dial " << d;
    EXPECT_FALSE(dial.animating);
    const float y = dial.transform->LocalEulerAngles().y;
    // The dial turns the negative way, so 144 is compared as 720 - 144 = 576, which is 216 modulo
    // 360. Adding 720 first keeps the operand positive, since fmod keeps the sign and -144 and 216
    // are the same rotation.
    EXPECT_NEAR(std::fmod(y + 720.0f, 360.0f), std::fmod(720.0f - expected[d], 360.0f), 1e-3f) << "dial " << d;
  }
  // From a starting number the turn takes the short way round.
  PortalAnimator::PortalDial dial(0, nullptr, 5);
  // Digit 4 lies at 4 * 72 = 288 degrees; going back is shorter, 288 - 360 = -72, and the turn is
  // marked as reversed. The dial has no transform, so only the angles are checked.
  dial.DialTo(4, 0);
  EXPECT_FLOAT_EQ(dial.startingAngle, 0.0f);
  EXPECT_FLOAT_EQ(dial.endingAngle, -72.0f);
  EXPECT_TRUE(dial.reversedAnim);
}

TEST_F(PortalAnimatorTest, PiecesAreNumberedIntoRingsOfThirtyTwo) {
  PortalAnimator* portal = Make(true);
  portal->Initialize(true, true);
  // An end portal is active straight after Initialize, with no waiting or activating.
  EXPECT_EQ(portal->state, S::Active);
  ASSERT_EQ(portal->portalParts.size(), 65u);
  const auto& p = portal->portalParts;
  EXPECT_EQ(p[0].Ring, 0);
  EXPECT_EQ(p[0].RingPos, 0);
  EXPECT_EQ(p[1].Ring, 1);
  EXPECT_EQ(p[1].RingPos, 0);
  // Piece k above 0 is in ring (k - 1) / 32 + 1 at position (k - 1) mod 32. For 32 that gives ring
  // 1, position 31, the last place, hence a percentage of 31 / 31 = 1; piece 33 opens ring 2.
  EXPECT_EQ(p[32].Ring, 1);
  EXPECT_EQ(p[32].RingPos, 31);
  EXPECT_FLOAT_EQ(p[32].RingPercent, 1.0f);
  EXPECT_EQ(p[33].Ring, 2);
  // Ring 2 at a depth of 0.5 per ring gives 1.0.
  EXPECT_FLOAT_EQ(p[33].RingOffset, 1.0f);
  EXPECT_FLOAT_EQ(PortalAnimator::PortalPart::DepthPerRing, 0.5f);
  // The text lists number, ring, position and percentage, here 4 / 31.
  EXPECT_EQ(p[5].ToString(), "PortalGeo5: 5 1 4 0.12903225");
  Frame();
  portal->UpdatePortal();
  // Piece 40 is in ring 2 at position 7.
  EXPECT_NE(p[40].Transform->LocalPosition().y, 0.0f) << "an end portal's rings wave";
}

}  // namespace
