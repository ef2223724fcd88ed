// The object-set swap on the boot scene's own lists: from the ready menu into a run, back to the menu, into
// a run again and a reload of it, through the roads the game takes (the level-select view's load step, the
// run's exit and restart), checking what is hidden, destroyed, loaded and shown again at each step.
// It needs no fresh process, so it may run after the start-up tests of this program, which do.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/app_components.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/level/scene_switcher.h"
#include "app/states/game_app.h"
#include "engine/app/application.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/device/device.h"
#include "engine/prefs/pref_store.h"
#include "engine/render/camera.h"
#include "engine/render/render_components.h"
#include "engine/render/render_settings.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/time/time.h"
#include "engine/ui/ui_template.h"
#include "render/pools/buffer_manager.h"
#include "run/game_manager.h"

namespace {

// The root objects of the scene with this name, active or not.
int RootsNamed(const engine::Scene& scene, const std::string& name) {
  return static_cast<int>(std::count_if(scene.Roots().begin(), scene.Roots().end(),
                                        [&](engine::Transform* t) { return t->GetGameObject()->Name() == name; }));
}
bool AnyRootCloneNamed(const engine::Scene& scene) {
  return std::any_of(scene.Roots().begin(), scene.Roots().end(),
                     [](engine::Transform* t) { return t->GetGameObject()->Name().find("(Clone)") != std::string::npos; });
}
bool Listed(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

TEST(ObjectSetSwapEndToEnd, TheBootScenesListsSwapTheMenuAndRunSetsBackAndForth) {
  auto previous = engine::SetPrefs(engine::MakeMemoryPrefStore());
  engine::Device::Set(engine::DeviceFacts::Headless(TR_PACKAGE_DIR));
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
  engine::Time::Reset();
  engine::RegisterRenderComponents();
  engine::RegisterUIComponents();
  RegisterAppComponents();
  engine::Scene& scene = *engine::Scene::Active();
  engine::UseTemplateScenes();
  ASSERT_TRUE(scene.Load(engine::kBootSceneName));
  engine::HeadlessSettings settings;
  settings.frameTime = 1.0f / 60.0f;
  engine::HeadlessBackend backend(scene, settings);
  for (int i = 0; i < 60 * 4; ++i) backend.Step();  // the loading run ends in the ready menu
  GameApp& app = Singleton<GameApp>::GetSingleton();

  SceneSwitcher* switcher = SceneSwitcher::Find();
  ASSERT_NE(switcher, nullptr);
  engine::Handle<engine::GameObject> launcher(engine::GameObject::Find("GameLaunger"));
  engine::Handle<engine::GameObject> switcherObject(switcher->GetGameObject());
  ASSERT_TRUE(launcher);
  // The launcher and the switcher stay on neither side.
  for (const auto* list : {&switcher->menuSceneNameListToHide, &switcher->menuSceneNameListToDestroy,
                           &switcher->mainSceneNameListToHide, &switcher->mainSceneNameListToDestroy}) {
    EXPECT_FALSE(Listed(*list, "GameLaunger"));
    EXPECT_FALSE(Listed(*list, "SceneSwitcher"));
    EXPECT_FALSE(list->empty());
  }
  ASSERT_FALSE(switcher->mainSceneNameListToLoad.empty());
  ASSERT_FALSE(switcher->menuSceneNameListToLoad.empty());
  for (const auto& path : switcher->mainSceneNameListToLoad) EXPECT_TRUE(engine::Resources::Instance().Exists(path)) << path;
  for (const auto& path : switcher->menuSceneNameListToLoad) EXPECT_TRUE(engine::Resources::Instance().Exists(path)) << path;

  engine::GameObject* menuCamera = engine::GameObject::Find("Main Camera");
  ASSERT_NE(menuCamera, nullptr);
  engine::Handle<engine::GameObject> menuScenery(engine::GameObject::Find("MenuScenery"));
  ASSERT_TRUE(menuScenery);
  ASSERT_EQ(engine::Camera::Main(), menuCamera->GetComponent<engine::Camera>());
  // The boot scene is lit as the menu is after a run, not with the engine's default ambient.
  EXPECT_EQ(engine::RenderSettings::AmbientLight(), switcher->menuSceneAmbientColor);

  // Into the run: the switch the level-select view's load step makes once the loading overlay covers the
  // screen.
  GameManager::SetWorldNum(1);
  switcher->SwitchToSceneMain();
  EXPECT_FALSE(menuCamera->ActiveSelf());  // hidden, remembered
  EXPECT_FALSE(menuScenery);               // destroyed
  EXPECT_EQ(engine::RenderSettings::AmbientLight(), switcher->mainSceneAmbientColor);
  EXPECT_EQ(engine::GameObject::Find("GameManager"), nullptr);  // the run's half comes at the end of the frame
  backend.Step();
  EXPECT_EQ(SceneSwitcher::currentScene, SceneSwitcher::SceneEnum::Main);
  // World 1's pools joined the core ones.
  ASSERT_FALSE(BufferManager::levGeoBuffers.Empty());
  std::vector<PrefabName> worldNames;
  for (const auto& [name, pool] : BufferManager::levGeoBuffers.Entries()) {
    const BufferManager::PoolPtr* shared = BufferManager::geoBuffers().FindShared(name);
    ASSERT_NE(shared, nullptr) << prefab_names::Name(name);
    if (*shared == pool) worldNames.push_back(name);
  }
  EXPECT_FALSE(worldNames.empty());
  engine::Handle<engine::GameObject> run(engine::GameObject::Find("GameManager"));
  ASSERT_TRUE(run);
  for (const char* part : {"GameManager/TrackingLight", "GameManager/Background", "MainCamGroup/MainCamShaker/Run Camera"}) {
    EXPECT_NE(engine::GameObject::Find(part), nullptr) << part;
  }
  EXPECT_FALSE(AnyRootCloneNamed(scene));
  engine::Camera* runCamera = engine::Camera::Main();
  ASSERT_NE(runCamera, nullptr);
  EXPECT_EQ(runCamera->GetGameObject()->Name(), "Run Camera");
  // The run: its controller's object activates "GameState", and its effects make their parents on first need.
  app.ActiveState(StatesNames::Game);
  for (const char* name : {"_Explosions", "_Collection Text", "ParentCollectObject"}) engine::GameObject::Create(name);
  engine::GameObject* explosions = engine::GameObject::Find("_Explosions");
  backend.Step();

  // Back to the menu: the run's exit.
  GameManager::ExitGame();
  // World 1's pools and templates left with it.
  for (PrefabName name : worldNames) EXPECT_FALSE(BufferManager::geoBuffers().ContainsKey(name)) << prefab_names::Name(name);
  EXPECT_TRUE(BufferManager::levelPrefabs.empty());
  EXPECT_FALSE(run);
  EXPECT_EQ(engine::GameObject::Find("MainCamGroup"), nullptr);
  EXPECT_FALSE(explosions->ActiveSelf());
  EXPECT_EQ(switcher->mainSceneObjListToHide.size(), 3u);
  EXPECT_EQ(engine::RenderSettings::AmbientLight(), switcher->menuSceneAmbientColor);
  backend.Step();
  EXPECT_EQ(SceneSwitcher::currentScene, SceneSwitcher::SceneEnum::Menu);
  EXPECT_TRUE(menuCamera->ActiveSelf());
  EXPECT_EQ(engine::Camera::Main(), menuCamera->GetComponent<engine::Camera>());
  EXPECT_EQ(RootsNamed(scene, "MenuScenery"), 1);  // loaded again under its own name
  EXPECT_FALSE(AnyRootCloneNamed(scene));
  EXPECT_TRUE(app.Equals(std::string(StatesNames::Menu)));  // the launcher re-activated the menu
  EXPECT_FALSE(engine::Application::RunInBackground()) << "the menu stops running in the background";

  // Into the run again: the run's hidden objects come back, next to a fresh run set.
  GameManager::SetWorldNum(1);
  switcher->SwitchToSceneMain();
  backend.Step();
  EXPECT_TRUE(explosions->ActiveSelf());
  EXPECT_EQ(RootsNamed(scene, "GameManager"), 1);
  EXPECT_EQ(RootsNamed(scene, "MenuScenery"), 0);
  EXPECT_FALSE(menuCamera->ActiveSelf());

  // A restart with a reload rebuilds the run set in place over two frames and stays on the run side.
  engine::Handle<engine::GameObject> firstRun(engine::GameObject::Find("GameManager"));
  GameManager::Restart(true);
  backend.Step();
  EXPECT_FALSE(firstRun);
  EXPECT_EQ(RootsNamed(scene, "GameManager"), 0);
  backend.Step();
  EXPECT_EQ(RootsNamed(scene, "GameManager"), 1);
  EXPECT_EQ(RootsNamed(scene, "MainCamGroup"), 1);
  EXPECT_EQ(SceneSwitcher::currentScene, SceneSwitcher::SceneEnum::Main);
  EXPECT_FALSE(AnyRootCloneNamed(scene));

  EXPECT_TRUE(launcher);
  EXPECT_TRUE(switcherObject);
  scene.Clear();
  engine::SetPrefs(std::move(previous));
}

}  // namespace
