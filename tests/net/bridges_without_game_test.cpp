// The platform bridges before the shell has installed the game's side: every message of the device's side
// and every question is still read, nothing in the game is reached, and each answers its empty default.

#include <gtest/gtest.h>

#include <string>

#include "bridges/ad_game.h"
#include "bridges/ad_utils.h"
#include "bridges/bridge_game.h"
#include "bridges/cloud_utils.h"
#include "bridges/native_utils.h"
#include "bridges/orbix_sdk_script.h"
#include "engine/platform/url_opener.h"
#include "support/engine_fixture.h"
#include "support/process_reset.h"

namespace {

// Takes the installed sides away for one test and puts them back after it.
class BridgesWithoutGameTest : public engine_test::EngineTest {
 protected:
  // SetUp and TearDown mirror each other: this one keeps the addresses of the installed sides and
  // empties every process-wide bridge state the tests read, the other puts the same two objects
  // back.
  void SetUp() override {
    EngineTest::SetUp();
    // Both addresses are taken before the Resets below. Taken after them they would no longer be
    // the installed sides, and TearDown would leave the later tests without a game.
    m_game = &BridgeGame::Current();
    m_ads = &AdGame::Current();
    BridgeGame::Reset();
    AdGame::Reset();
    NativeUtils::ResetAnswers();
    NativeUtils::m_IsEnable = true;
    ProcessReset::Forget<ADUtils>();
    engine::UrlOpener::ClearOpened();
  }
  void TearDown() override {
    // The sides go back before the base TearDown, so the engine fixture is taken down with the
    // game installed, as it was set up.
    BridgeGame::Install(m_game);
    AdGame::Install(m_ads);
    NativeUtils::ResetAnswers();
    ProcessReset::Forget<ADUtils>();
    engine::UrlOpener::ClearOpened();
    EngineTest::TearDown();
  }

 private:
  const BridgeGame* m_game = nullptr;
  const AdGame* m_ads = nullptr;
};

TEST_F(BridgesWithoutGameTest, EveryMessageOfTheDeviceSideIsReadAndChangesNothing) {
  // jumpToLevel comes three times, with a large number, an ordinary one and text that is no
  // number, because Receive has to answer true for the message itself and not for a usable
  // argument.
  const struct {
    const char* method;
    const char* argument;
  } androidMessages[] = {
      {"sendPrize", "1|3|2"},          {"jumpToLevel", "999"},         {"jumpToLevel", "12"},
      {"jumpToLevel", "not a level"},  {"setAddPropNumberData", "{}"}, {"setLevelData", "{}"},
      {"getProps", ""},                {"getProp", "3"},               {"CallDialog", "7"},
      {"showAd", "11"},                {"SendFeedbackMessage", "{\"feedback_msg\":\"hi\"}"},
  };
  for (const auto& m : androidMessages) {
    SCOPED_TRACE(std::string(m.method) + " " + m.argument);
    EXPECT_TRUE(NativeUtils::Receive(m.method, m.argument));
  }
  // The form exists because the last row above sent SendFeedbackMessage; moving that row out of
  // the table would fail the ASSERT below.
  const auto form = NativeUtils::LastFeedbackForm();
  ASSERT_TRUE(form.has_value());
  // Without this flag the loop would pass unnoticed on a form that has no syslang field at all.
  bool languageSeen = false;
  for (const auto& [field, value] : *form) {
    if (field != "syslang") continue;
    languageSeen = true;
    EXPECT_EQ(value, "") << "no game, no language";
  }
  EXPECT_TRUE(languageSeen);

  for (const char* method : {"ControlMusic", "CloudDataRefresh", "HandleHideZindleActivity"}) {
    SCOPED_TRACE(method);
    EXPECT_TRUE(OrbixSDKScript::Receive(method, "1"));
  }
  OrbixSDKScript::GMSystemShareCallback("2|1");
  // The lottery page has no snapshot to open with; the other jumps still open their links.
  OrbixSDKScript::m_builder.JumpToGp("https://a.example/lottery", OrbixSDKScript::kLottery, false, 1);
  // This check has to stand between the two jumps: only then does the single opened link counted
  // below belong to the browser jump.
  EXPECT_TRUE(engine::UrlOpener::Opened().empty());
  OrbixSDKScript::m_builder.JumpToGp("https://a.example/page", OrbixSDKScript::kBrowser, false, 1);
  EXPECT_EQ(engine::UrlOpener::Opened().size(), 1u);
}

TEST_F(BridgesWithoutGameTest, TheAdPlacementHasNothingReadyAndItsDecisionWaits) {
  for (auto type : {ADUtils::AD_TYPE::TYPE_AD_VIDEO, ADUtils::AD_TYPE::TYPE_AD_IMAGE}) {
    EXPECT_FALSE(ADUtils::adCanShow(ADUtils::AD_SENCE::SENCE_RESLUT, type));
  }
  ADUtils::showAd(ADUtils::AD_SENCE::SENCE_UNLOCK, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
  // The placement is recorded even with nothing to show. Both outcomes of the video callback then
  // run against it.
  EXPECT_EQ(ADUtils::m_RewardType, ADUtils::AD_SENCE::SENCE_UNLOCK);
  ADUtils::RewardedVideoCallBack(true);
  ADUtils::RewardedVideoCallBack(false);
  ADUtils::Instance().InitializeAds();
  ADUtils::PollConsentDecision();
  EXPECT_FALSE(ADUtils::ConsentDecisionPending());
  EXPECT_FALSE(ADUtils::isGDPR);
  // Raised by hand, since nothing was pending to raise it; the false afterwards can therefore only
  // come from AnswerConsent.
  ADUtils::isGDPR = true;
  ADUtils::AnswerConsent(true);
  EXPECT_FALSE(ADUtils::isGDPR) << "the pop-up's answer is taken even with no network to hand it to";

  const std::string recommendation = CloudUtils::Get_Cloud_For_Result_Level_Recommend();
  // rfind with position 0 tries the start of the text only, so 0 means "starts with" and any other
  // text gives npos.
  EXPECT_EQ(recommendation.rfind("{\"levelRecommend\": {\"worldNum\":17,\"title\": \"\",\"subTitle\": \"\"", 0), 0u)
      << recommendation;
}

}  // namespace
