#pragma once
// Buttons. UIButtonColor tints a target widget by state: its normal colour, the hover colour while the
// mouse is over it, the pressed colour while held and the disabled colour while switched off; colour
// changes fade over `duration` seconds of unscaled time. UIButton adds the click callbacks and the
// enabled switch (which also switches its collider).
//
// Template properties: "tweenTarget" ({"object": id}, or "tweenTargetPath": a child path; default its own
// object), "defaultColor", "hover", "pressed", "disabledColor" ([r, g, b, a]; the default colour is the
// target widget's colour when not given), "duration" (seconds), "isEnabled" (bool).

#include <string>

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/ui_types.h"

namespace engine {

class PropertyIO;
class UIWidget;

class UIButtonColor : public Component, public UIEventReceiver {
 public:
  enum class State { Normal, Hover, Pressed, Disabled };

  GameObject* TweenTarget() const { return m_tweenTarget.Get(); }
  void SetTweenTarget(GameObject* target);
  const Color& DefaultColor() const { return m_defaultColor; }
  void SetDefaultColor(const Color& color);
  const Color& HoverColor() const { return m_hover; }
  void SetHoverColor(const Color& color) { m_hover = color; }
  const Color& PressedColor() const { return m_pressed; }
  void SetPressedColor(const Color& color) { m_pressed = color; }
  const Color& DisabledColor() const { return m_disabledColor; }
  void SetDisabledColor(const Color& color) { m_disabledColor = color; }
  float Duration() const { return m_duration; }
  void SetDuration(float seconds) { m_duration = seconds; }

  State GetState() const { return m_state; }
  // Moves to a state; instant skips the fade.
  void SetState(State state, bool instant);
  // The colour the target shows now.
  Color CurrentColor() const;

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void Update() override;
  void OnPress(bool pressed) override;
  void OnHover(bool over) override;
  void Properties(PropertyIO& io);

 protected:
  Color ColorOf(State state) const;
  void ApplyColor(const Color& color);
  UIWidget* TargetWidget() const;

  Handle<GameObject> m_tweenTarget;
  std::string m_tweenTargetPath;
  Color m_defaultColor{1, 1, 1, 1};
  Color m_hover{225.0f / 255, 200.0f / 255, 150.0f / 255, 1};
  Color m_pressed{183.0f / 255, 163.0f / 255, 123.0f / 255, 1};
  Color m_disabledColor{0.5f, 0.5f, 0.5f, 1};
  float m_duration = 0.2f;
  State m_state = State::Normal;
  bool m_defaultGiven = false;
  bool m_hovered = false;
  Color m_from{1, 1, 1, 1}, m_to{1, 1, 1, 1};
  float m_fade = 1.0f;  // 0..1 through the current colour change
};

class UIButton : public UIButtonColor {
 public:
  // Click callbacks, run in order on each click of an enabled button.
  UICallbackList& OnClickList() { return m_onClick; }
  uint64_t AddOnClick(UICallback callback) { return m_onClick.Add(std::move(callback)); }
  void SetOnClick(UICallback callback) { m_onClick.Set(std::move(callback)); }

  // A disabled button shows its disabled colour, takes no hits (its collider is off) and fires nothing.
  bool IsEnabled() const { return m_isEnabled; }
  void SetIsEnabled(bool enabled);

  // Fires the click callbacks as a tap would.
  void Click();

  void Start() override;
  void OnClick() override;
  void OnPress(bool pressed) override;
  void OnHover(bool over) override;
  void Properties(PropertyIO& io);

 private:
  UICallbackList m_onClick;
  bool m_isEnabled = true;
};

}  // namespace engine
