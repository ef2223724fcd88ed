/*
 * Wraps a scene object as a button with pressed and released frames, text and an on/off-screen
 * slide, and finds which button the pointer is over. A Button gathers its frames, text meshes and
 * renderers once, from its root, and later calls work on those. Hit testing is separate: a ray
 * from the touch or mouse position yields transforms, which are compared with the buttons' own.
 * Scene objects are held through handles that are looked up again before use, since they can
 * disappear before the button does.
 */
#include "run/button_utils.h"

#include <algorithm>

#include "app/core/debuger.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/game_object.h"

using engine::Transform;

// With a null root the animator, the group and both lists stay empty, and the other methods then
// do nothing or answer false.
ButtonUtils::Button::Button(Name buttonName, Transform* root) : name(buttonName), transform(root), IsNull(root == nullptr) {
  if (IsNull) return;
  animator = std::make_shared<FrameAnim::SequenceAuto>(root, FrameAnim::SequenceAuto::defaultSwitchNameStart);
  group = std::make_shared<FrameAnim::Frame>(false, root);
  // The order found here matters: the two-text SetText takes the first mesh as the on text and the
  // second as the off text.
  for (engine::TextMesh* t : root->GetGameObject()->GetComponentsInChildren<engine::TextMesh>(true)) textMeshs.emplace_back(t);
  for (engine::Renderer* r : root->GetGameObject()->GetComponentsInChildren<engine::Renderer>(true)) renderers.emplace_back(r);
  HasText = !textMeshs.empty();
  HasRenderer = !renderers.empty();
}

ButtonUtils::Button::Button(const std::string&) {}

bool ButtonUtils::Button::IsPressed() const {
  // With a single frame the first and the last are the same, so pressed could not be told from
  // released; such a button never counts as pressed.
  if (IsNull || !animator || animator->Length() < 2) return false;
  return animator->isLast();
}

// A null button is neither shown nor hidden, so one answer is not simply the opposite of the
// other.
bool ButtonUtils::Button::IsShown() const { return !IsNull && group && group->IsShown(); }
bool ButtonUtils::Button::IsHidden() const { return !IsNull && group && group->IsHidden; }

void ButtonUtils::Button::Press() {
  if (!IsNull && animator && animator->isNotEmpty()) animator->ShowLast();
}

void ButtonUtils::Button::Depress() {
  if (!IsNull && animator && animator->isNotEmpty()) animator->ShowFirst();
}

void ButtonUtils::Button::Show() {
  if (!IsNull && group) group->Show();
}

void ButtonUtils::Button::Hide() {
  if (!IsNull && group) group->Hide();
}

// Scales x by the ratio of the real aspect to the default one: with a default of 1.5 on a 2000 by
// 1000 screen, x = 3 becomes 4. A second call scales the result again. If the button also slides
// along x, this has to run before SetOffscreen, which records the position it finds.
void ButtonUtils::Button::SetRelativeToCorner(float defaultAspectRatio) {
  Transform* t = transform.Get();
  if (IsNull || !t || defaultAspectRatio <= 0.0f || engine::Device::ScreenHeight() <= 0) return;
  const float aspect = static_cast<float>(engine::Device::ScreenWidth()) / static_cast<float>(engine::Device::ScreenHeight());
  engine::Vector3 p = t->LocalPosition();
  p.x *= aspect / defaultAspectRatio;
  t->SetLocalPosition(p);
}

// An id with neither a case nor a place in the language range comes out as its number.
std::string ButtonUtils::NameText(Name name) {
  switch (name) {
    case Name::Null: return "Null";
    case Name::Back: return "Back";
    case Name::BackAlt: return "BackAlt";
    case Name::Rate: return "Rate";
    case Name::Play: return "Play";
    case Name::Resume: return "Resume";
    case Name::Pause: return "Pause";
    case Name::GetLives: return "GetLives";
    case Name::Next: return "Next";
    case Name::Video: return "Video";
    case Name::VideoAlt: return "VideoAlt";
    case Name::Shop: return "Shop";
    case Name::Settings: return "Settings";
    case Name::Leaderboard: return "Leaderboard";
    case Name::Music: return "Music";
    case Name::Sound: return "Sound";
    case Name::Record: return "Record";
    case Name::Alerts: return "Alerts";
    case Name::Restore: return "Restore";
    case Name::Language: return "Language";
    case Name::Left: return "Left";
    case Name::Right: return "Right";
    case Name::OK: return "OK";
    case Name::Achievements: return "Achievements";
    case Name::Gamepad: return "Gamepad";
    case Name::GamepadActive: return "GamepadActive";
    case Name::HomePageAd: return "HomePageAd";
    case Name::Debug: return "Debug";
    default: break;
  }
  const int value = static_cast<int>(name);
  // Language0 to Language11 are the ids 20 to 31.
  if (value >= static_cast<int>(Name::Language0) && value <= static_cast<int>(Name::Language11)) {
    return "Language" + std::to_string(value - static_cast<int>(Name::Language0));
  }
  return std::to_string(value);
}

void ButtonUtils::Button::SetOffscreen(Coord coord, float offset, bool moveOffscreen) {
  Transform* t = transform.Get();
  if (IsNull || !t) return;
  offscreenCoord = coord;
  // The present position becomes the on-screen end, so the button must be in its resting place
  // when this is called. From x = 2 with an offset of 10 the range is 2 to 12; a negative offset
  // slides the other way.
  offscreenMin = t->LocalPosition()[static_cast<int>(coord)];
  offscreenMax = offscreenMin + offset;
  offscreenRangeSet = true;
  if (moveOffscreen) Offscreen();
}

void ButtonUtils::Button::SetPosition(float offscreenPercent) {
  Transform* t = transform.Get();
  if (IsNull || !t) return;
  if (!offscreenRangeSet) {
    Debuger::LogErrorFormat(
        "BTUT: ERROR: Attempt to move button {0} on/off screen before any offscreenRange was set.  Please first call "
        "SetOffscreenX, SetOffscreenY or SetOffscreenZ to set an offscreenRange",
        NameText(name));
    return;
  }
  // 0 is on screen and 1 fully off; values outside are clamped. In a range of 2 to 12, 0.25 gives
  // 4.5, and the other two axes stay as they are.
  const float p = std::clamp(offscreenPercent, 0.0f, 1.0f);
  engine::Vector3 pos = t->LocalPosition();
  pos[static_cast<int>(offscreenCoord)] = offscreenMin + (offscreenMax - offscreenMin) * p;
  t->SetLocalPosition(pos);
}

void ButtonUtils::Button::SetText(const std::string& textToDisplay) {
  for (const auto& mesh : textMeshs) {
    if (engine::TextMesh* m = mesh.Get()) m->SetText(textToDisplay);
  }
}

// A button with one mesh shows only the on text, and meshes after the second are left alone.
void ButtonUtils::Button::SetText(const std::string& onTextToDisplay, const std::string& offTextToDisplay) {
  if (textMeshs.size() > 0 && textMeshs[0]) textMeshs[0]->SetText(onTextToDisplay);
  if (textMeshs.size() > 1 && textMeshs[1]) textMeshs[1]->SetText(offTextToDisplay);
}

void ButtonUtils::Button::SetTextColor(const engine::Color& textColor) {
  for (const auto& mesh : textMeshs) {
    if (engine::TextMesh* m = mesh.Get()) m->SetColor(textColor);
  }
}

std::string ButtonUtils::Button::ToString() const { return "Button " + std::to_string(static_cast<int>(name)); }

// A touch takes precedence over the mouse. Everything along the ray is listed, so an object behind
// another counts too, and the list holds no null entries.
std::vector<Transform*> ButtonUtils::PointerHits() {
  std::vector<Transform*> hits;
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return hits;
  const engine::Touch* touch = engine::Input::FirstTouch();
  const engine::Vector2 pointer = touch ? touch->position : engine::Input::MousePosition();
  const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(pointer.x, pointer.y, 0.0f));
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray)) {
    if (Transform* t = hit.GetTransform()) hits.push_back(t);
  }
  return hits;
}

bool ButtonUtils::ButtonWasHit(Buttons* buttonsToCheck, Name& buttonThatWasHit) {
  buttonThatWasHit = Name::Null;
  if (!buttonsToCheck || buttonsToCheck->Length() == 0) return false;
  const auto keys = buttonsToCheck->Keys();
  const auto values = buttonsToCheck->Values();
  // The order of the hits decides first, then the order of the set. The hit must be the button's
  // own transform, not a child's, and a button whose object is gone reads as null and matches
  // nothing.
  for (Transform* hit : PointerHits()) {
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i) {
      const ButtonPtr& button = values[i];
      if (button && button->IsNotNull() && button->transform.Get() == hit) {
        buttonThatWasHit = keys[i];
        return true;
      }
    }
  }
  return false;
}

bool ButtonUtils::ButtonWasHit(const Transform* buttonToCheck) {
  if (!buttonToCheck) return false;
  const auto hits = PointerHits();
  return std::find(hits.begin(), hits.end(), buttonToCheck) != hits.end();
}

// Looks at the one hit Raycast reports, unlike ButtonWasHit, which accepts a button anywhere along
// the ray; a covered button can pass there and fail here. The null check also keeps a hit without
// a transform from equalling a null button.
bool ButtonUtils::CheckButtonHit(const Transform* buttonToCheck) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera || !buttonToCheck) return false;
  const engine::Touch* touch = engine::Input::FirstTouch();
  const engine::Vector2 pointer = touch ? touch->position : engine::Input::MousePosition();
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Vector3(pointer.x, pointer.y, 0.0f)), hit)) return false;
  return hit.GetTransform() == buttonToCheck;
}
