/*
 * Fades a widget's colour as pointer events and the enabled switch move a button between states,
 * and runs its click callbacks. OnPress and OnHover choose a state, SetState records the start and
 * end colours, and Update advances the fade through ApplyColor. UIButton puts an m_isEnabled check
 * in front of the shared handlers.
 */
#include "engine/ui/ui_button.h"

#include <algorithm>

#include "engine/templates/property_io.h"
#include "engine/time/time.h"
#include "engine/ui/ui_box_collider.h"
#include "engine/ui/ui_widget.h"

namespace engine {

// --- UIButtonColor ---

void UIButtonColor::SetTweenTarget(GameObject* target) {
  m_tweenTarget = target;
  // Without an explicit default, the new target's present colour becomes the one Normal returns
  // to.
  if (UIWidget* w = TargetWidget(); w && !m_defaultGiven) m_defaultColor = w->GetColor();
}

void UIButtonColor::SetDefaultColor(const Color& color) {
  m_defaultColor = color;
  m_defaultGiven = true;
  if (m_state == State::Normal) ApplyColor(color);
}

UIWidget* UIButtonColor::TargetWidget() const {
  GameObject* target = m_tweenTarget.Get();
  if (!target) target = GetGameObject();
  return target->GetComponent<UIWidget>();
}

Color UIButtonColor::ColorOf(State state) const {
  switch (state) {
    case State::Hover: return m_hover;
    case State::Pressed: return m_pressed;
    case State::Disabled: return m_disabledColor;
    case State::Normal: break;
  }
  return m_defaultColor;
}

Color UIButtonColor::CurrentColor() const {
  if (UIWidget* w = TargetWidget()) return w->GetColor();
  return ColorOf(m_state);
}

void UIButtonColor::ApplyColor(const Color& color) {
  if (UIWidget* w = TargetWidget()) w->SetColor(color);
}

void UIButtonColor::SetState(State state, bool instant) {
  m_state = state;
  Color target = ColorOf(state);
  // Update divides by m_duration, so a duration of zero must not start a fade here; an inactive
  // button also takes its colour at once.
  if (instant || m_duration <= 0.0f || !IsActiveAndEnabled()) {
    m_fade = 1.0f;
    m_to = target;
    ApplyColor(target);
    return;
  }
  // Starting from the colour on show lets a new state interrupt a running fade without a jump.
  m_from = CurrentColor();
  m_to = target;
  m_fade = 0.0f;
}

void UIButtonColor::Awake() {
  if (!m_tweenTarget.Get() && !m_tweenTargetPath.empty()) {
    if (Transform* t = GetTransform()->Find(m_tweenTargetPath)) m_tweenTarget = t->GetGameObject();
  }
  if (!m_defaultGiven) {
    if (UIWidget* w = TargetWidget()) m_defaultColor = w->GetColor();
  }
}

void UIButtonColor::Start() {}

void UIButtonColor::OnDisable() {
  // A button switched off mid-press must not come back looking pressed.
  if (m_state == State::Pressed || m_state == State::Hover) SetState(State::Normal, true);
  // Cleared so that a later press and release ends in Normal, not Hover.
  m_hovered = false;
}

void UIButtonColor::Update() {
  if (m_fade >= 1.0f) return;
  // With a duration of 0.2 s, a frame of 0.05 s adds 0.25; the clamp stops the last step from
  // overshooting m_to.
  m_fade = std::min(1.0f, m_fade + Time::UnscaledDeltaTime() / m_duration);
  ApplyColor(m_from + (m_to - m_from) * m_fade);
}

void UIButtonColor::OnPress(bool pressed) {
  if (m_state == State::Disabled) return;
  SetState(pressed ? State::Pressed : (m_hovered ? State::Hover : State::Normal), false);
}

void UIButtonColor::OnHover(bool over) {
  // Recorded even while pressed, because OnPress(false) reads it to choose between Hover and
  // Normal.
  m_hovered = over;
  if (m_state == State::Disabled || m_state == State::Pressed) return;
  SetState(over ? State::Hover : State::Normal, false);
}

void UIButtonColor::Properties(PropertyIO& io) {
  io.Field("tweenTarget", m_tweenTarget);
  io.Field("tweenTargetPath", m_tweenTargetPath);
  bool given = m_defaultGiven;
  Color before = m_defaultColor;
  io.Field("defaultColor", m_defaultColor);
  // A value that changed during reading counts as given, which stops Awake and SetTweenTarget from
  // sampling the widget over it.
  if (io.IsReading() && (given || m_defaultColor != before)) m_defaultGiven = true;
  io.Field("hover", m_hover);
  io.Field("pressed", m_pressed);
  io.Field("disabledColor", m_disabledColor);
  io.Field("duration", m_duration);
}

// --- UIButton ---

void UIButton::SetIsEnabled(bool enabled) {
  m_isEnabled = enabled;
  // Raycast skips disabled colliders, so taps then reach whatever lies behind the button.
  if (auto* collider = GetComponent<UIBoxCollider>()) collider->SetEnabled(enabled);
  SetState(enabled ? State::Normal : State::Disabled, true);
}

void UIButton::Click() {
  if (!m_isEnabled) return;
  m_onClick.Invoke();
}

void UIButton::Start() {
  UIButtonColor::Start();
  // Properties stores only the flag; a button loaded as disabled gets its collider and colour
  // switched here.
  if (!m_isEnabled) SetIsEnabled(false);
}

void UIButton::OnClick() {
  // Stricter than Click(), which also fires on an inactive object as long as m_isEnabled is set.
  if (!m_isEnabled || !IsActiveAndEnabled()) return;
  m_onClick.Invoke();
}

void UIButton::OnPress(bool pressed) {
  if (!m_isEnabled) return;
  UIButtonColor::OnPress(pressed);
}

void UIButton::OnHover(bool over) {
  if (!m_isEnabled) return;
  UIButtonColor::OnHover(over);
}

void UIButton::Properties(PropertyIO& io) {
  UIButtonColor::Properties(io);
  io.Field("isEnabled", m_isEnabled);
}

}  // namespace engine
