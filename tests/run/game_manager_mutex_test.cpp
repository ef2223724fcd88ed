// The screens of a run's start that must not stand together: the welfare page closes the tap prompt, and
// the tutorial sends the role gallery to a later run.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/core/singleton.h"
#include "app/framework/module.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "engine/scene/game_object.h"
#include "run/game_manager.h"
#include "run/game_manager_services.h"
#include "support/engine_fixture.h"
#include "support/run_override.h"

namespace {

// A screen that is only a name and an empty tree.
class NamedScreen : public ViewModule {
 public:
  explicit NamedScreen(std::string name) : m_name(std::move(name)) {}
  std::string GetName() const override { return m_name; }
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}
  engine::GameObject* OnCreate() override { return engine::GameObject::Create(m_name); }
  void OnOpen() override {}
  void OnClose() override {}

 private:
  std::string m_name;
};

class AdjustMutexTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    for (const char* name : {ViewsName::PromptViewModule, ViewsName::StartWelfareViewModule, ViewsName::TutorialViewModule,
                             ViewsName::RoleFragCollectViewModule}) {
      // The same shared pointers are kept in screens because OpenAfterAdjusting asks each one for
      // its name and TearDown needs them again to unregister.
      screens.push_back(std::make_shared<NamedScreen>(name));
      // Layer and mutex kind are the same for every screen, so only the name tells AdjustMutex one
      // from another.
      Views().RegisterViewModule(screens.back(), ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
    }
    // The hook captures this fixture and counts into it, so it must be cleared before the fixture
    // is gone.
    testing_support::RunOverride::Get().postponeRoleFrag = [this] { ++postponed; };
  }
  // Undoes SetUp backwards: views are closed before they are unregistered, and the base fixture
  // goes last.
  void TearDown() override {
    Views().CloseAllView();
    for (const auto& screen : screens) Views().UnRegisterViewModule(screen);
    testing_support::RunOverride::Clear();
    EngineTest::TearDown();
  }
  static ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }
  // Closes whatever the previous case left open, opens the given views in order, applies the rules
  // once and returns the survivors. The result is a set, so the expected names need no particular
  // order.
  std::set<std::string> OpenAfterAdjusting(const std::vector<std::string>& open) {
    Views().CloseAllView();
    for (const std::string& name : open) Views().OpenView(name);
    GameManager::AdjustMutex();
    std::set<std::string> result;
    for (const auto& screen : screens) {
      if (Views().IsOpened(screen->GetName())) result.insert(screen->GetName());
    }
    return result;
  }

  std::vector<std::shared_ptr<ViewModule>> screens;
  int postponed = 0;
};

TEST_F(AdjustMutexTest, TheLaterScreenGivesWay) {
  const std::string prompt = ViewsName::PromptViewModule, welfare = ViewsName::StartWelfareViewModule,
                    tutorial = ViewsName::TutorialViewModule, roles = ViewsName::RoleFragCollectViewModule;
  struct Case {
    const char* what;
    std::vector<std::string> open;
    std::set<std::string> left;
    int postponed;
  };
  const Case cases[] = {
      {"the welfare page hides the prompt", {prompt, welfare}, {welfare}, 0},
      {"the prompt alone stays", {prompt}, {prompt}, 0},
      {"the tutorial postpones the gallery", {tutorial, roles}, {tutorial}, 1},
      {"the gallery alone stays", {roles}, {roles}, 0},
      {"both rules at once", {prompt, welfare, tutorial, roles}, {welfare, tutorial}, 1},
  };
  for (const Case& c : cases) {
    // The hook only ever adds, so without this reset the last case would read 2 instead of 1.
    postponed = 0;
    EXPECT_EQ(OpenAfterAdjusting(c.open), c.left) << c.what;
    EXPECT_EQ(postponed, c.postponed) << c.what;
  }
}

}  // namespace
