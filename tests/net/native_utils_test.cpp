// The Android bridge: its typed calls with the bridge on and off, the desktop's answer table, every
// message of the Android side, the prize path, the level jump and the feedback form.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "bridge_fixture.h"
#include "bridges/ad_utils.h"
#include "bridges/statly_table.h"
#include "engine/device/device.h"
#include "engine/platform/url_opener.h"
#include "engine/prefs/pref_store.h"
#include "save/exception_manager.h"
#include "support/log_capture.h"
#include "support/process_reset_door.h"
#include "ui/home/login_view_module.h"

namespace {

// The tests cover both directions of the bridge: typed calls out to the method table, and messages
// that arrive by name through Receive and are spread over props, lock states, ads, the home
// carousel and feedback. The opened links are a process-wide list, so they are cleared on both
// sides of each test, inside the BridgeTest setup and teardown.
class NativeUtilsTest : public bridge_test::BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    engine::UrlOpener::ClearOpened();
  }
  void TearDown() override {
    engine::UrlOpener::ClearOpened();
    BridgeTest::TearDown();
  }
  NativeUtils& Bridge() { return NativeUtils::Instance(); }
};

TEST_F(NativeUtilsTest, TypedCallsAnswerTheTableWhenOnAndTheirDefaultsWhenOff) {
  // The test adds getCount and getRatio itself so that the int and float calls have a method to
  // answer them.
  NativeUtils::SetMethod("getCount", [](const NativeUtils::JavaArgs&) { return NativeUtils::JavaResult(7); });
  NativeUtils::SetMethod("getRatio", [](const NativeUtils::JavaArgs&) { return NativeUtils::JavaResult(0.5f); });
  const std::string folder = testing::TempDir();
  for (bool on : {true, false}) {
    SCOPED_TRACE(on ? "on" : "off");
    // The switch is static and the loop ends with it off, so it has to be turned on again before
    // the checks that follow.
    NativeUtils::m_IsEnable = on;
    EXPECT_EQ(Bridge().Call_bool("checkSelfPermission"), on);
    EXPECT_EQ(Bridge().Call_string("getDevice"), on ? "Desktop" : "");
    EXPECT_EQ(Bridge().Call_int("getCount"), on ? 7 : 0);
    EXPECT_EQ(Bridge().Call_float("getRatio"), on ? 0.5f : 0.0f);
    const std::int64_t free = Bridge().Call_long("getPathMemory", {folder, "pkg"});
    if (on) {
      // While on, the call measures the real temporary folder, so only a lower bound can be
      // expected.
      EXPECT_GT(free, 1);
    } else {
      EXPECT_EQ(free, 1) << "one byte: a free-space test sees 0 whole megabytes";
      EXPECT_EQ(free / 1048576, 0);
    }
    // A call without a result is simply dropped while the bridge is off, so no link is opened.
    Bridge().Call("openFeedback", {"https://feedback.example/page"});
    EXPECT_EQ(engine::UrlOpener::Opened().size(), on ? 1u : 0u);
    engine::UrlOpener::ClearOpened();
  }
  // A method the table does not know, or one asked for another kind of value, answers the default with a log.
  NativeUtils::m_IsEnable = true;
  testing_support::LogCapture log;
  // An unknown method gives the same 1 as a switched-off bridge, so the caller cannot tell the two
  // apart by value and only the log names the cause.
  EXPECT_EQ(Bridge().Call_long("noSuchMethod"), 1);
  // checkSelfPermission answers a bool. Asked for text, it is not converted to "true" but gives
  // the empty default.
  EXPECT_EQ(Bridge().Call_string("checkSelfPermission"), "");
  EXPECT_TRUE(log.Contains("no method \"noSuchMethod\""));
  EXPECT_TRUE(log.Contains("answers another kind of value"));
}

TEST_F(NativeUtilsTest, TheDesktopAnswersItsTable) {
  const std::string id = Bridge().Call_string("getResumeUserId");
  ASSERT_EQ(id.size(), 32u);
  // The cast matters because isxdigit is undefined for negative values, which a plain char may
  // hold.
  for (char c : id) EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c))) << id;
  EXPECT_EQ(Bridge().Call_string("getResumeUserId"), id) << "kept, not made again";
  EXPECT_EQ(engine::Prefs().GetString(NativeUtils::kResumeUserIdKey, ""), id);
  // Deleting the key is enough to get a new id, so the preference is the only place that remembers
  // it and no copy is kept in memory.
  engine::Prefs().DeleteKey(NativeUtils::kResumeUserIdKey);
  EXPECT_NE(Bridge().Call_string("getResumeUserId"), id) << "a new installation gets a new random id";

  EXPECT_EQ(Bridge().Call_string("getVersionCode"), "101");
  EXPECT_EQ(Bridge().Call_string("getMCC"), "");
  struct Language {
    engine::SystemLanguage device;
    const char* answer;
  };
  // The two Chinese scripts have short codes of their own, while German is answered as a
  // lower-case word.
  for (const Language& l : {Language{engine::SystemLanguage::ChineseSimplified, "cn"},
                            Language{engine::SystemLanguage::ChineseTraditional, "tw"},
                            Language{engine::SystemLanguage::German, "german"}}) {
    // The current facts are copied and a single field is changed, so the other device values stay
    // as they were.
    engine::DeviceFacts facts = engine::Device::Facts();
    facts.systemLanguage = l.device;
    engine::Device::Set(facts);
    EXPECT_EQ(Bridge().Call_string("getSystemLanguage"), l.answer);
  }

  testing_support::LogCapture log;
  Bridge().Call("openFeedback", {"http://feedback.example/page"});
  EXPECT_TRUE(engine::UrlOpener::Opened().empty()) << "only https is opened";
  Bridge().Call("openFeedback", {"https://feedback.example/page"});
  EXPECT_EQ(engine::UrlOpener::Opened(), std::vector<std::string>{"https://feedback.example/page"});
  Bridge().Call("jumpToLottery", {"https://lottery.example", "{}"});
  Bridge().Call("onResultPageClickAd", {"{\"app\":1}"});
  EXPECT_TRUE(log.Contains("lottery page https://lottery.example with {}"));
  EXPECT_TRUE(log.Contains("recommended app {\"app\":1}"));
  // The one link is the https feedback page from above.
  EXPECT_EQ(engine::UrlOpener::Opened().size(), 1u) << "the lottery and the app card open nothing";
}

TEST_F(NativeUtilsTest, ThePrizePathGrantsOnlyACountUpToTheLimitOfAKnownProp) {
  // The limit is checked first because the cases below are built around it: 99 is granted and 100
  // refused.
  ASSERT_EQ(NativeUtils::PrizeLimit(), 99);
  struct Case {
    const char* text;
    int diamonds;  // the diamonds after the prize (0 before)
    const char* log;
  };
  // The text is scene, prop id and count with bars between them. It must have exactly three parts,
  // each a plain number, so even the blank in "1|12| 5" refuses it. A count of 2147483647 still
  // reads as an int and is refused by the range, as its own log text shows. A scene of -1 does not
  // prevent the grant.
  const Case cases[] = {
      {"1|12|5", 5, "sendPrize --->Prize_Scence=1,Prize_ID=12Prize_Count=5"},
      {"-1|12|99", 99, "Prize_Count=99"},
      {"1|12", 0, "three numbers"},
      {"1|12|5|6", 0, "three numbers"},
      {"", 0, "three numbers"},
      {"1||5", 0, "three numbers"},
      {"1|12|x", 0, "three numbers"},
      {"1|12| 5", 0, "three numbers"},
      {"1|12|0", 0, "a prize grants 1 to 99 of a prop, not 0"},
      {"1|12|-5", 0, "not -5"},
      {"1|12|100", 0, "not 100"},
      {"1|12|2147483647", 0, "not 2147483647"},
      {"1|777|5", 0, "prop 777 is not in the inventory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Each case needs zero diamonds at the start. The preferences are wiped first and PropUtil is
    // restarted after that, so it does not go on with counts from the case before.
    engine::Prefs().DeleteAll();
    PropUtil::SimulateRestart();
    testing_support::LogCapture log;
    // The answer is true for refused prizes too, since it only says that the message name is
    // known. The count and the log tell whether something was granted.
    EXPECT_TRUE(NativeUtils::Receive("sendPrize", c.text));
    EXPECT_EQ(PropUtil::Get_Diamond(), c.diamonds);
    EXPECT_TRUE(log.Contains(c.log));
  }
  // Scene 1, prop 3, count 2 adds two shields; a skin id grants the skin.
  engine::Prefs().DeleteAll();
  PropUtil::SimulateRestart();
  // The shields are counted beforehand because a fresh inventory may not start at zero.
  const int shields = PropUtil::getPropCount(PropUtil::ID_SHIELD);
  NativeUtils::sendPrize("1|3|2");
  EXPECT_EQ(PropUtil::getPropCount(PropUtil::ID_SHIELD), shields + 2);
  // The skin has to be absent first, or the check after the prize would prove nothing.
  ASSERT_FALSE(PropUtil::HasBall(PropUtil::ID_BASKETBALL));
  NativeUtils::sendPrize("1|102|1");
  EXPECT_TRUE(PropUtil::HasBall(PropUtil::ID_BASKETBALL));
}

TEST_F(NativeUtilsTest, EveryMessageHasItsEffect) {
  bridge_test::BusRecorder bus({LocalMessageType::CC_REFRESH_LOGINKEY});
  auto& exceptions = Singleton<ExceptionManager>::GetSingleton();
  ProcessReset::Forget<ExceptionManager>();
  // The starting value lets both showAd cases show something: "10" must leave it as it is, "11"
  // must change it.
  ADUtils::m_RewardType = ADUtils::AD_SENCE::SENCE_IMAGE;
  struct Case {
    const char* method;
    const char* argument;
    std::function<bool()> effect;  // holds after the message
  };
  // The cases run in order and share one inventory, so they cannot be moved freely. sendPrize
  // makes 3 diamonds, setAddPropNumberData raises them to 3 + 4 = 7, and the later getProps and
  // getProp cases expect that 7 untouched. Where the effect is just true, only the acceptance of
  // the message is checked.
  const Case cases[] = {
      {"sendPrize", "1|12|3", [] { return PropUtil::Get_Diamond() == 3; }},
      {"jumpToLevel", "abc", [&bus] { return bus.seen.size() == 1; }},
      {"setAddPropNumberData", R"({"propDatas":[{"id":12,"count":4}],"scene":11})",
       [] { return PropUtil::Get_Diamond() == 7; }},
      {"setLevelData", R"({"levelDatas":[{"levelNumber":5,"lockedState":2}],"scene":0})",
       [] { return engine::Prefs().GetInt(UnlockDataModule::GetPropItem(5)->name, 0) == 2; }},
      {"showAd", "10", [] { return ADUtils::m_RewardType == ADUtils::AD_SENCE::SENCE_IMAGE; }},
      {"showAd", "11", [] { return ADUtils::m_RewardType == ADUtils::AD_SENCE::SCENCE_LOTTERY; }},
      {"SharePicture", "5|1", [this] {
         // The list is tested for being empty first, because back() on an empty vector is
         // undefined.
         return !sent.empty() && sent.back().parameters.at("LogEventTwice 1") == StatlyTable::QUILLMARCH_GAMES_SHAREDATA;
       }},
      {"CallDialog", "7", [&exceptions] { return exceptions.Counts().count(7) == 1; }},
      {"SendFeedbackMessage", R"({"contact":"me"})", [] { return NativeUtils::LastFeedbackForm().has_value(); }},
      {"getProps", "", [] { return PropUtil::Get_Diamond() == 7; }},
      {"getProp", "12", [] { return PropUtil::Get_Diamond() == 7; }},
      {"canShowAd", "3", [] { return true; }},
      {"reportGamePlaying", "", [] { return true; }},
      {"RefreshCloudConfig", "", [] { return true; }},
      {"HideGifIcon", "", [] { return true; }},
      {"GetWebLotteryNum", "k", [] { return true; }},
      {"GetDevicePlatform", "", [] { return true; }},
      {"GetClientGameUserName", "", [] { return true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + c.argument);
    EXPECT_TRUE(NativeUtils::Receive(c.method, c.argument));
    EXPECT_TRUE(c.effect());
  }
  // The sent events are not cleared between the cases, so this single entry covers the whole
  // table.
  EXPECT_EQ(sent.size(), 1u) << "only the share reports";
  testing_support::LogCapture log;
  EXPECT_FALSE(NativeUtils::Receive("noSuchMessage", "x"));
  EXPECT_TRUE(log.Contains("\"noSuchMessage\" is unknown; ignored"));
  // The engine's by-name messages reach the same entry.
  engine::GameObject* object = engine::GameObject::Create("NativeUtils");
  object->AddComponent<NativeUtils>();
  // The message sent to the object by name takes the same prize path: 7 diamonds from the table
  // plus 1 make 8.
  EXPECT_TRUE(object->SendMessage("sendPrize", "1|12|1"));
  EXPECT_EQ(PropUtil::Get_Diamond(), 8);
}

TEST_F(NativeUtilsTest, TheLevelJumpMovesTheHomeCarousel) {
  // The recorder listens to all three carousel events, so an extra or missing one shows up in the
  // compared order.
  bridge_test::BusRecorder bus({LocalMessageType::CC_REFRESH_LOGINKEY, LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE,
                                LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTKEY});
  struct Case {
    const char* text;
    std::vector<LocalMessageType> events;
    std::optional<LoginViewModule::SelectType> type;
  };
  using T = LocalMessageType;
  // Level 2 is reached by DefaultIn without a key event. Level 47 needs ListIn, and its key is
  // sent before the type. "abc" and 500 choose no level but still refresh the login key, while 998
  // raises no event at all.
  const Case cases[] = {
      {"2", {T::CC_LOGINVIEW_REFRESH_SELECTTYPE, T::CC_REFRESH_LOGINKEY}, LoginViewModule::SelectType::DefaultIn},
      {"47", {T::CC_LOGINVIEW_REFRESH_SELECTKEY, T::CC_LOGINVIEW_REFRESH_SELECTTYPE, T::CC_REFRESH_LOGINKEY},
       LoginViewModule::SelectType::ListIn},
      {"abc", {T::CC_REFRESH_LOGINKEY}, std::nullopt},
      {"500", {T::CC_REFRESH_LOGINKEY}, std::nullopt},
      {"998", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The recorder lives across all cases, so it is emptied before each message.
    bus.seen.clear();
    NativeUtils::Receive("jumpToLevel", c.text);
    std::vector<LocalMessageType> seen;
    for (const EventObject& e : bus.seen) seen.push_back(e.Type());
    EXPECT_EQ(seen, c.events);
    for (const EventObject& e : bus.seen) {
      if (e.Is(T::CC_LOGINVIEW_REFRESH_SELECTTYPE)) {
        // In the cases without a type the expected optional is empty, so a stray event of this
        // kind would fail here as well.
        EXPECT_EQ(*e.PayloadAs<LoginViewModule::SelectType>(), c.type);
      }
      if (e.Is(T::CC_REFRESH_LOGINKEY)) {
        const MoveInfo* move = e.PayloadAs<MoveInfo>();
        // The pointer is checked before use, as the lines below read three fields through it.
        ASSERT_NE(move, nullptr);
        EXPECT_EQ(move->m_key, 0) << "no home screen: the logo page";
        EXPECT_FALSE(move->m_isSmooth);
        EXPECT_FLOAT_EQ(move->m_duration, 0.3f);
      }
    }
  }
}

TEST_F(NativeUtilsTest, AFeedbackMessageBuildsItsFormAndSendsNothing) {
  // The two literals join into one JSON text. The key "extra" belongs to no form field and is
  // dropped, and feedback_msg reaches the form under the name content.
  NativeUtils::Receive("SendFeedbackMessage",
                       R"({"model":"Pixel","sysversion":"14","uuid":"u-1","version":"1.2","contact":"a@b.c",)"
                       R"("feedback_msg":"the ball is too fast","extra":1})");
  ASSERT_TRUE(NativeUtils::LastFeedbackForm());
  const NativeUtils::FeedbackForm& form = *NativeUtils::LastFeedbackForm();
  std::vector<std::string> names;
  for (const auto& [name, value] : form) names.push_back(name);
  // The form is an ordered list of pairs, and the checks below pick entries by position, so this
  // order has to hold for them to mean anything.
  EXPECT_EQ(names, (std::vector<std::string>{"app_id", "chanel", "type", "model", "sysversion", "uuid", "version",
                                             "contact", "syslang", "content"}));
  // The first three entries are fixed values that the message does not contain.
  EXPECT_EQ(form[0].second, "34");
  EXPECT_EQ(form[1].second, "0");
  EXPECT_EQ(form[2].second, "feedback");
  EXPECT_EQ(form[3].second, "Pixel");
  EXPECT_EQ(form[7].second, "a@b.c");
  // The message brings no syslang, so the bridge fills it in itself; only its presence is checked.
  EXPECT_FALSE(form[8].second.empty());
  EXPECT_EQ(form[9].second, "the ball is too fast");
  // The sending routine ends after a frame; a broken message is logged and builds no form.
  Frame();
  testing_support::LogCapture log;
  NativeUtils::Receive("SendFeedbackMessage", "{broken");
  // A form was built earlier in this test, so an empty result also shows that a broken message
  // clears the previous form and does not leave it standing.
  EXPECT_FALSE(NativeUtils::LastFeedbackForm());
  EXPECT_TRUE(log.Contains("the feedback message is not a JSON object"));
}

}  // namespace
