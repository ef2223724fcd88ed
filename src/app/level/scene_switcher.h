#pragma once
// Swaps the menu and run object sets in the one scene, on the scene object "SceneSwitcher". Objects of the
// side being left are hidden (remembered, since hidden objects cannot be found by name) or destroyed,
// templates of the side being entered are instantiated and its hidden objects shown again, the ambient
// colour changes, and the world's geometry pools are merged in or split off. Each swap does its first half
// at once and its second half at the end of the frame, in a routine on this component (two frames for a
// reload). Names that find no active object and paths that load nothing are skipped, except on the way
// into the run: a run template that is missing, damaged or without the run controller (a "GameManager"
// object with its component) is logged, the player is told, and the menu set comes back. An instantiated
// template loses every "(Clone)" from its name, so it bears the template's own name and is found by it.
//
// Template properties: "menuSceneAmbientColor", "mainSceneAmbientColor" ([r, g, b, a]) and the six name
// lists "menuSceneNameListToHide", "menuSceneNameListToDestroy", "menuSceneNameListToLoad",
// "mainSceneNameListToHide", "mainSceneNameListToDestroy", "mainSceneNameListToLoad".

#include <functional>
#include <string>
#include <vector>

#include "app/core/seam.h"
#include "engine/math/types.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class PropertyIO;
}

// Whether an object carries the run controller's component; the run is built after the switcher, and the
// shell installs the run's answer. While nothing is installed every object is taken for the controller.
class RunControllerCheck : public Seam<RunControllerCheck> {
 public:
  virtual ~RunControllerCheck() = default;
  virtual bool IsRunController(const engine::GameObject& /*object*/) const { return true; }
};

class SceneSwitcher : public engine::Component {
 public:
  enum class SceneEnum { Menu = 0, Main = 1 };

  static constexpr const char* kObjectName = "SceneSwitcher";
  static constexpr const char* kRunControllerName = "GameManager";

  engine::Color menuSceneAmbientColor{0.55f, 0.6f, 0.7f, 1};
  engine::Color mainSceneAmbientColor{0.8f, 0.8f, 0.8f, 1};
  std::vector<std::string> menuSceneNameListToHide;
  std::vector<std::string> menuSceneNameListToDestroy;
  std::vector<std::string> menuSceneNameListToLoad;
  std::vector<std::string> mainSceneNameListToHide;
  std::vector<std::string> mainSceneNameListToDestroy;
  std::vector<std::string> mainSceneNameListToLoad;
  static inline SceneEnum currentScene = SceneEnum::Menu;
  // What the shell does once the menu set is back; the launcher installs its return to the menu state.
  // Nothing happens while none is installed.
  static inline std::function<void()> OnMenuSetShown;
  std::vector<engine::Handle<engine::GameObject>> menuSceneObjListToHide;
  std::vector<engine::Handle<engine::GameObject>> mainSceneObjListToHide;

  // The switcher on the scene object "SceneSwitcher", or null.
  static SceneSwitcher* Find();

  // The scene starts lit with the ambient of the set it shows (the menu's at boot), the same colour a swap
  // into that set gives, so the home scenery looks alike at boot and after a run.
  void Awake() override;

  void SwitchToSceneMain();
  void SwitchToSceneMenu();
  void ReLoadSceneMain();
  engine::Routine SlowSwitchToSceneMain();
  engine::Routine SlowSwitchToSceneMenu();
  engine::Routine SlowLoadMain();

  void Properties(engine::PropertyIO& io);

 private:
  static void Hide(const std::vector<std::string>& names, std::vector<engine::Handle<engine::GameObject>>& hidden);
  static void DestroyNamed(const std::vector<std::string>& names);
  // Builds each template; answers the paths that built nothing (missing, unreadable or empty).
  static std::vector<std::string> Load(const std::vector<std::string>& paths);
  // Empty when the run set stands, else the file it lacks.
  std::string MainSetFault(const std::vector<std::string>& failed) const;
  void LeaveUnbuiltRun(const std::string& fault);
  static void ShowAgain(const std::vector<engine::Handle<engine::GameObject>>& hidden);

  bool m_homeWhenMenuShown = false;  // a run that could not be built: the home page opens with the menu set
};
