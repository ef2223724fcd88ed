/*
 * Drives portals in two separate ways: by playing template clips, and by moving ring parts, dials
 * and static sprites in code. In both, ConfigurePortal sets the pose of a start or an end portal
 * before anything plays. The clip version then waits out its opening in a routine, while the
 * procedural one moves only when UpdatePortal is called. UpdatePortal counts animTimer down from
 * animTime and turns it into a progress from 0 to 1 for whatever the current state animates.
 * Dialing leads to Activating and then Active; Deactivating leads back to Waiting, where
 * UpdatePortal does nothing.
 */
#include "ball/portal_anim.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/render/animation_clip.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/property_io.h"
#include "engine/time/time.h"
#include "util/scene/transform_utils.h"

TR_REGISTER_COMPONENT(PortalAnim, "PortalAnim");
TR_REGISTER_COMPONENT(PortalAnimator, "PortalAnimator");

namespace {
constexpr float kPi = 3.14159265f;
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// A smooth wave of period 1 that stays between 0 and 1: Wave(0) = 0, Wave(0.25) = 0.5, Wave(0.5) =
// 1, Wave(1) = 0.
float Wave(float x) { return (1.0f - std::cos(2.0f * kPi * x)) / 2.0f; }
void SetLocalY(engine::Transform* t, float y) {
  engine::Vector3 p = t->LocalPosition();
  p.y = y;
  t->SetLocalPosition(p);
}
}  // namespace

// ---- PortalAnim ------------------------------------------------------------------------------------------

void PortalAnim::Properties(engine::PropertyIO& io) {
  io.Field("AnimTransform", AnimTransform);
  io.Field("EndTransforms", EndTransforms);
  io.Field("CommonAnim", CommonAnim);
}

// Fills only what is still empty, so references set in the template win and repeated calls from
// ConfigurePortal and Activate change nothing already found.
void PortalAnim::FindParts() {
  if (!AnimTransform) AnimTransform = TransformUtils::FindChild(GetTransform(), "anim");
  if (!CommonAnim) CommonAnim = GetComponentInChildren<engine::Animation>(true);
  if (EndTransforms.empty()) {
    if (const auto children = TransformUtils::GetChildren(GetTransform())) {
      for (engine::Transform* child : *children) {
        if (TransformUtils::StartsWith(child->GetGameObject()->Name(), endOnlyPrefix)) {
          EndTransforms.emplace_back(child->GetGameObject());
        }
      }
    }
  }
}

void PortalAnim::ConfigurePortal(bool isEnd, bool isAnim) {
  FindParts();
  ifEnd = isEnd;
  ifAnim = isAnim;
  // Position, rotation and scale are all written in both branches, because a reused portal may
  // have had the other role before. The end-only objects below are switched off as well as on for
  // the same reason.
  if (engine::Transform* anim = AnimTransform.Get()) {
    if (ifEnd) {
      anim->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
      anim->SetLocalPosition({0.5f, -PortalGroundOffset, 0.0f});
      anim->SetLocalScale({1.0f, 1.0f, 1.0f});
    } else {
      anim->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
      anim->SetLocalPosition({0.375f, -0.5f, 0.38f});
      anim->SetLocalScale(engine::Vector3(PortalStartingScale));
    }
  }
  for (const auto& object : EndTransforms) {
    if (object) object->SetActive(ifEnd);
  }
  if (ifEnd && ifAnim && CommonAnim) {
    // The pooled portal that opened the run left this clip looping; at the end it plays once.
    if (engine::AnimationState* open = CommonAnim->GetState(openClip)) open->SetWrap(engine::WrapMode::Once);
    CommonAnim->Play(openClip);
  }
}

// Does nothing on an end portal, whose clip ConfigurePortal has already started when it is
// animated.
void PortalAnim::Activate() {
  if (ifEnd) return;
  FindParts();
  if (!CommonAnim) return;
  StartRoutine(PlayBeginAnim(CommonAnim));
}

// The opening routine is not cancelled here: it wakes after its wait, finds the player stopped and
// ends without starting the loop.
void PortalAnim::Deactivate() {
  if (CommonAnim) CommonAnim->Stop();
}

// The handle is taken by value so that the suspended routine owns its copy, and it is tested again
// after the wait because the player may be gone by then.
engine::Routine PortalAnim::PlayBeginAnim(engine::Handle<engine::Animation> anim) {
  anim->Play(openingClip);
  const engine::AnimationState* opening = anim->GetState(openingClip);
  co_await engine::WaitForSeconds(opening ? opening->Length() : 0.0f);
  // A portal stopped while it opened stays stopped.
  if (!anim || !anim->IsPlaying()) co_return;
  if (engine::AnimationState* open = anim->GetState(openClip)) open->SetWrap(engine::WrapMode::Loop);
  anim->Play(openClip);
}

// ---- PortalAnimator: parts -------------------------------------------------------------------------------

PortalAnimator::PortalPart::PortalPart(engine::Transform* transform, int partNumber, int ring, int ringPos,
                                       float ringPercent, float ringsTotal)
    : Transform(transform), Number(partNumber), Ring(ring), RingPos(ringPos), RingPercent(ringPercent) {
  NumberAsFloat = static_cast<float>(Number);
  RingAsFloat = static_cast<float>(Ring);
  RingPosAsFloat = static_cast<float>(RingPos);
  // The ring's place from the centre outwards as a share of all rings: with 4 rings, ring 1 gets
  // 0.25 and ring 4 gets 1. It is both the phase of the ring's wave and its turn in the opening.
  RingOffset = ringsTotal > 0.0f ? RingAsFloat / ringsTotal : 0.0f;
  // DepthPerRing is shared by all parts and read only here, so FindPortalParts must set it before
  // building them. With 4 rings it is 0.25, which puts ring 0 at -1, ring 1 at -0.75 and ring 4 at
  // 0.
  startingHeight = DepthPerRing * RingAsFloat - 1.0f;
  geo = FrameAnim::SequenceAuto(transform, FrameAnim::SequenceAuto::defaultSwitchNameStart);
  Reset();
}

void PortalAnimator::PortalPart::Reset() { SetLocalY(Transform, 0.0f); }

// The full animation sends two crests around each ring and grows with the ring's offset, so the
// centre piece (offset 0) rests at its starting height. The passive one lifts a whole ring
// together: offset 0.25 at cycle 0.25 gives Wave(0.5) = 1, so y = 0.125. The weight scales the
// finished height, starting height included.
void PortalAnimator::PortalPart::UpdatePart(float animCycle, bool fullAnim, std::optional<float> animWeight) {
  float y = fullAnim ? startingHeight + ActiveAnimAmnt * Wave((RingPercent + animCycle + RingOffset) * 2.0f) *
                                            std::sin(RingOffset * kPi / 2.0f)
                     : PassiveAnimAmnt * Wave(RingOffset + animCycle);
  if (animWeight) y *= *animWeight;
  SetLocalY(Transform, y);
}

// Up to t = 0.5 a stays 0 and the parts only swell slightly. After that a climbs to 1 and a ring
// starts to wave once a passes its offset: with 4 rings, t = 0.75 gives a = 0.5, so rings 0 and 1
// wave at half weight while ring 2 still waits, as the comparison is strict.
void PortalAnimator::PortalPart::Activate(float t, float cycle) {
  const float a = Clamp01((t - ActivateSwitchPoint) / (1.0f - ActivateSwitchPoint));
  if (a > RingOffset) {
    UpdatePart(cycle, false, a);
    // Runs on each frame of the wave, so the test limits the switch to the moment the last
    // geometry is still showing.
    if (geo.isNotEmpty() && geo.isLast()) geo.ShowFirst();
  } else {
    SetLocalY(Transform, 0.1f * Wave(Clamp01(t / ActivateSwitchPoint) * RingOffset));
  }
}

// UpdatePortal passes a t that falls from 1 to 0, so rings with a high offset change geometry
// first and the centre last. From t = 0.5 down a is 0, so the weight brings every part to y = 0.
void PortalAnimator::PortalPart::Deactivate(float t, float cycle) {
  const float a = Clamp01((t - ActivateSwitchPoint) / (1.0f - ActivateSwitchPoint));
  if (a <= RingOffset) {
    UpdatePart(cycle, false, a);
    if (geo.isNotEmpty() && geo.isFirst()) geo.ShowLast();
  } else {
    SetLocalY(Transform, 0.1f * Wave(Clamp01(t / ActivateSwitchPoint) * RingOffset));
  }
}

std::string PortalAnimator::PortalPart::ToString() const {
  return fmt::format("{0}: {1} {2} {3} {4}", Transform ? Transform->GetGameObject()->Name() : std::string(), Number, Ring,
                     RingPos, RingPercent);
}

// ---- PortalAnimator: dials -------------------------------------------------------------------------------

PortalAnimator::PortalDial::PortalDial(int dialNumber, engine::Transform* dialTransform, int dialBase)
    : Number(dialNumber), Base(dialBase > 0 ? dialBase : DialBase), transform(dialTransform) {
  // Base 5 gives 72 degrees per digit. The constructor has already replaced a base of 0 or less,
  // so this never divides by zero.
  interval = 360.0f / static_cast<float>(Base);
}

float PortalAnimator::PortalDial::ToAngle(int dialedNumber, std::optional<float> lastAngle) const {
  int n = dialedNumber;
  if (Number > 0) n = static_cast<int>(std::floor(static_cast<float>(n) / static_cast<float>(Number * Base)));
  // The second modulo keeps the digit in range for negative numbers: on dial 0 with base 5, -1
  // becomes 4, which is 288 degrees.
  const int digit = ((n % Base) + Base) % Base;
  float angle = interval * static_cast<float>(digit);
  if (lastAngle && std::fabs(angle - *lastAngle) > 180.0f) angle -= 360.0f;
  return angle;
}

void PortalAnimator::PortalDial::DialTo(int dialedNumber, std::optional<int> startingDialedNumber) {
  if (startingDialedNumber) {
    startingAngle = ToAngle(*startingDialedNumber);
    endingAngle = ToAngle(dialedNumber, startingAngle);
  } else {
    endingAngle = ToAngle(dialedNumber);
    // With no number to start from, each dial begins half a turn from its target, and neighbours
    // turn opposite ways: for a target of 72, an even dial starts at -108 and an odd one at 252.
    startingAngle = Number % 2 == 0 ? endingAngle - 180.0f : endingAngle + 180.0f;
  }
  RotateTo(startingAngle);
  animating = startingAngle != endingAngle;
  reversedAnim = startingDialedNumber && *startingDialedNumber < dialedNumber;
}

void PortalAnimator::PortalDial::RotateTo(float angle) {
  if (transform) transform->SetLocalEulerAngles({0.0f, -angle, 0.0f});
}

void PortalAnimator::PortalDial::UpdateDial(float p) {
  if (!animating) return;
  if (p >= 1.0f) {
    // Sets the exact end angle rather than the eased one, so no rounding error remains.
    RotateTo(endingAngle);
    animating = false;
    return;
  }
  // Eases in and out along a sine: p = 0.25 covers about 15 % of the way, p = 0.5 exactly half.
  RotateTo(startingAngle + (endingAngle - startingAngle) * (std::sin((p - 0.5f) * kPi) + 1.0f) / 2.0f);
}

// ---- PortalAnimator ----------------------------------------------------------------------------------------

void PortalAnimator::Properties(engine::PropertyIO& io) {
  io.Field("PortalStaticActive", PortalStaticActive);
  io.Field("PortalStaticPassive", PortalStaticPassive);
  io.Field("PortalAnimatedGroup", PortalAnimatedGroup);
  io.Field("PortalTrimmingInnerGroup", PortalTrimmingInnerGroup);
  io.Field("PortalTrimmingOuterGroup", PortalTrimmingOuterGroup);
  io.Field("PortalDials", PortalDials);
}

void PortalAnimator::FindPortalParts() {
  portalParts.clear();
  std::vector<engine::Transform*> pieces;
  if (AnimTransform) {
    if (const auto all = TransformUtils::GetChildren(AnimTransform)) {
      for (engine::Transform* t : *all) {
        if (TransformUtils::StartsWith(t->GetGameObject()->Name(), portalPartName)) pieces.push_back(t);
      }
    }
  }
  // Whole rings only: 129 pieces, one centre and 4 x 32, give 4. Fewer than 32 pieces give 0,
  // which the next line and the RingOffset calculation both guard against.
  const int rings = static_cast<int>(pieces.size()) / PartsPerRing;
  PortalPart::DepthPerRing = rings > 0 ? Depth / static_cast<float>(rings) : Depth;
  for (size_t k = 0; k < pieces.size(); ++k) {
    const int i = static_cast<int>(k);
    // Position in the list decides the ring, so the order of the children matters: piece 0 is the
    // centre, pieces 1 to 32 are ring 1 at positions 0 to 31, and piece 33 opens ring 2.
    const int ring = i == 0 ? 0 : (i - 1) / PartsPerRing + 1;
    const int pos = i == 0 ? 0 : (i - 1) % PartsPerRing;
    portalParts.emplace_back(pieces[k], i, ring, pos, static_cast<float>(pos) / 31.0f, static_cast<float>(rings));
  }
}

void PortalAnimator::ConfigurePortal(bool endingPortal, bool isAnimated) {
  usingAnimParts = isAnimated;
  isStartPortal = !endingPortal;
  if (endingPortal) {
    portalNumber = 0;
    animTimer = animTime = PassiveAnimTime;
    state = State::Active;
  } else {
    portalNumber = 1;
    state = State::Waiting;
  }
  // Parts and dials are gathered once and keep raw pointers, so their transforms must live as long
  // as this component uses them. The ring parts are built only if this first call asks for them.
  if (!isInitialized) {
    AnimTransform = TransformUtils::FindChild(GetTransform(), "anim");
    // The order matches portalNumber: 0 shows the active sprite, 1 the passive one.
    portalStatic = FrameAnim::Sequence(std::vector<engine::Transform*>{PortalStaticActive.Get(), PortalStaticPassive.Get()});
    portalActive = FrameAnim::Sequence(std::vector<engine::Transform*>{PortalAnimatedGroup.Get()});
    portalTrimming =
        FrameAnim::Sequence(std::vector<engine::Transform*>{PortalTrimmingOuterGroup.Get(), PortalTrimmingInnerGroup.Get()});
    if (usingAnimParts) {
      FindPortalParts();
      portalStatic.Hide();
    } else {
      portalActive.Hide();
    }
    portalDials.clear();
    for (size_t i = 0; i < PortalDials.size(); ++i) portalDials.emplace_back(static_cast<int>(i), PortalDials[i].Get(), DialBase);
    isInitialized = true;
  } else if (usingAnimParts) {
    for (PortalPart& part : portalParts) part.Reset();
  }
  if (AnimTransform) {
    if (isStartPortal) {
      portalTrimming.Hide();
      AnimTransform->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
      AnimTransform->SetLocalPosition({0.0f, -PortalGroundOffset, 0.0f});
      AnimTransform->SetLocalScale(engine::Vector3(PortalStartingScale));
    } else {
      portalTrimming.ShowIfHas(0);
      AnimTransform->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
      AnimTransform->SetLocalPosition({0.0f, 0.0f, 0.0f});
      AnimTransform->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
  }
  // Clears the spin UpdatePortal left on the sprites during an earlier use.
  if (PortalStaticPassive) PortalStaticPassive->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  if (PortalStaticActive) PortalStaticActive->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  ShowCurrentPortal();
}

void PortalAnimator::ShowCurrentPortal() {
  if (usingAnimParts && !portalParts.empty()) {
    for (PortalPart& part : portalParts) part.Show(portalNumber);
  } else {
    portalStatic.ShowIfHas(portalNumber);
  }
}

void PortalAnimator::StartDialing(int dialedNumber, std::optional<int> startingDialedNumber) {
  for (PortalDial& dial : portalDials) dial.DialTo(dialedNumber, startingDialedNumber);
  state = State::Dialing;
  animTimer = animTime = DialTime;
}

void PortalAnimator::TryActivate() {
  // Unlike Activate, which restarts the opening from any state, this leaves a portal that is
  // already dialing, opening or open alone.
  if (state == State::Waiting) Activate();
}

void PortalAnimator::Activate() {
  state = State::Activating;
  animTimer = animTime = ActivateAnimTime;
}

void PortalAnimator::Deactivate() {
  state = State::Deactivating;
  animTimer = animTime = ActivateAnimTime;
  // The passive sprite must show at once because it is the one UpdatePortal spins while closing;
  // ring parts change over one by one instead.
  if (!usingAnimParts) portalStatic.ShowIfHas(portalStatic.Length() - 1);
}

void PortalAnimator::SwitchPortal() {
  const bool wasOne = portalNumber == 1;
  portalNumber = wasOne ? 0 : 1;
  animTimer = animTime = wasOne ? ActiveAnimTime : SlowActiveAnimTime;
  ShowCurrentPortal();
}

void PortalAnimator::UpdatePortal() {
  if (state == State::Waiting) return;
  const float dt = std::min(engine::Time::SmoothDeltaTime(), MaxDeltaTime);
  animTimer -= dt;
  if (state == State::Active) {
    // Adding the cycle instead of resetting keeps the overshoot: -0.01 becomes 1.49 in a 1.5
    // second cycle, so the loop does not drift.
    if (animTimer <= 0.0f) animTimer += animTime;
    const float c = animTime > 0.0f ? 1.0f - animTimer / animTime : 0.0f;
    if (usingAnimParts) {
      for (PortalPart& part : portalParts) part.UpdatePart(c, isEndPortal());
    } else if (PortalStaticActive) {
      PortalStaticActive->SetLocalEulerAngles({0.0f, 360.0f * c, 0.0f});
    }
    return;
  }
  // A zero animTime counts as done, which also keeps the division below from running with it.
  const bool done = animTimer <= 0.0f || animTime <= 0.0f;
  float p = 1.0f;
  if (done) {
    animTimer = 0.0f;
  } else {
    p = 1.0f - animTimer / animTime;
  }
  float o = 0.0f;
  switch (state) {
    case State::Dialing:
      // The new state takes effect next frame; p is still 1 here, so the dials land on their final
      // angles first.
      if (done) {
        animTime = ActivateAnimTime;
        state = State::Activating;
      }
      for (PortalDial& dial : portalDials) dial.UpdateDial(p);
      break;
    case State::Activating:
      if (done) {
        animTime = SlowActiveAnimTime;
        state = State::Active;
        // Starts the open cycle halfway, 0.75 s into 1.5 s, because the opening's own cycle, 0.5 *
        // p, ends at 0.5. The parts' wave carries on without a jump.
        o = SlowActiveAnimTime * ActivateToSlowRatio;
        if (!usingAnimParts) portalStatic.ShowIfHas(0);
      }
      if (usingAnimParts) {
        for (PortalPart& part : portalParts) part.Activate(p, 0.5f * p);
      } else if (PortalStaticPassive) {
        // The cube makes the turn start slowly: 45 degrees at p = 0.5, 360 at p = 1.
        PortalStaticPassive->SetLocalEulerAngles({0.0f, 360.0f * p * p * p, 0.0f});
      }
      break;
    case State::Deactivating: {
      if (done) {
        animTime = SlowActiveAnimTime;
        state = State::Waiting;
        o = SlowActiveAnimTime * ActivateToSlowRatio;
      }
      const float q = 1.0f - p;
      if (usingAnimParts) {
        for (PortalPart& part : portalParts) part.Deactivate(q, 0.5f * q);
      } else if (PortalStaticPassive) {
        PortalStaticPassive->SetLocalEulerAngles({0.0f, 360.0f * q * q * q, 0.0f});
      }
      break;
    }
    default:
      break;
  }
  // Must follow the switch, which has set animTime and the offset o for the next state.
  if (done) animTimer = animTime - o;
}
