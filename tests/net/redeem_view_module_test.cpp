// The redeem dialog against a local code server: the query's escaping, replies with numbers or texts,
// a reply checked whole before anything is granted, a tap while a request runs, slow and failing peers,
// no network and an empty input.

#include "ui/store/redeem_view_module.h"

#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "engine/ui/ui_input.h"
#include "game_server_fixture.h"
#include "save/records/prop_util.h"
#include "support/log_capture.h"

namespace {

using testing_support::PeerReply;
using nlohmann::json;

constexpr const char* kPath = "/vqserver/get/req";

// Builds the reply of a successful redeem, with codes and state as texts; another state makes a
// well-formed reply that must still grant nothing.
json Accepted(json props, json state = "1") {
  return {{"res_code", "0"}, {"protocol_ver", "200027"}, {"data", {{"state", state}, {"prop", props}}}};
}

class RedeemTest : public game_server_test::GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    PropUtil::SimulateRestart();
    pool->m_Dialog_RedeemViewModule = engine::InstantiatePath("UI/Screens/DialogRedeem");
    redeem = game_server_test::RegisteredView<RedeemViewModule>(ViewsName::RedeemViewModule);
    // The override is static and outlives the fixture, so TearDown clears it; it is set before any
    // request can be sent.
    RedeemViewModule::s_serverOverride = Peer().Url("/");
    Views().OpenView(ViewsName::RedeemViewModule);
    ASSERT_TRUE(Views().IsOpened(ViewsName::RedeemViewModule));
  }
  void TearDown() override {
    RedeemViewModule::s_serverOverride.clear();
    GameServerTest::TearDown();
    PropUtil::SimulateRestart();
  }
  engine::GameObject* Root() { return pool->m_Dialog_RedeemViewModule.Get(); }
  void Type(const std::string& code) { Widget(Root(), "Input")->GetComponent<engine::UIInput>()->SetValue(code); }
  // Taps redeem and waits for the spinner to close.
  void Redeem(const std::string& code) {
    Type(code);
    Click(Root(), "RedeemButton_bg");
    // The spinner must be up as soon as the click returns. Otherwise the wait below would end at
    // once, before any request had run. A failed ASSERT here leaves only this helper, and the
    // calling test goes on.
    ASSERT_TRUE(Busy());
    ASSERT_TRUE(RunUntil([&] { return !Busy(); }, 8000));
  }
  static int Shields() { return PropUtil::Get_Shield(); }
  static int Diamonds() { return PropUtil::Get_Diamond(); }
  bool Open() const { return Views().IsOpened(ViewsName::RedeemViewModule); }

  std::shared_ptr<RedeemViewModule> redeem;
};

TEST_F(RedeemTest, TheDialogShowsItsTextsAndTheCodeGoesOutEscapedWithoutChangingTheQuery) {
  EXPECT_EQ(Widget(Root(), "Label_Title")->GetComponent<engine::UILabel>()->Text(), Text(119));
  EXPECT_EQ(Widget(Root(), "Label_click")->GetComponent<engine::UILabel>()->Text(), Text(118));
  struct Case {
    std::string code, escaped;
  };
  // The code is escaped twice, first as a JSON text and then for the address: a"b becomes a\"b and
  // then a%5C%22b. Letters outside ASCII go out as their UTF-8 bytes, so é is %C3%A9, while the
  // marks ~-_. stay as they are.
  const Case cases[] = {{"GIFT2024", "GIFT2024"},
                        {"a\"b", "a%5C%22b"},
                        {"a\\b", "a%5C%5Cb"},
                        {"x&protocol_ver=1", "x%26protocol_ver%3D1"},
                        {"été", "%C3%A9t%C3%A9"},
                        {"a b~-_.", "a%20b~-_."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(RedeemViewModule::EscapeCode(c.code), c.escaped);
    // A refusal keeps the dialog open and grants nothing, so the next case can type into the same
    // input.
    Peer().On(kPath, {.body = json{{"res_code", "1"}}.dump()});
    const auto before = Peer().ReceivedCount(kPath);
    Redeem(c.code);
    const auto received = Peer().Received().back();
    ASSERT_EQ(Peer().ReceivedCount(kPath), before + 1);
    EXPECT_EQ(received.method, "GET");
    ASSERT_EQ(received.params.size(), 2u);  // no key added or replaced by the code
    EXPECT_EQ(received.params.find("protocol_ver")->second, "200027");
    // Reading the received parameter back as JSON must give the typed code exactly, which proves
    // that both escapings undo cleanly.
    EXPECT_EQ(json::parse(received.params.find("data")->second), (json{{"c", c.code}}));
  }
  EXPECT_EQ(RedeemViewModule::RequestUrl("AB"), Peer().Url(kPath) + "?protocol_ver=200027&data=%7B%22c%22:%22AB%22%7D");
}

TEST_F(RedeemTest, AnAcceptedReplyGrantsEveryPropAndClosesTheDialog) {
  struct Case {
    const char* name;
    json reply;
    int shields, diamonds;
  };
  // Prop id 3 counts as shields and id 12 as diamonds. The cases cover fields sent as texts and as
  // numbers, the highest accepted count of 99, and an empty list, which is accepted and closes the
  // dialog without a grant.
  const int shields = Shields(), diamonds = Diamonds();
  const Case cases[] = {
      {"texts", Accepted(json::array({{{"id", "3"}, {"count", "2"}}, {{"id", "12"}, {"count", "50"}}})), 2, 50},
      {"numbers", json{{"res_code", 0}, {"protocol_ver", 200027}, {"data", {{"state", 1}, {"prop", {{{"id", 12}, {"count", 99}}}}}}}, 0, 99},
      {"empty list", Accepted(json::array()), 0, 0},
  };
  // Grants add up over the cases, so the expected totals run along: diamonds rise by 50, then by
  // 99, then by nothing.
  int s = shields, d = diamonds;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The accepted reply of the case before has closed the dialog.
    if (!Open()) Views().OpenView(ViewsName::RedeemViewModule);
    Peer().On(kPath, {.body = c.reply.dump()});
    Redeem("CODE1");
    s += c.shields;
    d += c.diamonds;
    EXPECT_EQ(Shields(), s);
    EXPECT_EQ(Diamonds(), d);
    EXPECT_FALSE(Open());
  }
}

TEST_F(RedeemTest, ARefusedOrFaultyReplyGrantsNothingAndKeepsTheCode) {
  std::vector<game_server_test::Fault> faults = game_server_test::ReplyFaults();
  // This valid prop stands first in the lists with a bad second one. If props were granted while
  // the list was still being checked, the shields would rise by 2 before the fault was found.
  const json good = {{"id", "3"}, {"count", "2"}};
  faults.push_back({"refused", {.body = json{{"res_code", "4"}, {"protocol_ver", "200027"}}.dump()}});
  faults.push_back({"other protocol", {.body = json{{"res_code", "0"}, {"protocol_ver", "200028"}, {"data", {{"state", "1"}}}}.dump()}});
  faults.push_back({"not redeemed now", {.body = Accepted(json::array({good}), "2").dump()}});
  faults.push_back({"bad second prop", {.body = Accepted(json::array({good, {{"id", "12"}, {"count", "1.5"}}})).dump()}});
  // One above the highest accepted count of 99.
  faults.push_back({"count above the limit", {.body = Accepted(json::array({good, {{"id", "12"}, {"count", 100}}})).dump()}});
  faults.push_back({"negative count", {.body = Accepted(json::array({good, {{"id", "12"}, {"count", -5}}})).dump()}});
  faults.push_back({"unknown prop", {.body = Accepted(json::array({good, {{"id", 777}, {"count", 1}}})).dump()}});
  faults.push_back({"prop list missing", {.body = json{{"res_code", "0"}, {"protocol_ver", "200027"}, {"data", {{"state", "1"}}}}.dump()}});
  // The body alone would be accepted, so only the HTTP status can make this reply fail.
  faults.push_back({"error status", {.status = 502, .body = Accepted(json::array({good})).dump()}});
  const int shields = Shields(), diamonds = Diamonds();
  for (const auto& fault : faults) {
    SCOPED_TRACE(fault.name);
    Peer().On(kPath, fault.reply);
    Redeem("CODE2");
    EXPECT_EQ(Shields(), shields);
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_TRUE(Open());
    EXPECT_EQ(Widget(Root(), "Input")->GetComponent<engine::UIInput>()->Value(), "CODE2");
    EXPECT_EQ(ShownDialog(), "");
    // The running mark must be cleared on each failure, or later taps would be ignored as if a
    // request were still out.
    EXPECT_FALSE(redeem->IsRequestRunning());
  }
}

TEST_F(RedeemTest, ATapWhileARequestRunsIsIgnoredAndASlowPeerStillGrants) {
  // The delay of 400 ms keeps the first request open while the two further taps arrive.
  Peer().On(kPath, {.body = Accepted(json::array({{{"id", "3"}, {"count", "1"}}})).dump(), .delayMs = 400});
  const int shields = Shields();
  Type("ONCE");
  Click(Root(), "RedeemButton_bg");
  // Waiting until the peer has the request makes sure that the next taps fall inside its run.
  ASSERT_TRUE(RunUntil([&] { return Peer().ReceivedCount(kPath) == 1; }));
  Click(Root(), "RedeemButton_bg");
  Click(Root(), "RedeemButton_bg");
  ASSERT_TRUE(RunUntil([&] { return !Busy(); }, 8000));
  // Gives a wrongly sent second request time to reach the peer before the count is read.
  RunFor(300);
  EXPECT_EQ(Peer().ReceivedCount(kPath), 1);
  EXPECT_EQ(Shields(), shields + 1);
}

TEST_F(RedeemTest, NoNetworkAnEmptyInputAndADownPeerNeverLeaveTheSpinnerUp) {
  Type("");
  Click(Root(), "RedeemButton_bg");
  // With nothing typed, the tap does not start the spinner.
  EXPECT_FALSE(Busy());

  // A copy of the device facts is changed and set again, so only the reachability differs. It is
  // set back below, because the last part needs a network that seems to work.
  engine::DeviceFacts facts = engine::Device::Facts();
  facts.networkReachability = engine::NetworkReachability::NotReachable;
  engine::Device::Set(facts);
  Type("CODE3");
  Click(Root(), "RedeemButton_bg");
  EXPECT_EQ(ShownDialog(), Text(46));
  EXPECT_FALSE(Busy());
  facts.networkReachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
  engine::Device::Set(facts);
  Views().CloseView(ViewsName::DialogYesViewModule);

  // Nothing listens on this port, so the connection itself fails, unlike the offline case, which
  // is stopped before a request starts.
  RedeemViewModule::s_serverOverride = "https://127.0.0.1:" + std::to_string(testing_support::TestPeer::ClosedPort());
  Redeem("CODE3");
  EXPECT_TRUE(Open());
  // None of the three taps reached the local peer.
  EXPECT_EQ(Peer().ReceivedCount(kPath), 0);
}

TEST_F(RedeemTest, TheCodeIsNeverLogged) {
  testing_support::LogCapture log;
  // An accepted reply takes the code through sending, reading the reply and closing, so a log line
  // from any of those steps would be caught.
  Peer().On(kPath, {.body = Accepted(json::array()).dump()});
  Redeem("SECRETCODE77");
  EXPECT_FALSE(log.Contains("SECRETCODE77"));
}

TEST_F(RedeemTest, WithThePackagedPlaceholderHostTheSpinnerClosesWithinTheTimeOuts) {
  // SetUp pointed the dialog at the local peer; clearing the override brings back the packaged
  // host. The 8000 ms wait inside Redeem is the limit the spinner has to keep.
  RedeemViewModule::s_serverOverride.clear();
  Redeem("CODE4");
  EXPECT_TRUE(Open());
}

}  // namespace
