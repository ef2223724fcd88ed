// The two leaderboards and their dialogs with rows handed over as the leaderboard service would: rank
// texts at each boundary, the own row's gap, marker and colours, the refresh throttle, the share digest,
// the per-level board's layout, gold marks, streak cap and once-per-device notice; the nickname dialog,
// the country list and the flags from the package; the tips icon by how level selection was entered.

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/core/event_observer.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/run_connection.h"
#include "engine/render/render_device.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_input.h"
#include "home_screens_fixture.h"
#include "save/encode_config.h"
#include "ui/home/dialog_all_screen_tips_view_module.h"
#include "ui/home/dialog_change_name_view_module.h"
#include "ui/home/dialog_choice_country_view_module.h"
#include "ui/home/leaderboard_flag.h"
#include "ui/home/leaderboard_view_module.h"
#include "ui/home/logo_view.h"
#include "ui/home/share_view_module.h"
#include "ui/home/single_leaderboard_view_module.h"

namespace {

using home_screens_test::HomeScreensTest;
using game_server_test::RegisteredView;
using Key = EncodeConfig::Key;

// Builds a row whose user id and name follow from the rank, as "u7" and "p7" for 7, so a test can
// tell from a label which row it came from. The streak is left alone and is set by the tests that
// need it.
LeaderboardRow Row(std::int64_t rank, int crowns = 10, int gems = 100, int score = 20, bool mine = false) {
  LeaderboardRow row;
  row.userID = "u" + std::to_string(rank);
  row.pic = "US";
  row.name = "p" + std::to_string(rank);
  row.global_num = rank;
  row.crowns_num = crowns;
  row.diamonds_num = gems;
  row.score_num = score;
  row.m_IsMy = mine;
  return row;
}

// A render device that draws nothing but reports each screen read as done, which is enough for a
// capture to be written. The pixels are never filled in, so tests can check that a picture was
// made but not what it shows.
class ReadableScreen : public engine::RenderDevice {
 public:
  int Width() const override { return 36; }
  int Height() const override { return 64; }
  void BeginCamera(const engine::CameraFrame&) override {}
  void Draw(const engine::DrawBatch&) override {}
  void Blit(engine::Texture*, engine::RenderTexture*, const engine::Material*) override {}
  bool ReadScreen(engine::Texture&) override { return true; }
};

class LeaderboardScreensTest : public HomeScreensTest {
 protected:
  void SetUp() override {
    HomeScreensTest::SetUp();
    // The time of the last refresh is static and outlives the board, so without this reset a
    // refresh in one test could be throttled by the test before it.
    LeaderboardViewModule::m_Time.reset();
  }
  // Opens the board before handing over the rows, because the items are built into the opened
  // tree. Tests call it repeatedly with new rows and then read m_AllItem as holding the latest set
  // only.
  LeaderboardViewModule& Global(const std::vector<LeaderboardRow>& rows) {
    auto& board = Open<LeaderboardViewModule>(ViewsName::LeaderboardViewModule);
    board.addItem(rows);
    return board;
  }
  static std::string LabelText(const engine::Handle<engine::UILabel>& label) { return label ? label->Text() : "<none>"; }
  static float Y(const engine::Component* c) { return c->GetTransform()->LocalPosition().y; }
  static bool On(const engine::Component* c) { return c && c->GetGameObject()->ActiveInHierarchy(); }
  static engine::Color Colour(const engine::Handle<engine::UILabel>& label) { return label->GetColor(); }
  // Writes a small picture for each code at the path where the flag lookup expects it. The folder
  // is created first, since a fresh test run may not have it.
  static void FlagsInFolder(const std::vector<std::string>& codes) {
    std::filesystem::create_directories(LeaderboardDataManager::Leaderboard_GuoQi_Path());
    engine::Texture picture(12, 8, "flag");
    for (const auto& code : codes) engine::ScreenCapture::WritePng(picture, LeaderboardDataManager::FlagPath(code));
  }
};

// The form is picked from the raw rank and the number is rounded afterwards. So 999999 is still in
// the K form and 999.999 rounds up to "1000.0K", while 1000000 is the first in the M form. Ranks
// under 10000, negative ones included, are printed as they are.
TEST_F(LeaderboardScreensTest, RankTextsAtEachBoundaryOfTheirForms) {
  const std::vector<std::pair<std::int64_t, const char*>> global = {
      {1, "1"}, {9999, "9999"}, {10000, "10.0K"}, {12345, "12.3K"}, {999999, "1000.0K"}, {1000000, "1.00M"},
      {1234567, "1.23M"}, {-5, "-5"}};
  for (const auto& [rank, text] : global) EXPECT_EQ(LeaderboardItem::RankText(rank), text) << rank;
  // The per-level board has its own form: exact up to and including 50000, then a fixed "50000+"
  // for anything above.
  const std::vector<std::pair<std::int64_t, const char*>> single = {{50000, "50000"}, {50001, "50000+"}, {7, "7"}};
  for (const auto& [rank, text] : single) EXPECT_EQ(SingleLeaderboardItem::RankText(rank), text) << rank;
  EXPECT_EQ(SingleLeaderboardItem::StreakText(999), "999");
  EXPECT_EQ(SingleLeaderboardItem::StreakText(1000), "999");
}

// Rows stand 140 apart from 340 downwards. An own row that is not first moves 40 further down: the
// third row goes from 60 to 20. The marker depends on the rank and not on the place in the list,
// since ranks 3 and 4 both stand third here and only 4 shows it.
TEST_F(LeaderboardScreensTest, TheOwnRowStandsFurtherDownWithItsMarkerBelowTheTopThree) {
  const struct {
    std::int64_t ownRank;
    std::vector<float> ys;
    bool marker;
  } cases[] = {
      {1, {340, 200, 60}, false},   // first: at the top, no gap
      {3, {340, 200, 20}, false},   // third: the gap, no marker
      {4, {340, 200, 20}, true},
  };
  for (const auto& c : cases) {
    // The own row goes first when its rank is 1 and last otherwise, with two strangers filling the
    // other places, so the list stays in rank order.
    auto& board = Global({c.ownRank == 1 ? Row(1, 5, 5, 5, true) : Row(1), Row(2), c.ownRank == 1 ? Row(3) : Row(c.ownRank, 5, 5, 5, true)});
    ASSERT_EQ(board.m_AllItem.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Y(board.m_AllItem[i].Get()), c.ys[i]) << c.ownRank << " row " << i;
    LeaderboardItem* mine = board.m_MyItem.Get();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(On(mine->m_Dot_Dot.Get()), c.marker) << c.ownRank;
    if (c.ownRank == 1) {
      // A first-place own row also loses its rank background and has gold crowns, though no row
      // stands above it to be compared with.
      EXPECT_FALSE(On(mine->m_Rank_bg.Get()));
      EXPECT_EQ(Colour(mine->m_Crowns), LeaderboardItem::kGold);
    }
  }
}

TEST_F(LeaderboardScreensTest, RowsAboveThePlayerMarkWhatTheyHaveMoreOf) {
  // These numbers are compared with labels that no comparison has coloured, so they must equal the
  // label colour in the packaged item template and change along with it.
  const engine::Color templateColour = [] {
    LeaderboardItem probe;
    return engine::Color{0.27f, 0.38f, 0.56f, 1};
  }();
  // The own row has 8 crowns, 80 gems and score 9. The row above has 20, 50 and 5: more crowns, so
  // gold, but fewer gems and a lower score, so blue-grey for both. Row 4 beats the player in
  // everything and is still left alone, because it stands below.
  auto& board = Global({Row(1), Row(2, 20, 50, 5), Row(3, 8, 80, 9, true), Row(4, 99, 99, 99)});
  LeaderboardItem* above = board.m_AllItem[1].Get();
  EXPECT_EQ(Colour(above->m_Crowns), LeaderboardItem::kGold);
  EXPECT_EQ(Colour(above->m_Diamonds), LeaderboardItem::kBlueGrey);
  EXPECT_EQ(Colour(above->m_Score), LeaderboardItem::kBlueGrey);
  LeaderboardItem* below = board.m_AllItem[3].Get();
  EXPECT_EQ(Colour(below->m_Crowns), templateColour) << "rows below the player keep the template colours";
  // Without an own row nothing is compared, and a share stops after the capture.
  auto& none = Global({Row(1), Row(2, 20, 50, 5)});
  EXPECT_EQ(Colour(none.m_AllItem[1]->m_Crowns), templateColour);
  none.OnClickShare();
  ReadableScreen screen;
  // The click only queues the capture; serving it stands in for the end of a rendered frame. The
  // frames after it let the waiting share run on to its end, so an empty call list means it
  // stopped and not that it is still waiting.
  engine::ScreenCapture::ServePending(&screen);
  Frames(3);
  EXPECT_TRUE(NativeUtils::Instance().ShareCalls().empty());
}

TEST_F(LeaderboardScreensTest, TheRefreshIsThrottledToOncePerTenSecondsAcrossOpenings) {
  auto& board = Global({});
  // Opening the board can leave the wait screen up. It is closed so that Busy() afterwards tells
  // of the refresh alone.
  Views().CloseView(ViewsName::ProcessViewModule);
  board.OnClickRefresh();
  EXPECT_TRUE(Busy());
  Views().CloseView(ViewsName::ProcessViewModule);
  // Five seconds after the accepted refresh the next one is refused with a dialog, and no wait
  // screen appears.
  Clock().Advance(5);
  board.OnClickRefresh();
  EXPECT_EQ(ShownDialog(), Text(200));
  Views().CloseView(ViewsName::DialogYesViewModule);
  Views().CloseView(ViewsName::LeaderboardViewModule);
  Frame();
  // A new opening does not reset the throttle, because the time is kept outside the opened screen.
  Views().OpenView(ViewsName::LeaderboardViewModule);
  Views().CloseView(ViewsName::ProcessViewModule);
  Clock().Advance(4.9);  // under 10 s after the first (the frame moved the clock too): still throttled
  board.OnClickRefresh();
  EXPECT_EQ(ShownDialog(), Text(200));
  Views().CloseView(ViewsName::DialogYesViewModule);
  // This brings the clock to just over 11 seconds after the accepted refresh, but only about 6
  // after the first refused click. That it is accepted shows that refused clicks do not restart
  // the wait.
  Clock().Advance(1.1);
  board.OnClickRefresh();
  EXPECT_TRUE(Busy());
}

// The picks are row indices and always three. With the own row first they are 0, 1, 2; with it at
// index 2 of five they are 0, 2, 4.
TEST_F(LeaderboardScreensTest, TheShareDigestPicksThreeRowsAndGoesToTheBridgeWithTheCapture) {
  const struct {
    std::vector<LeaderboardRow> rows;
    std::vector<int> picks;
  } cases[] = {
      {{Row(1, 1, 1, 1, true), Row(2), Row(3), Row(4)}, {0, 1, 2}},
      {{Row(1), Row(2), Row(3, 1, 1, 1, true), Row(4), Row(5)}, {0, 2, 4}},
      {{Row(1), Row(2), Row(3, 1, 1, 1, true)}, {0, 2, 0}},  // the own row last: row 0 again
  };
  for (const auto& c : cases) EXPECT_EQ(Global(c.rows).SharePicks(), c.picks);
  // Saved before the board is filled, because the own row takes its name from here and not from
  // the row handed over.
  EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_NAME, "Mo");
  auto& board = Global({Row(1), Row(12345, 1, 2, 3, true), Row(20000)});
  // The ordered parser keeps the keys as written, which the first-key check and the exact text
  // below depend on; the plain json type would sort them.
  const auto digest = nlohmann::ordered_json::parse(board.ShareJson());
  EXPECT_EQ(digest.begin().key(), "myId");
  EXPECT_EQ(digest["myId"], "u12345");
  ASSERT_EQ(digest["data"].size(), 3u);
  // The figures go out as strings. Rank 12345 appears in its short form, crowns 1, gems 2 and
  // score 3 stand under their own keys, and the name is the saved "Mo" in place of "p12345".
  EXPECT_EQ(digest["data"][1].dump(),
            R"({"user_id":"u12345","global_num":"12.3K","score":"3","diamonds":"2","crown":"1","pic":"US","name":"Mo"})");
  board.OnClickShare();
  // The share button is hidden while the capture is pending, so it does not appear in the picture,
  // and it comes back once the share has gone through.
  EXPECT_FALSE(Shown(In(ViewsName::LeaderboardViewModule, "share")));
  ReadableScreen screen;
  engine::ScreenCapture::ServePending(&screen);
  Frames(3);
  EXPECT_TRUE(Shown(In(ViewsName::LeaderboardViewModule, "share")));
  ASSERT_EQ(NativeUtils::Instance().ShareCalls().size(), 1u);
  const auto& call = NativeUtils::Instance().ShareCalls()[0];
  EXPECT_EQ(call[0], "1");
  EXPECT_EQ(call[1], "3");
  EXPECT_EQ(call[2], Text(192));
  EXPECT_NE(call[3].find("12.3K"), std::string::npos);
  EXPECT_EQ(call[4], ShareViewModule::SharePath(ShareViewModule::LeaderboardSharePicName));
  // The digest is built from the rows on show, so asking for it again after the share gives the
  // same text the bridge received.
  EXPECT_EQ(call[5], board.ShareJson());
  // A capture that was not written shares nothing.
  board.OnClickShare();
  // With no device the pending capture fails. The count stays at the one call made before, so the
  // bridge is not given a picture that does not exist.
  engine::ScreenCapture::ServePending(nullptr);
  Frames(3);
  EXPECT_EQ(NativeUtils::Instance().ShareCalls().size(), 1u);
}

TEST_F(LeaderboardScreensTest, TheOwnRowShowsTheSavedNameAndCodeAndItsFlag) {
  FlagsInFolder({"FR"});
  EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_NAME, "Mo");
  EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_COUNTRY_CODE, "FR");
  LeaderboardRow stranger = Row(1);
  stranger.pic = "XK";  // a code with no flag
  // The own row is handed over as "p2" from "US", so seeing "Mo" and "FR" on it proves that the
  // saved values win over the service's.
  auto& board = Global({stranger, Row(2, 1, 1, 1, true)});
  LeaderboardItem* other = board.m_AllItem[0].Get();
  LeaderboardItem* mine = board.m_MyItem.Get();
  EXPECT_EQ(LabelText(other->m_UserName), "p1");
  // The flag and the code share one place: exactly one of them shows, and the code is the fallback
  // when no flag is found. The code label is filled in even while hidden.
  EXPECT_FALSE(On(other->m_CountryPic.Get())) << "no flag for XK";
  EXPECT_TRUE(On(other->m_CountryCode.Get()));
  EXPECT_EQ(LabelText(mine->m_UserName), "Mo");
  EXPECT_EQ(LabelText(mine->m_CountryCode), "FR");
  EXPECT_TRUE(On(mine->m_CountryPic.Get()));
  EXPECT_FALSE(On(mine->m_CountryCode.Get()));
  // A code that is no country names no file, whatever lies in the folder.
  std::filesystem::create_directories(LeaderboardDataManager::Leaderboard_Path());
  engine::ScreenCapture::WritePng(engine::Texture(4, 4, "x"), LeaderboardDataManager::Leaderboard_Path() + "/evil.png");
  EXPECT_EQ(LeaderboardFlag::FlagOf("../evil"), nullptr);
  EXPECT_EQ(LeaderboardFlag::FlagOf("F1"), nullptr);
}

// The home screen standing on a world (key 1 showing `level`), or on the logo page with level 0.
void HomeShows(int level) {
  // Static because the home screen keeps a pointer to the node after this function returns.
  // Repeated calls change the same node, so just one world is ever on show. Key 0 means the logo
  // page, where the node is not consulted.
  static SelectView::WorldNode node;
  node.m_levelNumber = level;
  auto home = RegisteredView<LoginViewModule>(ViewsName::LoginViewModule);
  home->m_worldNodes[1] = &node;
  home->m_currentKey = level > 0 ? 1 : 0;
}

TEST_F(LeaderboardScreensTest, APerLevelBoardOfALevelWithoutOneClosesAtOnce) {
  // Level 0 is the logo page with no world at all, and 2 is a level without a board. Both close
  // during the opening itself, before any request is sent, hence no wait screen.
  for (int level : {0, 2}) {
    HomeShows(level);
    Open<SingleLeaderboardViewModule>(ViewsName::SingleLeaderboardViewModule);
    EXPECT_FALSE(Views().IsOpened(ViewsName::SingleLeaderboardViewModule)) << level;
    EXPECT_FALSE(Busy()) << level;
    // The closed tree is removed at the end of a frame, so the next round starts without it.
    Frame();
  }
}

TEST_F(LeaderboardScreensTest, ThePerLevelBoardLaysOutMarksGoldAndCapsTheStreak) {
  HomeShows(5);
  auto& board = Open<SingleLeaderboardViewModule>(ViewsName::SingleLeaderboardViewModule);
  ASSERT_TRUE(Views().IsOpened(ViewsName::SingleLeaderboardViewModule));
  EXPECT_EQ(board.m_ComeInGameLevel, 5);
  EXPECT_FALSE(Shown(In(ViewsName::SingleLeaderboardViewModule, "MyItem"))) << "hidden until rows arrive";
  EXPECT_EQ(LabelOf(ViewsName::SingleLeaderboardViewModule, "Label_leaderboard_my"), Text(10005));
  std::vector<LeaderboardRow> rows;
  // Each row starts with low figures, and one figure is then raised in each of the first five, so
  // a gold label can only come from that change.
  for (int i = 1; i <= 7; ++i) rows.push_back(Row(i, 1, 1, 50));
  rows[0].continuity_num = 1000;
  rows[1].score_num = 100;
  rows[2].crowns_num = 3;      // the newest world's crowns
  rows[3].diamonds_num = 272;  // and its gems
  // One below the full score: 99 stays in the ordinary colour while 100 in row 2 turns gold.
  rows[4].score_num = 99;
  board.addItem(rows);
  // Rows are 140 apart, from -270 to -830 for the fifth. The sixth stands 180 further down, the
  // usual step plus a gap of 40, and carries the marker. The seventh then goes on by 140. No row
  // is marked as the player's, so the gap comes from the place in the list.
  const float ys[] = {-270, -410, -550, -690, -830, -1010, -1150};
  for (int i = 0; i < 7; ++i) {
    EXPECT_FLOAT_EQ(Y(board.m_AllItem[static_cast<std::size_t>(i)].Get()), ys[i]) << i;
    EXPECT_EQ(On(board.m_AllItem[static_cast<std::size_t>(i)]->m_Dot_Dot.Get()), i == 5) << i;
  }
  const auto gold = SingleLeaderboardItem::kGold;
  auto* first = board.m_AllItem[0].Get();
  EXPECT_EQ(LabelText(first->m_Continuity), "999");
  EXPECT_EQ(first->m_Continuity->GetColor(), gold);
  EXPECT_NE(first->m_Score->GetColor(), gold);
  EXPECT_EQ(LabelText(board.m_AllItem[1]->m_Score), "100%");
  EXPECT_EQ(board.m_AllItem[1]->m_Score->GetColor(), gold);
  EXPECT_EQ(board.m_AllItem[2]->m_Crowns->GetColor(), gold);
  EXPECT_EQ(board.m_AllItem[3]->m_Diamonds->GetColor(), gold);
  EXPECT_EQ(LabelText(board.m_AllItem[4]->m_Score), "99%");
  EXPECT_NE(board.m_AllItem[4]->m_Score->GetColor(), gold);
  EXPECT_TRUE(Shown(In(ViewsName::SingleLeaderboardViewModule, "MyItem")));
  // The own rank arrives as text here but follows the same limit as the rows: 50001 is shown as
  // "50000+" and 50000 in full.
  board.SetMyRanking("50001");
  EXPECT_EQ(LabelOf(ViewsName::SingleLeaderboardViewModule, "ranking"), "50000+");
  board.SetMyRanking("50000");
  EXPECT_EQ(LabelOf(ViewsName::SingleLeaderboardViewModule, "ranking"), "50000");
}

TEST_F(LeaderboardScreensTest, TheFullMarksNoticeShowsOncePerDeviceAndNeverWithoutAStreak) {
  HomeShows(5);  // level 5: 3 crowns, 80 gems
  auto& board = Open<SingleLeaderboardViewModule>(ViewsName::SingleLeaderboardViewModule);
  Views().CloseView(ViewsName::ProcessViewModule);
  // Everything the notice asks for is met except the streak: 3 crowns, 80 gems and a score of 100
  // on the player's own row. Setting the streak to 2 is then the only difference between silence
  // and the dialog.
  LeaderboardRow mine = Row(4, 3, 80, 100, true);
  board.addItem({Row(1), mine});
  EXPECT_EQ(ShownDialog(), "") << "no streak, no notice";
  mine.continuity_num = 2;
  board.addItem({Row(1), mine});
  EXPECT_EQ(ShownDialog(), Text(231));
  // The mark is written when the notice shows and does not wait for the dialog to be closed.
  EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_SINGLE_LEADERBOARD_SHOW_DIALOG, ""), "1");
  Views().CloseView(ViewsName::DialogYesViewModule);
  // Another level's board that qualifies later shows nothing.
  Views().CloseView(ViewsName::SingleLeaderboardViewModule);
  Frame();
  HomeShows(10);
  Views().OpenView(ViewsName::SingleLeaderboardViewModule);
  board.addItem({Row(1), Row(2, 3, 100, 100, true)});
  EXPECT_EQ(ShownDialog(), "");
}

TEST_F(LeaderboardScreensTest, NameDialogRefusesAnEmptyNameAndSavesAsTyped) {
  auto& dialog = Open<DialogChangeNameViewModule>(ViewsName::DialogChangeNameViewModule);
  EXPECT_EQ(LabelOf(ViewsName::DialogChangeNameViewModule, "Label_country_code"), "Default");
  ASSERT_NE(dialog.flag.Get(), nullptr);
  EXPECT_TRUE(Shown(dialog.flag->GetGameObject()));
  EXPECT_NE(dialog.flag->GetTexture(), nullptr) << "the built-in picture of no country ships in the package";
  EXPECT_EQ(LabelOf(ViewsName::DialogChangeNameViewModule, "Label_pic"), Text(193) + ":");
  // The input is still empty, so the click brings up a message and leaves the name dialog open for
  // another try.
  dialog.OnClickOk();
  EXPECT_EQ(ShownDialog(), Text(207));
  EXPECT_TRUE(Views().IsOpened(ViewsName::DialogChangeNameViewModule));
  // Reading with "none" as the fallback tells "nothing was saved" apart from "an empty name was
  // saved".
  EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_LEADERBOARD_NAME, "none"), "none");
  Views().CloseView(ViewsName::DialogYesViewModule);
  // Leading spaces, quotes and markup characters have to come back unchanged: the name is neither
  // trimmed nor escaped on its way into the store.
  dialog.input->SetValue("  Mo \"x\" & <y>");
  dialog.OnClickOk();
  EXPECT_FALSE(Views().IsOpened(ViewsName::DialogChangeNameViewModule));
  EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_LEADERBOARD_NAME, ""), "  Mo \"x\" & <y>");
  // With no country chosen the word "Default" is saved, the same one the dialog shows as its code.
  EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_LEADERBOARD_COUNTRY_CODE, ""), "Default");
  EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_CHANGE_USERNAME_SUCCESS, ""), "0");
  // The input keeps to a nickname's length.
  Frame();
  Views().OpenView(ViewsName::DialogChangeNameViewModule);
  // Forty characters are cut to the limit by the input itself, so an overlong name never reaches
  // the save. The letters are plain ASCII, so size() in bytes equals the number of characters.
  dialog.input->SetValue(std::string(40, 'a'));
  EXPECT_EQ(dialog.input->Value().size(), static_cast<std::size_t>(DialogChangeNameViewModule::kNameLength));
}

TEST_F(LeaderboardScreensTest, TheCountryListHasTwoColumnsAndOneSelectionAndUnpacksTheFlagsOnce) {
  auto& name = Open<DialogChangeNameViewModule>(ViewsName::DialogChangeNameViewModule);
  // Saved after the name dialog has opened but before the list does, because the list looks up its
  // starting selection as it opens.
  EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_COUNTRY_CODE, "CA");
  auto& list = Open<DialogChoiceCountryViewModule>(ViewsName::DialogChoiceCountryViewModule);
  ASSERT_GE(list.m_items.size(), 9u);
  // Item i stands at x = -125 for even i and 125 for odd, with y = 280 - 110 * (i / 2). Item 8 is
  // in row 4, so y = 280 - 440 = -160.
  const std::vector<engine::Vector3> places = {{-125, 280, 0}, {125, 280, 0}, {-125, 170, 0}, {125, 170, 0},
                                               {-125, 60, 0},  {125, 60, 0},  {-125, -50, 0}, {125, -50, 0},
                                               {-125, -160, 0}};
  for (std::size_t i = 0; i < places.size(); ++i) EXPECT_EQ(list.m_items[i]->GetTransform()->LocalPosition(), places[i]) << i;
  ASSERT_NE(list.m_ClickCountryCodeItem.Get(), nullptr);
  EXPECT_EQ(list.m_ClickCountryCodeItem->m_Code, "CA") << "the saved code starts selected";
  // Counts by colour and not by the list's own pointer, so an item left highlighted by mistake is
  // noticed: the selected sprite has more blue than the others.
  auto selectedCount = [&list] {
    int n = 0;
    for (auto& item : list.m_items) n += item->mSprite->GetColor().b > 0.9f;
    return n;
  };
  // The selection passes from CA to item 5 and then to item 7, and each click has to clear the one
  // before it.
  list.m_items[5]->OnClick();
  list.m_items[7]->OnClick();
  EXPECT_EQ(selectedCount(), 1);
  const std::string chosen = list.m_items[7]->m_Code;
  list.OnClickOk();
  EXPECT_FALSE(Views().IsOpened(ViewsName::DialogChoiceCountryViewModule));
  // Confirming hands the code to the open name dialog, which updates its label at once.
  EXPECT_EQ(name.m_CountryCode, chosen);
  EXPECT_EQ(LabelOf(ViewsName::DialogChangeNameViewModule, "Label_country_code"), chosen);
  // The flags came from the package, one per country, unpacked once.
  const auto folder = LeaderboardDataManager::Leaderboard_GuoQi_Path();
  std::size_t flags = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) flags += entry.path().extension() == ".png";
  EXPECT_EQ(flags, 52u);
  // A second unpacking would rewrite the file and move its write time, so an equal stamp after
  // reopening shows that the flags were left alone.
  const auto stamp = std::filesystem::last_write_time(LeaderboardDataManager::FlagPath("US"));
  Frame();
  Views().OpenView(ViewsName::DialogChoiceCountryViewModule);
  EXPECT_EQ(std::filesystem::last_write_time(LeaderboardDataManager::FlagPath("US")), stamp);
  EXPECT_TRUE(Shown(name.flag->GetGameObject()));
}

TEST_F(LeaderboardScreensTest, ASavedCodeNoLongerListedLeavesNoSelection) {
  // Saved before the name dialog opens, so that dialog takes over "ZZ" as its code while the list
  // has no item to match it.
  EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_COUNTRY_CODE, "ZZ");
  auto& name = Open<DialogChangeNameViewModule>(ViewsName::DialogChangeNameViewModule);
  auto& list = Open<DialogChoiceCountryViewModule>(ViewsName::DialogChoiceCountryViewModule);
  EXPECT_EQ(list.m_ClickCountryCodeItem.Get(), nullptr);
  // Without a selection, confirming does nothing: the list stays open and the name dialog keeps
  // the code it had.
  list.OnClickOk();
  EXPECT_TRUE(Views().IsOpened(ViewsName::DialogChoiceCountryViewModule));
  EXPECT_EQ(name.m_CountryCode, "ZZ");
}

TEST_F(LeaderboardScreensTest, TheTipsIconFollowsHowLevelSelectionWasEntered) {
  auto home = RegisteredView<LoginViewModule>(ViewsName::LoginViewModule);
  const struct {
    LoginViewModule::SelectType type;
    engine::Vector3 place;
  } cases[] = {{LoginViewModule::SelectType::DefaultIn, {-80, -188, 0}},
               {LoginViewModule::SelectType::ListIn, {-80, -80, 0}},
               {LoginViewModule::SelectType::LevelSetIn, {0, 0, 0}}};
  for (const auto& c : cases) {
    // Has to be set before the dialog opens, because the icon is placed during the opening.
    home->m_selectType = c.type;
    Open<DialogAllScreenTipsViewModule>(ViewsName::DialogAllScreenTipsViewModule);
    EXPECT_EQ(In(ViewsName::DialogAllScreenTipsViewModule, "Leaderboard")->GetTransform()->LocalPosition(), c.place);
    EXPECT_EQ(LabelOf(ViewsName::DialogAllScreenTipsViewModule, "Label_Tips"), Text(233));
    ClickOn(ViewsName::DialogAllScreenTipsViewModule, "Button_OK");
    EXPECT_FALSE(Views().IsOpened(ViewsName::DialogAllScreenTipsViewModule));
    // Lets the closed tree go, so the next lookup by name finds the newly opened icon and not the
    // old one.
    Frame();
  }
}

// The service's failure dialog, closed over the open global board, sends the home screen back to its home tab.
TEST_F(LeaderboardScreensTest, TheGlobalBoardLeavingForHomeSelectsTheHomeTab) {
  class Tabs : public EventObserver {
   public:
    Tabs() { Singleton<EventSystem>::GetSingleton().SubscribeEvent(LocalMessageType::CC_REFRESH_TABNAME, this); }
    ~Tabs() override { Singleton<EventSystem>::GetSingleton().UnSubscribeEvent(LocalMessageType::CC_REFRESH_TABNAME, this); }
    void HandleEvent(const EventObject& e) override { payloads.push_back(e.m_eventObject); }
    std::vector<std::any> payloads;
  } tabs;
  // Held by its base type on purpose: the call then goes through the interface that the boards
  // have in common.
  LeaderboardBoard& board = Global({});
  board.LeaveForHome();
  ASSERT_EQ(tabs.payloads.size(), 1u);
  // The pointer form of any_cast gives null for another type instead of throwing. The type must
  // match exactly, so a plain integer payload would fail here even with the right value.
  const auto* tab = std::any_cast<LogoView::TabNames>(&tabs.payloads[0]);
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(*tab, LogoView::TabNames::Home);
}

// A stand-in for the leaderboard service that notes what the screens ask and answers its own totals.
class WatchedBoards final : public LeaderboardService {
 public:
  // Mutable because the service's methods are const, yet each of them has to add to this list. The
  // order of entries is the order of the calls.
  mutable std::vector<std::string> asked;
  void DownLoadPicture() const override { asked.push_back("flags"); }
  void PostNewLevelScoreForService(bool isPost, int level) const override {
    asked.push_back("board " + std::to_string(isPost) + " " + std::to_string(level));
  }
  void ChangeUserData(const std::string& name, const std::string& pic) const override {
    asked.push_back("name " + name + " " + pic);
  }
  // Three different numbers, so that a screen which swaps score, gems and crowns cannot pass.
  LeaderboardTotals Totals() const override { return {12, 345, 6}; }
};

TEST_F(LeaderboardScreensTest, TheScreensAskTheInstalledServiceAndShowItsTotals) {
  WatchedBoards boards;
  // Installed before any screen opens, since the screens ask during their opening. The service is
  // given as a pointer to a local object, which is good only until this test body ends.
  LeaderboardService::Install(&boards);
  HomeShows(5);
  Open<SingleLeaderboardViewModule>(ViewsName::SingleLeaderboardViewModule);
  // The flags are asked for first and the level's rows second. The bool prints as 1, and 5 is the
  // level the home screen stands on.
  EXPECT_EQ(boards.asked, (std::vector<std::string>{"flags", "board 1 5"}));
  Views().CloseView(ViewsName::SingleLeaderboardViewModule);
  Frame();

  boards.asked.clear();
  auto& global = Open<LeaderboardViewModule>(ViewsName::LeaderboardViewModule);
  // The global board asks this service for the flags alone, and it shows the totals without any
  // rows having arrived.
  EXPECT_EQ(boards.asked, (std::vector<std::string>{"flags"}));
  EXPECT_EQ(LabelText(global.myCrowns), "6");
  EXPECT_EQ(LabelText(global.myDiamonds), "345");
  EXPECT_EQ(LabelText(global.myScore), "12");
  Views().CloseView(ViewsName::LeaderboardViewModule);
  Frame();

  boards.asked.clear();
  auto& name = Open<DialogChangeNameViewModule>(ViewsName::DialogChangeNameViewModule);
  name.input->SetValue("Mo");
  name.OnClickOk();
  // The list holds one entry, so opening the dialog asks nothing and confirming sends the name and
  // the country code once.
  EXPECT_EQ(boards.asked, (std::vector<std::string>{"name Mo Default"}));
  ConnectOnlineForScreens();
}

}  // namespace
