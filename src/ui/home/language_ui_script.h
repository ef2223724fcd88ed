#pragma once
// LanguageUIScript: one entry of the language picker (template "Prefab/UI/LanguageUI"), added to the entry
// object when the picker builds it. The entry shows its language's own name ("languageLabel"; the label
// lays out right-to-left scripts itself) on its background "bgSprite", which is also its click area.
//
// A click, in this order: counts the click on this entry, and every fifth one opens the redeem-code
// screen; tells the native SDK the language code; announces the language on the bus
// (CC_REFRESH_LANGUAGE with LanguageType id - 1), which stores it and rebuilds every open screen's texts;
// then, for one of the twelve codes, switches the widget toolkit's own localisation and stores its
// language name under "cache_language" for the next start.

#include <optional>
#include <string>
#include <string_view>

#include "data/tables/language_tables.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class LanguageUIScript : public engine::Component {
 public:
  static constexpr int kRedeemClicks = 5;
  static constexpr const char* kCacheLanguageKey = "cache_language";

  engine::Handle<engine::UISprite> bgSprite;
  engine::Handle<engine::UILabel> languageLabel;
  Language_logogramtable m_data;
  int mRedeemClick = 0;

  // Keeps the row, finds the widgets, binds the click and shows the language's name.
  void Instantiate(const Language_logogramtable& row);
  void SetLanguageSelect(bool isSelect);
  void languageButtonHandler();

  // The widget toolkit's language name of a language code, in the order the codes are compared; none for
  // a code that is not one of the twelve.
  static std::optional<std::string> ToolkitLanguage(std::string_view code);
};
