/*
 * Opens, closes and stacks the screens. Registration files a screen under its name, layer and
 * mutex group; OpenView closes the open screens of its group, makes the tree when there is none,
 * raises its panels above the layer's earlier ones and puts it at the front position. CloseView
 * moves the tree away but keeps it in m_panelRoots for the next opening. m_viewStates holds which
 * screens are open, and m_currentViewLayerDepth the highest depth given out in each layer.
 */
#include "app/framework/view_module_manager.h"

#include "app/core/debuger.h"
#include "app/framework/view_pool.h"
#include "app/widgets/kpl_panel.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_panel.h"

// Without this the first use of a layer's depth would start from zero instead of its base.
ViewModuleManager::ViewModuleManager() { ResetDepthBaseValue(); }

void ViewModuleManager::SetUIRoot(engine::GameObject* root) {
  m_UIRoot = root;
  m_uicamera = nullptr;
  // Only the root's first child is searched for the camera; without one, SetUIRootActive switches
  // just the touch input.
  if (root && root->ChildCount() > 0) m_uicamera = root->ChildAt(0)->GetComponent<engine::UICamera>();
  // A new UI root takes touches from its start. A live run switches the interface's touches off until its
  // end; a scene cleared mid-run (a second boot of the game in one process) must not leave them off.
  if (root) engine::UICamera::SetInputEnabled(true);
}

void ViewModuleManager::SetViewPool(ViewPool* pool) { m_viewPool = pool; }
ViewPool* ViewModuleManager::GetViewPool() const { return m_viewPool.Get(); }

void ViewModuleManager::SetUIRootActive(bool active) {
  if (!m_UIRoot) return;
  engine::UICamera::SetInputEnabled(active);
  if (engine::UICamera* camera = m_uicamera.Get()) camera->GetGameObject()->SetActive(active);
}

void ViewModuleManager::RegisterViewModule(std::shared_ptr<ViewModule> view, ViewLayer layer, MutexType mutex) {
  if (!view) return;
  const std::string name = view->GetName();
  auto& bus = Singleton<EventSystem>::GetSingleton();
  // A module registered again, or replaced under its name, leaves the bus first: the bus must not outlive
  // what the registry held, nor hear one module twice.
  if (std::shared_ptr<ViewModule> old = GetByKey(name)) bus.UnSubscribeAll(old.get());
  // Read before Register, after which every name would be known. A name registered again keeps its
  // first layer and group, and the ones passed now are ignored.
  const bool known = ContainsKey(name);
  Register(name, view);
  view->SubscribeEvents(bus);
  if (!known) {
    m_viewLayers[layer].push_back(name);
    AddMutexData(mutex, name);
  }
}

void ViewModuleManager::AddMutexData(MutexType mutex, const std::string& name) {
  if (mutex == MutexType::NONE_MUTEX) return;
  mutexPanelDic[mutex].push_back(name);
}

void ViewModuleManager::UnRegisterViewModule(const std::shared_ptr<ViewModule>& view) {
  if (!view) return;
  // The registered module is taken off the bus, not the argument, which may be another object of
  // the same name.
  if (std::shared_ptr<ViewModule> registered = GetByKey(view->GetName())) {
    Singleton<EventSystem>::GetSingleton().UnSubscribeAll(registered.get());
  }
  UnRegister(view->GetName());
}

// The list includes the name itself. It is returned as a copy, so a close handler that registers
// screens cannot disturb the loop in OpenView.
std::vector<std::string> ViewModuleManager::GetMutexListByName(const std::string& name) const {
  for (const auto& [group, names] : mutexPanelDic) {
    for (const auto& n : names) {
      if (n == name) return names;
    }
  }
  return {};
}

ViewLayer ViewModuleManager::GetViewLayer(const ViewModule& view) const {
  const std::string name = view.GetName();
  for (const auto& [layer, names] : m_viewLayers) {
    for (const auto& n : names) {
      if (n == name) return layer;
    }
  }
  return ViewLayer::VL_NORMAL;
}

void ViewModuleManager::OpenView(const std::string& name) {
  // This shared_ptr keeps the module alive through the calls below, even if a handler replaces or
  // unregisters it.
  std::shared_ptr<ViewModule> view = GetByKey(name);
  if (!view) return;

  for (const std::string& other : GetMutexListByName(name)) {
    // Without the name test, opening a screen that is already open would close it first.
    if (other != name && IsOpened(other)) CloseView(other);
  }

  auto root = m_panelRoots.find(name);
  // A tree its screen destroyed on closing lives until the frame ends: an opening in that frame makes a new one.
  if (root == m_panelRoots.end() || !root->second || root->second->IsDestroying()) {
    engine::GameObject* created = view->OnCreate();
    if (!created) {
      Debuger::LogErrorFormat("VMMG: ERROR: the screen {0} made no widget tree; it is not opened", name);
      return;
    }
    m_panelRoots[name] = created;
    if (engine::GameObject* uiRoot = m_UIRoot.Get()) {
      created->GetTransform()->SetParent(uiRoot->GetTransform(), true);
    }
    created->GetTransform()->SetLocalScale({1, 1, 1});
  }

  // Set before SetPositionZ, which does nothing for a screen without an entry in m_viewStates.
  m_viewStates[name] = true;
  AdjustViewDepth(*view);
  if (auto it = m_monobehaviorViewDeactiveWhenClose.find(name); it != m_monobehaviorViewDeactiveWhenClose.end()) {
    if (engine::Component* c = it->second.first.Get()) c->SetEnabled(true);
  }
  SetPositionZ(name);
  view->OnOpen();
}

void ViewModuleManager::AdjustViewDepth(const ViewModule& view) {
  const ViewLayer layer = GetViewLayer(view);
  // With the layer at 10 and panels authored at 0 and 3, depth is 11, the panels get 11 and 14,
  // and the layer ends at 14, so the next screen starts at 15.
  const int depth = m_currentViewLayerDepth[layer] + 1;
  m_currentViewLayerDepth[layer] = depth;
  const int authored = SetViewDepth(view, depth);
  m_currentViewLayerDepth[layer] = depth + authored;
}

int ViewModuleManager::SetViewDepth(const ViewModule& view, int depth) {
  const std::string name = view.GetName();
  auto root = m_panelRoots.find(name);
  if (root == m_panelRoots.end() || !root->second) return 0;
  // Starting at 0 keeps negative authored depths from lowering the layer's mark.
  int largest = 0;
  for (engine::UIPanel* panel : root->second->GetComponentsInChildren<engine::UIPanel>(true)) {
    const int authored = panel->AuthoredDepth();
    if (authored > largest) largest = authored;
    // Counted from the authored depth, not the current one, so repeated openings do not add up.
    panel->SetDepth(depth + authored);
    if (auto* clickAway = dynamic_cast<KPLPanel*>(panel)) {
      clickAway->m_viewName = name;
      if (clickAway->m_isTip) m_tips.push_back(name);
    }
  }
  return largest;
}

void ViewModuleManager::SetPositionZ(const std::string& name) {
  auto root = m_panelRoots.find(name);
  if (root == m_panelRoots.end() || m_viewStates.find(name) == m_viewStates.end()) return;
  // Shifts every open screen by one step; one whose z has reached the limit is pinned there.
  for (const auto& [other, open] : m_viewStates) {
    if (!open) continue;
    auto it = m_panelRoots.find(other);
    if (it == m_panelRoots.end() || !it->second) continue;
    engine::Transform* t = it->second->GetTransform();
    if (t->LocalPosition().z >= m_positionMaxDepth.z) {
      t->SetLocalPosition(m_positionMaxDepth);
    } else {
      t->SetLocalPosition(t->LocalPosition() + m_positionDepth);
    }
  }
  // Must follow the loop: the opening screen is already marked open, so the loop has moved it too.
  if (engine::GameObject* opening = root->second.Get()) opening->GetTransform()->SetLocalPosition(m_openPosition);
}

void ViewModuleManager::CloseView(const std::string& name) {
  std::shared_ptr<ViewModule> view = GetByKey(name);
  if (!view) return;
  auto root = m_panelRoots.find(name);
  if (root == m_panelRoots.end() || !root->second) return;
  root->second->GetTransform()->SetLocalPosition(m_closePosition);
  // Marked closed before OnClose and the event, so handlers that ask IsOpened get false. CloseView
  // tests only for a tree, not for the open state, so callers that must not run OnClose twice ask
  // IsOpened first.
  m_viewStates[name] = false;
  view->OnClose();
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_CLOSE_VIEW, name);
  if (auto it = m_monobehaviorViewDeactiveWhenClose.find(name); it != m_monobehaviorViewDeactiveWhenClose.end()) {
    // A stored true disables the component while the screen is closed, and false leaves it
    // enabled; OpenView enables it either way.
    if (engine::Component* c = it->second.first.Get()) c->SetEnabled(!it->second.second);
  }
}

void ViewModuleManager::ToggleView(const std::string& name) {
  if (!ContainsKey(name)) return;
  engine::GameObject* root = GetViewGameObject(name);
  if (root && root->ActiveSelf()) {
    CloseView(name);
  } else {
    OpenView(name);
  }
}

void ViewModuleManager::CloseAllView() {
  // A copy: a screen's close handler may register or replace screens.
  const std::vector<std::string> names = GetAllKeys();
  for (const std::string& name : names) {
    if (IsOpened(name)) CloseView(name);
  }
  // Closing a screen does not lower its layer's depth, so the marks grow with each opening until
  // this reset.
  ResetDepthBaseValue();
}

void ViewModuleManager::CloseAllTips() {
  // A copy, because handlers run by CloseView may open another tip and so add to m_tips during the
  // loop.
  const std::vector<std::string> tips = m_tips;
  for (const std::string& name : tips) CloseView(name);
}

bool ViewModuleManager::IsOpened(const std::string& name) const {
  if (!ContainsKey(name)) return false;
  // A tree that went with its scene (the registry outlives it: a later boot of the game in one process)
  // leaves its screen closed.
  auto root = m_panelRoots.find(name);
  if (root == m_panelRoots.end() || !root->second) return false;
  auto state = m_viewStates.find(name);
  return state != m_viewStates.end() && state->second;
}

engine::GameObject* ViewModuleManager::GetViewGameObject(const std::string& name) const {
  auto it = m_panelRoots.find(name);
  // A closed screen still answers its tree as long as the tree exists.
  return it == m_panelRoots.end() ? nullptr : it->second.Get();
}

void ViewModuleManager::ResetDepthBaseValue() {
  for (const auto& [layer, base] : m_viewLayerBaseDepth) m_currentViewLayerDepth[layer] = base;
}
