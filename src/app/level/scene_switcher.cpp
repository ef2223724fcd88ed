/*
 * Swaps the menu's set of objects for the run's and back. A switch first sets the ambient light,
 * hides or destroys the named objects of the set being left and unloads unused resources; at the
 * end of the frame a routine instantiates the templates of the new set and shows again what was
 * hidden when that set was last left. After the run's set is loaded it is checked, and a run that
 * lacks a template or its controller goes back to the menu. The buffers are merged for the run and
 * split for the menu.
 */
#include "app/level/scene_switcher.h"

#include <fmt/format.h>

#include <string_view>

#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/game_type.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "bridges/resources_manager.h"
#include "engine/render/render_settings.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/instantiate.h"
#include "render/pools/buffer_manager.h"
#include "runstate/run_state.h"


void SceneSwitcher::Properties(engine::PropertyIO& io) {
  io.Field("menuSceneAmbientColor", menuSceneAmbientColor);
  io.Field("mainSceneAmbientColor", mainSceneAmbientColor);
  io.Field("menuSceneNameListToHide", menuSceneNameListToHide);
  io.Field("menuSceneNameListToDestroy", menuSceneNameListToDestroy);
  io.Field("menuSceneNameListToLoad", menuSceneNameListToLoad);
  io.Field("mainSceneNameListToHide", mainSceneNameListToHide);
  io.Field("mainSceneNameListToDestroy", mainSceneNameListToDestroy);
  io.Field("mainSceneNameListToLoad", mainSceneNameListToLoad);
}

namespace {
constexpr const char* kCloneMark = "(Clone)";
}  // namespace

SceneSwitcher* SceneSwitcher::Find() {
  engine::GameObject* object = engine::GameObject::Find(kObjectName);
  return object ? object->GetComponent<SceneSwitcher>() : nullptr;
}

void SceneSwitcher::Hide(const std::vector<std::string>& names, std::vector<engine::Handle<engine::GameObject>>& hidden) {
  // The list holds only the latest hide, and ShowAgain works from it. Names that find no object
  // are skipped, so there may be fewer handles than names.
  hidden.clear();
  for (const std::string& name : names) {
    if (engine::GameObject* object = engine::GameObject::Find(name)) {
      hidden.emplace_back(object);
      object->SetActive(false);
    }
  }
}

void SceneSwitcher::DestroyNamed(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    engine::GameObject* object = engine::GameObject::Find(name);
    // Destruction waits for the end of the frame; the name would still find the object meanwhile.
    if (object) engine::Object::DestroyImmediate(object);
  }
}

std::vector<std::string> SceneSwitcher::Load(const std::vector<std::string>& paths) {
  auto& resources = engine::Resources::Instance();
  std::vector<std::string> failed;
  for (const std::string& path : paths) {
    auto tmpl = resources.Exists(path) ? resources.Load<engine::TemplateAsset>(path) : nullptr;
    engine::GameObject* instance = tmpl ? engine::Instantiate(*tmpl) : nullptr;
    if (!instance) {
      // A path that cannot be loaded or instantiated is collected and the rest still load; the
      // caller decides what the failure means.
      failed.push_back(path);
      continue;
    }
    // The instance bears the template's own name, so the lists and the run find it by that name.
    std::string name = instance->Name();
    // Removes each mark, not just the last: "Road(Clone)(Clone)" becomes "Road". The search
    // resumes at the erased position because the text after the mark has moved there.
    for (size_t at = name.find(kCloneMark); at != std::string::npos; at = name.find(kCloneMark, at)) {
      name.erase(at, std::string_view(kCloneMark).size());
    }
    instance->SetName(name);
  }
  return failed;
}

// An empty answer means the run can go on. Failed paths come before the search for the controller,
// so the message names a template that really did not load.
std::string SceneSwitcher::MainSetFault(const std::vector<std::string>& failed) const {
  if (!failed.empty()) return failed.front();
  if (mainSceneNameListToLoad.empty()) return {};  // a switcher without run templates (tests) builds none
  // The run set must hold the run controller; its template is the one named after it, else the first.
  engine::GameObject* controller = engine::GameObject::Find(kRunControllerName);
  // The name alone is not enough: RunControllerCheck must also accept the object, otherwise a
  // template path is reported even though each one loaded.
  if (controller && RunControllerCheck::Current().IsRunController(*controller)) return {};
  for (const std::string& path : mainSceneNameListToLoad) {
    if (path.ends_with(kRunControllerName)) return path;
  }
  return mainSceneNameListToLoad.front();
}

void SceneSwitcher::LeaveUnbuiltRun(const std::string& fault) {
  Debuger::LogFaultFormat("SCSW: ERROR: the run cannot be built: {0} is missing or damaged; back to the menu", fault);
  ViewTools::ShowToast(fmt::format("World {0} cannot be played: {1} is missing or damaged.", RunView::WorldNum(), fault),
                       3.0f);
  // The menu state never left: once the menu set is back, its home page opens again.
  m_homeWhenMenuShown = true;
  // Takes the normal way back, so objects of the half-built run that the main lists name are
  // destroyed or hidden as after a played one.
  SwitchToSceneMenu();
}

void SceneSwitcher::ShowAgain(const std::vector<engine::Handle<engine::GameObject>>& hidden) {
  for (const auto& handle : hidden) {
    // An object may be gone since it was hidden; a handle that yields nothing is passed over.
    if (engine::GameObject* object = handle.Get()) object->SetActive(true);
  }
}

void SceneSwitcher::Awake() {
  engine::RenderSettings::SetAmbientLight(currentScene == SceneEnum::Main ? mainSceneAmbientColor
                                                                          : menuSceneAmbientColor);
}

void SceneSwitcher::SwitchToSceneMain() {
  engine::RenderSettings::SetAmbientLight(mainSceneAmbientColor);
  Hide(menuSceneNameListToHide, menuSceneObjListToHide);
  DestroyNamed(menuSceneNameListToDestroy);
  // Comes after the destruction, so that resources used only by the removed objects can be
  // released as well.
  engine::Resources::Instance().UnloadUnused();
  StartRoutine(SlowSwitchToSceneMain());
}

engine::Routine SceneSwitcher::SlowSwitchToSceneMain() {
  co_await engine::WaitForEndOfFrame();
  currentScene = SceneEnum::Main;
  BufferManager::mergeBuffers();
  const std::vector<std::string> failed = Load(mainSceneNameListToLoad);
  // Until SwitchToSceneMenu has run once this list is empty, and the call does nothing.
  ShowAgain(mainSceneObjListToHide);
  if (const std::string fault = MainSetFault(failed); !fault.empty()) LeaveUnbuiltRun(fault);
}

void SceneSwitcher::SwitchToSceneMenu() {
  engine::RenderSettings::SetAmbientLight(menuSceneAmbientColor);
  // The counterpart of the merge made when the run's set was built; it comes before that set is
  // taken apart.
  BufferManager::splitBuffers();
  DestroyNamed(mainSceneNameListToDestroy);
  Hide(mainSceneNameListToHide, mainSceneObjListToHide);
  engine::Resources::Instance().UnloadUnused();
  StartRoutine(SlowSwitchToSceneMenu());
}

engine::Routine SceneSwitcher::SlowSwitchToSceneMenu() {
  co_await engine::WaitForEndOfFrame();
  currentScene = SceneEnum::Menu;
  Load(menuSceneNameListToLoad);
  ShowAgain(menuSceneObjListToHide);
  // Called once the menu objects are loaded and visible again, but before the top view is closed.
  if (OnMenuSetShown) OnMenuSetShown();
  Singleton<ViewModuleManager>::GetSingleton().CloseView(ViewsName::TopViewModule);
  if (m_homeWhenMenuShown) {
    // Cleared before the event goes out, so a request made by a listener during the dispatch is
    // not lost. An ordinary return to the menu does not send this event from here.
    m_homeWhenMenuShown = false;
    Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_REFRESH_GAMETYPE, GameType::Ready);
  }
}

void SceneSwitcher::ReLoadSceneMain() { StartRoutine(SlowLoadMain()); }

// Rebuilds the run in place: currentScene, the ambient light and the menu's hidden objects stay
// untouched. The first wait lets the current frame finish with the old objects, and the second
// puts a frame end between removing them and building the new ones. The same check as in
// SlowSwitchToSceneMain follows the load.
engine::Routine SceneSwitcher::SlowLoadMain() {
  co_await engine::WaitForEndOfFrame();
  BufferManager::splitBuffers();
  DestroyNamed(mainSceneNameListToDestroy);
  co_await engine::WaitForEndOfFrame();
  BufferManager::mergeBuffers();
  ShowAgain(mainSceneObjListToHide);
  const std::vector<std::string> failed = Load(mainSceneNameListToLoad);
  if (const std::string fault = MainSetFault(failed); !fault.empty()) LeaveUnbuiltRun(fault);
}
