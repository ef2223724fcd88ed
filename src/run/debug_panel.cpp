/*
 * Builds, updates and removes a panel whose buttons flip static switches of GameManager or end the
 * run. The panel's only own state is the handle m_root; the switches stay in GameManager, and
 * Refresh copies them into the labels.
 */
#include "run/debug_panel.h"

#include "app/core/debuger.h"
#include "app/core/singleton.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "ball/ball.h"
#include "bridges/resources_manager.h"
#include "engine/scene/game_object.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_template.h"
#include "run/game_manager.h"
#include "save/records/debug_config.h"

namespace {
engine::UILabel* LabelOf(engine::GameObject* root, const std::string& name) {
  const auto widgets = ScreenWidgets::Of(root);
  return widgets.Find<engine::UILabel>(name);
}
}  // namespace

// Can be called repeatedly: an existing panel is kept, and a switch turned off since the last call
// removes it.
void DebugPanel::Show() {
  if (!DebugConfig::RoleDebug) {
    Remove();
    return;
  }
  if (m_root) return;
  auto tmpl = ResourcesManager::Load<engine::TemplateAsset>(kTemplatePath);
  if (!tmpl) {
    Debuger::LogErrorFormat("GMMN: ERROR: no template for the debug panel at {0}", kTemplatePath);
    return;
  }
  engine::RegisterUIComponents();
  engine::InstantiateOptions options;
  if (engine::GameObject* uiRoot = Singleton<ViewModuleManager>::GetSingleton().GetUIRoot()) options.parent = uiRoot->GetTransform();
  engine::GameObject* root = engine::Instantiate(*tmpl, options);
  if (!root) return;
  // Must be set before the Refresh below, which finds the labels through m_root.
  m_root = root;
  const auto widgets = ScreenWidgets::Of(root);
  // The actions are static and capture nothing, so the buttons depend on no panel object.
  ViewTools::subscribeButtonEvent(widgets.Find("ImmortalButton"), [] { ToggleImmortal(); });
  ViewTools::subscribeButtonEvent(widgets.Find("DieButton"), [] { DieNow(); });
  ViewTools::subscribeButtonEvent(widgets.Find("ReviveButton"), [] { ToggleUnlimitedRevives(); });
  Refresh();
}

void DebugPanel::Refresh() {
  engine::GameObject* root = m_root.Get();
  if (!root) return;
  // Each label is looked up by name and skipped if the template lacks it.
  if (engine::UILabel* label = LabelOf(root, "ImmortalButtonLabel")) label->SetText(ImmortalLabel(GameManager::Not_Death));
  if (engine::UILabel* label = LabelOf(root, "ReviveButtonLabel")) label->SetText(ReviveLabel(GameManager::Not_Archiving));
  if (engine::UILabel* label = LabelOf(root, "Banner")) label->SetText(Banner(GameManager::sGUIShowText));
}

void DebugPanel::Remove() {
  if (engine::GameObject* root = m_root.Get()) engine::Object::Destroy(root);
  // Cleared at once, so that the next Show builds a new panel.
  m_root = nullptr;
}

void DebugPanel::ToggleImmortal() {
  GameManager::Not_Death = !GameManager::Not_Death;
  // Updates the label right away; without a panel this does nothing and the switch is still
  // flipped.
  Refresh();
}

// Only a live run dies: a second death of a dead ball would end its run twice.
void DebugPanel::DieNow() {
  if (!RunView::GameStarted() || GameManager::GameOver) return;
  if (Ball* ball = RunView::TheBall()) ball->Destroy(GameManager::DangerType::Riser);
  // Called even when there was no ball to destroy.
  GameManager::OnDeath(false);
}

void DebugPanel::ToggleUnlimitedRevives() {
  // EndGameTools::EndGame reads this switch; while it is on, the count of used revives no longer
  // rules out the checkpoint's revive.
  GameManager::Not_Archiving = !GameManager::Not_Archiving;
  Refresh();
}
