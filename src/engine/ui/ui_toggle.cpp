/*
 * Keeps a list that toggles join on construction and leave on destruction, and searches it to make
 * toggles of one group exclude each other. A click goes through OnClick to SetValue, which
 * switches the group's others off before it shows its own value and runs its callbacks. Awake
 * writes the starting value directly, with no callbacks and no look at the group.
 */
#include "engine/ui/ui_toggle.h"

#include <algorithm>

#include "engine/templates/property_io.h"
#include "engine/ui/ui_widget.h"

namespace engine {

namespace {
std::vector<UIToggle*>& Toggles() {
  static std::vector<UIToggle*> all;
  return all;
}
}  // namespace

UIToggle::UIToggle() { Toggles().push_back(this); }

UIToggle::~UIToggle() {
  auto& all = Toggles();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  if (s_current == this) s_current = nullptr;
}

UIWidget* UIToggle::ActiveSprite() const { return m_activeSprite.Get(); }

void UIToggle::SetActiveSprite(UIWidget* widget) {
  m_activeSprite = widget;
  ShowValue();
}

// A toggle that is on but inactive in the hierarchy is passed over. If several qualify, the one
// constructed first is returned.
UIToggle* UIToggle::GetActiveToggle(int group) {
  for (UIToggle* t : Toggles()) {
    if (t->m_group == group && t->m_value && t->GetGameObject()->ActiveInHierarchy()) return t;
  }
  return nullptr;
}

void UIToggle::ShowValue() {
  if (UIWidget* w = m_activeSprite.Get()) w->SetAlpha(m_value ? 1.0f : 0.0f);
}

void UIToggle::SetValue(bool value, bool notify) {
  if (value == m_value) {
    ShowValue();
    return;
  }
  m_value = value;
  // The new value is already stored here, so callbacks of a toggle being switched off read this
  // one as on. With A on in group 2, switching B on runs A's callbacks, then B's.
  if (value && m_group > 0) {
    for (UIToggle* other : Toggles()) {
      if (other != this && other->m_group == m_group && other->m_value) {
        other->m_value = false;
        other->ShowValue();
        if (notify) {
          // Saved and restored because a callback may call SetValue on another toggle, which
          // changes Current() in turn.
          UIToggle* previous = s_current;
          s_current = other;
          other->m_onChange.Invoke();
          s_current = previous;
        }
      }
    }
  }
  ShowValue();
  if (notify) {
    UIToggle* previous = s_current;
    s_current = this;
    m_onChange.Invoke();
    s_current = previous;
  }
}

void UIToggle::Awake() {
  // The path is used only when no sprite was set directly.
  if (!m_activeSprite.Get() && !m_activeSpritePath.empty()) {
    if (Transform* t = GetTransform()->Find(m_activeSpritePath)) m_activeSprite = t->GetGameObject()->GetComponent<UIWidget>();
  }
  m_value = m_startsActive;
  ShowValue();
}

void UIToggle::Start() { m_started = true; }

void UIToggle::OnClick() {
  if (!IsActiveAndEnabled()) return;
  // A click on the grouped toggle that is on leaves it on, unless the group may have none on.
  if (m_value && m_group > 0 && !m_optionCanBeNone) return;
  SetValue(!m_value);
}

void UIToggle::Properties(PropertyIO& io) {
  io.Field("group", m_group);
  io.Field("startsActive", m_startsActive);
  io.Field("optionCanBeNone", m_optionCanBeNone);
  io.Field("activeSprite", m_activeSprite);
  io.Field("activeSpritePath", m_activeSpritePath);
}

}  // namespace engine
