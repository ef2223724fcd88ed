// The ball factory over the shipped ball table: the table rows it relies on, the trial counts, a level's
// own ball, picking a skin, the sorted lists and the trial recommendation.

#include <gtest/gtest.h>

#include <any>
#include <set>
#include <string>
#include <vector>

#include "app/framework/view_module_manager.h"
#include "app/framework/view_pool.h"
#include "app/framework/views_name.h"
#include "app/framework/view_tools.h"
#include "app/widgets/dialog_view_module.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_template.h"
#include "save/encode_config.h"
#include "skin_fixture.h"
#include "util/math/parse_utils.h"
#include "support/fake_ball_run.h"
#include "support/process_reset.h"

namespace {

using BallType = BallManager::BallType;
using Trial = BallManager::BallTestType;
using Key = EncodeConfig::Key;

// The fallback "absent" is not a ball number, so a choice that was never written cannot pass for a
// stored one.
std::string Stored(Key key) { return EncodeConfig::GetConfigUnecode(key, "absent"); }

// Adds nothing to the skin fixture, which supplies the `ball` and `skin` used below; it gives
// these tests their own suite name and PickingTest its base.
class BallFactoryTest : public skin_test::SkinTest {};

TEST_F(BallFactoryTest, TheBallTableGivesEverySkinWhatTheFactoryAndTheSkinsRead) {
  const auto& rows = Singleton<LocalModelManager>::GetSingleton().GetBalls_ballsTableModelInstance().GetAllElements();
  // Asserted, not just expected: `rows[1]` is indexed further down and needs the rows to be there.
  ASSERT_EQ(rows.size(), 13u);
  std::set<int> sortIds;
  std::set<std::string> levels;
  const std::set<int> shielded = {2, 4, 8, 9, 10, 12, 13};
  for (const auto& row : rows) {
    SCOPED_TRACE(row->id);
    // Ownership is kept by prop id and the choice by ball id, so the two must stay a fixed
    // distance apart: ball 1 is prop 100, ball 13 is prop 112.
    EXPECT_EQ(row->prop_id, row->id + 99);
    // A repeated sortid would leave the order of two skins open, and with it the row that the
    // sorted list drops.
    EXPECT_TRUE(sortIds.insert(row->sortid).second) << "sortid " << row->sortid << " twice";
    // The split below does not trim, so "29, 33" would yield " 33", which would not match another
    // row's "33".
    EXPECT_EQ(row->level_num.find(' '), std::string::npos);
    // "-1" marks a ball that no level hands out. Several rows may carry it, so it must stay out of
    // the duplicate check.
    if (row->level_num != "-1") {
      std::string rest = row->level_num;
      // The search runs first in the condition, so `comma` is set whenever the body runs. "29,33"
      // gives "29" and leaves "33"; the next pass finds no comma, takes all of "33" and empties
      // `rest`, which ends the loop. An empty cell gives no level at all.
      for (std::size_t comma; (comma = rest.find(',')) != std::string::npos || !rest.empty();) {
        const std::string level = rest.substr(0, comma);
        EXPECT_TRUE(levels.insert(level).second) << "level " << level << " hands out two balls";
        rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
      }
    }
    if (shielded.count(row->id)) {
      int percent = 0;
      EXPECT_TRUE(ParseUtils::CanParseToInt(row->probability, &percent));
      EXPECT_GT(percent, 0);
      EXPECT_GT(row->duration, 0.5f) << "the window must carry the ball past the hazard";
    }
  }
  // The shield ball counts its own trials under this key, which the factory's trial test must read.
  EXPECT_EQ(rows[1]->testkey, "KEY_SHEILD_BALL_TEST_THREE");
  // Three trials are used up once the stored counter reads 4; the recommendation test below relies
  // on that when it writes "4" under this key.
  EXPECT_EQ(rows[1]->testnum, 3);
  std::set<int> unlocks;
  // Distinct unlock numbers leave no ties when skins are ordered by them.
  for (const auto& row : Singleton<LocalModelManager>::GetSingleton().GetBalls_ballMessageModelInstance().GetAllElements()) {
    EXPECT_TRUE(unlocks.insert(row->unlocknum).second) << "unlocknum " << row->unlocknum << " twice";
  }
}

// The same three plays are dispatched twice, first with nobody listening and then with a
// subscribed BallManager, so a change in the answer can only come from the counting.
TEST_F(BallFactoryTest, TrialsCountUpToTheTablesNumberThenFallBackToTheNewestOwnedBall) {
  struct Case {
    BallType type;
    bool owned;
    Trial usedUp;
  };
  // The first two skins are not owned and differ in the answer expected once their trials are
  // gone. The third is owned, so its answer stays OWN although its counter climbs just as far.
  for (const Case& c : {Case{BallType::Basketball, false, Trial::NOT_TEST}, Case{BallType::SongBall, false, Trial::NOT_TEST_MERGE},
                        Case{BallType::MummyBall, true, Trial::OWN}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    if (c.owned) {
      ASSERT_TRUE(PropUtil::AddBall(BallManager::PropIdOf(c.type)));
    }
    const std::string chosen = std::to_string(static_cast<int>(c.type));
    EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_USER_BALL, chosen);
    const Trial during = c.owned ? Trial::OWN : Trial::CAN_TEST;
    for (int play = 0; play < 3; ++play) {
      EXPECT_EQ(BallManager::IsCanTestBall(c.type), during) << "after " << play << " plays";
      Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_RECORD_TEST_BALL, static_cast<int>(c.type));
    }
    // Without the data module nobody counted: the factory counts when it hears the event.
    EXPECT_EQ(BallManager::IsCanTestBall(c.type), during);
    // From here on each event raises the counter.
    BallManager module;
    module.SubscribeEvents(Singleton<EventSystem>::GetSingleton());
    for (int play = 0; play < 3; ++play) {
      EXPECT_EQ(BallManager::IsCanTestBall(c.type), during) << "after " << play << " counted plays";
      Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_RECORD_TEST_BALL, static_cast<int>(c.type));
    }
    // The module dies at the end of this loop pass, and the next pass begins by expecting that
    // nobody counts, so the subscription has to go now.
    Singleton<EventSystem>::GetSingleton().UnSubscribeAll(&module);
    // Three counted plays leave 4, not 3: a missing counter acts as 1 and goes 1, 2, 3, 4. A trial
    // is open while the counter is at most 3.
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(std::string("ball_trial_runs_") + chosen, ""), "4");
    EXPECT_EQ(BallManager::IsCanTestBall(c.type), c.usedUp);
    // Not owned: the choice falls back to the first owned ball by sort order, the default ball.
    EXPECT_EQ(Stored(Key::KEY_CURRENT_USER_BALL), c.owned ? chosen : "1");
  }
  // The default ball counts as owned without any AddBall.
  EXPECT_EQ(BallManager::IsCanTestBall(BallType::DefaultBall), Trial::OWN);
}

TEST_F(BallFactoryTest, TheStoredChoiceReadsAsOneOfTheThirteenSkins) {
  struct Case {
    const char* stored;
    BallType type;
  };
  // 0 and 14 lie just outside the valid range 1 to 13, and "2.5" and "snow" are not whole numbers;
  // all four fall back to the default ball. The "absent" case must come first, because later
  // passes leave their value in the store.
  for (const Case& c : {Case{"absent", BallType::DefaultBall}, Case{"7", BallType::SnowBall}, Case{"13", BallType::NanguaBall},
                        Case{"0", BallType::DefaultBall}, Case{"14", BallType::DefaultBall}, Case{"2.5", BallType::DefaultBall},
                        Case{"snow", BallType::DefaultBall}}) {
    SCOPED_TRACE(c.stored);
    if (std::string(c.stored) != "absent") EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_USER_BALL, c.stored);
    EXPECT_EQ(BallManager::StoredBallType(), c.type);
    skin = BallManager::CreateBall(DeviceQualityChecker::Quality::High, *ball);
    EXPECT_EQ(skin->m_data.m_type, c.type);
    EXPECT_EQ(BallManager::m_currentBallType, c.type);
    skin->DestroyLocal();
    skin.reset();
  }
}

TEST_F(BallFactoryTest, ALevelsBallIsHandedOutOnceAlsoWhenTwoLevelsListIt) {
  // The sound ball (8) is listed for levels 29 and 33; its trials are used up, so it is used for the first
  // run but never stored as the choice.
  EncodeConfig::SetConfigUnecode("ball_trial_runs_8", "4");
  EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_USER_BALL, "1");
  // Builds the skin for a run in the given level and answers its type. The previous skin is torn
  // down before its pointer is replaced.
  auto runIn = [&](int level) {
    GameManager::Record().worldNumStored = level;
    if (skin) skin->DestroyLocal();
    skin = BallManager::CreateBall(DeviceQualityChecker::Quality::High, *ball);
    return skin->m_data.m_type;
  };
  EXPECT_EQ(runIn(33), BallType::SoundBall);
  EXPECT_EQ(Stored(Key::KEY_CURRENT_USER_BALL), "1");
  const auto record = BallWithLevel::FromJson(EncodeConfig::getConfig(Key::KEY_BALL_TAG, ""));
  ASSERT_TRUE(record.has_value());
  // The record is keyed by ball, not by level: "8" is marked once, so after the run in level 33
  // the ball is not handed out in level 29 either.
  EXPECT_EQ(record->ballDic, (std::map<std::string, std::string>{{"8", "1"}}));
  EXPECT_EQ(runIn(33), BallType::DefaultBall);
  EXPECT_EQ(runIn(29), BallType::DefaultBall);
  // After a restart the record is read back: still handed out.
  ProcessReset::Forget<BallManager>();
  EXPECT_EQ(runIn(29), BallType::DefaultBall);

  // A ball with trials left becomes the choice; the tower builds the default ball but still marks it.
  testing_support::FakeBallRun::Get().isClimbing = [] { return true; };
  EXPECT_EQ(runIn(3), BallType::DefaultBall);
  EXPECT_EQ(Stored(Key::KEY_CURRENT_USER_BALL), "2");
  testing_support::FakeBallRun::Get().isClimbing = nullptr;
  // The hand-out for level 3 was already marked during the climb, so the shield ball now comes
  // from the stored choice "2".
  EXPECT_EQ(runIn(3), BallType::ShieldBall);
  EXPECT_EQ(BallWithLevel::FromJson(EncodeConfig::getConfig(Key::KEY_BALL_TAG, ""))->ballDic.at("2"), "1");
  // The level record outlives this test; a level left in it could affect the ball that a later
  // test creates.
  GameManager::Record().worldNumStored.reset();
}

// What picking a skin does for each answer of the trial test.
class PickingTest : public BallFactoryTest {
 protected:
  // Stands in for the shop under its real view name and counts how often it is opened.
  class Shop : public PlainViewModule {
   public:
    Shop() : PlainViewModule(ViewsName::ShoppingViewModule) {}
    void OnOpen() override { ++opened; }
    int opened = 0;
  };
  // Keeps ids and payloads in step: `payloads[i]` belongs to the event `seen[i]`.
  class Events : public EventObserver {
   public:
    void HandleEvent(const EventObject& e) override { seen.push_back(e.m_eventId); payloads.push_back(e.m_eventObject); }
    std::vector<int> seen;
    std::vector<std::any> payloads;
  };
  void SetUp() override {
    BallFactoryTest::SetUp();
    engine::RegisterUIComponents();
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    pool = engine::GameObject::Create("Pool")->AddComponent<ViewPool>();
    pool->m_Dialog = engine::InstantiatePath("UI/Screens/Dialog");
    views.SetViewPool(pool);
    // The view manager is a singleton and may still hold the modules of an earlier test, so each
    // is registered only when missing. The surviving shop also keeps its count, hence the reset
    // below.
    if (!views.GetViewModule<Shop>(ViewsName::ShoppingViewModule)) {
      views.RegisterViewModule(std::make_shared<Shop>(), ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
    }
    if (!views.GetViewModule<DialogViewModule>(ViewsName::DialogViewModule)) {
      views.RegisterViewModule(std::make_shared<DialogViewModule>(), ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
    }
    shop = views.GetViewModule<Shop>(ViewsName::ShoppingViewModule);
    shop->opened = 0;
    auto& bus = Singleton<EventSystem>::GetSingleton();
    for (auto id : {LocalMessageType::CC_CHANGE_BALL, LocalMessageType::CC_SHOP_LOCATE}) bus.SubscribeEvent(id, &events);
    module.SubscribeEvents(bus);
  }
  void TearDown() override {
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    // Views are closed while the pool is still set, and only then is the pool taken away.
    views.CloseAllView();
    views.SetViewPool(nullptr);
    // Both observers are members of this fixture and must leave the shared event system before
    // they are destroyed.
    Singleton<EventSystem>::GetSingleton().UnSubscribeAll(&events);
    Singleton<EventSystem>::GetSingleton().UnSubscribeAll(&module);
    BallFactoryTest::TearDown();
  }
  // `button` must name an object under the dialog that carries a UIButton, as neither lookup is
  // checked.
  void ClickDialog(const char* button) {
    const auto widgets = ViewTools::CollectAllGameObjects(pool->m_Dialog.Get());
    ViewTools::FindObject(widgets, button)->GetComponent<engine::UIButton>()->Click();
  }

  ViewPool* pool = nullptr;
  Shop* shop = nullptr;
  Events events;
  BallManager module;
};

TEST_F(PickingTest, AnOwnedOrTriedSkinIsEquippedAndAUsedUpOneSendsThePlayerToTheShop) {
  struct Case {
    BallType type;
    const char* counter;  // its trial counter
    bool equipped;
  };
  ASSERT_TRUE(PropUtil::AddBall(BallManager::PropIdOf(BallType::SnowBall)));
  // Counter "9" is far past the limit, yet the default ball and the owned snow ball are still
  // equipped: ownership outranks the count. The unowned eye ball shows the boundary, with 3 still
  // on trial and 4 used up.
  for (const Case& c : {Case{BallType::DefaultBall, "9", true}, Case{BallType::SnowBall, "9", true},
                        Case{BallType::EyeBall, "3", true}, Case{BallType::EyeBall, "4", false}}) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " with counter " << c.counter);
    EncodeConfig::SetConfigUnecode("ball_trial_runs_" + std::to_string(static_cast<int>(c.type)), c.counter);
    // A known starting choice, so the refused pick can be seen to leave it alone.
    EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_USER_BALL, "12");
    events.seen.clear();
    events.payloads.clear();
    shop->opened = 0;
    BallManager::ChangeUseSwitchBall(c.type);
    if (c.equipped) {
      ASSERT_EQ(events.seen, std::vector<int>{48});
      // The payload must hold a BallType here but a plain int in the shop branch; `any_cast`
      // throws if the type differs. The assertion before it guarantees that there is a first
      // payload.
      EXPECT_EQ(std::any_cast<BallType>(events.payloads[0]), c.type);
      EXPECT_EQ(Stored(Key::KEY_CURRENT_USER_BALL), std::to_string(static_cast<int>(c.type)));
      EXPECT_EQ(shop->opened, 0);
    } else {
      ASSERT_EQ(events.seen, std::vector<int>{50});
      EXPECT_EQ(std::any_cast<int>(events.payloads[0]), 1156);
      EXPECT_EQ(shop->opened, 1);
      EXPECT_EQ(Stored(Key::KEY_CURRENT_USER_BALL), "12");
    }
  }
}

TEST_F(PickingTest, AUsedUpSkinWithTheMergeOfferAsksFirst) {
  EncodeConfig::SetConfigUnecode("ball_trial_runs_13", "4");  // the pumpkin's row asks for the merge offer
  std::vector<int> lottery;
  // The hook refers to the local `lottery`, and is cleared again before this test ends.
  testing_support::FakeBallRun::Get().openLotteryH5 = [&](int showType) { lottery.push_back(showType); };
  auto& views = Singleton<ViewModuleManager>::GetSingleton();

  BallManager::ChangeUseSwitchBall(BallType::NanguaBall);
  ASSERT_TRUE(views.IsOpened(ViewsName::DialogViewModule));
  // Picking the skin only raises the question; the shop waits for an answer.
  EXPECT_EQ(shop->opened, 0);
  ClickDialog("noButton");
  EXPECT_EQ(shop->opened, 1);
  EXPECT_TRUE(events.seen.empty()) << "the no button opens the shop without scrolling it";

  BallManager::ChangeUseSwitchBall(BallType::NanguaBall);
  ClickDialog("yesButton");
  EXPECT_EQ(lottery, std::vector<int>{3});
  // Without a lottery page the yes button opens the shop.
  testing_support::FakeBallRun::Get().openLotteryH5 = nullptr;
  BallManager::ChangeUseSwitchBall(BallType::NanguaBall);
  ClickDialog("yesButton");
  // One opening came from the no button and one from this yes. The yes that reached the lottery
  // page added none.
  EXPECT_EQ(shop->opened, 2);
  EXPECT_TRUE(events.seen.empty());
}

TEST_F(BallFactoryTest, SortedListsDropTheirEdgeRowAndTheRecommendationSkipsTheCurrentSkin) {
  std::vector<int> ids;
  for (const auto& row : BallManager::GetBallsSortetList()) ids.push_back(row.id);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));  // 13 has the highest sortid
  std::vector<int> frag;
  for (const auto& row : BallManager::GetBallsFragSortetList()) frag.push_back(row.balltype);
  EXPECT_EQ(frag, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));  // 1 needs the fewest fragments
  // The level map comes from the sorted list: the pumpkin's levels are not in it.
  EXPECT_EQ(BallManager::GetLevel2BallDic().at("33"), "8");
  EXPECT_EQ(BallManager::GetLevel2BallDic().at("29"), "8");
  EXPECT_EQ(BallManager::GetLevel2BallDic().count("-1"), 0u);

  // None of the answers expected below is FootBall, so each one proves that the call wrote to
  // `proposed`.
  BallType proposed = BallType::FootBall;
  // The default ball in use: the first skin with trials left that the player does not own.
  EXPECT_TRUE(BallManager::CanAnyRoleBeTried(proposed));
  EXPECT_EQ(proposed, BallType::ShieldBall);
  // With ball 2 used up and ball 3 owned, the next candidate is ball 4, the mummy ball.
  EncodeConfig::SetConfigUnecode("KEY_SHEILD_BALL_TEST_THREE", "4");
  ASSERT_TRUE(PropUtil::AddBall(BallManager::PropIdOf(BallType::Basketball)));
  EXPECT_TRUE(BallManager::CanAnyRoleBeTried(proposed));
  EXPECT_EQ(proposed, BallType::MummyBall);
  // An owned current skin is never proposed; a skin on trial in use proposes nothing.
  EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_USER_BALL, "3");
  EXPECT_TRUE(BallManager::CanAnyRoleBeTried(proposed));
  EXPECT_EQ(proposed, BallType::MummyBall);
  EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_USER_BALL, "4");
  EXPECT_FALSE(BallManager::CanAnyRoleBeTried(proposed));
  // A refusal also overwrites the output: the mummy ball from the previous call does not linger.
  EXPECT_EQ(proposed, BallType::DefaultBall);
}

}  // namespace
