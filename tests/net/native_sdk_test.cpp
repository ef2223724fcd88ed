// The native SDK bridge: the link jumps (the lottery type sending the snapshot), the share results, the
// music control, the cloud refresh callback and the hidden cross-promotion page.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "bridge_fixture.h"
#include "bridges/orbix_sdk_script.h"
#include "bridges/statly_table.h"
#include "run/game_manager.h"
#include "run/music_player.h"
#include "support/log_capture.h"
#include "ui/home/zindle_data_module.h"
#include "support/process_reset.h"

namespace {

// The tests replace the four jump methods with recorders and then drive OrbixSDKScript from both
// sides: outgoing jumps are read from calls, incoming messages by their effect on the music, the
// reports or a handler. The record, the handler and the music player outlive a test, so whatever a
// test changes there has to be put back.
class NativeSdkTest : public bridge_test::BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    for (const char* method : {"startWebView", "jumpToGp", "jumpToBrowser", "jumpToLottery"}) {
      // Each recorder stores the method name followed by its arguments. It holds the fixture's
      // this, and std::get throws if an argument is not a string, so these methods may only be
      // called with text.
      NativeUtils::SetMethod(method, [this, method](const NativeUtils::JavaArgs& args) {
        std::vector<std::string> texts{method};
        for (const auto& a : args) texts.push_back(std::get<std::string>(a));
        calls.push_back(texts);
        return NativeUtils::JavaResult();
      });
    }
    // The record is shared by the whole process, so its value is kept here and put back in
    // TearDown. The optional also preserves the state where nothing was stored.
    m_world = GameManager::Record().worldNumStored;
  }
  void TearDown() override {
    GameManager::Record().worldNumStored = m_world;
    // The handler set by a test refers to a local variable of that test, so it must not stay
    // behind once the test has ended.
    OrbixSDKScript::m_builder.m_cloudDataHandler = nullptr;
    BridgeTest::TearDown();
  }
  std::vector<std::vector<std::string>> calls;

 private:
  std::optional<int> m_world;
};

TEST_F(NativeSdkTest, EachJumpTypeCallsItsJavaMethod) {
  PropUtil::addProp(PropUtil::ID_DIAMOND, 9);
  struct Case {
    int type;
    std::vector<std::string> call;  // empty: nothing is called
  };
  const std::string link = "https://notice.example/x";
  // Only type 10 passes a second argument. The last argument of JumpToGp, 3 here, becomes the
  // showType of the snapshot sent along.
  const Case cases[] = {
      {1, {"startWebView", link}},
      {2, {"jumpToGp", link}},
      {4, {"jumpToBrowser", link}},
      {10, {"jumpToLottery", link, LotteryDataModule::LotteryUploadDataToJson(Lottery().GetLotteryUploadData(3))}},
      {3, {}},
      {0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Without this, the call of the previous type would still be counted.
    calls.clear();
    OrbixSDKScript::m_builder.JumpToGp(link, c.type, true, 3);
    if (c.call.empty()) {
      EXPECT_TRUE(calls.empty());
    } else {
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_EQ(calls[0], c.call);
    }
  }
  // The lottery page gets the current counts.
  calls.clear();
  OrbixSDKScript::m_builder.JumpToGp(link, 10, true, 0);
  ASSERT_EQ(calls.size(), 1u);
  // The recorded call is the method name, the link and the JSON, so the snapshot sits at index 2.
  const auto sentSnapshot = LotteryDataModule::JsonToLotteryUploadData(calls[0][2]);
  ASSERT_TRUE(sentSnapshot);
  bool diamonds = false;
  // The flag turns true as soon as one entry is the diamond with count 9, the amount added at the
  // top of the test.
  for (const auto& node : sentSnapshot->propNumberData.propDatas) diamonds |= node.id == PropUtil::ID_DIAMOND && node.count == 9;
  EXPECT_TRUE(diamonds);
  EXPECT_EQ(sentSnapshot->levelData.levelDatas.size(), SelectView::m_worlds.size());
}

TEST_F(NativeSdkTest, AShareResultIsReportedByItsOutcome) {
  // This 7 returns as type1=7 in the reported queries.
  GameManager::Record().worldNumStored = 7;
  struct Case {
    const char* text;
    const char* query;  // nullptr: nothing is reported
  };
  // The text is a scene and a result with a bar between them. Results 2 and 0 give action=4 and 1
  // gives action=3. An unknown or empty result still sends the event but with an empty query, and
  // a text without a bar sends nothing.
  const Case cases[] = {
      {"5|2", "scenes=5&type1=7&area1=1&action=4"},
      {"5|0", "scenes=5&type1=7&area1=1&action=4"},
      {"5|1", "scenes=5&type1=7&area1=1&action=3"},
      {"5|9", ""},
      {"5|", ""},
      {"no bar", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    sent.clear();
    testing_support::LogCapture log;
    NativeUtils::Receive("SharePicture", c.text);
    if (!c.query) {
      EXPECT_TRUE(sent.empty());
      EXPECT_TRUE(log.Contains("a share result must be a scene and a result"));
      continue;
    }
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "try song");
    EXPECT_EQ(sent[0].parameters.at("LogEventTwice 1"), "quillmarch_games_sharedata");
    EXPECT_EQ(sent[0].parameters.at("LogEventTwice 2"), c.query);
  }
}

TEST_F(NativeSdkTest, TheSdkPausesAndResumesTheMusicAndCallsTheCloudHandler) {
  // The player is dropped and built again so that the state set below starts from a fresh one. It
  // is dropped once more after the music checks so that later tests do not inherit it.
  ProcessReset::Forget<MusicPlayer>();
  MusicPlayer::init();
  using State = MusicPlayer::Player::State;
  MusicPlayer::m_Player->mState = State::Playing;
  MusicPlayer::m_Player->m_AudioPlayerTime = 1.0f;
  engine::GameObject* sdk = engine::GameObject::Create("OrbixSDKScript");
  sdk->AddComponent<OrbixSDKScript::Receiver>();
  EXPECT_TRUE(sdk->SendMessage("ControlMusic", "1"));
  EXPECT_EQ(MusicPlayer::m_Player->mState, State::Paused);
  EXPECT_TRUE(sdk->SendMessage("ControlMusic", "0"));
  EXPECT_EQ(MusicPlayer::m_Player->mState, State::Playing);
  // Of the texts tried here only "0" resumes; "anything" pauses just as "1" does.
  EXPECT_TRUE(sdk->SendMessage("ControlMusic", "anything"));
  EXPECT_EQ(MusicPlayer::m_Player->mState, State::Paused);
  ProcessReset::Forget<MusicPlayer>();

  // A known message answers true even when nobody handles it. False is kept for unknown names, as
  // the end of the test shows.
  EXPECT_TRUE(OrbixSDKScript::Receive("CloudDataRefresh", "x")) << "no handler: no effect";
  int calls = 0;
  OrbixSDKScript::m_builder.m_cloudDataHandler = [&calls] { ++calls; };
  OrbixSDKScript::Receive("CloudDataRefresh", "ignored");
  EXPECT_EQ(calls, 1);
  // The hidden cross-promotion page, reported by name on the scene's object, stops the loading screen asking.
  auto& modules = Singleton<DataModuleManager>::GetSingleton();
  auto zindle = std::make_shared<ZindleDataModule>();
  modules.RegisterDataModule(zindle);
  EXPECT_TRUE(sdk->SendMessage("HandleHideZindleActivity", "hidden"));
  EXPECT_TRUE(zindle->IsShow());
  // Once the module is taken out, the same message finds nothing to mark and must still be
  // accepted.
  modules.UnRegisterDataModule(zindle);
  EXPECT_TRUE(OrbixSDKScript::Receive("HandleHideZindleActivity", "")) << "no flag registered: no effect";

  testing_support::LogCapture log;
  EXPECT_FALSE(OrbixSDKScript::Receive("Unknown", ""));
  EXPECT_TRUE(log.Contains("\"Unknown\" is unknown"));
}

TEST_F(NativeSdkTest, TheSdkAnswersItsFixedValues) {
  // The language is the one value here that follows the answer table; the others are expected
  // without any answer being set.
  NativeUtils::SetAnswer("getSystemLanguage", std::string("cn"));
  EXPECT_EQ(OrbixSDKScript::m_builder.GetSystemLanguage(), "cn");
  EXPECT_EQ(OrbixSDKScript::m_builder.GetHomePageData(), "");
  EXPECT_EQ(OrbixSDKScript::m_builder.GetPushData(), "");
  EXPECT_FALSE(OrbixSDKScript::m_builder.ShowZindleActivity(3, true));
  // The value is 300 * 1048576, which a float holds exactly, so both calls can be compared with
  // the same number.
  EXPECT_EQ(OrbixSDKScript::m_builder.GetTotalDiskSpace(), 314572800);
  EXPECT_FLOAT_EQ(OrbixSDKScript::m_builder.GetFreeDiskSpace(), 314572800.0f);
}

}  // namespace
