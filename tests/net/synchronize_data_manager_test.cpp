// The game-server protocol and the progress backup and restore against a local game server: the header
// set, the form body, the stored identity, failure codes, unusable replies, the backup's entries, the
// restore's checks and merge, and the restore dialog's buttons.

#include "net/synchronize_data_manager.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/core/event_system.h"
#include "app/core/local_message_type.h"
#include "engine/device/device.h"
#include "engine/platform/url_opener.h"
#include "game_server_fixture.h"
#include "save/encode_config.h"
#include "save/records/diamond_crown_util.h"
#include "support/log_capture.h"
#include "ui/home/resume_progress_view_module.h"

namespace {

using game_server_test::kDeviceId;
using testing_support::PeerReply;
using SYNC_STATE = SynchronizeDataManager::SYNC_STATE;
using nlohmann::json;

constexpr int kGetUserId = SynchronizeDataManager::Protocol_Number_Get_UserID;
// Backup and restore share this operation. The needresponse member of the reply decides what
// becomes of the exchange.
constexpr int kSync = SynchronizeDataManager::Protocol_Number_Syn_Data;

// Counts the events of one type for as long as it stands, so its scope sets the span that is
// counted.
class EventCount : public EventObserver {
 public:
  explicit EventCount(LocalMessageType id) : m_id(id) { Singleton<EventSystem>::GetSingleton().SubscribeEvent(id, this); }
  // The event system was given a pointer to this object, so the subscription must end before the
  // object does.
  ~EventCount() override { Singleton<EventSystem>::GetSingleton().UnSubscribeEvent(m_id, this); }
  void HandleEvent(const EventObject&) override { ++count; }
  int count = 0;

 private:
  // Kept because unsubscribing needs the same id as subscribing.
  LocalMessageType m_id;
};

class SynchronizeDataManagerTest : public game_server_test::GameServerTest {
 protected:
  SynchronizeDataManager& Sync() { return SynchronizeDataManager::getInstance(); }

  // Runs the user-id request to its end; the outcomes the callback heard.
  std::vector<SYNC_STATE> AskUserId(bool isNeedResponse) {
    // The callback writes into this local by reference, which is why the method waits for an
    // outcome before it returns.
    std::vector<SYNC_STATE> heard;
    Sync().PostIdForService([&](SYNC_STATE s) { heard.push_back(s); }, isNeedResponse);
    EXPECT_TRUE(RunUntil([&] { return !heard.empty(); }, 8000));
    // Runs on a little after the first outcome, so that a callback made twice shows up as a second
    // element and fails the callers' comparison with exactly one.
    RunFor(50);
    return heard;
  }
  static void StoreIdentity(const std::string& id, const std::string& type) {
    // Goes through the same enciphering store as the real identity, so the tests never write the
    // plain text into the preferences.
    EncodeConfig::setConfig(EncodeConfig::Key::KEY_USER_NET_ID, id);
    EncodeConfig::setConfig(EncodeConfig::Key::KEY_USER_NET_TYPE, type);
  }
  // A restore reply whose level_data lists every level with these values.
  static json RestoreReply(const std::function<json(int level)>& entry, int count = 53) {
    json levels = json::array();
    // Ids start at 1 here, while ProgressManager counts levels from 0: entry 5 is its level 4.
    for (int i = 1; i <= count; ++i) levels.push_back(entry(i));
    return {{"res_code", "0"}, {"data", {{"needresponse", "1"}, {"level_data", levels}}}};
  }
  // The values are json and not int, so that a test can also pass texts or fractions where numbers
  // belong.
  static json Entry(int id, json score, json diamonds, json crown) {
    return {{"id", id}, {"score", score}, {"diamonds", diamonds}, {"crown", crown}};
  }
  // The player waits for a restore (as the restore button starts it) until the busy indicator closes.
  void RestoreAndWait() {
    // The indicator has to be open before the exchange starts; otherwise the wait below could find
    // nothing busy and end at once.
    Views().OpenView(ViewsName::ProcessViewModule);
    Sync().SyncUserData(true);
    EXPECT_TRUE(RunUntil([&] { return !Busy(); }, 8000));
  }
  // Takes the id as it stands in level_data, counted from 1.
  static int Diamonds(int level) { return Singleton<DiamondCrownUtil>::GetSingleton().GetDiamondsByWorld(level); }
};

TEST_F(SynchronizeDataManagerTest, TheHeaderSetCarriesTheOperationTheBridgeAndTheStoredIdentity) {
  struct Case {
    std::optional<std::pair<std::string, std::string>> identity;
    std::string id, type;
  };
  // The pass without an identity comes first, since the stored one would remain for the pass after
  // it.
  for (const Case& c : {Case{std::nullopt, "", ""}, Case{std::pair<std::string, std::string>{"881", "2"}, "881", "2"}}) {
    if (c.identity) StoreIdentity(c.identity->first, c.identity->second);
    const auto headers = Sync().GetHeaders(SynchronizeDataManager::Protocol_Number_Single_Leaderboard, "1");
    // The operation number travels as text in "pv". Without a stored identity, "id" and "type" are
    // still present, but empty.
    const SynchronizeDataManager::Headers expected = {{"pv", "100008"}, {"appid", "1"}, {"cv", "321"},  {"sv", "1"},
                                                      {"aid", kDeviceId}, {"ct", "1"},  {"mcc", "460"}, {"id", c.id},
                                                      {"type", c.type}};
    EXPECT_EQ(headers, expected);
  }
  // The bridge is asked afresh for every set.
  NativeUtils::Instance().SetAnswer("getMCC", std::string(""));
  // The empty answer is sent as an empty value and not left out; at() would throw if the header
  // were missing.
  EXPECT_EQ(Sync().GetHeaders(kSync, "1").at("mcc"), "");
}

TEST_F(SynchronizeDataManagerTest, TheUserIdIsAskedWithTheDeviceIdAndStoredEncipheredAsText) {
  // The id arrives as a number and the type as text. Both end up stored as text, and the number 0
  // is accepted as the success code just as "0" is elsewhere.
  Answer(kGetUserId, json{{"res_code", 0}, {"protocol_ver", "100004"}, {"data", {{"userid", 12345}, {"idType", "1"}}}});
  EXPECT_EQ(AskUserId(false), std::vector<SYNC_STATE>{SYNC_STATE::GET_USER_ID_SUCCESS});

  const auto sent = Requests(kGetUserId);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].method, "POST");
  EXPECT_EQ(sent[0].Header("aid"), kDeviceId);
  // No identity is stored before the first answer, so the header is empty in this request.
  EXPECT_EQ(sent[0].Header("id"), "");
  EXPECT_EQ(sent[0].Header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(sent[0].params.count("data"), 1u);  // the one form field
  EXPECT_EQ(sent[0].params.size(), 1u);
  EXPECT_EQ(DataOf(sent[0]), (json{{"deviceId", kDeviceId}}));

  EXPECT_EQ(SynchronizeDataManager::StoredUserId(), "12345");
  EXPECT_EQ(SynchronizeDataManager::StoredIdType(), "1");
  // Reads the preference directly by its key name, past the deciphering, to see what is really
  // written.
  const std::string raw = engine::Prefs().GetString(EncodeConfig::KeyName(EncodeConfig::Key::KEY_USER_NET_ID));
  // Needed beside the next check: a search in an empty text would also find nothing and pass.
  EXPECT_FALSE(raw.empty());
  EXPECT_EQ(raw.find("12345"), std::string::npos);

  // Every later request carries it.
  EXPECT_EQ(Sync().GetHeaders(kSync, "1").at("id"), "12345");
  EXPECT_EQ(json::parse(Sync().GetAllUserData(false))["userid"], "12345");
}

TEST_F(SynchronizeDataManagerTest, AFailureCodeCallsBackAFailureAndReportsTheCode) {
  for (bool waiting : {false, true}) {
    // Clears the report of the pass before, since the comparison below covers the whole list.
    reports.clear();
    Answer(kGetUserId, json{{"res_code", 3}});
    EXPECT_EQ(AskUserId(waiting), std::vector<SYNC_STATE>{SYNC_STATE::GET_USER_ID_FAIL});
    // The waiting flag changes the scene from 1 to 2, and the server's code 3 closes the text
    // after the two dashes.
    EXPECT_EQ(reports, std::vector<std::string>{std::string(waiting ? "scenes=2" : "scenes=1") +
                                                "&action=4&reason=0&reason1=post ID failer--3"});
    EXPECT_EQ(SynchronizeDataManager::StoredUserId(), "");
  }
}

// Stored or bridged texts that are not UTF-8 cannot be written into a request: it is logged and the request
// carries an empty text, rather than the writer's exception ending the program.
TEST_F(SynchronizeDataManagerTest, ATextThatIsNotUtf8MakesAnEmptyRequestInsteadOfThrowing) {
  testing_support::LogCapture log;
  // The literal is split because a hex escape takes in every hex digit that follows: written in
  // one piece, the digits 45 would become part of the escape. The byte FF never occurs in UTF-8.
  StoreIdentity("12\xFF" "45", "1");
  EXPECT_EQ(Sync().GetAllUserData(false), "");
  EXPECT_TRUE(log.Contains("GetAllUserData e =")) << testing::PrintToString(log.Texts());

  // This answer becomes the device id in the request body, so here the text from the bridge spoils
  // the JSON and not the stored one.
  NativeUtils::Instance().SetAnswer("getResumeUserId", std::string("dev\xFE"));
  Answer(kGetUserId, json{{"res_code", 3}});
  EXPECT_EQ(AskUserId(false), std::vector<SYNC_STATE>{SYNC_STATE::GET_USER_ID_FAIL});
  EXPECT_TRUE(log.Contains("SYN json error"));
  const auto sent = Requests(kGetUserId);
  ASSERT_EQ(sent.size(), 1u);
  // The field is looked up by hand because an empty text is not JSON and could not be parsed. The
  // request still goes out, with the field present and empty.
  const auto data = sent[0].params.find("data");
  ASSERT_NE(data, sent[0].params.end());
  EXPECT_EQ(data->second, "");
}

TEST_F(SynchronizeDataManagerTest, AnUnusableUserIdReplyIsAFailureAndStoresNothing) {
  std::vector<game_server_test::Fault> faults = game_server_test::ReplyFaults();
  // The id is there but its type is missing. Nothing may be stored then, not even the id, or the
  // two would no longer belong together.
  faults.push_back({"no members", {.body = R"({"res_code":"0","data":{"userid":"9"}})"}});
  faults.push_back({"data no object", {.body = R"({"res_code":"0","data":[1]})"}});
  for (const auto& fault : faults) {
    SCOPED_TRACE(fault.name);
    Answer(kGetUserId, fault.reply);
    testing_support::LogCapture log;
    EXPECT_EQ(AskUserId(false), std::vector<SYNC_STATE>{SYNC_STATE::GET_USER_ID_FAIL});
    EXPECT_EQ(SynchronizeDataManager::StoredUserId(), "");
    EXPECT_EQ(SynchronizeDataManager::StoredIdType(), "");
    // An HTML page that comes in place of JSON must not be copied into the log.
    EXPECT_FALSE(log.Contains("<html>"));
  }
}

TEST_F(SynchronizeDataManagerTest, ATransportFailureShowsTheFailureDialogOnlyToAWaitingScreen) {
  ServerDown();
  for (bool waiting : {false, true}) {
    reports.clear();
    EXPECT_EQ(AskUserId(waiting), std::vector<SYNC_STATE>{SYNC_STATE::GET_USER_ID_FAIL});
    // The failure is reported in both passes, but the dialog appears just for the player who is
    // waiting.
    EXPECT_EQ(ShownDialog(), waiting ? Text(169) : "");
    ASSERT_EQ(reports.size(), 1u);
    // With no reply there is no code to report, so the text ends in the endpoint's address
    // instead.
    const std::string prefix = std::string(waiting ? "scenes=2" : "scenes=1") + "&action=4&reason=0&reason1=post user data--";
    EXPECT_EQ(reports[0], prefix + SynchronizeDataManager::EndpointUrl());
  }
}

TEST_F(SynchronizeDataManagerTest, TheBackupListsEveryLevelInOrderWithItsBests) {
  // Results are set for the first and last level, 0 and 52, which the backup lists as ids 1 and
  // 53.
  ProgressManager::RestoreResult(0, 100, 7, 3);
  ProgressManager::RestoreResult(52, 41, 2, 1);
  StoreIdentity("55", "1");
  for (bool waiting : {false, true}) {
    const std::string text = Sync().GetAllUserData(waiting);
    const json backup = json::parse(text);
    // The parsed object sorts its members: the order is read from the text itself.
    EXPECT_LT(text.find("\"has_infinite\""), text.find("\"userid\""));
    EXPECT_LT(text.find("\"userid\""), text.find("\"idType\""));
    EXPECT_LT(text.find("\"deviceId\""), text.find("\"needresponse\""));
    EXPECT_LT(text.find("\"needresponse\""), text.find("\"level_data\""));
    EXPECT_EQ(backup["has_infinite"], 1);
    EXPECT_EQ(backup["userid"], "55");
    EXPECT_EQ(backup["idType"], "1");
    EXPECT_EQ(backup["deviceId"], kDeviceId);
    // Tells the server whether a restore is wanted: 1 when the player waits, 0 for a silent
    // backup.
    EXPECT_EQ(backup["needresponse"], waiting ? 1 : 0);
    const json& levels = backup["level_data"];
    ASSERT_EQ(levels.size(), 53u);
    for (int i = 0; i < 53; ++i) EXPECT_EQ(levels[i]["id"], i + 1);
    // Diamonds are capped at the level's own total. If level 1 had 5, the stored 7 would be sent
    // as 5.
    EXPECT_EQ(levels[0], Entry(1, 100, std::min(7, Diamonds(1)), 3));
    EXPECT_EQ(levels[52], Entry(53, 41, std::min(2, Diamonds(53)), 1));
    // A level without a result is listed too, with zeros, so the list keeps its 53 entries.
    EXPECT_EQ(levels[10], Entry(11, 0, 0, 0));
  }
  // Sent in the form field, with the operation's header.
  Answer(kSync, json{{"res_code", "0"}, {"data", {{"needresponse", "0"}}}});
  Sync().PostDataForService(false);
  ASSERT_TRUE(RunUntil([&] { return !reports.empty(); }));
  ASSERT_EQ(Requests(kSync).size(), 1u);
  // The comparison with a newly built backup holds because a reply with needresponse 0 changes no
  // stored progress.
  EXPECT_EQ(DataOf(Requests(kSync)[0]), json::parse(Sync().GetAllUserData(false)));
  EXPECT_EQ(reports, std::vector<std::string>{"scenes=1&action=3&reason=0&reason1=998"});
}

TEST_F(SynchronizeDataManagerTest, EachRestoreAnswerEndsTheWaitWithItsDialog) {
  struct Case {
    const char* name;
    json reply;
    int dialog;  // 0: none
    std::string report;
    int refreshes;
  };
  // A needresponse of 1 restores, 2 means the server has no backup, and 0 ends the wait without a
  // dialog and with the report of a silent backup. Codes and flags are given partly as numbers and
  // partly as texts, since both are accepted.
  const Case cases[] = {
      {"restored", RestoreReply([](int i) { return Entry(i, 0, 0, 0); }), 168, "scenes=2&action=3&reason=990&reason1=998", 1},
      {"no backup", {{"res_code", "0"}, {"data", {{"needresponse", 2}}}}, 169, "scenes=2&action=4&reason=997&reason1=998", 0},
      {"backed up only", {{"res_code", 0}, {"data", {{"needresponse", "0"}}}}, 0, "scenes=1&action=3&reason=0&reason1=998", 0},
      {"failure code", {{"res_code", "12"}}, 169, "scenes=2&action=4&reason=0&reason1=changeUserData--12", 0},
      {"no data", {{"res_code", "0"}}, 169, "scenes=2&action=4&reason=0&reason1=changeUserData--json Exception", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reports.clear();
    // Closes the dialog of the case before, which ShownDialog() would otherwise read as this
    // one's.
    Views().CloseView(ViewsName::DialogYesViewModule);
    // Declared inside the loop, so each case starts from zero.
    EventCount refresh(LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER);
    Answer(kSync, c.reply);
    RestoreAndWait();
    EXPECT_EQ(ShownDialog(), c.dialog ? Text(c.dialog) : "");
    EXPECT_EQ(reports, std::vector<std::string>{c.report});
    // The level list is told to refresh after a completed restore and in no other case here.
    EXPECT_EQ(refresh.count, c.refreshes);
  }
}

TEST_F(SynchronizeDataManagerTest, ARestoreOnlyRaisesTheBestsAndIgnoresEntriesPastTheLast) {
  // Percent and crowns merge separately: for this level the reply's 50 loses to 80, while its 3
  // crowns replace 2.
  ProgressManager::RestoreResult(0, 80, 1, 2);
  ProgressManager::RestoreResult(1, 30, 0, 0);
  Answer(kSync, RestoreReply(
                    [](int i) {
                      if (i == 1) return Entry(1, 50, 0, 3);  // lower percent, more crowns
                      if (i == 2) return Entry(2, 90, 1, 1);
                      // Were these entries read, id 1 would come a second time and the restore
                      // would fail, or the level would rise to 100 percent.
                      if (i > 53) return Entry(1, 100, 1, 3);  // past the 53rd: never read
                      return Entry(i, 0, 0, 0);
                    },
                    60));
  RestoreAndWait();
  EXPECT_EQ(ShownDialog(), Text(168));
  EXPECT_EQ(ProgressManager::GetProgress(0), 80);
  EXPECT_EQ(ProgressManager::GetCrowns(0), 3);
  EXPECT_EQ(ProgressManager::GetProgress(1), 90);
  EXPECT_EQ(ProgressManager::GetCrowns(1), 1);
}

TEST_F(SynchronizeDataManagerTest, ARestoreWithOneHostileEntryMergesNothing) {
  // One more than this total is the smallest diamond count that must be refused.
  const int total = Diamonds(5);
  struct Case {
    const char* name;
    json entry;  // placed at level 5's position
  };
  // Each case breaks a single rule: ids run from 1 to 53 without repeats, percent from 0 to 100,
  // crowns up to 3, diamonds from 0 to the level's total, and no member may be missing. An id of 1
  // << 40 does not fit a 32-bit int and must not be cut down to one that does.
  const Case cases[] = {
      {"id zero", Entry(0, 100, 0, 3)},
      {"id past the last", Entry(54, 100, 0, 3)},
      {"repeated id", Entry(4, 100, 0, 3)},
      {"percent above 100", Entry(5, 101, 0, 3)},
      {"negative percent", Entry(5, -1, 0, 3)},
      {"negative diamonds", Entry(5, 100, -1, 3)},
      {"diamonds above the level's total", Entry(5, 100, total + 1, 3)},
      {"four crowns", Entry(5, 100, 0, 4)},
      {"member missing", json{{"id", 5}, {"score", 100}, {"crown", 3}}},
      {"id beyond int", json{{"id", 1LL << 40}, {"score", 100}, {"diamonds", 0}, {"crown", 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reports.clear();
    // The other 52 entries are valid and would each raise a level to 100 percent, so a partial
    // merge could not go unnoticed.
    Answer(kSync, RestoreReply([&](int i) { return i == 5 ? c.entry : Entry(i, 100, 0, 3); }));
    RestoreAndWait();
    EXPECT_EQ(ShownDialog(), Text(169));
    EXPECT_EQ(reports, std::vector<std::string>{"scenes=2&action=4&reason=0&reason1=changeUserData--json Exception"});
    // The levels before the bad entry matter most: they would already be raised if entries were
    // merged while they are being checked.
    for (int level = 0; level < 53; ++level) ASSERT_EQ(ProgressManager::GetProgress(level), 0) << level;
  }
}

TEST_F(SynchronizeDataManagerTest, RestoredValuesOfAnotherTypeReadAsZero) {
  ProgressManager::RestoreResult(2, 60, 0, 1);
  // The score and diamonds are texts and the crowns a fraction. Each reads as zero, so the restore
  // succeeds but raises nothing; had "100" been converted, level 2 would go from 60 to 100.
  Answer(kSync, RestoreReply([](int i) { return Entry(i, "100", "5", 3.0); }));
  RestoreAndWait();
  EXPECT_EQ(ShownDialog(), Text(168));
  EXPECT_EQ(ProgressManager::GetProgress(2), 60);
  EXPECT_EQ(ProgressManager::GetCrowns(2), 1);
}

TEST_F(SynchronizeDataManagerTest, EveryTransportOrReplyFaultEndsTheRestoreInTheFailureDialog) {
  auto faults = game_server_test::ReplyFaults();
  // A reply that arrives slowly is no fault. Its roughly 2300 bytes come in twelve chunks of up to
  // 200 with a pause of 20 ms, and the restore has to wait for the last one.
  faults.push_back({"slow but steady", {.body = RestoreReply([](int i) { return Entry(i, 0, 0, 0); }).dump(),
                                        .chunkBytes = 200, .chunkDelayMs = 20}});
  for (const auto& fault : faults) {
    SCOPED_TRACE(fault.name);
    Views().CloseView(ViewsName::DialogYesViewModule);
    Answer(kSync, fault.reply);
    RestoreAndWait();
    // The name is wrapped in a string so that its text is compared and not a pointer.
    EXPECT_EQ(ShownDialog(), std::string(fault.name) == "slow but steady" ? Text(168) : Text(169));
  }
  Views().CloseView(ViewsName::DialogYesViewModule);
  // Comes after the loop because the faults above need a server that answers.
  ServerDown();
  reports.clear();
  RestoreAndWait();
  EXPECT_EQ(ShownDialog(), Text(169));
  EXPECT_EQ(reports, std::vector<std::string>{"scenes=2&action=4&reason=0&reason1=PostDataForService--" +
                                              SynchronizeDataManager::EndpointUrl()});
}

TEST_F(SynchronizeDataManagerTest, ASilentBackupShowsNothingWhateverHappens) {
  // Both replies would bring up the failure dialog for a waiting player, as the restore cases
  // above show.
  for (const json& reply : {json{{"res_code", "1"}}, json{{"res_code", "0"}, {"data", {{"needresponse", "2"}}}}}) {
    Answer(kSync, reply);
    Sync().PostDataForService(false);
    const auto before = Requests(kSync).size();
    ASSERT_TRUE(RunUntil([&] { return Requests(kSync).size() >= before; }));
    // Leaves time for the reply to be handled; a check made at once would pass before a dialog had
    // its chance to open.
    RunFor(300);
    EXPECT_EQ(ShownDialog(), "");
  }
}

TEST_F(SynchronizeDataManagerTest, NoLogLineCarriesABodyWithTheIdentity) {
  // A distinctive text, so that finding it in the log can mean nothing but a leaked identity.
  StoreIdentity("secret-user-31", "1");
  testing_support::LogCapture log;
  // In this exchange the identity travels in the backup that is sent; in the user-id request below
  // it comes back in the reply. Both directions are covered.
  Answer(kSync, RestoreReply([](int i) { return Entry(i, 0, 0, 0); }));
  RestoreAndWait();
  Answer(kGetUserId, json{{"res_code", 0}, {"data", {{"userid", "secret-user-31"}, {"idType", "1"}}}});
  AskUserId(false);
  EXPECT_FALSE(log.Contains("secret-user-31"));
  EXPECT_FALSE(log.Contains(kDeviceId));
}

// ---- The restore dialog ---------------------------------------------------------------------------------

class ResumeDialogTest : public SynchronizeDataManagerTest {
 protected:
  void SetUp() override {
    SynchronizeDataManagerTest::SetUp();
    // Fetches the registered module itself, so the tests can reach the widget tree under its root
    // object.
    dialog = game_server_test::RegisteredView<ResumeProgressViewModule>(ViewsName::ResumeProgressViewModule);
    Views().OpenView(ViewsName::ResumeProgressViewModule);
    // A fatal failure in SetUp keeps the test body from running, so no test clicks on a dialog
    // that never opened.
    ASSERT_TRUE(Views().IsOpened(ViewsName::ResumeProgressViewModule));
  }
  engine::GameObject* Root() { return dialog->m_gameobject.Get(); }
  std::shared_ptr<ResumeProgressViewModule> dialog;
};

TEST_F(ResumeDialogTest, OpeningShowsTheFourTextsAndClosingDestroysTheTree) {
  const std::pair<const char*, int> labels[] = {{"Title", 166}, {"Message", 167}, {"ResumeProgressLabel", 174}, {"FeedbackLabel", 117}};
  for (const auto& [name, id] : labels) EXPECT_EQ(Widget(Root(), name)->GetComponent<engine::UILabel>()->Text(), Text(id)) << name;
  // A handle and not a plain pointer: after the tree is destroyed, its Get() gives null, where a
  // pointer would dangle.
  engine::Handle<engine::GameObject> root = Root();
  Click(Root(), "All_close");
  // Runs one frame so that the closing and the destruction are done before the checks.
  Frame();
  EXPECT_FALSE(Views().IsOpened(ViewsName::ResumeProgressViewModule));
  EXPECT_FALSE(root.Get());
  // Closing the dialog must not start an exchange.
  EXPECT_TRUE(Requests(kSync).empty());
}

TEST_F(ResumeDialogTest, TheRestoreButtonSendsTheExchangeAndTheWaitEndsWithEveryOutcome) {
  struct Case {
    const char* name;
    // The server's answer is set up by a function that runs inside the loop, because each case
    // needs a different server state just before its click.
    std::function<void()> script;
    int dialog;
  };
  // The case that takes the server down stands last, since the ones before it need a peer that
  // answers. A reply held back for 3000 ms counts as a time-out.
  const Case cases[] = {
      {"success", [&] { Answer(kSync, RestoreReply([](int i) { return Entry(i, 0, 0, 0); })); }, 168},
      {"no data", [&] { Answer(kSync, json{{"res_code", "0"}, {"data", {{"needresponse", "2"}}}}); }, 169},
      {"failure code", [&] { Answer(kSync, json{{"res_code", "-5"}}); }, 169},
      {"time-out", [&] { Answer(kSync, PeerReply{.delayMs = 3000}); }, 169},
      {"peer down", [&] { ServerDown(); }, 169},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Views().CloseView(ViewsName::DialogYesViewModule);
    // The restore button closes this dialog, so from the second case on it has to be opened again.
    if (!Views().IsOpened(ViewsName::ResumeProgressViewModule)) Views().OpenView(ViewsName::ResumeProgressViewModule);
    c.script();
    // The peer keeps the requests of earlier cases, so the check below looks for one more than
    // this.
    const auto before = Peer().ReceivedCount(SynchronizeDataManager::kEndpointPath);
    Click(Root(), "ResumeProgress");
    EXPECT_FALSE(Views().IsOpened(ViewsName::ResumeProgressViewModule));
    // The indicator opens with the click itself, before the server has answered. That makes the
    // wait on the next line meaningful.
    EXPECT_TRUE(Busy());
    ASSERT_TRUE(RunUntil([&] { return !Busy(); }, 8000));
    EXPECT_EQ(ShownDialog(), Text(c.dialog));
    // A peer that is down records nothing, so there is no request to look at in that case.
    if (std::string(c.name) != "peer down") {
      ASSERT_EQ(Peer().ReceivedCount(SynchronizeDataManager::kEndpointPath), before + 1);
      // The last request is this case's own, and its 1 asks the server for a restore.
      EXPECT_EQ(DataOf(Requests(kSync).back())["needresponse"], 1);
    }
  }
}

TEST_F(ResumeDialogTest, WithoutANetworkTheRestoreButtonExplainsAndTheDialogStays) {
  engine::DeviceFacts facts = engine::Device::Facts();
  facts.networkReachability = engine::NetworkReachability::NotReachable;
  // Set after the dialog opened, so the network is missing just when the button is pressed.
  engine::Device::Set(facts);
  Click(Root(), "ResumeProgress");
  EXPECT_EQ(ShownDialog(), Text(46));
  EXPECT_TRUE(Views().IsOpened(ViewsName::ResumeProgressViewModule));
  EXPECT_FALSE(Busy());
  // Gives a request that was started by mistake time to reach the peer before the count is
  // checked.
  RunFor(200);
  EXPECT_EQ(Peer().ReceivedCount(SynchronizeDataManager::kEndpointPath), 0);
}

TEST_F(ResumeDialogTest, TheFeedbackButtonClosesTheDialogAndOpensTheFeedbackPage) {
  testing_support::LogCapture log;
  Click(Root(), "Feedback");
  EXPECT_FALSE(Views().IsOpened(ViewsName::ResumeProgressViewModule));
  // Must stop the test here, since back() on an empty list is undefined.
  ASSERT_FALSE(engine::UrlOpener::Opened().empty());
  EXPECT_EQ(engine::UrlOpener::Opened().back(), Peer().Url("/feedback/gm.html"));
}

TEST_F(ResumeDialogTest, WithThePackagedPlaceholderHostsTheRestoreEndsInTheFailureDialog) {
  // Removes the entries that point to the local server, leaving the packaged hosts as the place to
  // ask.
  SynchronizeDataManager::s_serverOverrides.clear();
  Click(Root(), "ResumeProgress");
  // The limit is longer than the 8000 used elsewhere, since this attempt goes to hosts outside the
  // test's control. What matters is that the wait ends at all.
  ASSERT_TRUE(RunUntil([&] { return !Busy(); }, 15000));
  EXPECT_EQ(ShownDialog(), Text(169));
}

}  // namespace
