// The player walk's look at locks and the level list, in the same real 720 x 1280 window (Xvfb) and with
// the same checks of each screen (player_walk_checks.h): a world locked by another world's progress shows
// its padlock on its card, and the Go of its message brings the world the message names; the list icon of
// a card far along the carousel opens the list on that world, and the list opened on the last world
// stands within its ends; a fresh install's logo page calls no card "Last played". A process of its own
// (the run's state is class-wide).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/views_name.h"
#include "engine/resources/resources.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_widget.h"
#include "player_walk_checks.h"
#include "support/window_game.h"
#include "ui/home/level_list_item.h"
#include "ui/home/login_view_module.h"
#include "ui/home/logo_view.h"
#include "ui/home/unlock_data_module.h"
#include "ui/home/world_node_script.h"

namespace {

using window_game::WindowGame;

ViewModuleManager& Views() { return WindowGame::Views(); }

class PlayerWalkLocksAndList : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    m_game = std::make_unique<WindowGame>();
  }
  void TearDown() override { m_game.reset(); }
  WindowGame& Game() { return *m_game; }
  LoginViewModule* Home() { return Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule); }

  bool WaitFor(const std::function<bool()>& done, double seconds = 60.0) { return player_walk::WaitFor(Game(), done, seconds); }
  static bool Touchable(engine::GameObject* widget) { return player_walk::Touchable(widget); }
  bool TapWhenTouchable(engine::GameObject* widget) {
    if (!widget || !WaitFor([widget] { return Touchable(widget); })) return false;
    Game().Tap(*widget);
    return true;
  }
  // The home carousel brought to the world and at rest, its card taking touches.
  bool ShowWorld(int level) {
    const int key = Home()->getIndexByLevelNumber(level);
    Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(key, false, 0.3f, false));
    return WaitFor([this, key] {
      return Home()->m_currentKey == key && !Home()->Moving() && !Views().IsOpened(ViewsName::TopViewModule) &&
             Touchable(WindowGame::Find(ViewsName::LoginViewModule, "LevelListIcon")) &&
             Touchable(WindowGame::FindUnder(engine::GameObject::Find("TabBar"), "HomeButton"));
    });
  }
  // Every check of the walk on the screen's trees, and its picture.
  void Check(const std::string& step, std::vector<engine::GameObject*> roots) {
    EXPECT_EQ(player_walk::Lines(player_walk::ScreenFaults(Game(), roots, step)), "") << step;
    Game().Shot("walk_" + step + ".png");
  }
  std::vector<engine::GameObject*> CardTrees() {
    return {engine::GameObject::Find("TabBar"), Home()->m_selectView->FixedRoot(), Home()->CardAtKey(Home()->m_currentKey)->GetGameObject()};
  }
  // The list's card nearest the middle of its window.
  static LevelListItem* MiddleOfTheList() {
    engine::GameObject* list = Views().GetViewGameObject(ViewsName::LevelListViewModule);
    const engine::UIRect view = player_walk::ViewRect();
    LevelListItem* nearest = nullptr;
    float best = 1e30f;
    for (engine::GameObject* object : player_walk::Shown(list)) {
      auto* item = object->GetComponent<LevelListItem>();
      const engine::Vector3 at = object->GetTransform()->Position();
      if (!item || !item->mData || !view.Contains({at.x, at.y})) continue;  // parked beside the list
      const float d = std::abs(object->GetTransform()->Position().y - view.Center().y);
      if (d < best) best = d, nearest = item;
    }
    return nearest;
  }

  std::unique_ptr<WindowGame> m_game;
};

TEST_F(PlayerWalkLocksAndList, AProgressLockShowsItsPadlockAndGoBringsTheWorldItNames) {
  if (!Game().Ok()) GTEST_SKIP() << "no OpenGL window";
  ASSERT_TRUE(Game().Boot());
  auto* unlock = Singleton<DataModuleManager>::GetSingleton().GetDataModule<UnlockDataModule>(DataNames::UnlockDataModule);
  ASSERT_NE(unlock, nullptr);
  ASSERT_EQ(unlock->GetLockState(4), UnlockDataModule::eLockState::UNFIFISH_lEVEL_LOCK) << "world 4 waits for world 3's progress";
  ASSERT_TRUE(ShowWorld(4));
  WorldNodeScript* card = Home()->CardAtKey(Home()->m_currentKey);
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(WaitFor([card] {
    engine::GameObject* padlock = WindowGame::FindUnder(card->GetGameObject(), "LockIcon");
    return padlock && player_walk::Drawn(padlock->GetComponent<engine::UIWidget>());
  }, 5.0)) << "world 4's card shows no padlock";
  Check("locks_01_progress_locked_card", CardTrees());

  ASSERT_TRUE(TapWhenTouchable(WindowGame::Find(ViewsName::LoginViewModule, "LevelButton")));
  ASSERT_TRUE(WaitFor([] { return Views().IsOpened(ViewsName::DialogViewModule); })) << "the lock's message";
  engine::GameObject* dialog = Views().GetViewGameObject(ViewsName::DialogViewModule);
  engine::GameObject* message = WindowGame::FindUnder(dialog, "getfreeleabel");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->GetComponent<engine::UILabel>()->Text(), "Reach 80% in world 3 to unlock this world.");
  Game().Steps(30);
  Check("locks_02_progress_lock_message", {dialog});
  ASSERT_TRUE(TapWhenTouchable(WindowGame::FindUnder(dialog, "yesButton")));
  const int worldThree = Home()->getIndexByLevelNumber(3);
  EXPECT_TRUE(WaitFor([this, worldThree] { return Home()->m_currentKey == worldThree && !Home()->Moving(); }))
      << "Go leaves the carousel on key " << Home()->m_currentKey << ", not on world 3's " << worldThree;
  Game().Steps(10);
  Check("locks_03_go_to_world_three", CardTrees());
}

TEST_F(PlayerWalkLocksAndList, TheListOpensOnTheWorldInViewAndWithinItsEnds) {
  if (!Game().Ok()) GTEST_SKIP() << "no OpenGL window";
  ASSERT_TRUE(Game().Boot());
  auto openList = [this](engine::GameObject* button) {
    ASSERT_TRUE(TapWhenTouchable(button));
    ASSERT_TRUE(WaitFor([] { return Views().IsOpened(ViewsName::LevelListViewModule); }));
    Game().Steps(30);
  };
  auto closeList = [this] {
    ASSERT_TRUE(TapWhenTouchable(WindowGame::FindUnder(engine::GameObject::Find("TabBar"), "HomeButton")));
    ASSERT_TRUE(WaitFor([] { return !Views().IsOpened(ViewsName::LevelListViewModule); }));
  };
  engine::GameObject* tabBar = engine::GameObject::Find("TabBar");

  // A new player has played no world: the logo page's right card is not "Last played".
  ASSERT_TRUE(TapWhenTouchable(WindowGame::FindUnder(tabBar, "HomeButton")));
  ASSERT_TRUE(WaitFor([this] { return Home()->m_currentKey == 0 && !Home()->Moving(); }));
  engine::GameObject* caption = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    engine::GameObject* card = WindowGame::FindUnder(Home()->m_logoView->Root(), "LevelLogoGrid3");
    return (caption = card ? WindowGame::FindUnder(card, "Caption") : nullptr) != nullptr;
  }));
  EXPECT_NE(caption->GetComponent<engine::UILabel>()->Text(), "Last played") << "a fresh install has played no world";

  // The list icon of world 40's card, far along the carousel: the list opens on world 40.
  ASSERT_TRUE(ShowWorld(40));
  ASSERT_NO_FATAL_FAILURE(openList(WindowGame::Find(ViewsName::LoginViewModule, "LevelListIcon")));
  LevelListItem* middle = MiddleOfTheList();
  ASSERT_NE(middle, nullptr);
  EXPECT_EQ(middle->mData->m_levelNumber, 40) << "the list opened from world 40's card";
  engine::GameObject* list = Views().GetViewGameObject(ViewsName::LevelListViewModule);
  Check("list_from_world_40", {list, tabBar});
  ASSERT_NO_FATAL_FAILURE(closeList());

  // The Levels tab of a new player opens on the newest world, the list's last: the list does not scroll
  // past it, its card reaches the bottom of the list's window with no empty stretch below.
  ASSERT_NO_FATAL_FAILURE(openList(WindowGame::FindUnder(tabBar, "LevelListButton")));
  engine::GameObject* last = nullptr;
  int lastLevel = 0;
  for (engine::GameObject* object : player_walk::Shown(list)) {
    auto* item = object->GetComponent<LevelListItem>();
    const engine::Vector3 at = object->GetTransform()->Position();
    if (item && item->mData && player_walk::ViewRect().Contains({at.x, at.y}) && item->mData->m_levelNumber > lastLevel) {
      lastLevel = item->mData->m_levelNumber;
      last = WindowGame::FindUnder(object, "background");
    }
  }
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(lastLevel, 53) << "the Levels tab opens on the newest world";
  const engine::UIRect card = last->GetComponent<engine::UIWidget>()->WorldRect();
  engine::Vector3 corners[4];
  WindowGame::FindUnder(list, "Scroll View")->GetComponent<engine::UIPanel>()->WorldCorners(corners);
  const float bottom = std::min(corners[0].y, corners[2].y);
  const float cell = 500.0f * player_walk::UnitScale();
  // The list's window ends where the tab bar begins: no card slides under the tab bar.
  const float tabTop = WindowGame::FindUnder(tabBar, "bg")->GetComponent<engine::UIWidget>()->WorldRect().yMax;
  EXPECT_GE(bottom, tabTop - 0.5f * player_walk::UnitScale()) << "the list's window reaches under the tab bar";
  EXPECT_LT(card.yMin, bottom + cell) << "the list is scrolled past its end: below world 53 lies an empty stretch";
  EXPECT_GE(card.yMax, bottom) << "world 53's card lies below the list's window";
  Check("list_levels_tab_at_its_end", {list, tabBar});
  ASSERT_NO_FATAL_FAILURE(closeList());
}

}  // namespace
