/*
 * Builds the offer's tree from its template, fills in the run's percentage and the number of super
 * hearts held when it opens, and destroys the tree when it closes. Widgets are reached through
 * m_w, which OnCreate binds to the new root and OnClose unbinds. Declining branches on whether the
 * current run is a climb.
 */
#include "ui/store/purchase_super_heart_view_module.h"

#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/screen_access.h"
#include "app/framework/text_format.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "ball/finish_manager.h"
#include "bridges/resources_manager.h"
#include "data/language_manager.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_template.h"
#include "run/game_manager_services.h"
#include "save/records/prop_util.h"
#include "ui/home/climbing_tower.h"

std::string PurchaseSuperHeartViewModule::GetName() const { return ViewsName::PurchaseSuperHeartViewModule; }

engine::GameObject* PurchaseSuperHeartViewModule::OnCreate() {
  auto tmpl = ResourcesManager::Load<engine::TemplateAsset>(kTemplate);
  if (!tmpl) {
    Debuger::LogErrorFormat("SHOP: ERROR: no template for the super-heart offer at {0}", kTemplate);
    return nullptr;
  }
  // Registration comes before Instantiate so that the template's UI component types are known when
  // the tree is built.
  engine::RegisterUIComponents();
  engine::GameObject* root = engine::Instantiate(*tmpl);
  if (!root) return nullptr;
  m_w.Bind(root);
  return root;
}

void PurchaseSuperHeartViewModule::OnOpen() {
  m_w.SetText("progress", FormatText(Text(kTextProgress), {std::to_string(FinishManager::ProgressPercentage)}));
  m_w.SetText("super_heart_num", std::to_string(PropUtil::Super_Heart()));
  m_w.SetTextId("explain_1", kTextSuperHeartExplain);
  m_w.SetTextId("explain_2", kTextSuperHeartWhere);
  // Opening an open screen runs this again: the handler is set, not added.
  m_w.ClearClicks("close");
  m_w.OnClick("close", [this] { OnClickClose(); });
}

void PurchaseSuperHeartViewModule::OnClose() {
  // The root is read from m_w, so it has to be destroyed before the binding is cleared. The
  // template is unloaded last, after its instance has been given up.
  if (engine::GameObject* root = m_w.Root()) engine::Object::Destroy(root);
  m_w.Bind(nullptr);
  ResourcesManager::Unload({kTemplate});
}

void PurchaseSuperHeartViewModule::OnClickClose() {
  // The early return matters: in a climb this screen stays open and no result view is opened from
  // here.
  if (RunLevelServices::Current().IsClimbing()) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        LocalMessageType::CC_OPEN_RETAIN_VIEW, static_cast<int>(ClimbTowerRetainViewModule::eOpenType::ClimbTower));
    return;
  }
  Views().OpenView(ViewsName::ResultNormalViewModule);
  Views().CloseView(GetName());
}
