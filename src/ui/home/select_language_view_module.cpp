/*
 * Builds the language picker and keeps its highlight in step with the current language. OnCreate
 * lays out one entry per row of the language table and files it in languageDic under the row id.
 * OnOpen and the language event share OnLanguageChange, which sets the title and walks that map to
 * mark one entry and unmark the others. OnClose empties the map with the handles, so the entries
 * are made anew with the next tree.
 */
#include "ui/home/select_language_view_module.h"

#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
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
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_template.h"
#include "ui/home/language_ui_script.h"

std::string SelectLanguageViewModule::GetName() const { return ViewsName::SelectLanguageViewModule; }

void SelectLanguageViewModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void SelectLanguageViewModule::HandleEvent(const EventObject& eventObject) {
  if (eventObject.Is(LocalMessageType::CC_REFRESH_LANGUAGE)) OnLanguageChange();
}

engine::GameObject* SelectLanguageViewModule::OnCreate() {
  engine::GameObject* root =
      ViewTools::InstantiateTemplate(kTemplatePath, "LANG: ERROR: no language picker template at {0}");
  if (!root) return nullptr;
  m_gameobject = root;
  const auto widgets = ScreenWidgets::Of(root);
  closeButton = widgets.Find("CloseButton");
  languagesObject = widgets.Find("LanguagesObject");
  titleLabel = widgets.Find<engine::UILabel>("TitleLabel");

  auto entry = ResourcesManager::Load<engine::TemplateAsset>(kEntryTemplatePath);
  engine::GameObject* parent = languagesObject.Get();
  const auto& rows = Singleton<LocalModelManager>::GetSingleton().GetLanguage_logogramtableModelInstance().GetAllElements();
  // Without the entry template or the parent object the picker still opens, with its title and
  // close button but no entries.
  if (entry && parent) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      engine::InstantiateOptions options;
      options.parent = parent->GetTransform();
      engine::GameObject* item = engine::Instantiate(*entry, options);
      if (!item) continue;
      item->GetTransform()->SetLocalScale({1, 1, 1});
      // Even indexes go to the left column and odd ones to the right. Index 3 lands at (292, -137)
      // and index 4 at (0, -274). The place comes from the index and not from a count of entries
      // made, so a failed entry leaves a gap and the others keep their places.
      item->GetTransform()->SetLocalPosition(
          {static_cast<float>(i % 2) * kColumnStep, static_cast<float>(i / 2) * kRowStep, 0});
      auto* script = item->AddComponent<LanguageUIScript>();
      script->Instantiate(*rows[i]);
      // Ids have to be unique: a repeated one would replace the earlier entry here, which would
      // then stay on screen without being marked or unmarked.
      languageDic[rows[i]->id] = script;
    }
  } else {
    Debuger::LogErrorFormat("LANG: ERROR: no language entry template at {0}", kEntryTemplatePath);
  }
  if (engine::GameObject* b = closeButton.Get()) ViewTools::subscribeButtonEvent(b, [this] { OnClickCloseButton(); });
  return root;
}

void SelectLanguageViewModule::OnOpen() { OnLanguageChange(); }

void SelectLanguageViewModule::OnClickCloseButton() {
  Singleton<ViewModuleManager>::GetSingleton().CloseView(ViewsName::SelectLanguageViewModule);
}

void SelectLanguageViewModule::OnLanguageChange() {
  // A language event can also arrive while the picker is closed, when there is nothing to update.
  if (!m_gameobject) return;
  LanguageManager::SetUILabelText(1, titleLabel);
  // Row ids run one ahead of the language enum, so enum value 0 matches row id 1.
  const int current = static_cast<int>(Singleton<LanguageManager>::GetSingleton().GetCurrentLanguage()) + 1;
  for (auto& [id, entry] : languageDic) {
    if (LanguageUIScript* script = entry.Get()) script->SetLanguageSelect(id == current);
  }
}

void SelectLanguageViewModule::OnClose() {
  closeButton = nullptr;
  titleLabel = nullptr;
  languagesObject = nullptr;
  languageDic.clear();
  ViewTools::DestroyTemplateTree(m_gameobject, {kTemplatePath});
}
