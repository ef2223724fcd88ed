#pragma once
// Kept unregistered on purpose: no player reaches it (the home screen's leaderboard tab shows a notice
// instead); the screen stays whole, with its tests, for the day the leaderboards open.
// The leaderboard profile dialog ("DialogChangeNameViewModule", not registered at start-up): a nickname
// input and a country chooser. Template "Prefab/UI/DialogChangeName" (close "All_close", captions
// "Label_pic" (text 193) and "Label_name" (text 194), code label "Label_country_code", flag "icon", the
// country drop-down "pic_drop_sprite", the input "Input", whose template limits it to a nickname's length,
// and the OK button "yesButton" with "yesLabel" (text 195)), built at every opening and destroyed at closing.
//
// OK with an empty name shows text 207 and keeps the dialog open. Otherwise it saves the country code
// ("Default" when none was chosen), the name as typed, and "0" under the name-confirmed key, hands both to
// the leaderboard service (which sends them to the game server as data, never inside an address) and
// closes.

#include <string>

#include "app/framework/module.h"
#include "engine/scene/handle.h"

namespace engine {
class UIInput;
class UILabel;
class UITexture;
}  // namespace engine

class DialogChangeNameViewModule : public ViewModule {
 public:
  static constexpr const char* kTemplatePath = "Prefab/UI/DialogChangeName";
  // The most characters a nickname holds; the input of the template keeps to it.
  static constexpr int kNameLength = 16;

  std::string GetName() const override;
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange();

  void ChangeCountryCode(const std::string& code);
  void OnClickDropList();
  void OnClickClose();
  void OnClickOk();

  std::string m_CountryCode;
  engine::Handle<engine::GameObject> m_gameobject, closeObject, dropSprite, yesButton;
  engine::Handle<engine::UILabel> picCaption, nameCaption, codeLabel, yesLabel;
  engine::Handle<engine::UITexture> flag;
  engine::Handle<engine::UIInput> input;

 private:
  bool m_isOpen = false;
};
