#pragma once
// A text input field: a label that takes typed text while selected. A click selects it; Return submits
// (the submit callbacks run and the field is deselected); Back cancels the selection. Typed text comes
// from the window backend (Insert) or from code; the field keeps at most `characterLimit` characters
// (UTF-8 characters, 0: no limit). While empty and not selected, the label shows the default text.
//
// Template properties: "label" ({"object": id} or "labelPath"), "value", "defaultText",
// "characterLimit" (int).

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/ui_types.h"

namespace engine {

class PropertyIO;
class UILabel;

class UIInput : public Component, public UIEventReceiver {
 public:
  const std::string& Value() const { return m_value; }
  // Sets the text (cut to the limit); the change callbacks run when it changes.
  void SetValue(std::string value);
  const std::string& DefaultText() const { return m_defaultText; }
  void SetDefaultText(std::string text);
  int CharacterLimit() const { return m_characterLimit; }
  void SetCharacterLimit(int limit);
  UILabel* Label() const { return m_label.Get(); }
  void SetLabel(UILabel* label);

  bool IsSelected() const { return Selected() == this; }
  void SetSelected(bool selected);
  // The field that takes typed text now, or null.
  static UIInput* Selected();
  // Appends typed text to the selected field; removes the last character for a backspace.
  void Insert(std::string_view text);
  void Backspace();
  void Submit();

  UICallbackList& OnChangeList() { return m_onChange; }
  UICallbackList& OnSubmitList() { return m_onSubmit; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnClick() override;
  void Properties(PropertyIO& io);

 private:
  void ShowText();

  std::string m_value;
  std::string m_defaultText;
  int m_characterLimit = 0;
  Handle<UILabel> m_label;
  std::string m_labelPath;
  UICallbackList m_onChange, m_onSubmit;
  static inline Handle<UIInput> s_selected;
};

}  // namespace engine
