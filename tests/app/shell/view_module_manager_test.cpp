// The screen registry: depths by layer and authored depth, z order of open screens, closing and its event,
// mutual exclusion, and the typed data-module lookup.

#include "app/framework/view_module_manager.h"

#include <gtest/gtest.h>

#include "app/framework/data_module_manager.h"
#include "app/framework/plain_modules.h"
#include "engine/ui/ui_panel.h"
#include "shell_fixture.h"

namespace {

// A screen whose tree holds panels with the given authored depths.
class PanelScreen : public PlainViewModule {
 public:
  PanelScreen(std::string name, std::vector<int> depths) : PlainViewModule(std::move(name)), m_depths(std::move(depths)) {}
  engine::GameObject* OnCreate() override {
    engine::GameObject* root = engine::GameObject::Create(GetName());
    // Panels are added as children in the order of the list, and the tests index the result of
    // Panels in that same order.
    for (int d : m_depths) {
      auto* panel = engine::GameObject::Create("panel", root->GetTransform())->AddComponent<engine::UIPanel>();
      panel->SetDepth(d);
    }
    // Counts built trees, which tells a reused tree (still 1) from a rebuilt one (2).
    ++created;
    return root;
  }
  void OnClose() override { ++closed; }
  // Looks in the tree the registry holds at that moment. The screen must have one, as the result
  // is used without a null check.
  std::vector<engine::UIPanel*> Panels(ViewModuleManager& views) {
    return views.GetViewGameObject(GetName())->GetComponentsInChildren<engine::UIPanel>(true);
  }
  int created = 0, closed = 0;

 private:
  std::vector<int> m_depths;
};

// Each test gets its own empty registry, so depths and open screens do not carry over from one
// test to the next.
class ViewModuleManagerTest : public shell_test::ShellTest {
 protected:
  // The registry and the caller share the same screen object, so a test can read the counters
  // while the registry drives it.
  std::shared_ptr<PanelScreen> Add(const std::string& name, std::vector<int> depths, MutexType mutex = MutexType::NONE_MUTEX) {
    auto screen = std::make_shared<PanelScreen>(name, std::move(depths));
    views.RegisterViewModule(screen, ViewLayer::VL_NORMAL, mutex);
    return screen;
  }
  // Works for a closed screen too, as long as its tree exists; before the first opening there is
  // none to ask.
  float Z(const std::string& name) { return views.GetViewGameObject(name)->GetTransform()->LocalPosition().z; }
  ViewModuleManager views;
};

TEST_F(ViewModuleManagerTest, PanelsTakeRunningDepthsFromTheLayerBaseUntilAllScreensClose) {
  auto a = Add("A", {0, 5});
  auto b = Add("B", {3});
  views.OpenView("A");
  views.OpenView("B");
  auto pa = a->Panels(views);
  // An opening takes the layer's current depth plus one as its base and adds each authored depth:
  // 10000 + 1 + 0 here, 10000 + 1 + 5 for the next panel.
  EXPECT_EQ(pa[0]->Depth(), 10001);
  EXPECT_EQ(pa[1]->Depth(), 10006);
  // The base follows the highest depth given out so far: 10006 + 1 + 3.
  EXPECT_EQ(b->Panels(views)[0]->Depth(), 10010);
  // Re-opening takes a new base and never compounds the authored depth.
  views.OpenView("A");
  // 10010 + 1 + 0. Had the panel's present depth of 10001 been taken as the authored one, the sum
  // would be 20012, so the authored values must be kept apart from the applied ones.
  EXPECT_EQ(a->Panels(views)[0]->Depth(), 10011);
  EXPECT_EQ(a->Panels(views)[1]->Depth(), 10016);
  views.CloseAllView();
  views.OpenView("B");
  // Closing all screens takes the layer back to 10000, hence 10000 + 1 + 3 and not a depth above
  // 10016.
  EXPECT_EQ(b->Panels(views)[0]->Depth(), 10004);
  EXPECT_EQ(views.CurrentDepth(ViewLayer::VL_NORMAL), 10004);
  // Opened twice and closed once, A still has its first tree: closing keeps the tree and opening
  // again reuses it.
  EXPECT_EQ(a->created, 1);
}

TEST_F(ViewModuleManagerTest, EachOpeningPushesTheOtherOpenScreensBackUpToTheLimit) {
  Add("A", {});
  Add("B", {});
  Add("C", {});
  views.OpenView("A");
  views.OpenView("B");
  // An opening puts the new screen at z 0 and moves each other open one back by 100, so A is at
  // 100 after one later opening and at 200 after two.
  EXPECT_EQ(Z("A"), 100);
  EXPECT_EQ(Z("B"), 0);
  views.OpenView("C");
  EXPECT_EQ(Z("A"), 200);
  EXPECT_EQ(Z("B"), 100);
  EXPECT_EQ(Z("C"), 0);

  views.CloseView("B");
  // A closed screen keeps its tree but is parked far off to the side, which is why its position
  // can still be read.
  EXPECT_EQ(views.GetViewGameObject("B")->GetTransform()->LocalPosition(), engine::Vector3(100000, 0, 0));
  // Sets A at the limit by hand, with an odd x and y to show what the next push does to them.
  views.GetViewGameObject("A")->GetTransform()->SetLocalPosition({7, 8, 3000});
  views.OpenView("C");
  // At z 3000 the push adds nothing more, yet it still writes the position, so x and y go back to
  // 0.
  EXPECT_EQ(views.GetViewGameObject("A")->GetTransform()->LocalPosition(), engine::Vector3(0, 0, 3000));
  // A closed screen is not pushed.
  EXPECT_EQ(views.GetViewGameObject("B")->GetTransform()->LocalPosition(), engine::Vector3(100000, 0, 0));
}

TEST_F(ViewModuleManagerTest, EveryCloseThatFindsATreeAnnouncesItOnce) {
  auto a = Add("A", {});
  // The log listens from here on and only to the closing event.
  shell_test::EventLog log({LocalMessageType::CC_CLOSE_VIEW});
  views.CloseView("A");  // never opened: no tree
  views.CloseView("nobody");
  EXPECT_TRUE(log.ids.empty());
  views.OpenView("A");
  views.CloseView("A");
  views.CloseView("A");  // closed again while the tree exists
  // Two closings found a tree, the second of them on a screen already closed; the two calls before
  // the opening found none and add nothing.
  ASSERT_EQ(log.ids.size(), 2u);
  // The payload is the screen's name held as a std::string; any_cast throws if a sender stores
  // another type, such as a char pointer.
  EXPECT_EQ(std::any_cast<std::string>(log.payloads[0]), "A");
  // OnClose runs as often as the event is sent, so a screen's OnClose has to bear being called
  // while it is already closed.
  EXPECT_EQ(a->closed, 2);
  EXPECT_FALSE(views.IsOpened("A"));
}

TEST_F(ViewModuleManagerTest, OpeningAScreenOfAGroupClosesTheOthersOfThatGroupOnly) {
  Add("A", {}, MutexType::MUTEX_ONE);
  Add("B", {}, MutexType::MUTEX_ONE);
  Add("Free", {});
  // Opened before both screens of the group, so it has to survive two rounds of exclusion.
  views.OpenView("Free");
  views.OpenView("A");
  views.OpenView("B");
  EXPECT_FALSE(views.IsOpened("A"));
  EXPECT_TRUE(views.IsOpened("B"));
  EXPECT_TRUE(views.IsOpened("Free"));
}

// A screen that destroys its tree on closing and is opened again in the same frame gets a new tree, not
// the one about to go.
TEST_F(ViewModuleManagerTest, ReopeningInTheFrameOfAClosingThatDestroyedTheTreeMakesANewOne) {
  class Rebuilt : public PanelScreen {
   public:
    Rebuilt() : PanelScreen("Rebuilt", {0}) {}
    void OnClose() override {
      PanelScreen::OnClose();
      // The destruction is only requested here: the tree stays around, marked as destroying, until
      // the frame has run.
      engine::Object::Destroy(tree);
    }
    // Remembers the newest tree, so that OnClose destroys the one now in use.
    engine::GameObject* OnCreate() override { return tree = PanelScreen::OnCreate(); }
    engine::GameObject* tree = nullptr;
  };
  auto screen = std::make_shared<Rebuilt>();
  views.RegisterViewModule(screen, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
  views.OpenView("Rebuilt");
  engine::GameObject* first = views.GetViewGameObject("Rebuilt");
  views.CloseView("Rebuilt");
  views.OpenView("Rebuilt");
  EXPECT_EQ(screen->created, 2);
  EXPECT_NE(views.GetViewGameObject("Rebuilt"), first);
  EXPECT_FALSE(views.GetViewGameObject("Rebuilt")->IsDestroying());
  // Runs the pending destruction. The registry must still hold the second tree afterwards and
  // count the screen as open.
  Frame();
  ASSERT_NE(views.GetViewGameObject("Rebuilt"), nullptr);
  EXPECT_TRUE(views.IsOpened("Rebuilt"));
}

TEST_F(ViewModuleManagerTest, AScreenWithoutATreeIsNotOpened) {
  class Broken : public PlainViewModule {
   public:
    Broken() : PlainViewModule("Broken") {}
    engine::GameObject* OnCreate() override { return nullptr; }
    // Must stay at 0: OnOpen may rely on a tree, so it is not to run when OnCreate gave none.
    void OnOpen() override { ++opened; }
    int opened = 0;
  };
  auto broken = std::make_shared<Broken>();
  views.RegisterViewModule(broken, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
  views.OpenView("Broken");
  EXPECT_EQ(broken->opened, 0);
  EXPECT_FALSE(views.IsOpened("Broken"));
}

// The registry outlives the scene: a screen whose tree was destroyed with it is closed, and opens afresh.
TEST_F(ViewModuleManagerTest, AScreenWhoseTreeIsGoneIsNotOpenedAndOpensAfresh) {
  auto screen = Add("Home", {0});
  views.OpenView("Home");
  ASSERT_TRUE(views.IsOpened("Home"));
  // The tree goes without CloseView being called, so IsOpened cannot rest on a flag alone; it has
  // to notice that the tree is gone.
  engine::Object::DestroyImmediate(views.GetViewGameObject("Home"));
  EXPECT_FALSE(views.IsOpened("Home"));
  views.OpenView("Home");
  // One tree for each of the two openings, as the first can no longer be reused.
  EXPECT_EQ(screen->created, 2);
  EXPECT_TRUE(views.IsOpened("Home"));
}

TEST_F(ViewModuleManagerTest, ADataModuleOfAnotherTypeAnswersNull) {
  // Other and Wanted share a base but neither derives from the other, so a cast between them must
  // fail.
  class Other : public PlainDataModule {
   public:
    Other() : PlainDataModule("Shared") {}
  };
  class Wanted : public PlainDataModule {
   public:
    Wanted() : PlainDataModule("Wanted") {}
  };
  DataModuleManager modules;
  modules.RegisterDataModule(std::make_shared<Other>());
  EXPECT_NE(modules.GetDataModule<Other>("Shared"), nullptr);
  // The name is found and the type is wrong; the next line has no such name. Callers get null for
  // both and cannot tell them apart.
  EXPECT_EQ(modules.GetDataModule<Wanted>("Shared"), nullptr);
  EXPECT_EQ(modules.GetDataModule<Wanted>("Missing"), nullptr);
}

TEST_F(ViewModuleManagerTest, AModuleReplacedOrUnregisteredNoLongerHearsTheBus) {
  // Screens and data modules that count CC_PROP_REFRESH.
  class EarScreen : public PlainViewModule {
   public:
    EarScreen() : PlainViewModule("Ear") {}
    // The bus is given a plain pointer, which keeps nothing alive, so a registry must unsubscribe
    // a module before it lets go of it.
    void SubscribeEvents(EventSystem& bus) override { bus.SubscribeEvent(LocalMessageType::CC_PROP_REFRESH, this); }
    void HandleEvent(const EventObject&) override { ++heard; }
    int heard = 0;
  };
  class EarData : public PlainDataModule {
   public:
    EarData() : PlainDataModule("EarData") {}
    void SubscribeEvents(EventSystem& bus) override { bus.SubscribeEvent(LocalMessageType::CC_PROP_REFRESH, this); }
    void HandleEvent(const EventObject&) override { ++heard; }
    int heard = 0;
  };
  auto& bus = Singleton<EventSystem>::GetSingleton();
  DataModuleManager modules;
  auto firstScreen = std::make_shared<EarScreen>();
  auto firstData = std::make_shared<EarData>();
  views.RegisterViewModule(firstScreen, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
  modules.RegisterDataModule(firstData);
  // Weak pointers watch the first modules without keeping them alive; a shared one left here would
  // hide a registry that fails to release them.
  std::weak_ptr<EarScreen> firstScreenLeft = firstScreen;
  std::weak_ptr<EarData> firstDataLeft = firstData;
  firstScreen.reset();  // the registries hold them now
  firstData.reset();

  auto screen = std::make_shared<EarScreen>();
  auto data = std::make_shared<EarData>();
  views.RegisterViewModule(screen, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
  // Registering the same object must not leave it with two subscriptions, or one dispatch would
  // count as 2.
  views.RegisterViewModule(screen, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);  // again: still heard once
  modules.RegisterDataModule(data);
  EXPECT_TRUE(firstScreenLeft.expired());  // replaced and released: the bus must not call them
  EXPECT_TRUE(firstDataLeft.expired());
  bus.DispatchEvent(LocalMessageType::CC_PROP_REFRESH);
  EXPECT_EQ(screen->heard, 1);
  EXPECT_EQ(data->heard, 1);
  // Three registrations under one name leave a single key.
  EXPECT_EQ(views.GetAllKeys(), std::vector<std::string>{"Ear"});

  // The test still owns both modules, so their counters can be read after the registries drop
  // them, and a count that stays at 1 means the second dispatch did not arrive.
  views.UnRegisterViewModule(screen);
  modules.UnRegisterDataModule(data);
  bus.DispatchEvent(LocalMessageType::CC_PROP_REFRESH);
  EXPECT_EQ(screen->heard, 1);
  EXPECT_EQ(data->heard, 1);
}

}  // namespace
