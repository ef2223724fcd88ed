/*
 * Lets the player enter a name and pick a country, then stores both and passes them to the
 * leaderboard service. OnOpen loads the saved country code into m_CountryCode, which holds the
 * choice while the dialog is up. ChangeCountryCode replaces that choice and redraws flag and code,
 * and nothing is saved until OnClickOk. The widget handles live from OnCreate to OnClose.
 */
#include "ui/home/dialog_change_name_view_module.h"

#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/screen_access.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "bridges/resources_manager.h"
#include "data/language_manager.h"
#include "data/text_ids.h"
#include "engine/scene/game_object.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "online/leaderboard_service.h"
#include "save/encode_config.h"
#include "ui/home/leaderboard_flag.h"

namespace {
using Key = EncodeConfig::Key;
}  // namespace

std::string DialogChangeNameViewModule::GetName() const { return ViewsName::DialogChangeNameViewModule; }

void DialogChangeNameViewModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

// A language change matters only while the dialog is up, since OnOpen writes the captions afresh.
void DialogChangeNameViewModule::HandleEvent(const EventObject& eventObject) {
  if (eventObject.Is(LocalMessageType::CC_REFRESH_LANGUAGE) && m_isOpen) OnLanguageChange();
}

engine::GameObject* DialogChangeNameViewModule::OnCreate() {
  engine::GameObject* root =
      ViewTools::InstantiateTemplate(kTemplatePath, "LDBD: ERROR: no name dialog template at {0}");
  if (!root) return nullptr;
  m_gameobject = root;
  const auto w = ScreenWidgets::Of(root);
  closeObject = w.Find("All_close");
  picCaption = w.Find<engine::UILabel>("Label_pic");
  codeLabel = w.Find<engine::UILabel>("Label_country_code");
  flag = w.Find<engine::UITexture>("icon");
  dropSprite = w.Find("pic_drop_sprite");
  nameCaption = w.Find<engine::UILabel>("Label_name");
  input = w.Find<engine::UIInput>("Input");
  yesButton = w.Find("yesButton");
  yesLabel = w.Find<engine::UILabel>("yesLabel");
  if (engine::GameObject* b = yesButton.Get()) ViewTools::subscribeButtonEvent(b, [this] { OnClickOk(); });
  if (engine::GameObject* b = dropSprite.Get()) ViewTools::subscribeButtonEvent(b, [this] { OnClickDropList(); });
  if (engine::GameObject* b = closeObject.Get()) ViewTools::subscribeButtonEvent(b, [this] { OnClickClose(); });
  return root;
}

void DialogChangeNameViewModule::OnOpen() {
  m_isOpen = true;
  ChangeCountryCode(EncodeConfig::GetConfigUnecode(Key::KEY_LEADERBOARD_COUNTRY_CODE, ""));
  OnLanguageChange();
}

void DialogChangeNameViewModule::OnLanguageChange() {
  if (!m_gameobject) return;
  // The colon is not part of the translated text, so it is appended again at each language change.
  if (engine::UILabel* l = picCaption.Get()) l->SetText(Text(TextId::CountryCaption) + ":");
  if (engine::UILabel* l = nameCaption.Get()) l->SetText(Text(TextId::NameCaption) + ":");
  LanguageManager::SetUILabelText(195, yesLabel);
}

// An empty code, as on a first opening with nothing stored, becomes the default code, so
// m_CountryCode is never left empty here. The label is written after Show, so it ends up with the
// plain code whatever Show put in it.
void DialogChangeNameViewModule::ChangeCountryCode(const std::string& code) {
  m_CountryCode = code.empty() ? LeaderboardFlag::kDefaultCode : code;
  LeaderboardFlag::Show(flag.Get(), codeLabel.Get(), m_CountryCode);
  if (engine::UILabel* label = codeLabel.Get()) label->SetText(m_CountryCode);
}

void DialogChangeNameViewModule::OnClickDropList() {
  Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::DialogChoiceCountryViewModule);
}

// Closing this way saves nothing: a country picked but not confirmed is replaced by the stored one
// at the next OnOpen.
void DialogChangeNameViewModule::OnClickClose() {
  Singleton<ViewModuleManager>::GetSingleton().CloseView(ViewsName::DialogChangeNameViewModule);
}

void DialogChangeNameViewModule::OnClickOk() {
  // A missing input widget reads as an empty name. That case returns before anything is stored or
  // sent, and the dialog stays open for another try.
  const std::string name = input ? input->Value() : std::string();
  if (name.empty()) {
    ViewTools::ShowYesDialog(Text(TextId::EmptyName), Text(TextId::DialogOk), nullptr, false);
    return;
  }
  if (m_CountryCode.empty()) m_CountryCode = LeaderboardFlag::kDefaultCode;
  EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_COUNTRY_CODE, m_CountryCode);
  EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_NAME, name);
  // Reset to "0" before ChangeUserData is called, so that a value written during that call is not
  // overwritten here.
  EncodeConfig::SetConfigUnecode(Key::KEY_CHANGE_USERNAME_SUCCESS, "0");
  LeaderboardService::Current().ChangeUserData(name, m_CountryCode);
  Singleton<ViewModuleManager>::GetSingleton().CloseView(ViewsName::DialogChangeNameViewModule);
}

// m_CountryCode is not cleared, which is harmless because OnOpen sets it again from the stored
// setting.
void DialogChangeNameViewModule::OnClose() {
  m_isOpen = false;
  closeObject = nullptr;
  dropSprite = nullptr;
  yesButton = nullptr;
  picCaption = nullptr;
  nameCaption = nullptr;
  codeLabel = nullptr;
  yesLabel = nullptr;
  flag = nullptr;
  input = nullptr;
  ViewTools::DestroyTemplateTree(m_gameobject, {kTemplatePath});
}
