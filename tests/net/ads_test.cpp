// Rewarded videos: the ad network's desktop and scripted answers, the wrapper's one completion per request,
// and the placement's routing of every scene's outcome to the screen that asked.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/plain_modules.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "app/run_connection.h"
#include <nlohmann/json.hpp>

#include "bridges/ad_utils.h"
#include "engine/device/device.h"
#include "engine/platform/ad_network.h"
#include "engine/prefs/pref_store.h"
#include "engine/resources/resources.h"
#include "game_server_fixture.h"
#include "net/advertisements.h"
#include "support/engine_fixture.h"
#include "support/process_reset.h"

namespace {

using Answer = engine::AdNetwork::Answer;

// Every call a receiving screen got, as "name:argument" or "name:failure".
std::vector<std::string>& Calls() {
  // One list serves the whole program, because the screens that write to it stay registered from
  // one test to the next. A test that compares the list must start from an empty one, so SetUp
  // clears it and the routing test clears it again before each outcome.
  static std::vector<std::string> calls;
  return calls;
}

class RecordingScreen : public PlainViewModule, public AdVideoReceiver {
 public:
  using PlainViewModule::PlainViewModule;
  void Ads_Call_Success(int scene) override { Calls().push_back(GetName() + ":" + std::to_string(scene)); }
  void Ads_Call_Failure() override { Calls().push_back(GetName() + ":failure"); }
};

// The screens the placement calls, registered once per test program.
void RegisterScreens() {
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  for (const char* name :
       {ViewsName::UnlockViewModule, ViewsName::ResultDoubleRewardViewModule, ViewsName::ResultNormalViewModule,
        ViewsName::ArchivePointResurrectionViewModule, ViewsName::StartWelfareViewModule,
        ViewsName::RoleFragCollectViewModule, ViewsName::LevelInformationFlowViewModule,
        ViewsName::TicketsUseUpViewModule, ViewsName::ReceiveUnlockLevelFragViewModule, ViewsName::LoginViewModule,
        ViewsName::BuyDiamondViewModule}) {
    // SetUp runs this before every test while the manager is a singleton, so a name that already
    // has a module is left alone and not registered a second time.
    if (!views.GetViewModule(name)) {
      views.RegisterViewModule(std::make_shared<RecordingScreen>(name), ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
    }
  }
}

// Listens for as long as it lives, so a test opens a fresh record by declaring one in the scope it
// wants to watch. An event that carries an int is written as "type/scene", one that carries
// anything else or nothing as "type" alone; the routing test tells the two kinds apart by that.
class Events : public EventObserver {
 public:
  Events() {
    for (auto id : kIds) Singleton<EventSystem>::GetSingleton().SubscribeEvent(id, this);
  }
  ~Events() override {
    // The event system was given this object's address, so the destructor must take back every
    // subscription the constructor made, or a later event would reach a dead observer. Both loops
    // run over the same list to stay in step.
    for (auto id : kIds) Singleton<EventSystem>::GetSingleton().UnSubscribeEvent(id, this);
  }
  void HandleEvent(const EventObject& e) override {
    // The pointer form of any_cast gives null for an empty or differently typed payload, where the
    // reference form would throw.
    const int* scene = std::any_cast<int>(&e.m_eventObject);
    seen.push_back(scene ? fmt::format("{0}/{1}", static_cast<int>(e.Type()), *scene) : std::to_string(static_cast<int>(e.Type())));
  }
  std::vector<std::string> seen;

 private:
  // Events outside this list leave no trace in seen, so an expectation of "no events" speaks for
  // these four types alone.
  static constexpr LocalMessageType kIds[] = {LocalMessageType::CC_AD_VIDEO_SUCCESS, LocalMessageType::CC_AD_VIDEO_FAIL,
                                              LocalMessageType::CC_SHOW_NORMAL_DUN_AD, LocalMessageType::CC_LIVE_PERVIDEO};
};

class AdsTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The store in use before is kept in m_prefs and put back by TearDown. The tests write consent
    // and shield counts, and the memory store keeps those out of it and lets each test begin
    // without a stored consent.
    m_prefs = engine::SetPrefs(engine::MakeMemoryPrefStore());
    // The old folder must be read before the next line replaces it, since TearDown restores it
    // from here.
    m_package = engine::Resources::Instance().Folder(engine::ResourceRoot::Package);
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);  // the ad settings
    // The network's state is static and outlives a test, so it is reset on the way in as well as
    // on the way out.
    engine::AdNetwork::Reset();
    ConnectBridgesAndServices();
    RegisterScreens();
    Calls().clear();
  }
  void TearDown() override {
    engine::AdNetwork::Reset();
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_package);
    engine::SetPrefs(std::move(m_prefs));
    EngineTest::TearDown();
  }
  // The network's units ready with a key, answering as asked.
  void Start(Answer answer) {
    // The answer is chosen before any unit is initialised, so the units come up under it. A caller
    // that wants its own desktop timing sets that before calling Start.
    engine::AdNetwork::SetAnswer(answer);
    for (auto unit : {engine::AdNetwork::Unit::Banner, engine::AdNetwork::Unit::Interstitial,
                      engine::AdNetwork::Unit::RewardedVideo}) {
      engine::AdNetwork::Init("key", unit);
    }
  }
  std::unique_ptr<engine::PrefStore> m_prefs;
  std::filesystem::path m_package;
};

TEST_F(AdsTest, TheScriptedAnswersDeliverTheirEventsAtTheNextUpdate) {
  struct Case {
    Answer answer;
    bool available;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {Answer::NeverReady, false, {"failed"}},
      {Answer::Completed, true, {"opened", "started", "ended", "rewarded:DefaultRewardedVideo", "closed"}},
      {Answer::ClosedEarly, true, {"opened", "started", "closed"}},
      {Answer::FailedToShow, true, {"failed"}},
  };
  // Each case runs the whole path again from a reset network. ClosedEarly differs from Completed
  // by the missing "ended" and "rewarded", so "closed" alone says nothing about a reward;
  // FailedToShow is available and still fails, so availability is no promise that a video plays.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    engine::AdNetwork::Reset();
    Start(c.answer);
    std::vector<std::string> events;
    engine::AdNetwork::Listener l;
    l.videoOpened = [&] { events.push_back("opened"); };
    l.videoStarted = [&] { events.push_back("started"); };
    l.videoEnded = [&] { events.push_back("ended"); };
    l.videoRewarded = [&](const std::string& placement) { events.push_back("rewarded:" + placement); };
    l.videoClosed = [&] { events.push_back("closed"); };
    l.videoShowFailed = [&](const std::string&) { events.push_back("failed"); };
    engine::AdNetwork::SetListener(l);
    EXPECT_EQ(engine::AdNetwork::IsRewardedVideoAvailable(), c.available);
    engine::AdNetwork::ShowRewardedVideo("DefaultRewardedVideo");
    // Showing a video must not call the listener from inside the call; the events wait for Update.
    // A caller can therefore finish its own work after asking before any answer comes in.
    EXPECT_TRUE(events.empty());
    engine::AdNetwork::Update();
    EXPECT_EQ(events, c.events);
  }
}

TEST_F(AdsTest, WithoutAKeyNothingInitialisesAndNoVideoIsReady) {
  engine::AdNetwork::SetAnswer(Answer::Completed);
  // The scripted answer would make a video ready, so the refusal here comes from the empty key
  // alone. The placement's own question, adCanShow, has to agree with the network.
  EXPECT_FALSE(engine::AdNetwork::Init("", engine::AdNetwork::Unit::RewardedVideo));
  EXPECT_FALSE(engine::AdNetwork::IsRewardedVideoAvailable());
  EXPECT_FALSE(ADUtils::adCanShow(ADUtils::AD_SENCE::SENCE_UNLOCK, ADUtils::AD_TYPE::TYPE_AD_VIDEO));
}

// The desktop answer: ready a little after start, a countdown overlay that rewards when waited out and
// only closes when skipped; a paused app does not count down.
TEST_F(AdsTest, TheDesktopVideoIsWaitedOutOrSkipped) {
  // Ready after 2 s, a video of 5 s. At 60 frames a second that is 120 frames to wait: 119 fall
  // just short, and the 2 after them make 121, one past the mark, so that rounding in the summed
  // frame times cannot decide the result.
  engine::AdNetwork::SetDesktopTiming(2.0, 5.0);
  Start(Answer::Desktop);
  std::vector<std::string> events;
  engine::AdNetwork::Listener l;
  l.videoRewarded = [&](const std::string&) { events.push_back("rewarded"); };
  l.videoClosed = [&] { events.push_back("closed"); };
  l.videoAvailabilityChanged = [&](bool available) { events.push_back(available ? "ready" : "not ready"); };
  engine::AdNetwork::SetListener(l);
  EXPECT_FALSE(engine::AdNetwork::IsRewardedVideoAvailable());
  Frames(119);
  engine::AdNetwork::Update();
  EXPECT_FALSE(engine::AdNetwork::IsRewardedVideoAvailable());
  Frames(2);
  engine::AdNetwork::Update();
  EXPECT_TRUE(engine::AdNetwork::IsRewardedVideoAvailable());
  EXPECT_EQ(events, (std::vector<std::string>{"ready"}));

  engine::AdNetwork::ShowRewardedVideo("DefaultRewardedVideo");
  EXPECT_TRUE(engine::AdNetwork::ShowingVideo());
  // 120 frames are 2 s of the 5 s countdown, which leaves about 3.0; the tolerance of 0.05 is
  // three frames.
  for (int i = 0; i < 120; ++i) {
    Frame();
    engine::AdNetwork::Update();
  }
  EXPECT_NEAR(engine::AdNetwork::VideoSecondsLeft(), 3.0, 0.05);
  engine::AdNetwork::OnApplicationPause(true);
  // 600 frames are 10 s, far more than the 3 s left, so a countdown that went on during the pause
  // would have ended the video here.
  for (int i = 0; i < 600; ++i) {
    Frame();
    engine::AdNetwork::Update();
  }
  EXPECT_TRUE(engine::AdNetwork::ShowingVideo());
  engine::AdNetwork::OnApplicationPause(false);
  // The 3 s left are 180 frames, and one more is allowed for rounding. The loop stops as soon as
  // the video is over; the extra Update after it gives events still waiting a chance to arrive
  // before they are compared.
  for (int i = 0; i < 181 && engine::AdNetwork::ShowingVideo(); ++i) {
    Frame();
    engine::AdNetwork::Update();
  }
  engine::AdNetwork::Update();
  EXPECT_FALSE(engine::AdNetwork::ShowingVideo());
  // "not ready" comes from showing the video, which uses up the one that was ready. The reward is
  // told before the close, an order the wrapper needs in order to report a waited-out video as
  // completed.
  EXPECT_EQ(events, (std::vector<std::string>{"ready", "not ready", "rewarded", "closed"}));

  events.clear();
  // The next video has to become ready afresh, so the full 2 s are waited again before it can be
  // shown and then skipped after one frame.
  Frames(121);
  engine::AdNetwork::Update();
  engine::AdNetwork::ShowRewardedVideo("DefaultRewardedVideo");
  Frame();
  engine::AdNetwork::SkipVideo();
  engine::AdNetwork::Update();
  EXPECT_EQ(events, (std::vector<std::string>{"ready", "not ready", "closed"}));
}

// One pending completion: a video closed before its reward reports not completed, and a new request
// replaces the one before it.
TEST_F(AdsTest, TheWrapperReportsEachVideoOnce) {
  Advertisements ads;
  engine::AdNetwork::SetAnswer(Answer::ClosedEarly);
  ads.Initialize();
  // The key is read from the package folder that SetUp points to. With an empty one the video unit
  // would not initialise, and the requests below would test nothing.
  ASSERT_FALSE(ads.ApplicationKey().empty());  // the package's default key
  std::vector<std::string> results;
  ads.ShowRewardedVideo([&](bool completed) { results.push_back(completed ? "first done" : "first not done"); });
  engine::AdNetwork::Update();
  EXPECT_EQ(results, (std::vector<std::string>{"first not done"}));

  engine::AdNetwork::SetAnswer(Answer::FailedToShow);
  // Two requests follow with no Update between them. The second takes the single pending place, so
  // "lost" must not appear in the results, and the events of the first must not use up the
  // second's completion either.
  ads.ShowRewardedVideo([&](bool) { results.push_back("lost"); });
  engine::AdNetwork::SetAnswer(Answer::Completed);
  ads.ShowRewardedVideo([&](bool completed) { results.push_back(completed ? "second done" : "second not done"); });
  engine::AdNetwork::Update();
  EXPECT_EQ(results, (std::vector<std::string>{"first not done", "second done"}));
  // The completion is let go once it has been called, so a late event finds nothing to call a
  // second time.
  EXPECT_FALSE(ads.HasPendingCallback());
}

// The network's handlers capture the wrapper that set them: a wrapper that is gone (its scene unloaded) must not
// be called back by the events of a video it asked for, and one gone after another took over leaves that one heard.
TEST_F(AdsTest, AWrapperThatIsGoneIsNotCalledBackAndTheOneListeningStaysHeard) {
  engine::AdNetwork::SetAnswer(Answer::Completed);
  {
    auto gone = std::make_unique<Advertisements>();
    gone->Initialize();
    gone->ShowRewardedVideo([](bool) { ADD_FAILURE() << "a gone wrapper's request was answered"; });
  }
  engine::AdNetwork::Update();  // the video's events arrive after the wrapper is gone

  std::vector<std::string> results;
  Advertisements listening;
  {
    Advertisements earlier;
    earlier.Initialize();
    // The second Initialize takes the network's listener over, and then the earlier wrapper is
    // destroyed at the end of the block. If its destructor removed whatever listener is set, and
    // not just its own, this wrapper would go deaf and the results below would stay empty.
    listening.Initialize();
  }
  listening.ShowRewardedVideo([&](bool completed) { results.push_back(completed ? "done" : "not done"); });
  engine::AdNetwork::Update();
  EXPECT_EQ(results, (std::vector<std::string>{"done"}));
}

// A failed interstitial load is asked again after 30 s of game time, at most maxRetryCount times.
TEST_F(AdsTest, InterstitialLoadsAreRetriedOnTheGameClock) {
  Advertisements ads;
  ads.maxRetryCount = 2;
  ads.Initialize();
  // The first failed load already counts as one, so with maxRetryCount at 2 there is room for a
  // single further request.
  ads.Update();  // the first load fails
  EXPECT_EQ(ads.InterstitialRetries(), 1);
  engine::Time::SetTimeScale(0.0f);  // a paused game asks nothing
  // 40 s of frames at time scale 0: longer than the 30 s wait, so a retry timed by real time would
  // show up as a second count.
  for (int i = 0; i < 40 * 60; ++i) {
    Frame();
    ads.Update();
  }
  EXPECT_EQ(ads.InterstitialRetries(), 1);
  engine::Time::SetTimeScale(1.0f);
  // 29 s of running game time are still too few; the 2 s that follow bring it to 31 s and the
  // count to 2. The 120 s after that would fit four more waits, but the limit holds it at 2.
  for (int i = 0; i < 29 * 60; ++i) {
    Frame();
    ads.Update();
  }
  EXPECT_EQ(ads.InterstitialRetries(), 1);
  for (int i = 0; i < 2 * 60; ++i) {
    Frame();
    ads.Update();
  }
  EXPECT_EQ(ads.InterstitialRetries(), 2);
  for (int i = 0; i < 120 * 60; ++i) {
    Frame();
    ads.Update();
  }
  EXPECT_EQ(ads.InterstitialRetries(), 2);
  EXPECT_FALSE(ads.IsInterstitialAvailable());
}

// The ad settings: a value of the wrong kind is logged and keeps its default instead of stopping the start.
TEST_F(AdsTest, WrongAdSettingsKeepTheirDefaults) {
  // Three ways to be wrong: a number where text belongs, text where a number belongs, and a number
  // of the right kind that is negative. Each falls back by itself to its own default.
  const auto read = Advertisements::SettingsFrom(
      nlohmann::json::parse(R"({"defaultAppKey": 12, "readySeconds": "soon", "videoSeconds": -4})"));
  EXPECT_EQ(read.defaultAppKey, "");
  EXPECT_DOUBLE_EQ(read.readySeconds, engine::AdNetwork::kDefaultReadySeconds);
  EXPECT_DOUBLE_EQ(read.videoSeconds, engine::AdNetwork::kDefaultVideoSeconds);
  const auto good = Advertisements::SettingsFrom(nlohmann::json::parse(R"({"defaultAppKey": "a2V5", "readySeconds": 1.5})"));
  EXPECT_EQ(good.defaultAppKey, "a2V5");
  EXPECT_DOUBLE_EQ(good.readySeconds, 1.5);
}

TEST_F(AdsTest, ConsentIsStoredAndHandedToTheNetwork) {
  Advertisements ads;
  ads.Initialize();
  EXPECT_FALSE(ads.UserConsentWasSet());
  ads.SetUserConsent(false);
  // Consent is stored as 1 for yes and 2 for no, so that a refusal differs from the 0 that GetInt
  // answers here when nothing is stored.
  EXPECT_EQ(engine::Prefs().GetInt("UserConsent", 0), 2);
  EXPECT_EQ(engine::AdNetwork::Consent(), std::optional<bool>(false));
  ads.SetUserConsent(true);
  EXPECT_EQ(engine::Prefs().GetInt("UserConsent", 0), 1);
  EXPECT_EQ(engine::AdNetwork::Consent(), std::optional<bool>(true));
}

TEST_F(AdsTest, StartingTheAdsOfflinePassesAStoredConsentElseNoneAndStoresNothing) {
  engine::DeviceFacts facts = engine::Device::Facts();
  facts.networkReachability = engine::NetworkReachability::NotReachable;
  engine::Device::Set(facts);
  // Forgetting ADUtils makes the next Instance() start anew, so InitializeAds runs from the
  // beginning in both halves of the test. The last Forget keeps this test's instance from reaching
  // later ones.
  ProcessReset::Forget<ADUtils>();
  ADUtils::Instance().InitializeAds();
  // With nothing stored the network is still told false, not left without a value, yet the key
  // stays absent so that the player can later be seen as not asked.
  EXPECT_EQ(engine::AdNetwork::Consent(), std::optional<bool>(false));
  EXPECT_FALSE(engine::Prefs().HasKey("UserConsent"));
  engine::AdNetwork::Reset();
  ProcessReset::Forget<ADUtils>();
  engine::Prefs().SetInt("UserConsent", 1);
  ADUtils::Instance().InitializeAds();
  EXPECT_EQ(engine::AdNetwork::Consent(), std::optional<bool>(true));
  ProcessReset::Forget<ADUtils>();
}

// Every scene, completed and not: who is called with what, and the event that follows.
TEST_F(AdsTest, EveryScenesOutcomeGoesToItsReceiver) {
  // Two of the names in the table are no screens: "run" stands for a CC_LIVE_PERVIDEO event and
  // "shield" for a shield count that went down by one. The loop below turns both into entries of
  // the call list, so one comparison covers every kind of outcome.
  struct Route {
    const char* success;  // the call a completed video makes, "" for the event alone
    const char* failure;  // the call a video not completed makes, "" for the event alone
  };
  // A scene missing here expects the result event and no call. Scene 19 shares the resurrection
  // screen of scene 8 and hands it 8, not its own number, while the event that follows still
  // carries 19.
  const std::map<int, Route> routes = {
      {1, {"run", ""}},
      {4, {"shield", ""}},
      {5, {"UnlockViewModule:5", "UnlockViewModule:failure"}},
      {6, {"ResultDoubleRewardViewModule:6", "ResultDoubleRewardViewModule:failure"}},
      {7, {"ResultNormalViewModule:7", "ResultNormalViewModule:failure"}},
      {8, {"ArchivePointResurrectionViewModule:8", ""}},
      {9, {"ResultNormalViewModule:9", "ResultNormalViewModule:failure"}},
      {12, {"run", ""}},
      {13, {"ResultNormalViewModule:13", "ResultNormalViewModule:failure"}},
      {14, {"ResultNormalViewModule:14", "ResultNormalViewModule:failure"}},
      {16, {"StartWelfareViewModule:16", "StartWelfareViewModule:failure"}},
      {18, {"run", ""}},
      {19, {"ArchivePointResurrectionViewModule:8", ""}},
      {20, {"run", ""}},
      {22, {"RoleFragCollectViewModule:22", ""}},
      {23, {"LevelInformationFlowViewModule:23", ""}},
      {24, {"TicketsUseUpViewModule:24", ""}},
      {25, {"ReceiveUnlockLevelFragViewModule:25", "ReceiveUnlockLevelFragViewModule:failure"}},
      {26, {"LoginViewModule:26", ""}},
      {28, {"BuyDiamondViewModule:28", ""}},
  };
  for (int scene = 0; scene < ADUtils::kSceneCount; ++scene) {
    for (bool completed : {true, false}) {
      SCOPED_TRACE(std::to_string(scene) + (completed ? " completed" : " not completed"));
      Calls().clear();
      // Set again for each outcome, so that a count of 4 afterwards can only come from this
      // callback and not from an earlier turn.
      engine::Prefs().SetInt("key_show_shield_ad_count", 5);
      Events events;
      // The callback is told only whether the video was completed; the scene comes from
      // m_RewardType, which showAd sets in play and the test sets directly.
      ADUtils::m_RewardType = static_cast<ADUtils::AD_SENCE>(scene);
      ADUtils::RewardedVideoCallBack(completed);
      auto it = routes.find(scene);
      const std::string expected = it == routes.end() ? "" : completed ? it->second.success : it->second.failure;
      std::vector<std::string> calls = Calls();
      if (engine::Prefs().GetInt("key_show_shield_ad_count", 0) == 4) calls.push_back("shield");
      std::vector<std::string> seen = events.seen;
      // This event is recorded without a scene, so it is matched as a bare number, and only in
      // first place: it has to come before the result event. Taking it out leaves seen with the
      // single result event that every scene must send.
      if (!seen.empty() && seen.front() == std::to_string(static_cast<int>(LocalMessageType::CC_LIVE_PERVIDEO))) {
        calls.push_back("run");
        seen.erase(seen.begin());
      }
      // Whole lists are compared, so a second receiver called by mistake fails as surely as a
      // missing one.
      EXPECT_EQ(calls, expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
      const int event = static_cast<int>(completed ? LocalMessageType::CC_AD_VIDEO_SUCCESS : LocalMessageType::CC_AD_VIDEO_FAIL);
      EXPECT_EQ(seen, (std::vector<std::string>{std::to_string(event) + "/" + std::to_string(scene)}));
    }
  }
}

// showAd: the shield offers announce themselves even when no video then plays; an image request changes
// nothing, so a later result still goes by the last video's scene; no network shows the dialog instead.
TEST_F(AdsTest, ShowingRemembersTheSceneOfTheLastVideoRequest) {
  const int shieldEvent = static_cast<int>(LocalMessageType::CC_SHOW_NORMAL_DUN_AD);
  for (int scene = 0; scene < ADUtils::kSceneCount; ++scene) {
    Events events;
    ADUtils::showAd(static_cast<ADUtils::AD_SENCE>(scene), ADUtils::AD_TYPE::TYPE_AD_VIDEO);
    const bool shield = scene == 3 || scene == 4 || scene == 7 || scene == 13;
    EXPECT_EQ(events.seen, shield ? std::vector<std::string>{std::to_string(shieldEvent)} : std::vector<std::string>{})
        << scene;
  }
  // A video request sets the remembered scene first; the image request after it names another
  // scene, so a change of m_RewardType would be visible.
  ADUtils::showAd(ADUtils::AD_SENCE::SENCE_UNLOCK, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
  Events events;
  ADUtils::showAd(ADUtils::AD_SENCE::SENCE_FREE_SHIELD, ADUtils::AD_TYPE::TYPE_AD_IMAGE);
  EXPECT_TRUE(events.seen.empty());
  EXPECT_EQ(ADUtils::m_RewardType, ADUtils::AD_SENCE::SENCE_UNLOCK);

  // A completed video reaches the asking screen through the wrapper.
  engine::AdNetwork::SetAnswer(Answer::Completed);
  // showAd goes through the shared wrapper, so that one is initialised here and not a local one as
  // in the wrapper's own tests.
  Advertisements::Instance().Initialize();
  ADUtils::showAd(ADUtils::AD_SENCE::SCENE_LOGO_VIEW, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
  engine::AdNetwork::Update();
  // Nothing has cleared the calls since SetUp, so this also shows that the requests above reached
  // no screen.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"LoginViewModule:26"}));

  // Without a network no video is asked for.
  Calls().clear();
  engine::DeviceFacts facts = engine::Device::Facts();
  facts.networkReachability = engine::NetworkReachability::NotReachable;
  engine::Device::Set(facts);
  // The scripted answer is still Completed, so a request that got through would add a call to the
  // login screen.
  ADUtils::showAd(ADUtils::AD_SENCE::SCENE_LOGO_VIEW, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
  engine::AdNetwork::Update();
  EXPECT_TRUE(Calls().empty());
}

// Without a network a requested video tells the player so in the one-button dialog, and no video plays.
class AdsDialogTest : public game_server_test::GameServerTest {};

TEST_F(AdsDialogTest, WithoutANetworkAVideoRequestShowsTheNoNetworkDialog) {
  // This fixture does not derive from AdsTest, so the test resets the network itself, before and
  // after.
  engine::AdNetwork::Reset();
  engine::DeviceFacts facts = engine::Device::Facts();
  facts.networkReachability = engine::NetworkReachability::NotReachable;
  engine::Device::Set(facts);
  ADUtils::showAd(ADUtils::AD_SENCE::SCENE_LOGO_VIEW, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
  EXPECT_EQ(ShownDialog(), Text(72));
  EXPECT_FALSE(engine::AdNetwork::ShowingVideo());
  engine::AdNetwork::Reset();
}

}  // namespace
