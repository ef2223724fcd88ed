// The level list: its worlds in the table's order, the newest world's highlight across launches, and the
// tab window with its pool of four cards filled while scrolling, jumps to a level and taps on a card.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/framework/screen_widgets.h"
#include "app/framework/view_pool.h"
#include "app/framework/view_tools.h"
#include "data/language_manager.h"
#include "data/table_compiler.h"
#include "data/table_schemas.h"
#include "data/table_source.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_center_on_child.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "save/encode_config.h"
#include "save/player_prefences.h"
#include "ui/home/home_tabs_fixture.h"
#include "ui/home/language_data_module.h"
#include "ui/home/level_list_data_module.h"
#include "ui/home/login_view_module.h"
#include "ui/home/level_list_item.h"
#include "ui/home/level_list_view_module.h"
#include "ui/home/player_data_module.h"
#include "support/process_reset.h"

namespace {

using home_tabs_test::Data;
using home_tabs_test::EventLog;

// Checks the level list in two layers: LevelListTest covers the data model, its table and the
// highlight count, and LevelListViewTest adds a UI root and a view pool to check the window and
// its cards. A test sets the table, language, day flag or last entered level first and opens the
// window afterwards, since opening picks the card to centre. Changes to the worlds or the language
// reach the model through CreateDifficulty. Cards are identified by list index, which starts at 0,
// so in the shipped order world 31 has index 30.
std::vector<int> AllWorlds() {
  std::vector<int> levels;
  for (int level = 1; level <= 53; ++level) levels.push_back(level);
  return levels;
}

class LevelListTest : public home_tabs_test::HomeTabsTest {
 protected:
  // The language source and the chosen language are in place before CreateDifficulty, because the
  // model leaves out worlds hidden in that language. The same-day flag starts as true, which keeps
  // the highlight off until a test asks for a new day.
  void SetUp() override {
    HomeTabsTest::SetUp();
    LanguageManager::SetDataModuleLookup([this]() -> LanguageDataSource* { return &m_language; });
    PlayerPrefences::SetInt("Chosen Language", 0);
    stub.Show(AllWorlds());
    player = Data<PlayerDataModule>(DataNames::PlayerDataModule);
    player->m_isSameDay = true;
    model = Data<LevelListDataModule>(DataNames::LevelListDataModule);
    model->m_isShowForToday = false;
    model->CreateDifficulty();
  }
  void TearDown() override {
    // Restored only when a table was served, as the saved loader is empty otherwise. The model
    // manager is forgotten after that, so the next test loads its tables through the restored
    // loader.
    if (m_servesTable) data::SetTableBytesLoader(m_previousLoader);
    ProcessReset::Forget<LocalModelManager>();
    // The lookup captures this fixture, so it must be gone before the fixture and its language
    // module are destroyed.
    LanguageManager::SetDataModuleLookup(nullptr);
    HomeTabsTest::TearDown();
  }
  // Serves this level-list table instead of the shipped one.
  void ServeLevelList(const std::string& rows) {
    const data::TableSchema* schema = data::FindTableSchema("Levels_LevelList");
    ASSERT_NE(schema, nullptr);
    std::string bytes;
    std::vector<std::string> errors;
    ASSERT_TRUE(data::CompileTableSource("id\tnotes\tlevelNumber\n" + rows, schema->columns, "Levels_LevelList", bytes, errors));
    // The loader shares ownership of the bytes, so they outlive this function for as long as the
    // loader is installed.
    auto served = std::make_shared<const std::string>(bytes);
    m_previousLoader = data::SetTableBytesLoader([served](const std::string& path) -> data::TableBytes {
      if (path.find("Levels_LevelList") != std::string::npos) return served;
      return data::ReadWholeFile(std::string(TR_PACKAGE_DIR) + "/" + path);
    });
    m_servesTable = true;
    // Drops tables that may already be loaded, so that the next read goes through the new loader.
    ProcessReset::Forget<LocalModelManager>();
  }

  home_tabs_test::HomeStub stub;
  PlayerDataModule* player = nullptr;
  LevelListDataModule* model = nullptr;

 private:
  LanguageDataModule m_language;
  data::TableBytesLoader m_previousLoader;
  bool m_servesTable = false;
};

TEST_F(LevelListTest, TheListFollowsTheTableLessWorldsHiddenInTheLanguage) {
  ServeLevelList("1\tfirst\t53-52\n2\tsecond\t12-31-52\n3\tbroken\t7-x-9\n");
  // Rows are joined in table order and levels keep their order within a row. World 52 stands in
  // two rows and is kept twice, and the part of "7-x-9" that is no number is skipped, leaving 7
  // and 9.
  EXPECT_EQ(model->GetAllList(), (std::vector<int>{53, 52, 12, 31, 52, 7, 9}));
  // The array starts at 0, so world 31 is entry 30.
  SelectView::m_worlds[30].m_HideLanguage = 2;  // world 31 is hidden in Simplified Chinese
  PlayerPrefences::SetInt("Chosen Language", 2);
  // The hidden worlds are worked out here; changing the language alone is not relied on to refresh
  // the list.
  model->CreateDifficulty();
  EXPECT_EQ(model->GetAllList(), (std::vector<int>{53, 52, 12, 52, 7, 9}));
  EXPECT_EQ(model->GetWorldNodeData(31), nullptr);
  ASSERT_NE(model->GetWorldNodeData(12), nullptr);
  EXPECT_EQ(model->GetWorldNodeData(12)->m_levelNumber, 12);
}

// Never on a launch the same day as the previous one, once a process, three times in all.
TEST_F(LevelListTest, TheNewestWorldsHighlightShowsOnNewDaysAtMostThreeTimes) {
  EXPECT_EQ(model->GetShowNumberForNewLevel(), 0);
  EXPECT_FALSE(model->IsCanShow());
  player->m_isSameDay = false;
  EXPECT_TRUE(model->IsCanShow());
  // The event counts one highlight, 2 to 3, and also marks this process as having shown it. Either
  // is enough to refuse another.
  model->SetShowNumberForNewLevel(2);
  Bus().DispatchEvent(LocalMessageType::CC_REFRESH_LEVELLISTVIE_SHOWNEWLEVEL);
  EXPECT_EQ(model->GetShowNumberForNewLevel(), 3);
  EXPECT_FALSE(model->IsCanShow());
  // With the process mark cleared, only the count of three can still refuse.
  model->m_isShowForToday = false;
  EXPECT_FALSE(model->IsCanShow()) << "three highlights are all there are";
  model->SetShowNumberForNewLevel(1);
  EXPECT_TRUE(model->IsCanShow());
  // A plain read of the same entry must not give back the 1 that was just stored.
  EXPECT_NE(EncodeConfig::GetConfigUnecode(EncodeConfig::KeyName(EncodeConfig::Key::KEY_LEVELLISTLOGINDATA_, 53), ""), "1")
      << "the count is stored enciphered";
}

class LevelListViewTest : public LevelListTest {
 protected:
  // The root comes first because the list screen is instantiated under it, and the pool must be
  // handed over before the view is fetched. Cards, positions and a pending level are then cleared,
  // so each test starts with nothing to open on.
  void SetUp() override {
    LevelListTest::SetUp();
    engine::UIRoot* root = engine::CreateUIRoot();
    Views().SetUIRoot(root->GetGameObject());
    pool = engine::GameObject::Create("Pool")->AddComponent<ViewPool>();
    engine::InstantiateOptions options;
    options.parent = root->GetTransform();
    pool->m_LevelListViewModule = engine::InstantiatePath("UI/Screens/LevelList", options);
    Views().SetViewPool(pool);
    list = home_tabs_test::View<LevelListViewModule>(ViewsName::LevelListViewModule).get();
    list->DestroyAllItem();
    list->m_positions.clear();
    list->m_loginLevelNumber = -1;
    SelectView::Last_Come_In_Level(-1);
    Frame();
  }
  // The views are closed while the pool and the cards still exist; only then are the cards
  // destroyed and the pool detached.
  void TearDown() override {
    Views().CloseAllView();
    list->DestroyAllItem();
    Views().SetViewPool(nullptr);
    LevelListTest::TearDown();
  }
  void Open() {
    Views().OpenView(ViewsName::LevelListViewModule);
    Frame();
  }
  // The list indices the cards in use show, in increasing order.
  std::vector<int> Used() const {
    // Sorted because cards are reused while scrolling, so their order in the open list need not
    // follow the list index.
    std::vector<int> indices;
    for (const auto& item : list->m_openItem) indices.push_back(item->m_index);
    std::sort(indices.begin(), indices.end());
    return indices;
  }
  // Counts every card under the group, parked ones included, so it stays at 4 however many are in
  // use.
  int Cards() const { return list->Group()->GetTransform()->ChildCount(); }
  // The list index of the card at the window's centre, -1 when none is there.
  int Centred() const {
    engine::UIPanel* panel = list->ScrollView()->Panel();
    const engine::Vector2 centre = panel->WorldClipRect().Center();
    for (const auto& item : list->m_openItem) {
      const engine::Vector3 p = item->GetTransform()->Position();
      if (std::abs(p.y - centre.y) < 1.0f && std::abs(p.x - centre.x) < 1.0f) return item->m_index;
    }
    return -1;
  }
  // The card showing a world, where it stands inside the list's window (null when none does): a world near
  // the list's end is shown at the bottom rather than at the centre.
  LevelListItem* CardInViewOf(int level) const {
    const engine::UIRect view = list->ScrollView()->Panel()->WorldClipRect();
    for (const auto& item : list->m_openItem) {
      const engine::Vector3 p = item->GetTransform()->Position();
      if (item->mData && item->mData->m_levelNumber == level && view.Contains({p.x, p.y})) return item.Get();
    }
    return nullptr;
  }
  // Gives null when no card in use shows the index; a parked card is not found.
  LevelListItem* CardOf(int index) const {
    for (const auto& item : list->m_openItem) {
      if (item->m_index == index) return item.Get();
    }
    return nullptr;
  }

  ViewPool* pool = nullptr;
  LevelListViewModule* list = nullptr;
};

TEST_F(LevelListViewTest, OpensOnTheAskedLevelWithItsNeighboursFromAPoolOfFour) {
  // With no window open, the request waits in m_loginLevelNumber and takes effect at the next
  // opening.
  Bus().DispatchEvent(LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER, 31);  // while closed
  Open();
  EXPECT_EQ(Cards(), 4);
  EXPECT_EQ(Centred(), 30);
  // The centred card and one neighbour on each side are in use; the fourth card of the pool is
  // parked.
  EXPECT_EQ(Used(), (std::vector<int>{29, 30, 31}));
  EXPECT_EQ(CardOf(30)->mData->m_levelNumber, 31);
  EXPECT_FLOAT_EQ(CardOf(30)->LightAlpha(), 1.0f);
  EXPECT_LT(CardOf(31)->LightAlpha(), 0.5f);
  EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_Show_Level_List, "0"), "1");
  EXPECT_EQ(list->m_loginLevelNumber, -1) << "the request is used up";

  // Closed and opened again: the same four cards, now on the last entered level.
  Views().CloseView(ViewsName::LevelListViewModule);
  EXPECT_TRUE(list->m_openItem.empty());
  SelectView::Last_Come_In_Level(2);
  Open();
  EXPECT_EQ(Cards(), 4);
  EXPECT_EQ(Centred(), 1);
  EXPECT_EQ(Used(), (std::vector<int>{0, 1, 2}));
}

TEST_F(LevelListViewTest, ALevelNotInTheListOpensTheFirstCard) {
  // Level 99 is not in the table and -1 means that no level was entered. Both open on index 0,
  // which has a neighbour on one side only, so two cards are in use.
  for (int level : {99, -1}) {
    SCOPED_TRACE(level);
    SelectView::Last_Come_In_Level(level);
    Open();
    EXPECT_EQ(Centred(), 0);
    EXPECT_EQ(Used(), (std::vector<int>{0, 1}));
    Views().CloseView(ViewsName::LevelListViewModule);
  }
}

// On a new day with two highlights shown the list opens on world 53 and counts the third; later openings
// use the last entered level.
TEST_F(LevelListViewTest, TheHighlightCentresTheNewestWorldOncePerProcess) {
  player->m_isSameDay = false;
  model->SetShowNumberForNewLevel(2);
  SelectView::Last_Come_In_Level(5);
  Open();
  EXPECT_NE(CardInViewOf(53), nullptr) << "the newest world is shown";
  EXPECT_EQ(model->GetShowNumberForNewLevel(), 3);
  Views().CloseView(ViewsName::LevelListViewModule);
  Open();
  // The highlight is used up, so the last entered level decides again.
  EXPECT_EQ(CardOf(Centred())->mData->m_levelNumber, 5);
}

TEST_F(LevelListViewTest, ScrollingReturnsTheCardBehindAndFillsTheOneAhead) {
  SelectView::Last_Come_In_Level(6);
  Open();
  ASSERT_EQ(Used(), (std::vector<int>{4, 5, 6}));
  LevelListItem* kept5 = CardOf(5);
  LevelListItem* kept6 = CardOf(6);
  // One card spacing is 500, so the window moves from indices 4 to 6 on to 5 to 7.
  list->ScrollView()->MoveRelative({0, 500, 0});  // index 6 comes to the centre
  Frame();
  EXPECT_EQ(Used(), (std::vector<int>{5, 6, 7}));
  // The same objects must still show 5 and 6: only the card that left the window is refilled, for
  // index 7.
  EXPECT_EQ(CardOf(5), kept5);
  EXPECT_EQ(CardOf(6), kept6);
  EXPECT_EQ(CardOf(7)->mData->m_levelNumber, 8);
  EXPECT_EQ(Cards(), 4);
  int parked = 0;
  // Each comparison adds 1 for a card standing at the parking position.
  for (const auto& item : list->m_closeItem) parked += item->GetTransform()->LocalPosition().x == LevelListViewModule::kParkedX;
  EXPECT_EQ(parked, 1);
}

TEST_F(LevelListViewTest, ADragComesToRestWithACardCentred) {
  Open();
  list->ScrollView()->Press(true);
  for (int i = 0; i < 10; ++i) {
    // Ten moves of 73 make 730, which is no multiple of the 500 between cards, so the list has to
    // settle by itself after the release.
    list->ScrollView()->Drag({0, 73});
    Frame();
  }
  EXPECT_FALSE(list->CenterOnChild()->Enabled()) << "switched off while the finger drags";
  list->ScrollView()->Press(false);
  Frames(600);
  EXPECT_TRUE(list->CenterOnChild()->Enabled());
  // Above 0 rules out both the card the list opened on and the -1 that means no card is centred.
  EXPECT_GT(Centred(), 0) << "a card of the list sits at the centre again";
}

TEST_F(LevelListViewTest, TheBackgroundCoversEveryCardFromTheTopOfTheView) {
  ServeLevelList("1\tten\t1-2-3-4-5-6-7-8-9-10\n");
  list->OnLanguageChange();
  Open();
  const engine::Vector4 clip = list->ScrollView()->Panel()->BaseClipRegion();
  // Ten cards have nine gaps of 500 between them, hence 4500 on top of the height of the view.
  EXPECT_EQ(list->m_height, static_cast<int>(clip.w) + 4500);
  EXPECT_EQ(list->m_width, static_cast<int>(clip.z) - 20);
  EXPECT_EQ(list->m_levels.size(), 10u);
}

TEST_F(LevelListViewTest, ACardShowsItsWorldAndATapShowsItOnTheCarousel) {
  SelectView::m_worlds[52].m_LevelDifficulty = 4;
  // World 53 is entry 52. Its difficulty is changed in the world table, so the model is rebuilt
  // before a card is filled from it.
  model->CreateDifficulty();
  Bus().DispatchEvent(LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER, 53);
  Open();
  LevelListItem* card = CardInViewOf(53);
  ASSERT_NE(card, nullptr);
  const auto widgets = ScreenWidgets::Of(card->GetGameObject());
  auto shown = [&](const std::string& name) { return widgets.Get(name)->ActiveSelf(); };
  EXPECT_TRUE(shown("star4"));
  EXPECT_FALSE(shown("star5"));
  EXPECT_TRUE(shown("new"));
  EXPECT_EQ(widgets.Label("progress")->Text(), "0%");
  EXPECT_NE(card->Picture(), nullptr);
  EXPECT_EQ(widgets.Label("index")->Text(), "53/53");

  PlayerPrefences::SetInt("Chosen Language", 2);
  // The badge is decided when a card is filled, so the same data is set again after the language
  // change.
  card->SetData(*card->mData);
  EXPECT_FALSE(shown("new")) << "no new-world badge in Simplified Chinese";

  // The log must exist before the tap, as it can only catch events sent while it is listening.
  EventLog events({LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, LocalMessageType::CC_REFRESH_LOGINKEY,
                   LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER});
  Click(widgets.Get("background"));
  // Stops the test here on failure, since the payloads are read by position below: the select type
  // first, then the move to the world, then the list's own level.
  ASSERT_EQ(events.ids.size(), 3u);
  EXPECT_EQ(std::any_cast<LoginViewModule::SelectType>(events.payloads[0]), LoginViewModule::SelectType::ListIn);
  EXPECT_EQ(std::any_cast<MoveInfo>(events.payloads[1]).m_key, 53);
  EXPECT_EQ(events.Ints(LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER), (std::vector<int>{53}));
  EXPECT_EQ(list->m_loginLevelNumber, 53) << "the list opens there next time";
}

}  // namespace
