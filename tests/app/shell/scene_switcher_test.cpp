// The swap of the menu and run object sets: what each direction hides, destroys and shows again, and
// when its second half runs.

#include "app/level/scene_switcher.h"

#include <gtest/gtest.h>

#include "shell_fixture.h"

namespace {

class SceneSwitcherTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    switcher = engine::GameObject::Create("SceneSwitcher")->AddComponent<SceneSwitcher>();
  }
  SceneSwitcher* switcher = nullptr;
};

TEST_F(SceneSwitcherTest, EnteringTheRunHidesBeforeItDestroysAndLeavingDestroysBeforeItHides) {
  engine::GameObject* both = engine::GameObject::Create("Both");
  engine::Handle<engine::GameObject> bothHandle(both);
  switcher->menuSceneNameListToHide = {"Both", "Both"};
  switcher->menuSceneNameListToDestroy = {"Both"};
  switcher->SwitchToSceneMain();
  ASSERT_TRUE(bothHandle);  // only hidden: the destroy step no longer finds it
  EXPECT_FALSE(both->ActiveSelf());
  EXPECT_EQ(switcher->menuSceneObjListToHide.size(), 1u);  // the second search found nothing active
  EXPECT_EQ(SceneSwitcher::currentScene, SceneSwitcher::SceneEnum::Menu);  // second half at the end of the frame
  Frame();
  EXPECT_EQ(SceneSwitcher::currentScene, SceneSwitcher::SceneEnum::Main);

  engine::GameObject* run = engine::GameObject::Create("Run");
  engine::Handle<engine::GameObject> runHandle(run);
  switcher->mainSceneNameListToHide = {"Run"};
  switcher->mainSceneNameListToDestroy = {"Run"};
  struct CountedShell final : MenuSetShell {
    int* calls;
    void OnMenuSetShown() const override { ++*calls; }
  };
  int shellCalls = 0;
  CountedShell shell;
  shell.calls = &shellCalls;
  MenuSetShell::Install(&shell);
  switcher->SwitchToSceneMenu();
  EXPECT_FALSE(runHandle);  // destroyed first, so never hidden
  EXPECT_TRUE(switcher->mainSceneObjListToHide.empty());
  EXPECT_EQ(shellCalls, 0);
  Frame();
  EXPECT_EQ(SceneSwitcher::currentScene, SceneSwitcher::SceneEnum::Menu);
  EXPECT_TRUE(both->ActiveSelf());  // the menu's hidden objects come back
  EXPECT_EQ(shellCalls, 1) << "the shell returns to the menu state once the menu set is back";
  MenuSetShell::Reset();
}

TEST_F(SceneSwitcherTest, AnObjectInactiveBeforeTheSwapIsNeitherRememberedNorShownAgain) {
  engine::GameObject* asleep = engine::GameObject::Create("Asleep");
  asleep->SetActive(false);
  switcher->menuSceneNameListToHide = {"Asleep", "Missing"};
  switcher->SwitchToSceneMain();
  EXPECT_TRUE(switcher->menuSceneObjListToHide.empty());
  Frame();
  switcher->SwitchToSceneMenu();
  Frame();
  EXPECT_FALSE(asleep->ActiveSelf());
}

TEST_F(SceneSwitcherTest, AReloadKeepsTheRunSideAndShowsItsHiddenObjectsAgain) {
  SceneSwitcher::currentScene = SceneSwitcher::SceneEnum::Main;
  engine::GameObject* hud = engine::GameObject::Create("Hud");
  switcher->mainSceneObjListToHide = {engine::Handle<engine::GameObject>(hud)};
  hud->SetActive(false);
  switcher->ReLoadSceneMain();
  Frame();
  EXPECT_FALSE(hud->ActiveSelf());
  Frame();
  Frame();
  EXPECT_TRUE(hud->ActiveSelf());
  EXPECT_EQ(SceneSwitcher::currentScene, SceneSwitcher::SceneEnum::Main);
}

}  // namespace
