/*
 * Holds the text of an input field and mirrors it into a label. Typing, erasing and changes of the
 * limit go through SetValue, which cleans and cuts the text, refreshes the label and then runs the
 * change callbacks. One static handle records which field is selected, so selecting one replaces
 * another.
 */
#include "engine/ui/ui_input.h"

#include "engine/input/input.h"
#include "engine/templates/property_io.h"
#include "engine/ui/detail/text_engine.h"
#include "engine/ui/ui_label.h"

namespace engine {

namespace {
// The byte length of the first `count` UTF-8 characters.
size_t PrefixBytes(const std::string& s, int count) {
  size_t i = 0;
  for (int n = 0; i < s.size() && n < count; ++n) {
    // Steps over a lead byte, then its continuation bytes (10xxxxxx): for "aéb" and a count of 2
    // the result is 3 bytes.
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}
}  // namespace

UIInput* UIInput::Selected() { return s_selected.Get(); }

void UIInput::SetValue(std::string value) {
  // Cleaned before it is cut, since PrefixBytes counts characters by their lead bytes.
  value = detail::TextEngine::SanitiseUtf8(value);
  if (m_characterLimit > 0) value.resize(PrefixBytes(value, m_characterLimit));
  if (value == m_value) return;
  m_value = std::move(value);
  ShowText();
  // Runs last, so a callback finds the new value stored and shown.
  m_onChange.Invoke();
}

void UIInput::SetDefaultText(std::string text) {
  m_defaultText = std::move(text);
  ShowText();
}

void UIInput::SetCharacterLimit(int limit) {
  m_characterLimit = limit < 0 ? 0 : limit;
  SetValue(m_value);
}

void UIInput::SetLabel(UILabel* label) {
  m_label = label;
  ShowText();
}

void UIInput::SetSelected(bool selected) {
  if (selected) s_selected = this;
  else if (s_selected.Get() == this) s_selected = nullptr;
  ShowText();
}

void UIInput::Insert(std::string_view text) {
  if (!IsSelected()) return;
  SetValue(m_value + std::string(text));
}

void UIInput::Backspace() {
  if (!IsSelected() || m_value.empty()) return;
  // Walks back from the last byte to the lead byte of its character, so "é" loses both its bytes.
  size_t i = m_value.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(m_value[i]) & 0xC0) == 0x80) --i;
  SetValue(m_value.substr(0, i));
}

void UIInput::Submit() {
  // Deselected first, so a submit callback can select a field again.
  SetSelected(false);
  m_onSubmit.Invoke();
}

void UIInput::ShowText() {
  UILabel* label = m_label.Get();
  if (!label) return;
  label->SetText(m_value.empty() && !IsSelected() ? m_defaultText : m_value);
}

void UIInput::Awake() {
  if (!m_label.Get() && !m_labelPath.empty()) {
    if (Transform* t = GetTransform()->Find(m_labelPath)) m_label = t->GetGameObject()->GetComponent<UILabel>();
  }
  // The last resort, after a label set directly and one found by path.
  if (!m_label.Get()) m_label = GetComponentInChildren<UILabel>(true);
}

void UIInput::Start() { ShowText(); }

void UIInput::Update() {
  if (!IsSelected()) return;
  if (Input::GetKeyDown(KeyCode::Return)) Submit();
  else if (Input::BackKeyDown()) SetSelected(false);
}

void UIInput::OnDisable() {
  if (IsSelected()) SetSelected(false);
}

void UIInput::OnClick() { SetSelected(true); }

void UIInput::Properties(PropertyIO& io) {
  io.Field("label", m_label);
  io.Field("labelPath", m_labelPath);
  io.Field("value", m_value);
  io.Field("defaultText", m_defaultText);
  io.Field("characterLimit", m_characterLimit);
}

}  // namespace engine
