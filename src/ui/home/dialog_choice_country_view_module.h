#pragma once
// Kept unregistered on purpose: no player reaches it (the home screen's leaderboard tab shows a notice
// instead); the screen stays whole, with its tests, for the day the leaderboards open.
// The country list ("DialogChoiceCountryViewModule", not registered at start-up): one entry
// ("Prefab/UI/ChoiceCountryItem", a CountryCodeItem) per code of the country table, in two columns 250
// apart (x -125 and 125) and rows 110 apart from y 280 downward, under the scroll view "Scroll View" of
// "Prefab/UI/DialogChoiceCountry". The saved code ("Default" when none) starts selected; exactly one entry
// is selected at a time. OK ("yesButton", text 195 on "yesLabel") hands the selected code to the nickname
// dialog and closes; without a selection it does nothing. "All_close" closes and keeps the dialog's code.
// The entries are rebuilt at every opening; the flag pictures are unpacked from the package first when the
// flag folder lacks them.

#include <string>
#include <vector>

#include "app/framework/module.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class UILabel;
class UISprite;
class UITexture;
}  // namespace engine

class DialogChoiceCountryViewModule;

class CountryCodeItem : public engine::Component {
 public:
  engine::Handle<engine::UILabel> mLabel;
  engine::Handle<engine::UISprite> mSprite;
  engine::Handle<engine::UITexture> mDefaultUITexture;
  std::string m_Code;
  DialogChoiceCountryViewModule* m_list = nullptr;

  // Finds the entry's widgets ("Label", "bg", "default") and binds its click.
  void Bind(DialogChoiceCountryViewModule* list);
  // Shows a code (the default picture for "Default", else the code's text) and selects the entry when it
  // is the current code.
  void setText(const std::string& text, const std::string& code);
  void OnClick();
  void reset();
  void Select();
};

class DialogChoiceCountryViewModule : public ViewModule {
 public:
  static constexpr const char* kTemplatePath = "Prefab/UI/DialogChoiceCountry";
  static constexpr const char* kItemTemplatePath = "Prefab/UI/ChoiceCountryItem";

  std::string GetName() const override;
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange();

  void ReadList();
  void AddItem(const std::vector<std::string>& list);
  void OnClickOk();
  void OnClickClose();

  engine::Handle<CountryCodeItem> m_ClickCountryCodeItem;
  std::vector<engine::Handle<CountryCodeItem>> m_items;
  engine::Handle<engine::GameObject> m_gameobject, closeObject, yesButton, scrollView;
  engine::Handle<engine::UILabel> yesLabel;

 private:
  bool m_isOpen = false;
};
