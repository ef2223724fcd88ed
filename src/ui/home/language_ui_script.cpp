#include "ui/home/language_ui_script.h"

#include <utility>

#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "bridges/orbix_sdk_script.h"
#include "data/language_type.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/localization.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"

namespace {

// The selected and plain backgrounds (8-bit RGBA). The selected one is opaque rather than 205/255: seen
// through, it came out almost as light as the plain entries, and the chosen language did not stand out.
const engine::Color kSelected{138 / 255.0f, 191 / 255.0f, 221 / 255.0f, 1.0f};
const engine::Color kPlain{170 / 255.0f, 201 / 255.0f, 233 / 255.0f, 243 / 255.0f};

}  // namespace

void LanguageUIScript::Instantiate(const Language_logogramtable& row) {
  m_data = row;
  const auto widgets = ScreenWidgets::Of(GetGameObject());
  bgSprite = widgets.Find<engine::UISprite>("bgSprite");
  languageLabel = widgets.Find<engine::UILabel>("languageLabel");
  if (engine::GameObject* bg = widgets.Find("bgSprite")) {
    ViewTools::subscribeButtonEvent(bg, [this] { languageButtonHandler(); });
  }
  if (engine::UILabel* label = languageLabel.Get()) label->SetText(m_data.languageName);
}

void LanguageUIScript::SetLanguageSelect(bool isSelect) {
  if (engine::UISprite* bg = bgSprite.Get()) bg->SetColor(isSelect ? kSelected : kPlain);
}

std::optional<std::string> LanguageUIScript::ToolkitLanguage(std::string_view code) {
  static constexpr std::pair<std::string_view, std::string_view> kCodes[] = {
      {"en", "English"}, {"es", "Spanish"},  {"fr", "French"},  {"de", "German"},
      {"it", "Italian"}, {"nl", "Dutch"},    {"ru", "Russian"}, {"ar", "Arabic"},
      {"ko", "Korean"},  {"ja", "Japanese"}, {"zh_cn", "ChineseSimplified"}, {"zh_tw", "ChineseTraditional"},
  };
  for (const auto& [known, name] : kCodes) {
    if (code == known) return std::string(name);
  }
  return std::nullopt;
}

void LanguageUIScript::languageButtonHandler() {
  if (++mRedeemClick >= kRedeemClicks) {
    Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::RedeemViewModule);
    mRedeemClick = 0;
  }
  // The handlers below may rebuild the picker, which destroys this entry: keep what is needed first.
  const Language_logogramtable row = m_data;
  OrbixSDKScript::m_builder.ChangeGameLanguage(row.logogram);
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_REFRESH_LANGUAGE,
                                                        static_cast<LanguageType>(row.id - 1));
  const auto toolkit = ToolkitLanguage(row.logogram);
  if (!toolkit) {
    Debuger::LogFormat("LANG: the code {0} has no toolkit language", row.logogram);
    return;
  }
  engine::Localization::SetLanguage(*toolkit);
  engine::Prefs().SetString(kCacheLanguageKey, *toolkit);  // outside the preference gate, as the launcher reads it
}
