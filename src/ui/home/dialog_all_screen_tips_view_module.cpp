/*
 * Shows a one-button tip whose icon position depends on the home screen's selection type. OnCreate
 * builds the tree and keeps handles to its widgets, OnOpen fills in the texts and places the icon,
 * and OnClose drops the handles and destroys the tree. The OK button goes through the view
 * manager, so teardown stays in OnClose.
 */
#include "ui/home/dialog_all_screen_tips_view_module.h"

#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "bridges/resources_manager.h"
#include "data/language_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_template.h"

std::string DialogAllScreenTipsViewModule::GetName() const { return ViewsName::DialogAllScreenTipsViewModule; }

void DialogAllScreenTipsViewModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

// The m_isOpen test ignores language changes while the tip is closed; OnOpen sets the texts again
// anyway.
void DialogAllScreenTipsViewModule::HandleEvent(const EventObject& eventObject) {
  if (eventObject.Is(LocalMessageType::CC_REFRESH_LANGUAGE) && m_isOpen) OnLanguageChange();
}

engine::GameObject* DialogAllScreenTipsViewModule::OnCreate() {
  engine::GameObject* root = ViewTools::InstantiateTemplate(kTemplatePath, "TIPS: ERROR: no tips template at {0}");
  if (!root) return nullptr;
  m_gameobject = root;
  const auto w = ScreenWidgets::Of(root);
  tipLabel = w.Find<engine::UILabel>("Label_Tips");
  okLabel = w.Find<engine::UILabel>("Label_ok");
  icon = w.Find("Leaderboard");
  okButton = w.Find("Button_OK");
  if (engine::GameObject* b = okButton.Get()) ViewTools::subscribeButtonEvent(b, [this] { OnClickOk(); });
  return root;
}

void DialogAllScreenTipsViewModule::OnOpen() {
  m_isOpen = true;
  OnLanguageChange();
  // Without a home module the selection type falls back to DefaultIn, so the icon lands at (-80,
  // -188).
  auto* home = Singleton<ViewModuleManager>::GetSingleton().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
  SetLeaderboardPostion(home ? home->m_selectType : LoginViewModule::SelectType::DefaultIn);
}

void DialogAllScreenTipsViewModule::OnLanguageChange() {
  if (!m_gameobject) return;
  LanguageManager::SetUILabelText(233, tipLabel);
  LanguageManager::SetUILabelText(30, okLabel);
}

// A type other than the two tested leaves the position alone. That yields the template's own place
// because the tree is rebuilt for the next opening, so no earlier move carries over.
void DialogAllScreenTipsViewModule::SetLeaderboardPostion(LoginViewModule::SelectType type) {
  engine::GameObject* object = icon.Get();
  if (!object) return;
  if (type == LoginViewModule::SelectType::DefaultIn) object->GetTransform()->SetLocalPosition({-80, -188, 0});
  if (type == LoginViewModule::SelectType::ListIn) object->GetTransform()->SetLocalPosition({-80, -80, 0});
}

void DialogAllScreenTipsViewModule::OnClickOk() {
  Singleton<ViewModuleManager>::GetSingleton().CloseView(ViewsName::DialogAllScreenTipsViewModule);
}

void DialogAllScreenTipsViewModule::OnClose() {
  m_isOpen = false;
  tipLabel = nullptr;
  okLabel = nullptr;
  icon = nullptr;
  okButton = nullptr;
  ViewTools::DestroyTemplateTree(m_gameobject, {kTemplatePath});
}
