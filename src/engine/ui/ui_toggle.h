#pragma once
// Toggles: a button with an on/off value shown by a widget (a check mark) whose alpha is 1 when on and
// 0 when off. Toggles sharing a group number above 0 act as radio buttons: switching one on switches the
// others off, and a click on the one that is on leaves it on unless `optionCanBeNone`.
//
// Template properties: "group" (int), "startsActive" (bool), "optionCanBeNone" (bool), "activeSprite"
// ({"object": id} or "activeSpritePath": a child path).

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/ui_types.h"

namespace engine {

class PropertyIO;
class UIWidget;

class UIToggle : public Component, public UIEventReceiver {
 public:
  UIToggle();
  ~UIToggle() override;

  bool Value() const { return m_value; }
  // Sets the value; the change callbacks run when it changes (and `notify`).
  void SetValue(bool value, bool notify = true);
  int Group() const { return m_group; }
  void SetGroup(int group) { m_group = group; }
  bool OptionCanBeNone() const { return m_optionCanBeNone; }
  void SetOptionCanBeNone(bool canBeNone) { m_optionCanBeNone = canBeNone; }
  UIWidget* ActiveSprite() const;
  void SetActiveSprite(UIWidget* widget);

  // Called after every change of value; read Current() inside to know which toggle changed.
  UICallbackList& OnChangeList() { return m_onChange; }
  static UIToggle* Current() { return s_current; }
  // The toggle of a group that is on, or null.
  static UIToggle* GetActiveToggle(int group);

  void Awake() override;
  void Start() override;
  void OnClick() override;
  void Properties(PropertyIO& io);

 private:
  void ShowValue();

  int m_group = 0;
  bool m_value = false;
  bool m_startsActive = false;
  bool m_optionCanBeNone = false;
  bool m_started = false;
  Handle<UIWidget> m_activeSprite;
  std::string m_activeSpritePath;
  UICallbackList m_onChange;
  static inline UIToggle* s_current = nullptr;
};

}  // namespace engine
