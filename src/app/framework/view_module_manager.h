#pragma once
// The screen registry. Screens are opened and closed only here:
//   - opening creates the screen's tree on first use (or when it was destroyed), attaches it under the UI
//     root, gives its panels a running depth on the screen's layer (base plus each panel's authored depth,
//     so re-opening never compounds), pushes the other open screens 100 units back along z (at most to
//     3000) and brings the opened one to z 0, closes the other open screens of its mutual-exclusion group
//     and then calls OnOpen;
//   - closing never deactivates a tree: it moves it to (100000, 0, 0), marks the screen closed, calls
//     OnClose and announces CC_CLOSE_VIEW with the screen's name.
// Running depths only grow until CloseAllView puts them back to the layer bases (VL_BOTTOM 1,
// VL_NORMAL 10000). Unknown names do nothing and lookups of them answer null. Main thread only; opening and
// closing may happen from event handlers, CC_CLOSE_VIEW handlers included.
// Reach it through Singleton<ViewModuleManager>::GetSingleton().

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/core/event_system.h"
#include "app/core/register_able.h"
#include "app/core/singleton.h"
#include "app/framework/module.h"
#include "app/framework/view_layer.h"
#include "engine/math/types.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

namespace engine {
class UICamera;
}
class ViewPool;

class ViewModuleManager : public RegisterAble<std::string, std::shared_ptr<ViewModule>> {
 public:
  static inline const std::map<ViewLayer, int> m_viewLayerBaseDepth = {{ViewLayer::VL_BOTTOM, 1},
                                                                       {ViewLayer::VL_NORMAL, 10000}};

  ViewModuleManager();

  // Stores the root of the widget tree and takes the UI camera from its first child; the interface takes
  // touches again.
  void SetUIRoot(engine::GameObject* root);
  engine::GameObject* GetUIRoot() const { return m_UIRoot.Get(); }
  void SetViewPool(ViewPool* pool);
  ViewPool* GetViewPool() const;
  // Switches the toolkit's input and the UI camera's object on or off; nothing while no root is set.
  void SetUIRootActive(bool active);

  // Registers under the screen's name, subscribes its events, files it on the layer and in the group.
  void RegisterViewModule(std::shared_ptr<ViewModule> view, ViewLayer layer, MutexType mutex);
  // For a screen that is a component: adds it to the UI root object (disabled when the flag is set), and
  // enables it at each opening and switches it back at each closing. No screen of the game uses it.
  template <class T>
  T* RegisterViewModule(bool deactiveWhenClose, MutexType mutex);
  void AddMutexData(MutexType mutex, const std::string& name);
  // Removes the name from the registry only (layer, group, tree and subscriptions stay).
  void UnRegisterViewModule(const std::shared_ptr<ViewModule>& view);

  std::shared_ptr<ViewModule> GetViewModule(const std::string& name) const { return GetByKey(name); }
  // The screen under the name when it is a T, else null.
  template <class T>
  T* GetViewModule(const std::string& name) const {
    return dynamic_cast<T*>(GetByKey(name).get());
  }

  void OpenView(const std::string& name);
  void CloseView(const std::string& name);
  // Kept without a caller: one of the operations ViewModuleManager offers; nothing in the game uses it yet.
  void ToggleView(const std::string& name);
  void CloseAllView();
  // Kept without a caller: one of the operations ViewModuleManager offers; nothing in the game uses it yet.
  void CloseAllTips();
  // True only when the screen is registered, has a tree that still exists and an open flag that is set.
  bool IsOpened(const std::string& name) const;
  // The screen's root object, null when none was created or it is gone.
  engine::GameObject* GetViewGameObject(const std::string& name) const;

  // Steps of the algorithms, public for the screens that re-layer their own pages.
  std::vector<std::string> GetMutexListByName(const std::string& name) const;
  ViewLayer GetViewLayer(const ViewModule& view) const;
  void AdjustViewDepth(const ViewModule& view);
  int SetViewDepth(const ViewModule& view, int depth);
  void SetPositionZ(const std::string& name);
  void ResetDepthBaseValue();

  int CurrentDepth(ViewLayer layer) const { return m_currentViewLayerDepth.at(layer); }
  const std::vector<std::string>& Tips() const { return m_tips; }

  const engine::Vector3 m_openPosition{0, 0, 0};
  const engine::Vector3 m_closePosition{100000, 0, 0};
  const engine::Vector3 m_positionDepth{0, 0, 100};
  const engine::Vector3 m_positionMaxDepth{0, 0, 3000};

  // Tests put the process back to its start through ProcessReset (tests/support/process_reset.h).
  friend struct ProcessReset;

 private:
  engine::Handle<engine::GameObject> m_UIRoot;
  std::map<std::string, engine::Handle<engine::GameObject>> m_panelRoots;
  std::map<std::string, std::pair<engine::Handle<engine::Component>, bool>> m_monobehaviorViewDeactiveWhenClose;
  std::map<MutexType, std::vector<std::string>> mutexPanelDic;
  std::map<std::string, bool> m_viewStates;
  engine::Handle<ViewPool> m_viewPool;
  std::map<ViewLayer, int> m_currentViewLayerDepth;
  std::vector<std::string> m_tips;
  std::map<ViewLayer, std::vector<std::string>> m_viewLayers;
  engine::Handle<engine::UICamera> m_uicamera;
};

template <class T>
T* ViewModuleManager::RegisterViewModule(bool deactiveWhenClose, MutexType mutex) {
  engine::GameObject* root = m_UIRoot.Get();
  if (!root) return nullptr;
  T* component = root->AddComponent<T>();
  if (deactiveWhenClose) component->SetEnabled(false);
  const std::string name = component->GetName();
  m_monobehaviorViewDeactiveWhenClose[name] = {engine::Handle<engine::Component>(component), deactiveWhenClose};
  // The component belongs to its object; the registry only refers to it.
  Register(name, std::shared_ptr<ViewModule>(std::shared_ptr<ViewModule>(), component));
  component->SubscribeEvents(Singleton<EventSystem>::GetSingleton());
  AddMutexData(mutex, name);
  return component;
}
