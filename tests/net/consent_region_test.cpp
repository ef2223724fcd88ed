// The consent region question against a local peer: the marker's readings, one request per process, the
// answer "inside" while nothing has come back (peer down, stalled or offline) with the frames going on, and
// the opt-out of data collection stored as a refusal that outlives a restart and reaches the ad network.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/device/device.h"
#include "engine/platform/ad_network.h"
#include "engine/prefs/pref_store.h"
#include "net/advertisements.h"
#include "net/eea_checker.h"
#include "net/vxp_gdpr_utils.h"
#include "net/www_manager.h"
#include "support/net_fixture.h"
#include "support/process_reset.h"

namespace {

using testing_support::PeerReply;

// Tests the region question alone, without ADUtils or a pop-up. The checker keeps its answer in
// statics for the life of the process, so the fixture forgets them before and after each test;
// otherwise one test's answer would decide the next.
class ConsentRegionTest : public testing_support::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    m_prefs = engine::SetPrefs(engine::MakeMemoryPrefStore());
    ProcessReset::Forget<EEAChecker>();
    engine::AdNetwork::Reset();
    // Set after Forget, so that the reset cannot undo the address of the local peer.
    EEAChecker::s_urlOverride = Peer().Url(EEAChecker::kPath);
  }
  void TearDown() override {
    ProcessReset::Forget<EEAChecker>();
    WWWManager::UnLoad(EEAChecker::kRequestKey);
    WWWManager::m_wwwParent.Reset();
    engine::AdNetwork::Reset();
    engine::SetPrefs(std::move(m_prefs));
    NetTest::TearDown();
  }
  void SetOffline(bool offline) {
    // Only the reachability is changed, in a copy of the facts that is then set as a whole.
    auto facts = engine::Device::Facts();
    facts.networkReachability =
        offline ? engine::NetworkReachability::NotReachable : engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    engine::Device::Set(facts);
  }
  int Requests() { return Peer().ReceivedCount(EEAChecker::kPath); }

 private:
  std::unique_ptr<engine::PrefStore> m_prefs;
};

TEST_F(ConsentRegionTest, TheMarkerDecidesAndOnlyAClearFalseSkipsConsent) {
  // Blanks, a line break and a tab between the colon and the word are skipped, and text after
  // false does no harm. Whatever is cut off, quoted, missing or written in another case reads as
  // true, so doubt always leads to asking for consent.
  const struct {
    const char* reply;
    bool applies;
  } cases[] = {
      {R"({"is_request_in_eea_or_unknown": false})", false},
      {R"({"is_request_in_eea_or_unknown":false,"x":1})", false},
      {"{\"is_request_in_eea_or_unknown\":\n\t false}", false},
      {R"({"is_request_in_eea_or_unknown":true})", true},
      {R"({"is_request_in_eea_or_unknown": "false"})", true},  // a quoted word is no JSON false
      {R"({"is_request_in_eea_or_unknown":)", true},           // the marker at the very end
      {R"({"is_request_in_eea_or_unknown":  )", true},
      {R"({"vendors":[]})", true},
      {"", true},
      {R"({"IS_REQUEST_IN_EEA_OR_UNKNOWN":false})", true},  // the comparison is exact
  };
  for (const auto& c : cases) EXPECT_EQ(EEAChecker::ReadReply(c.reply), c.applies) << c.reply;
}

TEST_F(ConsentRegionTest, OneRequestPerProcessAndTheArrivedAnswerIsKept) {
  Peer().On(EEAChecker::kPath, {.body = R"({"is_request_in_eea_or_unknown": false})"});
  // This call sends the request and returns at once. The second call comes before any answer and
  // must neither wait nor send another one.
  EXPECT_TRUE(VXPGDPRUtils::CheckIsGDPREnforcedCountry()) << "no answer yet counts as inside";
  EXPECT_TRUE(EEAChecker::IsGDPRApplicable());
  // isApplicable stays empty until the request has ended, so having a value is the sign that the
  // answer is in.
  ASSERT_TRUE(RunUntil([] { return EEAChecker::isApplicable.has_value(); }));
  EXPECT_FALSE(VXPGDPRUtils::CheckIsGDPREnforcedCountry());
  // Gives a repeated request time to reach the peer before the count is compared with 1.
  Frames(3);
  EXPECT_FALSE(EEAChecker::IsGDPRApplicable());
  EXPECT_EQ(Requests(), 1);
}

TEST_F(ConsentRegionTest, APeerThatFailsOrStallsCountsAsInsideWhileFramesGoOn) {
  // The error reply carries a body that says false. The result must still be true, which shows
  // that the status counts before the marker is read.
  const struct {
    const char* name;
    PeerReply reply;
  } faults[] = {
      {"server error", {.status = 500, .body = R"({"is_request_in_eea_or_unknown":false})"}},
      {"stalled", {.delayMs = 4000}},
  };
  for (const auto& fault : faults) {
    SCOPED_TRACE(fault.name);
    // Without this the second fault would find the first one's kept answer and send nothing;
    // Forget also makes it necessary to set the address again.
    ProcessReset::Forget<EEAChecker>();
    EEAChecker::s_urlOverride = Peer().Url(EEAChecker::kPath);
    Peer().On(EEAChecker::kPath, fault.reply);
    EXPECT_TRUE(EEAChecker::IsGDPRApplicable());
    int frames = 0;
    ASSERT_TRUE(RunUntil([&] {
      ++frames;
      // Asked on every look, also on the one where the failure has just been recorded, so the
      // answer may not flip to "outside" at any point. The limit of 8000 leaves room for the 4000
      // delay of the stalled reply.
      EXPECT_TRUE(EEAChecker::IsGDPRApplicable());
      return EEAChecker::isApplicable.has_value();
    }, 8000));
    EXPECT_GT(frames, 1) << "the question never holds a frame";
    EXPECT_TRUE(*EEAChecker::isApplicable);
  }
}

TEST_F(ConsentRegionTest, APeerThatIsDownCountsAsInsideAndIsNotAskedAgain) {
  EEAChecker::s_urlOverride = "https://127.0.0.1:" + std::to_string(testing_support::TestPeer::ClosedPort()) + EEAChecker::kPath;
  EXPECT_TRUE(EEAChecker::IsGDPRApplicable());
  // A failed connection also fills isApplicable; if it stayed empty, this wait would run out.
  ASSERT_TRUE(RunUntil([] { return EEAChecker::isApplicable.has_value(); }));
  EXPECT_TRUE(EEAChecker::IsGDPRApplicable());
  // The failure uses up the one request of this process: Asked stays true, so later calls answer
  // from the recorded value.
  EXPECT_TRUE(EEAChecker::Asked());
}

TEST_F(ConsentRegionTest, OfflineAsksNothingAndLeavesTheRequestForLater) {
  Peer().On(EEAChecker::kPath, {.body = R"({"is_request_in_eea_or_unknown":false})"});
  SetOffline(true);
  EXPECT_TRUE(EEAChecker::IsGDPRApplicable());
  RunFor(100);
  EXPECT_EQ(Requests(), 0);
  // Being offline answers "inside" without using up the request. If Asked were set here, the
  // question could never be sent once the device is back online.
  EXPECT_FALSE(EEAChecker::Asked());
  SetOffline(false);
  // This call sends the request that was held back. It still answers true, because the reply is
  // not in yet.
  EXPECT_TRUE(EEAChecker::IsGDPRApplicable());
  ASSERT_TRUE(RunUntil([] { return EEAChecker::isApplicable.has_value(); }));
  EXPECT_FALSE(EEAChecker::IsGDPRApplicable());
  EXPECT_EQ(Requests(), 1);
}

TEST_F(ConsentRegionTest, TheOptOutStoresARefusalThatOutlivesARestart) {
  // The refusal takes two ways at once: into the store as 2 for later starts, and to the running
  // network as false.
  VXPGDPRUtils::SetGDPRCensent();
  EXPECT_EQ(engine::Prefs().GetInt(Advertisements::kConsentKey, 0), 2);
  EXPECT_EQ(engine::AdNetwork::Consent(), std::optional<bool>(false)) << "the network hears it at once";
  // A new process: the network starts again and reads the stored refusal.
  engine::AdNetwork::Reset();
  Advertisements ads;
  ads.Initialize();
  EXPECT_TRUE(ads.UserConsentWasSet());
  // Still 2: starting the network reads the stored answer and must not overwrite it with a
  // default.
  EXPECT_EQ(engine::Prefs().GetInt(Advertisements::kConsentKey, 0), 2);
}

}  // namespace
