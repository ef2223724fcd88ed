// The run's answers to the layers below it (the look's next world, the tutorial's end of the run, the
// object-set switch's run controller), as the shell installs them, and what each layer does while nothing
// is installed.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/level/scene_switcher.h"
#include "app/run_connection.h"
#include "app/widgets/tutorial_view_module.h"
#include "engine/scene/game_object.h"
#include "render/look/material_manager.h"
#include "render/look/next_world.h"
#include "run/game_manager.h"
#include "shell_fixture.h"
#include "support/run_override.h"

namespace {

class RunAnswersTest : public shell_test::ShellTest {
 protected:
  // A test may leave an answer reset, so the run is connected again here, before the base fixture
  // takes the scene down.
  void TearDown() override {
    testing_support::RunOverride::Restore();
    GameManager::Record().worldNumStored = m_world;
    GameManager::endGame = false;
    ConnectLowerLayersToTheRun();
    ShellTest::TearDown();
  }
  // Read when the fixture is built, before the test body changes the stored world, so TearDown can
  // put back a number or the absence of one.
  std::optional<int> m_world = GameManager::Record().worldNumStored;
};

TEST_F(RunAnswersTest, TheLooksNextWorldIsTheRunsNextPlayableLevel) {
  ConnectLowerLayersToTheRun();
  testing_support::RunOverride::Get().playableLevels = [] { return std::vector<int>{3, 7, 12}; };
  struct Case {
    int world;
    int nextIndex;
  };
  // After world 7 comes 12, whose zero-based index is 11. World 12 is the last in the list and
  // world 5 is not in it; both lead to the first, 3, with index 2. Themes count from 1, hence the
  // index plus one.
  for (const Case c : {Case{7, 11}, Case{12, 2}, Case{5, 2}}) {
    GameManager::Record().worldNumStored = c.world;
    EXPECT_EQ(NextWorld::Current().Index(), c.nextIndex) << "world " << c.world;
    EXPECT_EQ(&MaterialManager::NextStartingTheme(), &MaterialManager::StartingTheme(c.nextIndex + 1)) << "world " << c.world;
  }
  NextWorld::Reset();
  EXPECT_EQ(NextWorld::Current().Index(), 0) << "without the run: the first world";
}

TEST_F(RunAnswersTest, TheTutorialsEndWithoutACheckpointEndsTheRunAtTheNextFrame) {
  // The expected end of the run holds only without a checkpoint, so a leftover snapshot stops the
  // test here.
  ASSERT_FALSE(GameManager::HasArchivingSnapshot());
  TutorialRun::Reset();
  TutorialRun::Current().End();
  EXPECT_FALSE(GameManager::endGame) << "without the run nothing ends";
  ConnectLowerLayersToTheRun();
  TutorialRun::Current().End();
  EXPECT_TRUE(GameManager::endGame);
}

TEST_F(RunAnswersTest, OnlyAnObjectWithTheRunControllersComponentIsTheRunController) {
  // It has the name but not the component, so the last check shows that the name alone is not
  // enough.
  engine::GameObject* plain = engine::GameObject::Create("GameManager");
  RunControllerCheck::Reset();
  EXPECT_TRUE(RunControllerCheck::Current().IsRunController(*plain)) << "without the run every object passes";
  ConnectLowerLayersToTheRun();
  EXPECT_FALSE(RunControllerCheck::Current().IsRunController(*plain));
}

}  // namespace
