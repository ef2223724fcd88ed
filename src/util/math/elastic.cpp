/*
 * Moves a smoothed value towards a target by a fraction of the remaining distance at each Update.
 * SetTarget starts the motion, Update takes one step using the strength from Tension, and Reset
 * snaps to the target once the distance is within the margin. Friction makes the tension ramp up
 * from zero after each new target. Advanced adds a temporary tension that replaces the normal one
 * until the next Reset, through the OnReset hook.
 */
#include "util/math/elastic.h"

#include "engine/time/time.h"
#include "util/math/math_utils.h"
#include "util/math/number_text.h"

// ---- Tension ------------------------------------------------------------------------------------------------

Elastic::Single::Tension::Tension(float value, float friction) : friction(friction), value(value) {
  // Only positive friction turns the ramp on; Get divides by it.
  if (friction > 0) {
    frictionPercent = 1;
    frictionEnabled = true;
    hasFriction = true;
  }
}

// Returns the strength for this step and then advances the ramp, so call it once per step. The
// first call after a reset returns 0, because the whole share is still held back; with value 8 and
// a share of 0.25 it returns 6.
float Elastic::Single::Tension::Get(float smoothedDeltaTime) {
  if (!frictionEnabled || !hasFriction) return value;
  const float share = frictionPercent;
  frictionPercent = share - smoothedDeltaTime * timeMultiplier / friction;
  // From here on the full value is returned until Reset restarts the ramp.
  if (frictionPercent <= 0) hasFriction = false;
  return value * (1.0f - share);
}

// Gives what the next Get would return, without using up any friction.
float Elastic::Single::Tension::Peek() const {
  if (!frictionEnabled || !hasFriction) return value;
  return value * (1.0f - frictionPercent);
}

void Elastic::Single::Tension::Reset() {
  if (!frictionEnabled) return;
  hasFriction = true;
  frictionPercent = 1;
}

std::string Elastic::Single::Tension::ToString() const {
  std::string text = "Tension: " + number_text::Fixed(value, 2);
  if (friction > 0) {
    text += " (friction: " + number_text::Fixed(friction, 2);
    if (hasFriction) text += ", friction now: " + number_text::Fixed(frictionPercent * 100.0f, 0) + "%";
    text += ")";
  }
  return text;
}

// ---- Single ------------------------------------------------------------------------------------------------------

void Elastic::Single::InitializeElastic(float tension, float startingValue, float friction, float margin) {
  // The tension has to exist before Reset() below, which dereferences it.
  m_tension = std::make_unique<Tension>(tension, friction);
  m_margin = margin;
  m_targetValue = startingValue;
  m_startingValue = startingValue;
  Reset();
  m_isCentered = true;
}

float Elastic::Single::Lerp(float first, float second, float weight) {
  // Clamping keeps a long frame from overshooting: from 0 to 10, a weight of 0.25 gives 2.5 and a
  // weight of 1.4 stops at 10.
  const float w = MathUtils::Clamp01(weight);
  return (1.0f - w) * first + w * second;
}

void Elastic::Single::Reset() {
  m_hasStopped = true;
  m_smoothValue = m_targetValue;
  if (MathUtils::ApproximatelyEqual(m_targetValue, m_startingValue)) m_isCentered = true;
  // The hook runs before the tension's reset, so in Advanced the restored tension is the one whose
  // ramp restarts.
  OnReset();
  m_tension->Reset();
}

void Elastic::Single::Update() { Update(engine::Time::SmoothDeltaTime()); }

void Elastic::Single::Update(float smoothedDeltaTime) {
  if (m_hasStopped) return;
  // The margin test comes before the step: a step that lands within the margin snaps at the next Update.
  if (MathUtils::Distance(m_targetValue, m_smoothValue) <= m_margin) {
    Reset();
    return;
  }
  // Without friction, tension 5 and a frame of 0.02 s give weight 0.1: on the way from 0 to 10 the
  // value becomes 1, then 1.9.
  const float weight = m_tension->Get(smoothedDeltaTime) * smoothedDeltaTime;
  m_smoothValue = Lerp(m_smoothValue, m_targetValue, weight);
}

void Elastic::Single::SetTarget(float newTargetValue) {
  // Repeating the same target every frame must not restart the friction ramp.
  if (MathUtils::ApproximatelyEqual(m_targetValue, newTargetValue)) return;
  m_targetValue = newTargetValue;
  m_hasStopped = false;
  m_isCentered = false;
  m_tension->Reset();
}

std::string Elastic::Single::GetAttributesString() const {
  const std::string tension = m_tension->ToString();
  if (MathUtils::ApproximatelyEqual(m_margin, defaultMargin)) return tension;
  return tension + ", Margin " + number_text::Fixed(m_margin, 4);
}

std::string Elastic::Single::ToString(bool showAttributes) const {
  std::string text = "Elastic - TargetValue " + number_text::Fixed(m_targetValue, 2);
  if (IsMoving()) text += ", SmoothValue " + number_text::Fixed(m_smoothValue, 2);
  if (showAttributes) text += ", " + GetAttributesString();
  return text;
}

// ---- Advanced ----------------------------------------------------------------------------------------------------

void Elastic::Advanced::SetTension(float newTension) {
  auto fresh = std::make_unique<Tension>(newTension, 0.0f);
  // During a temporary tension the new one waits in storedTension and takes effect at the next
  // Reset.
  if (usingTemporaryTension) {
    storedTension = std::move(fresh);
  } else {
    m_tension = std::move(fresh);
  }
}

void Elastic::Advanced::SetTemporaryTension(float temporaryTension) {
  // Only the first temporary tension saves the normal one; a second call replaces the temporary
  // and leaves the saved one intact.
  if (!usingTemporaryTension) {
    storedTension = std::move(m_tension);
    usingTemporaryTension = true;
  }
  m_tension = std::make_unique<Tension>(temporaryTension, 0.0f);
}

// Ends the temporary tension when the motion arrives. SetTarget does not come through here, so a
// change of target keeps it.
void Elastic::Advanced::OnReset() {
  if (!usingTemporaryTension) return;
  m_tension = std::move(storedTension);
  usingTemporaryTension = false;
}

std::string Elastic::Advanced::ToString(bool showAttributes) const {
  std::string text = "Elastic Advanced - TargetValue " + number_text::Fixed(m_targetValue, 2);
  if (IsMoving()) {
    text += ", SmoothValue " + number_text::Fixed(m_smoothValue, 2);
    if (usingTemporaryTension && storedTension) {
      // Read without advancing either ramp: printing a smoother must not change how it moves.
      text += ", Temporary Tension " + number_text::General(m_tension->Peek() * 100.0f / storedTension->Peek()) + "%";
    }
  }
  if (showAttributes) text += ", " + GetAttributesString();
  return text;
}
