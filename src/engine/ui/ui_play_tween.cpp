/*
 * Starts a group of tweens on a click, press, release or direct call, and reports once when the
 * counted ones have finished. The event handlers check the trigger and hand over to Play, which
 * sets each tween's direction and counts the tweens down through callbacks.
 */
#include "engine/ui/ui_play_tween.h"

#include "engine/templates/property_io.h"

namespace engine {

namespace {
const char* const kTriggerNames[] = {"OnClick", "OnPress", "OnRelease", "Manual"};
const char* const kDirectionNames[] = {"Reverse", "Toggle", "Forward"};
}  // namespace

// The direct reference wins over the path; a path that finds nothing falls back to its own object.
GameObject* UIPlayTween::TweenTarget() const {
  if (GameObject* target = m_tweenTarget.Get()) return target;
  if (!m_tweenTargetPath.empty()) {
    if (Transform* t = GetTransform()->Find(m_tweenTargetPath)) return t->GetGameObject();
  }
  return GetGameObject();
}

void UIPlayTween::Play(bool forward) {
  std::vector<UITweener*> tweens = UITweener::OfObject(TweenTarget(), m_tweenGroup, m_includeChildren);
  if (m_playDirection == UITweener::Direction::Reverse) forward = !forward;
  // Callbacks left from an earlier play hold the old number and return early: after a second Play
  // (2), those holding 1 no longer count.
  uint64_t playId = ++m_playId;
  m_running = 0;
  Handle<Component> self(this);
  for (UITweener* tween : tweens) {
    bool dir = forward;
    if (m_playDirection == UITweener::Direction::Toggle) dir = tween->GetDirection() != UITweener::Direction::Forward;
    tween->Play(dir);
    if (m_resetOnPlay) tween->ResetToBeginning();
    // Other styles are not counted, so a group without a Once tween never runs the finish
    // callbacks.
    if (tween->GetStyle() != UITweener::Style::Once) continue;
    ++m_running;
    // Counts the tweens of this play down; the callbacks run when the last one finishes.
    tween->AddOnFinished(
        [self, this, playId] {
          // The handle is tested first: the members must not be touched once this component is
          // gone.
          if (!self.Get() || playId != m_playId || m_running <= 0) return;
          if (--m_running == 0) m_onFinished.Invoke();
        },
        true);
  }
}

void UIPlayTween::OnClick() {
  if (m_trigger == Trigger::OnClick && IsActiveAndEnabled()) Play(true);
}

void UIPlayTween::OnPress(bool pressed) {
  if (!IsActiveAndEnabled()) return;
  if (m_trigger == Trigger::OnPress && pressed) Play(true);
  if (m_trigger == Trigger::OnRelease && !pressed) Play(true);
}

void UIPlayTween::Properties(PropertyIO& io) {
  if (!io.IsReading()) {
    m_triggerName = kTriggerNames[static_cast<int>(m_trigger)];
    // Directions run from -1 to 1, so Forward (1) takes index 2; reading subtracts the 1 again.
    m_directionName = kDirectionNames[static_cast<int>(m_playDirection) + 1];
  }
  io.Field("tweenTarget", m_tweenTarget);
  io.Field("tweenTargetPath", m_tweenTargetPath);
  io.Field("tweenGroup", m_tweenGroup);
  io.Field("trigger", m_triggerName);
  io.Field("playDirection", m_directionName);
  io.Field("resetOnPlay", m_resetOnPlay);
  io.Field("includeChildren", m_includeChildren);
  if (io.IsReading()) {
    for (int i = 0; i < 4; ++i) {
      if (m_triggerName == kTriggerNames[i]) m_trigger = static_cast<Trigger>(i);
    }
    for (int i = 0; i < 3; ++i) {
      if (m_directionName == kDirectionNames[i]) m_playDirection = static_cast<UITweener::Direction>(i - 1);
    }
  }
}

}  // namespace engine
