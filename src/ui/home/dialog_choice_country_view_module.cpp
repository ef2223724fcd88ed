/*
 * Builds a two-column list of country codes and passes the chosen one back to the nickname dialog.
 * Opening reads the codes from the country table and rebuilds the entries, which paint themselves
 * as selected or plain. The entries and the list share one piece of state, m_ClickCountryCodeItem:
 * a click moves it, OK reads it, and rebuilding or closing empties it. An entry has to be bound to
 * its list before it gets its text, because setting the text may already select it.
 */
#include "ui/home/dialog_choice_country_view_module.h"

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
#include "data/local_model_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "online/leaderboard_service.h"
#include "save/encode_config.h"
#include "ui/home/dialog_change_name_view_module.h"
#include "ui/home/leaderboard_flag.h"

namespace {
// Channels are written on a 0 to 255 scale and divided down to 0 to 1, so 119 becomes about 0.467.
const engine::Color kSelected{119 / 255.0f, 177 / 255.0f, 238 / 255.0f, 1};
const engine::Color kPlain{80 / 255.0f, 128 / 255.0f, 185 / 255.0f, 1};
}  // namespace

// Must run before setText: that method writes through the handles found here, and Select records
// the choice through m_list. The click handler captures this entry by raw pointer.
void CountryCodeItem::Bind(DialogChoiceCountryViewModule* list) {
  m_list = list;
  const auto w = ScreenWidgets::Of(GetGameObject());
  mLabel = w.Find<engine::UILabel>("Label");
  mSprite = w.Find<engine::UISprite>("bg");
  mDefaultUITexture = w.Find<engine::UITexture>("default");
  if (engine::GameObject* bg = w.Find("bg")) ViewTools::subscribeButtonEvent(bg, [this] { OnClick(); });
}

// The first argument is the entry's own code, the second the code currently in force. With "FR"
// and "FR" the label shows and the entry is selected; with "Default" and "FR" the picture replaces
// the label and the entry is painted plain.
void CountryCodeItem::setText(const std::string& text, const std::string& code) {
  const bool isDefault = text == LeaderboardFlag::kDefaultCode;
  if (engine::UITexture* picture = mDefaultUITexture.Get()) {
    ViewTools::SetActive(picture->GetGameObject(), isDefault);
    if (isDefault) picture->SetTexture(engine::UIImage::Load(LeaderboardFlag::kDefaultPicture));
  }
  if (engine::UILabel* label = mLabel.Get()) {
    ViewTools::SetActive(label->GetGameObject(), !isDefault);
    label->SetText(text);
  }
  m_Code = text;
  if (code == text) {
    Select();
  } else {
    reset();
  }
}

// Leaves the previously selected entry's colour alone: OnClick resets that one first, and AddItem
// starts from no selection.
void CountryCodeItem::Select() {
  if (m_list) m_list->m_ClickCountryCodeItem = this;
  if (engine::UISprite* bg = mSprite.Get()) bg->SetColor(kSelected);
}

void CountryCodeItem::reset() {
  if (engine::UISprite* bg = mSprite.Get()) bg->SetColor(kPlain);
}

void CountryCodeItem::OnClick() {
  // The old entry is repainted before the new one is recorded, while the list still points at it.
  // Clicking the selected entry paints it plain and then selected again, so it stays chosen.
  if (m_list) {
    if (CountryCodeItem* previous = m_list->m_ClickCountryCodeItem.Get()) previous->reset();
  }
  Select();
}

std::string DialogChoiceCountryViewModule::GetName() const { return ViewsName::DialogChoiceCountryViewModule; }

void DialogChoiceCountryViewModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void DialogChoiceCountryViewModule::HandleEvent(const EventObject& eventObject) {
  // A change while the dialog is closed can be ignored, because OnOpen sets the caption again.
  if (eventObject.Is(LocalMessageType::CC_REFRESH_LANGUAGE) && m_isOpen) OnLanguageChange();
}

engine::GameObject* DialogChoiceCountryViewModule::OnCreate() {
  engine::GameObject* root =
      ViewTools::InstantiateTemplate(kTemplatePath, "LDBD: ERROR: no country list template at {0}");
  if (!root) return nullptr;
  m_gameobject = root;
  const auto w = ScreenWidgets::Of(root);
  closeObject = w.Find("All_close");
  yesButton = w.Find("yesButton");
  yesLabel = w.Find<engine::UILabel>("yesLabel");
  scrollView = w.Find("Scroll View");
  if (engine::GameObject* b = yesButton.Get()) ViewTools::subscribeButtonEvent(b, [this] { OnClickOk(); });
  if (engine::GameObject* b = closeObject.Get()) ViewTools::subscribeButtonEvent(b, [this] { OnClickClose(); });
  return root;
}

void DialogChoiceCountryViewModule::OnOpen() {
  m_isOpen = true;
  ReadList();
  OnLanguageChange();
}

void DialogChoiceCountryViewModule::OnLanguageChange() {
  if (m_gameobject) LanguageManager::SetUILabelText(195, yesLabel);
}

void DialogChoiceCountryViewModule::ReadList() {
  LeaderboardService::Current().DownLoadPicture();
  std::vector<std::string> codes;
  for (const auto& row : Singleton<LocalModelManager>::GetSingleton().GetCountryList_countryModelInstance().GetAllElements())
    codes.push_back(row->code);
  AddItem(codes);
}

void DialogChoiceCountryViewModule::AddItem(const std::vector<std::string>& list) {
  // Entries that are already gone give null and are skipped. The selection is cleared along with
  // them, so it does not refer to an entry of the previous list.
  for (auto& item : m_items) {
    if (CountryCodeItem* old = item.Get()) engine::Object::Destroy(old->GetGameObject());
  }
  m_items.clear();
  m_ClickCountryCodeItem = nullptr;
  auto tmpl = ResourcesManager::Load<engine::TemplateAsset>(kItemTemplatePath);
  engine::GameObject* parent = scrollView.Get();
  // If the template or the scroll view is missing, the list stays empty with nothing selected, and
  // OK then does nothing.
  if (!tmpl || !parent) {
    Debuger::LogErrorFormat("LDBD: ERROR: no country entry template at {0}", kItemTemplatePath);
    return;
  }
  std::string current = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LEADERBOARD_COUNTRY_CODE, "");
  // An empty saved code is turned into the default code so that a plain text comparison can match
  // its entry. If no entry matches, none starts selected.
  if (current.empty()) current = LeaderboardFlag::kDefaultCode;
  for (std::size_t i = 0; i < list.size(); ++i) {
    engine::InstantiateOptions options;
    options.parent = parent->GetTransform();
    engine::GameObject* object = engine::Instantiate(*tmpl, options);
    // Positions come from i, not from the count of entries made, so an entry that could not be
    // created leaves its place blank.
    if (!object) continue;
    auto* item = object->AddComponent<CountryCodeItem>();
    item->Bind(this);
    item->setText(list[i], current);
    // Even indexes go left and odd ones right, and i / 2 is a whole-number row: entry 5 lands at x
    // 125, y 280 - 110 * 2 = 60.
    object->GetTransform()->SetLocalPosition(
        {i % 2 == 0 ? -125.0f : 125.0f, 280.0f - 110.0f * static_cast<float>(i / 2), 0});
    object->GetTransform()->SetLocalScale({1, 1, 1});
    m_items.push_back(item);
  }
}

void DialogChoiceCountryViewModule::OnClickOk() {
  CountryCodeItem* selected = m_ClickCountryCodeItem.Get();
  if (!selected) return;
  // The code is handed over before closing, since OnClose drops the selection. When the nickname
  // dialog cannot be found, the list still closes and the choice goes nowhere.
  if (auto* dialog = Views().GetViewModule<DialogChangeNameViewModule>(ViewsName::DialogChangeNameViewModule))
    dialog->ChangeCountryCode(selected->m_Code);
  Views().CloseView(ViewsName::DialogChoiceCountryViewModule);
}

void DialogChoiceCountryViewModule::OnClickClose() { Views().CloseView(ViewsName::DialogChoiceCountryViewModule); }

void DialogChoiceCountryViewModule::OnClose() {
  m_isOpen = false;
  // The entries were parented under this tree's scroll view, so only their handles are dropped
  // here, without destroying them one by one as AddItem does.
  m_items.clear();
  m_ClickCountryCodeItem = nullptr;
  closeObject = nullptr;
  yesButton = nullptr;
  yesLabel = nullptr;
  scrollView = nullptr;
  ViewTools::DestroyTemplateTree(m_gameobject, {kTemplatePath});
}
