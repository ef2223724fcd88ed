#pragma once
// The language picker ("SelectLanguageViewModule"), opened from the settings screen's language row and
// closed by its close button or the back key. Its tree is built from "Prefab/UI/SelectLanguageUI" at every
// opening that finds none and destroyed at closing. Widgets by name: close button "CloseButton", title
// label "TitleLabel" (text 1) and the entry parent "LanguagesObject", under which one entry
// ("Prefab/UI/LanguageUI", a LanguageUIScript) per row of the language list stands in two columns 292
// apart, rows 137 apart downward, in the table's order. The entry of the current language is marked.

#include <map>
#include <string>

#include "app/framework/module.h"
#include "engine/scene/handle.h"

class LanguageUIScript;

namespace engine {
class UILabel;
}

class SelectLanguageViewModule : public ViewModule {
 public:
  static constexpr const char* kTemplatePath = "Prefab/UI/SelectLanguageUI";
  static constexpr const char* kEntryTemplatePath = "Prefab/UI/LanguageUI";
  static constexpr float kColumnStep = 292.0f;
  static constexpr float kRowStep = -137.0f;

  std::string GetName() const override;
  void SubscribeEvents(EventSystem& eventSystem) override;
  // CC_REFRESH_LANGUAGE: OnLanguageChange.
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  void OnClickCloseButton();
  // While the tree exists: the title's text, and the mark on the current language's entry.
  void OnLanguageChange();

  // Row id -> entry, filled at creation and emptied at closing.
  std::map<int, engine::Handle<LanguageUIScript>> languageDic;

  engine::Handle<engine::GameObject> m_gameobject;
  engine::Handle<engine::GameObject> closeButton, languagesObject;
  engine::Handle<engine::UILabel> titleLabel;
};
