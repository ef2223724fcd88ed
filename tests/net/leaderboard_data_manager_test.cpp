// The leaderboard service against a local game server: the per-level board (user id first, the request,
// rows, cache and failure dialog), the name change and its resending, the global board with its rankcode,
// the country codes and flag paths, the default name, the totals' limits and the flag pictures.

#include "net/leaderboard_data_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/core/event_system.h"
#include "app/core/local_message_type.h"
#include "app/framework/plain_modules.h"
#include "engine/archive/zip_archive.h"
#include "game_server_fixture.h"
#include "net/download_manager.h"
#include "save/encode_config.h"
#include "save/file_manager.h"
#include "save/records/diamond_crown_util.h"
#include "support/log_capture.h"
#include "support/process_reset.h"

namespace {

namespace fs = std::filesystem;
using game_server_test::kDeviceId;
using testing_support::PeerReply;
using nlohmann::json;
using Key = EncodeConfig::Key;

// These numbers travel in the "pv" header of a request, and a board's reply has to repeat its own
// in protocol_ver. The tests below expect 100004 for the user id, 100008 for the per-level board
// and 100006 for the global one.
constexpr int kGetUserId = SynchronizeDataManager::Protocol_Number_Get_UserID;
constexpr int kSingle = SynchronizeDataManager::Protocol_Number_Single_Leaderboard;
constexpr int kChange = SynchronizeDataManager::Protocol_Number_Leaderboard_Change_User_Data;
constexpr int kGlobal = SynchronizeDataManager::Protocol_Number_Leaderboard_Get;
// PostUserData(false), which sends the totals without a waiting board, uses this number, while
// PostUserData(true) uses kGlobal.
constexpr int kGlobalQuiet = SynchronizeDataManager::Protocol_Number_Leaderboard;

// A board screen that keeps what the service handed it.
class FakeBoard : public ViewModule, public LeaderboardBoard {
 public:
  explicit FakeBoard(std::string name) : m_name(std::move(name)) {}
  std::string GetName() const override { return m_name; }
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}
  engine::GameObject* OnCreate() override { return engine::GameObject::Create(m_name); }
  void OnOpen() override {}
  void OnClose() override {}

  // Counting the calls lets a test tell an empty list from no list at all.
  void addItem(const std::vector<LeaderboardRow>& list) override { rows = list; ++fills; }
  // Answers from the rows held at the moment, so a test may also assign rows directly instead of
  // going through addItem.
  bool HasMyRow() const override {
    for (const auto& r : rows) {
      if (r.m_IsMy) return true;
    }
    return false;
  }
  // Keeps each call as "pic/name", so a test can check the number of renamings as well as their
  // values.
  void ChangeUserName(const std::string& pic, const std::string& name, bool) override { renamed.push_back(pic + "/" + name); }
  void SetMyRanking(const std::string& ranking) override { myRanking = ranking; }
  void ChangeMyData(const std::string& pic, const std::string& name) override { summary = pic + "/" + name; }
  void LeaveForHome() override { ++leftForHome; }

  std::vector<LeaderboardRow> rows;
  int fills = 0;
  int leftForHome = 0;
  std::vector<std::string> renamed;
  std::string myRanking, summary;

 private:
  std::string m_name;
};

// The two boards differ only in the view name under which they are registered, and that name is
// how the service's calls reach the right one.
class SingleBoard : public FakeBoard {
 public:
  SingleBoard() : FakeBoard(ViewsName::SingleLeaderboardViewModule) {}
};
class GlobalBoard : public FakeBoard {
 public:
  GlobalBoard() : FakeBoard(ViewsName::LeaderboardViewModule) {}
};
// Does nothing itself. It is registered so that the tests can ask whether the service opened the
// name dialog.
class NameDialog : public PlainViewModule {
 public:
  NameDialog() : PlainViewModule(ViewsName::DialogChangeNameViewModule) {}
};

// The fields mix numbers and texts on purpose: diamonds and multikill are texts, crown is a
// number, and rank and score take whatever the test passes. The service has to read both forms.
json Row(const std::string& userId, const std::string& pic, const std::string& name, json rank, json score = 100) {
  return {{"user_id", userId}, {"pic", pic}, {"name", name}, {"global_num", rank}, {"score", score},
          {"diamonds", "12"},  {"crown", 3},  {"multikill", "4"}};
}
// The rankcode member is left out entirely when none is given, because a missing code is a case of
// its own for the global board.
json Reply(int version, std::vector<json> rows, std::optional<std::string> rankcode = std::nullopt) {
  json data = {{"rankList", rows}};
  if (rankcode) data["rankcode"] = *rankcode;
  return {{"res_code", "0"}, {"protocol_ver", std::to_string(version)}, {"data", data}};
}

class LeaderboardDataManagerTest : public game_server_test::GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    // The registered boards are then overwritten in place with fresh ones. The objects stay the
    // same, but rows and counters from an earlier test are gone.
    single = game_server_test::RegisteredView<SingleBoard>(ViewsName::SingleLeaderboardViewModule);
    global = game_server_test::RegisteredView<GlobalBoard>(ViewsName::LeaderboardViewModule);
    game_server_test::RegisteredView<NameDialog>(ViewsName::DialogChangeNameViewModule);
    *single = SingleBoard();
    *global = GlobalBoard();
    // The service is dropped before and after each test, so that nothing it remembers in memory,
    // such as totals already sent, passes from one test to the next.
    ProcessReset::Forget<LeaderboardDataManager>();
  }
  void TearDown() override {
    DownloadManager::UnloadAll();
    ProcessReset::Forget<LeaderboardDataManager>();
    GameServerTest::TearDown();
  }
  static LeaderboardDataManager& Board() { return LeaderboardDataManager::getInstance(); }
  // With an id stored, the boards post directly instead of asking for an id first. The id and its
  // type go through setConfig, unlike the other values in these tests, which are written and read
  // with the Unecode calls.
  static void StoreId(const std::string& id, const std::string& type = "1") {
    EncodeConfig::setConfig(Key::KEY_USER_NET_ID, id);
    EncodeConfig::setConfig(Key::KEY_USER_NET_TYPE, type);
  }
  static std::string Plain(Key key) { return EncodeConfig::GetConfigUnecode(key, ""); }
  // Each level has its own cache entry, whose key is the common prefix with the level number
  // added.
  static std::string CachedLevel(int level) {
    return EncodeConfig::GetConfigUnecode(EncodeConfig::KeyName(Key::KEY_SINGLE_LEADERBOARD_DATA_, level), "");
  }
  // Opens the per-level board as its screen does (busy indicator, then the post) and waits for the end.
  void OpenLevelBoard(int level) {
    Views().OpenView(ViewsName::SingleLeaderboardViewModule);
    Views().OpenView(ViewsName::ProcessViewModule);
    Board().PostNewLevelScoreForService(true, level);
    // The service closes the busy indicator on success and on failure alike, so this wait also
    // ends for refused replies. The short run after it lets the remaining work of that moment
    // finish.
    EXPECT_TRUE(RunUntil([&] { return !Busy(); }, 8000));
    RunFor(30);
  }
  void OpenGlobalBoard() {
    Views().OpenView(ViewsName::LeaderboardViewModule);
    Views().OpenView(ViewsName::ProcessViewModule);
    Board().PostUserData(true);
    EXPECT_TRUE(RunUntil([&] { return !Busy(); }, 8000));
    RunFor(30);
  }
  static bool NameDialogOpen() { return Views().IsOpened(ViewsName::DialogChangeNameViewModule); }
  void ConfirmDialog() { Click(pool->m_dialogYes.Get(), "yesButton"); }
  // PostUserData sends nothing until the first level is completed, so tests of the global board
  // call this first. Results are indexed from 0, while the boards number levels from 1.
  static void CompleteFirstLevel() { ProgressManager::RestoreResult(0, 100, 10, 2); }

  std::shared_ptr<SingleBoard> single;
  std::shared_ptr<GlobalBoard> global;
};

TEST_F(LeaderboardDataManagerTest, WithoutAUserIdTheBoardAsksForOneFirstAndThenPostsTheLevel) {
  // Index 0 is level 1. The values 87, 9 and 2 come back below as score, diamonds and crown of the
  // request.
  ProgressManager::RecordRunResult(0, 87, 9, 2);
  // The idType arrives as the number 2 but is sent on as the text "2".
  Answer(kGetUserId, json{{"res_code", "0"}, {"data", {{"userid", "u-1"}, {"idType", 2}}}});
  // The own row gives rank and score as texts and the other row gives them as numbers, yet both
  // must come out as numbers.
  Answer(kSingle, Reply(kSingle, {Row("u-9", "fr", "Ana", 1), Row("u-1", "de", "Me", "27", "87")}));
  OpenLevelBoard(1);
  const auto received = Peer().Received();
  // Exactly two requests: the id is fetched first, and the level is then posted once without the
  // screen asking again.
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].Header("pv"), "100004");
  EXPECT_EQ(received[1].Header("pv"), "100008");
  EXPECT_EQ(received[1].Header("id"), "u-1");
  const json sent = DataOf(received[1]);
  // The multikill value is the part of the streak text after its last comma. Without a comma,
  // rfind gives npos, adding 1 wraps to 0, and the whole text is taken.
  EXPECT_EQ(sent, (json{{"userid", "u-1"}, {"idType", "2"}, {"deviceId", kDeviceId}, {"name", ""}, {"id", 1},
                        {"score", 87}, {"diamonds", 9}, {"crown", 2},
                        {"multikill", ProgressManager::GetStreak(0).substr(ProgressManager::GetStreak(0).rfind(',') + 1)}}));
  ASSERT_EQ(single->rows.size(), 2u);
  EXPECT_FALSE(single->rows[0].m_IsMy);
  // The own row is recognised by its user_id, which equals the id just received.
  EXPECT_TRUE(single->rows[1].m_IsMy);
  EXPECT_EQ(single->rows[1].global_num, 27);
  EXPECT_EQ(single->rows[1].score_num, 87);
  EXPECT_EQ(single->rows[1].diamonds_num, 12);
  EXPECT_EQ(single->rows[1].continuity_num, 4);
  EXPECT_EQ(single->myRanking, "27");
  // No country code was stored, so the one in the own row is kept.
  EXPECT_EQ(Plain(Key::KEY_LEADERBOARD_COUNTRY_CODE), "de");
  EXPECT_FALSE(CachedLevel(1).empty());
}

TEST_F(LeaderboardDataManagerTest, AFailedUserIdRequestShowsTheFailureDialogOnlyToAWaitingBoard) {
  Answer(kGetUserId, json{{"res_code", "7"}});
  OpenLevelBoard(1);
  EXPECT_EQ(ShownDialog(), Text(201));
  // The dialog's button also closes the board, which has nothing to show.
  ConfirmDialog();
  EXPECT_FALSE(Views().IsOpened(ViewsName::SingleLeaderboardViewModule));
  EXPECT_TRUE(Requests(kSingle).empty());

  // Closed first, so that a dialog seen after the next post can only be a new one.
  Views().CloseView(ViewsName::DialogYesViewModule);
  // No id is stored yet, so this post fails in the same way, but with false no board is waiting
  // and the failure stays silent.
  Board().PostNewLevelScoreForService(false, 1);
  // There is no event to wait for when nothing should happen, so the test simply runs for a while.
  RunFor(400);
  EXPECT_EQ(ShownDialog(), "");
}

TEST_F(LeaderboardDataManagerTest, AnUnusableOrRefusedBoardFallsBackToTheCacheOrTheFailureDialog) {
  StoreId("u-1");
  std::vector<game_server_test::Fault> faults = game_server_test::ReplyFaults();
  // A well-formed reply that carries the global board's number must not fill the per-level board.
  faults.push_back({"protocol mismatch", {.body = Reply(kGlobal, {Row("u-2", "fr", "X", 1)}).dump()}});
  faults.push_back({"failure code", {.body = json{{"res_code", 5}, {"protocol_ver", "100008"}, {"data", {}}}.dump()}});
  faults.push_back({"failure without members", {.body = json{{"res_code", 5}}.dump()}});
  // A rank of "1st" starts with a digit but is not a number as a whole, and that one field makes
  // the entire reply unusable.
  faults.push_back({"number that does not parse", {.body = Reply(kSingle, {Row("u-2", "fr", "X", "1st")}).dump()}});
  // Each fault runs once without a cached board, where the dialog must appear, and once with one,
  // where the old rows are shown and no dialog opens.
  for (bool cached : {false, true}) {
    for (const auto& fault : faults) {
      SCOPED_TRACE(std::string(fault.name) + (cached ? " cached" : ""));
      Views().CloseView(ViewsName::DialogYesViewModule);
      const std::string cache = Reply(kSingle, {Row("u-5", "it", "Old", 3)}).dump();
      EncodeConfig::SetConfigUnecode(EncodeConfig::KeyName(Key::KEY_SINGLE_LEADERBOARD_DATA_, 5), cached ? cache : "");
      // Cleared, so that rows found afterwards were handed over in this round.
      single->rows.clear();
      Answer(kSingle, fault.reply);
      OpenLevelBoard(5);
      if (cached) {
        ASSERT_EQ(single->rows.size(), 1u);
        EXPECT_EQ(single->rows[0].name, "Old");
        EXPECT_EQ(ShownDialog(), "");
        // A bad reply must not replace the cached one, or the next failure would have nothing to
        // show.
        EXPECT_EQ(CachedLevel(5), cache);
      } else {
        EXPECT_TRUE(single->rows.empty());
        EXPECT_EQ(ShownDialog(), Text(201));
      }
    }
  }
  // A board that cannot be reached at all does the same.
  Views().CloseView(ViewsName::DialogYesViewModule);
  // The last rounds above left a cached board, which would hide the dialog expected here.
  EncodeConfig::SetConfigUnecode(EncodeConfig::KeyName(Key::KEY_SINGLE_LEADERBOARD_DATA_, 5), "");
  ServerDown();
  OpenLevelBoard(5);
  EXPECT_EQ(ShownDialog(), Text(201));
}

TEST_F(LeaderboardDataManagerTest, TheNameDialogOpensWithAnAcceptedBoardOnlyWhileNoNameIsStored) {
  StoreId("u-1");
  for (const char* name : {"", "Kim"}) {
    SCOPED_TRACE(name);
    EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_NAME, name);
    // The pass without a name opens the dialog. It has to be closed, or the second pass would
    // still find it open.
    Views().CloseView(ViewsName::DialogChangeNameViewModule);
    Answer(kSingle, Reply(kSingle, {Row("u-1", "fr", "Kim", 1)}));
    OpenLevelBoard(1);
    EXPECT_EQ(NameDialogOpen(), std::string(name).empty());
    // The per-level request sends the stored name as it is, even when empty, and puts no default
    // name in its place.
    EXPECT_EQ(DataOf(Requests(kSingle).back())["name"], name);
  }
}

TEST_F(LeaderboardDataManagerTest, RepliesThatArriveAfterTheBoardClosedAreIgnored) {
  StoreId("u-1");
  // The delay leaves time to close the board after its request has arrived and before the reply is
  // sent.
  Answer(kSingle, PeerReply{.body = Reply(kSingle, {Row("u-1", "fr", "Kim", 1)}).dump(), .delayMs = 300});
  Views().OpenView(ViewsName::SingleLeaderboardViewModule);
  // Posted directly, because OpenLevelBoard would wait for the reply.
  Board().PostNewLevelScoreForService(true, 1);
  ASSERT_TRUE(RunUntil([&] { return Requests(kSingle).size() == 1; }));
  Views().CloseView(ViewsName::SingleLeaderboardViewModule);
  // Runs well past the 300 ms delay, so the reply has come in by the time of the checks.
  RunFor(800);
  EXPECT_EQ(single->fills, 0);
  // A late reply is not even cached, although its content is valid.
  EXPECT_EQ(CachedLevel(1), "");
  EXPECT_FALSE(NameDialogOpen());
  EXPECT_EQ(ShownDialog(), "");
}

TEST_F(LeaderboardDataManagerTest, CountryCodesFromRowsReachNoPathUnlessTheyAreCountryCodes) {
  StoreId("u-1");
  struct Case {
    std::string pic, stored, rowPic;
  };
  // Each row gives the code sent, the code expected in the preferences and the one expected in the
  // row. Two or three letters pass and so does the word "Default", while dots, slashes and four
  // letters all turn into an empty text.
  const Case cases[] = {{"fr", "fr", "fr"},       {"BRA", "BRA", "BRA"}, {"../../evil", "", ""},
                        {"f/", "", ""},           {"Default", "Default", "Default"},
                        {"abcd", "", ""},         {"", "", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pic);
    // A code that is already stored is not replaced, so each case has to start without one.
    EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_COUNTRY_CODE, "");
    Answer(kSingle, Reply(kSingle, {Row("u-1", c.pic, "Me", 4)}));
    OpenLevelBoard(1);
    // A bad code costs the row only its flag; the row itself is still shown.
    ASSERT_EQ(single->rows.size(), 1u);
    EXPECT_EQ(single->rows[0].pic, c.rowPic);
    EXPECT_EQ(Plain(Key::KEY_LEADERBOARD_COUNTRY_CODE), c.stored);
  }
  // A stored code stays.
  EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_COUNTRY_CODE, "jp");
  Answer(kSingle, Reply(kSingle, {Row("u-1", "fr", "Me", 4)}));
  OpenLevelBoard(1);
  EXPECT_EQ(Plain(Key::KEY_LEADERBOARD_COUNTRY_CODE), "jp");

  EXPECT_EQ(LeaderboardDataManager::FlagPath("fr"), LeaderboardDataManager::Leaderboard_GuoQi_Path() + "fr.png");
  // "Default" is accepted as a row's code but has no picture file, so it gives no path either. A
  // name with its extension is refused too, because FlagPath adds ".png" itself.
  for (const char* bad : {"Default", "../x", "..", "a", "fr.png", "f\\r"}) EXPECT_EQ(LeaderboardDataManager::FlagPath(bad), "") << bad;
}

TEST_F(LeaderboardDataManagerTest, TheDefaultNameShowsADigestOfTheDeviceIdNeverTheIdItself) {
  const std::string device = kDeviceId;
  // The default name is a fixed text followed by the first three characters of the MD5 of the
  // device id, so the same device gets the same name each time.
  const std::string digest = FileManager::GetMD5String(FileManager::Bytes(device.begin(), device.end()));
  EXPECT_EQ(LeaderboardDataManager::DefaultName(), Text(196) + digest.substr(0, 3));
  EXPECT_EQ(LeaderboardDataManager::DefaultName().find(device.substr(0, 3)), std::string::npos);

  StoreId("u-1");
  CompleteFirstLevel();
  Answer(kGlobalQuiet, json{{"res_code", "0"}});
  Board().PostUserData(false);
  ASSERT_TRUE(RunUntil([&] { return Requests(kGlobalQuiet).size() == 1; }));
  // With no name stored, the totals go out under the default name, unlike the per-level request.
  EXPECT_EQ(DataOf(Requests(kGlobalQuiet)[0])["name"], LeaderboardDataManager::DefaultName());
}

TEST_F(LeaderboardDataManagerTest, ANameChangeIsResentWithEachBoardUntilTheServerAcceptsIt) {
  // An id type that is stored empty is sent as the full-width digit zero, U+FF10, which is the
  // three bytes expected below and not an ASCII "0".
  StoreId("u-1", "");
  EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_NAME, "Kim");
  EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_COUNTRY_CODE, "kr");
  // "0" marks a name change the server has not accepted yet, and "1" one that it has.
  EncodeConfig::SetConfigUnecode(Key::KEY_CHANGE_USERNAME_SUCCESS, "0");
  Answer(kSingle, Reply(kSingle, {Row("u-1", "kr", "Kim", 1)}));
  struct Step {
    PeerReply reply;
    std::string flagAfter;
  };
  // The change stays pending after an HTTP error and after a reply with the per-level board's
  // number. Only success under 100007 settles it, and there both values may come as numbers
  // instead of texts.
  const Step steps[] = {{{.status = 503}, "0"},
                        {{.body = json{{"res_code", "0"}, {"protocol_ver", "100008"}}.dump()}, "0"},
                        {{.body = json{{"res_code", 0}, {"protocol_ver", 100007}}.dump()}, "1"}};
  std::size_t sent = 0;
  for (const Step& step : steps) {
    Answer(kChange, step.reply);
    OpenLevelBoard(1);
    // Each opening of the board sends the pending change exactly once, so the count grows by one
    // per step.
    ASSERT_TRUE(RunUntil([&] { return Requests(kChange).size() == sent + 1; }));
    // The count only shows that the request arrived. The reply still has to be handled before the
    // flag is read.
    RunFor(100);
    ++sent;
    EXPECT_EQ(Plain(Key::KEY_CHANGE_USERNAME_SUCCESS), step.flagAfter);
  }
  const json change = DataOf(Requests(kChange)[0]);
  EXPECT_EQ(change, (json{{"userid", "u-1"}, {"idType", "\xEF\xBC\x90"}, {"deviceId", kDeviceId}, {"pic", "kr"}, {"name", "Kim"}}));
  // The flag is "1" now, so another opening sends the board request alone.
  OpenLevelBoard(1);
  RunFor(200);
  EXPECT_EQ(Requests(kChange).size(), sent);
}

TEST_F(LeaderboardDataManagerTest, ANameChangeRenamesTheOwnRowsOfTheOpenBoardsAndNeedsAUserId) {
  // Without a user id the change cannot be addressed to anyone, so no change request goes out.
  Board().ChangeUserData("Neo", "nz");
  RunFor(200);
  EXPECT_TRUE(Requests(kChange).empty());

  StoreId("u-1");
  Answer(kSingle, Reply(kSingle, {Row("u-1", "fr", "Me", 4)}));
  OpenLevelBoard(1);
  Views().OpenView(ViewsName::LeaderboardViewModule);
  // Gives the global board an own row without a request of its own.
  global->rows = single->rows;
  Board().ChangeUserData("Neo", "nz");
  // Checked directly after the call, before the request is awaited: the open boards take the new
  // name at once and do not wait for the server.
  EXPECT_EQ(single->summary, "nz/Neo");
  EXPECT_EQ(single->renamed, std::vector<std::string>{"nz/Neo"});
  EXPECT_EQ(global->renamed, std::vector<std::string>{"nz/Neo"});
  ASSERT_TRUE(RunUntil([&] { return Requests(kChange).size() == 1; }));
}

TEST_F(LeaderboardDataManagerTest, TheGlobalBoardFollowsItsRankcode) {
  StoreId("u-1");
  CompleteFirstLevel();
  // A dialog of 0 means that none may appear; otherwise it is the text number of the expected one.
  struct Case {
    const char* name;
    json reply;
    bool filled, cacheUsed;
    int dialog;
  };
  // The cached row has another user and name, so the rows on the board tell where they came from.
  const std::string cache = Reply(kGlobal, {Row("u-8", "es", "Cached", 2)}, "0").dump();
  // Only rankcode "0" under the global number fills the board. A missing or different code, or the
  // per-level number, falls back to the cache, while "-1" is a refusal with its own text 206.
  const Case cases[] = {
      {"list", Reply(kGlobal, {Row("u-1", "pt", "Me", 9)}, "0"), true, false, 0},
      {"no rankcode", Reply(kGlobal, {Row("u-1", "pt", "Me", 9)}), false, true, 0},
      {"other rankcode", Reply(kGlobal, {Row("u-1", "pt", "Me", 9)}, "3"), false, true, 0},
      {"single protocol", Reply(kSingle, {Row("u-1", "pt", "Me", 9)}, "0"), false, true, 0},
      {"refused", Reply(kGlobal, {}, "-1"), false, false, 206},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Views().CloseView(ViewsName::DialogYesViewModule);
    // Written anew for each case, because an accepted list replaces the cache.
    EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_DATA, cache);
    global->rows.clear();
    Answer(kGlobal, c.reply);
    OpenGlobalBoard();
    EXPECT_EQ(Requests(kGlobal).back().Header("pv"), "100006");
    EXPECT_EQ(ShownDialog(), c.dialog ? Text(c.dialog) : "");
    if (c.filled) {
      ASSERT_EQ(global->rows.size(), 1u);
      EXPECT_EQ(global->rows[0].name, "Me");
      // The reply's rows do carry a multikill of 4, but the global board shows none.
      EXPECT_EQ(global->rows[0].continuity_num, 0);
      // The reply is cached word for word, not rebuilt from the rows.
      EXPECT_EQ(Plain(Key::KEY_LEADERBOARD_DATA), c.reply.dump());
    } else if (c.cacheUsed) {
      ASSERT_EQ(global->rows.size(), 1u);
      EXPECT_EQ(global->rows[0].name, "Cached");
    }
    if (c.dialog == 206) {
      ConfirmDialog();
      EXPECT_FALSE(Views().IsOpened(ViewsName::LeaderboardViewModule));
    }
  }
}

TEST_F(LeaderboardDataManagerTest, OnlyTheFirstGlobalBoardEverOpensTheNameDialogAndAFailureWithoutCacheGoesHome) {
  StoreId("u-1");
  CompleteFirstLevel();
  Answer(kGlobal, Reply(kGlobal, {Row("u-1", "pt", "Me", 9)}, "0"));
  OpenGlobalBoard();
  EXPECT_TRUE(NameDialogOpen());
  // Closed by hand, so that the next check can only see a dialog opened by the second board.
  Views().CloseView(ViewsName::DialogChangeNameViewModule);
  // This test stores no name, yet the dialog stays away the second time. The per-level board goes
  // by the stored name instead.
  OpenGlobalBoard();
  EXPECT_FALSE(NameDialogOpen());

  // The accepted replies above filled the cache, and it would be shown in place of the failure
  // dialog.
  EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_DATA, "");
  ServerDown();
  OpenGlobalBoard();
  EXPECT_EQ(ShownDialog(), Text(201));
  // The board leaves only when the dialog is confirmed, not when the failure occurs.
  EXPECT_EQ(global->leftForHome, 0);
  ConfirmDialog();
  EXPECT_EQ(global->leftForHome, 1) << "the open global board goes back to the home tab";
  EXPECT_EQ(single->leftForHome, 0);
}

TEST_F(LeaderboardDataManagerTest, TheTotalsArePostedWhenRaisedAndUpToTheLevelsTableLimits) {
  StoreId("u-1");
  Answer(kGlobalQuiet, json{{"res_code", "0"}});
  Board().PostUserData(false);  // the first level is not completed: nothing
  RunFor(200);
  EXPECT_TRUE(Requests(kGlobalQuiet).empty());

  const auto& totals = Singleton<DiamondCrownUtil>::GetSingleton();
  int diamonds = 0, crowns = 0;
  // Completes all 53 levels with their full diamonds and 3 crowns. Results count from 0 and the
  // totals table from 1, hence i and i + 1.
  for (int i = 0; i < 53; ++i) {
    ProgressManager::RestoreResult(i, 100, totals.GetDiamondsByWorld(i + 1), 3);
    diamonds += totals.GetDiamondsByWorld(i + 1);
    crowns += totals.GetCrownsByWorld(i + 1);
  }
  Board().PostUserData(false);
  ASSERT_TRUE(RunUntil([&] { return Requests(kGlobalQuiet).size() == 1; }));
  const json sent = DataOf(Requests(kGlobalQuiet)[0]);
  // For the totals the score is the number of completed levels, not a sum of percentages.
  EXPECT_EQ(sent["score"], 53);
  EXPECT_EQ(sent["diamonds"], diamonds);
  // The crowns are limited to 159, which is 53 levels times 3, even if the table adds up to more.
  EXPECT_EQ(sent["crown"], std::min(crowns, 159));
  EXPECT_EQ(sent["idType"], "1");
  // Nothing raised since: nothing sent again.
  Board().PostUserData(false);
  RunFor(200);
  EXPECT_EQ(Requests(kGlobalQuiet).size(), 1u);
}

// A stored name that is not UTF-8 (a damaged preference) cannot be written into a request: each request
// logs why and sends an empty text instead of ending the program with an exception.
TEST_F(LeaderboardDataManagerTest, ADamagedStoredNameMakesEmptyRequestsInsteadOfThrowing) {
  // Returns a marker for a request without the "data" parameter, so that an absent text is not
  // mistaken for an empty one.
  const auto DataText = [](const testing_support::PeerRequest& r) {
    const auto it = r.params.find("data");
    return it == r.params.end() ? std::string("(none)") : it->second;
  };
  StoreId("u-1");
  // The bytes FF and FE cannot occur in UTF-8, and the JSON library throws when it has to write
  // such a text.
  EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_NAME, "K\xFF\xFEm");
  // A result of 100 completes the first level, without which the totals would not be posted at
  // all.
  ProgressManager::RecordRunResult(0, 100, 1, 1);
  testing_support::LogCapture log;

  EXPECT_EQ(Board().GetNewLevelScore(1), "");
  EXPECT_TRUE(log.Contains("GetNewLevelScore e =")) << testing::PrintToString(log.Texts());

  Answer(kGlobalQuiet, json{{"res_code", "0"}});
  Board().PostUserData(false);
  ASSERT_TRUE(RunUntil([&] { return Requests(kGlobalQuiet).size() == 1; }));
  EXPECT_TRUE(log.Contains("PostAllData e = "));
  // The request still goes out, with an empty text, so the caller's flow does not change.
  EXPECT_EQ(DataText(Requests(kGlobalQuiet)[0]), "");

  // Here the bad name comes in as an argument and not from the preferences, so this path needs its
  // own guard.
  Board().ChangeUserData("K\xFFm", "kr");
  ASSERT_TRUE(RunUntil([&] { return Requests(kChange).size() == 1; }));
  EXPECT_TRUE(log.Contains("leaderboard ChangeUserData = "));
  EXPECT_EQ(DataText(Requests(kChange)[0]), "");
}

// ---- Flag pictures --------------------------------------------------------------------------------------

class FlagPicturesTest : public LeaderboardDataManagerTest {
 protected:
  // An archive of these entries (each a small file) at `path`.
  static void MakeArchive(const fs::path& path, const std::vector<std::string>& entries) {
    // The writer opens the file at once, so its folder has to exist before that.
    fs::create_directories(path.parent_path());
    engine::ZipWriter writer(path);
    ASSERT_TRUE(writer.IsOpen());
    // The content does not matter here; the tests go by the names and the number of the files.
    const std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G'};
    for (const auto& name : entries) ASSERT_TRUE(writer.AddBytes(name, bytes, {})) << name;
    ASSERT_TRUE(writer.Close());
  }
  static fs::path Flags() { return LeaderboardDataManager::Leaderboard_GuoQi_Path(); }
  static fs::path Archive() { return fs::path(LeaderboardDataManager::Leaderboard_GuoQi_Zip_Path()) / "guoqi.zip"; }
};

TEST_F(FlagPicturesTest, ThePackagedArchiveIsUnpackedWhileTheFolderHoldsFewerFlags) {
  const fs::path package = Data().Path() / "package";
  // The third entry would land outside the flag folder. It is neither written nor counted, so for
  // the comparison with the folder this archive holds two flags.
  MakeArchive(package / LeaderboardDataManager::kPackagedArchive, {"fr.png", "de.png", "../escape.png"});
  // The resource folder belongs to the whole process, so the test sets it back at its end.
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, package);
  Board().DownLoadPicture();
  EXPECT_TRUE(fs::exists(Flags() / "fr.png"));
  EXPECT_TRUE(fs::exists(Flags() / "de.png"));
  EXPECT_FALSE(fs::exists(Flags().parent_path() / "escape.png"));
  EXPECT_FALSE(fs::exists(fs::path(LeaderboardDataManager::Leaderboard_Path()) / "escape.png"));

  // All there: nothing is unpacked again (a marker file survives).
  std::ofstream(Flags() / "marker.png") << "x";
  fs::remove(Flags() / "de.png");
  Board().DownLoadPicture();  // fr + marker: as many files as the archive has flags, so nothing happens
  // Only the number of files is compared, not their names: the marker makes up for the missing
  // de.png, and a fresh unpacking is not started.
  EXPECT_TRUE(fs::exists(Flags() / "marker.png"));
  fs::remove(Flags() / "marker.png");
  Board().DownLoadPicture();  // one flag of two: unpacked afresh
  EXPECT_TRUE(fs::exists(Flags() / "de.png"));
  // As long as a packaged archive exists, the server is not asked for one.
  EXPECT_TRUE(Peer().Received().empty());
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
}

TEST_F(FlagPicturesTest, WithoutAnArchiveItIsDownloadedOnTheBoardQueueAndUnpacked) {
  const fs::path made = Data().Path() / "served.zip";
  MakeArchive(made, {"it.png", "sub/../../../outside.png"});
  std::ifstream in(made, std::ios::binary);
  // The extra parentheses keep this line from being read as the declaration of a function.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Peer().On("/static/res/99/f4/guoqi.zip", {.body = bytes});
  // Sends the archive request to the local peer instead of the real server.
  SynchronizeDataManager::s_serverOverrides["flagArchive"] = Peer().Url("/static/res/99/f4/guoqi.zip");
  // This folder is not created, so no packaged archive can be found and the download is the only
  // source.
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, Data().Path() / "no-package");
  Board().DownLoadPicture();
  // The download is queued within the call, under key 0 of the leaderboard's own queue.
  EXPECT_TRUE(DownloadManager::Contains(DownloadQueueName::DOWNLOAD_LEADERBOARD, 0));
  // Waits for an unpacked flag and not for the archive, because the unpacking follows the
  // download.
  ASSERT_TRUE(RunUntil([&] { return fs::exists(Flags() / "it.png"); }));
  // The downloaded archive stays in its own folder after it has been unpacked.
  EXPECT_TRUE(fs::exists(Archive()));
  EXPECT_FALSE(fs::exists(Data().Path() / "outside.png"));
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
}

}  // namespace
