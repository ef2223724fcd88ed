// The start-up consent decision against a local peer serving the region endpoint: a stored consent asks
// nothing; outside the EEA consent is stored and the ad network starts; inside, down or stalled the consent
// pop-up is asked while the frames go on; offline nothing is stored; what each button stores and what the
// ad network receives; and the panels of both pop-ups.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/app_components.h"
#include "app/core/singleton.h"
#include "app/framework/plain_modules.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "app/level/scene_switcher.h"
#include "bridges/ad_utils.h"
#include "engine/device/device.h"
#include "engine/platform/ad_network.h"
#include "engine/prefs/pref_store.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_template.h"
#include "net/advertisements.h"
#include "net/eea_checker.h"
#include "net/www_manager.h"
#include "support/net_fixture.h"
#include "ui/home/gdpr_controller.h"
#include "support/process_reset.h"

namespace {

using testing_support::PeerReply;

// The loading screen: while it is open the loading controller shows the pop-up when loading ends.
class LoadingScreen : public PlainViewModule {
 public:
  LoadingScreen() : PlainViewModule(ViewsName::LoadingViewModule) {}
};

// Runs the real consent flow against the local peer with a memory store for the preferences. The
// tests share one pattern: set the peer's reply, call InitializeAds as a start would, run frames
// until the decision falls, then compare the pop-up, the stored value and what the ad network was
// told.
class ConsentDecisionTest : public testing_support::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    // SetPrefs hands back the store that was in place. The fixture owns it until TearDown moves it
    // back, so no test writes to the store used outside.
    m_prefs = engine::SetPrefs(engine::MakeMemoryPrefStore());
    m_package = engine::Resources::Instance().Folder(engine::ResourceRoot::Package);
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    engine::RegisterUIComponents();
    RegisterAppComponents();
    Fresh();
    // No test here calls PollConsentDecision itself: a pending decision has to settle through the
    // frames that run with this component in the scene.
    engine::GameObject::Create("ADUtils")->AddComponent<ADUtils>();
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    // The view manager is a singleton and may still hold the module from an earlier test, so it is
    // registered only when absent.
    if (!views.GetViewModule(ViewsName::LoadingViewModule)) {
      views.RegisterViewModule(std::make_shared<LoadingScreen>(), ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
    }
  }
  void TearDown() override {
    // The loading view is closed even when a test stopped at an ASSERT while it was open;
    // otherwise the next test would hold its pop-up back.
    Singleton<ViewModuleManager>::GetSingleton().CloseView(ViewsName::LoadingViewModule);
    Fresh();
    // The request key and the parent object are static, so they would carry over into the next
    // test if they were left.
    WWWManager::UnLoad(EEAChecker::kRequestKey);
    WWWManager::m_wwwParent.Reset();
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_package);
    engine::SetPrefs(std::move(m_prefs));
    NetTest::TearDown();
  }
  // A new process over the same store.
  void Fresh() {
    // Forget comes before the override, so that resetting the checker cannot take the peer's
    // address away again. The preference store is left alone on purpose: what an earlier start
    // stored is exactly what the next one must find.
    ProcessReset::Forget<EEAChecker>();
    EEAChecker::s_urlOverride = Peer().Url(EEAChecker::kPath);
    ProcessReset::Forget<ADUtils>();
    Advertisements::initialized = false;
    engine::AdNetwork::Reset();
  }
  void SetOnline(bool online) {
    // A copy of the current facts is changed and set as a whole, which keeps every other device
    // fact as it was.
    auto facts = engine::Device::Facts();
    facts.networkReachability =
        online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork : engine::NetworkReachability::NotReachable;
    engine::Device::Set(facts);
  }
  // Counts over the whole test: Fresh does not set the peer's count back, so a test with several
  // starts compares the sum.
  int Requests() { return Peer().ReceivedCount(EEAChecker::kPath); }
  static bool NetworkStarted() { return engine::AdNetwork::IsInitialized(engine::AdNetwork::Unit::RewardedVideo); }
  static std::optional<int> Stored() {
    // The key is looked up first so that "nothing stored" stays apart from a stored 0. The tests
    // use 1 for consent and 2 for refusal.
    if (!engine::Prefs().HasKey(Advertisements::kConsentKey)) return std::nullopt;
    return engine::Prefs().GetInt(Advertisements::kConsentKey, 0);
  }
  // Clicks a button of the open consent pop-up by its object name. An ASSERT in here leaves only
  // this helper, so the calling test runs on after a failure and its own checks must still make
  // sense.
  void Press(const char* button) {
    GDPRController* popup = GDPRController::Current();
    ASSERT_NE(popup, nullptr);
    auto named = ViewTools::CollectAllGameObjects(popup->GetGameObject());
    // Checked before the lookup below, because operator[] would insert an empty entry for an
    // unknown name and the click would go through a null pointer.
    ASSERT_TRUE(named.count(button)) << button;
    named[button]->GetComponent<engine::UIButton>()->Click();
  }

 private:
  std::unique_ptr<engine::PrefStore> m_prefs;
  std::filesystem::path m_package;
};

TEST_F(ConsentDecisionTest, AStoredConsentStartsTheNetworkWithoutARequest) {
  // The peer would answer "inside", so a request sent by mistake would show both in the count and
  // as a pop-up.
  Peer().On(EEAChecker::kPath, {.body = R"({"is_request_in_eea_or_unknown": true})"});
  for (int stored : {1, 2}) {
    SCOPED_TRACE(stored);
    Fresh();
    engine::Prefs().SetInt(Advertisements::kConsentKey, stored);
    ADUtils::Instance().InitializeAds();
    EXPECT_TRUE(NetworkStarted());
    // Stored 1 must reach the network as true and stored 2 as false; both count as a decision
    // already made.
    EXPECT_EQ(engine::AdNetwork::Consent(), std::optional<bool>(stored == 1));
    EXPECT_FALSE(ADUtils::isGDPR);
    // A request or a pop-up that came late would appear in this time, so the checks after it are
    // not merely too early.
    RunFor(50);
    EXPECT_EQ(GDPRController::Current(), nullptr);
  }
  EXPECT_EQ(Requests(), 0);
}

TEST_F(ConsentDecisionTest, TheRegionAnswerDecidesWhileTheFramesGoOn) {
  struct Case {
    const char* what;
    std::optional<PeerReply> reply;  // nothing: the endpoint is down
    bool ask;                        // the pop-up is asked
  };
  // Only an explicit false skips the question; a missing marker, an error status, a stall and a
  // closed port all ask. The stalled reply is delayed by three times the stall timeout, so it
  // cannot arrive before the wait is given up.
  const Case cases[] = {
      {"outside", PeerReply{.body = R"({"is_request_in_eea_or_unknown": false})"}, false},
      {"inside", PeerReply{.body = R"({"is_request_in_eea_or_unknown":true})"}, true},
      {"no marker", PeerReply{.body = "{}"}, true},
      {"server error", PeerReply{.status = 500}, true},
      {"stalled", PeerReply{.delayMs = 3 * kStallTimeoutMs}, true},
      {"down", std::nullopt, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The "outside" case stores 1. Left in the store, it would make the next case start the
    // network without any request.
    engine::Prefs().DeleteAll();
    Fresh();
    if (c.reply) {
      Peer().On(EEAChecker::kPath, *c.reply);
    } else {
      // Set after Fresh, which has just pointed the override at the running peer. Nothing listens
      // on the closed port, so the connection itself fails.
      EEAChecker::s_urlOverride = "https://127.0.0.1:" + std::to_string(testing_support::TestPeer::ClosedPort()) +
                                  EEAChecker::kPath;
    }
    ADUtils::Instance().InitializeAds();
    EXPECT_TRUE(ADUtils::ConsentDecisionPending());
    EXPECT_FALSE(NetworkStarted()) << "the network waits for the decision";
    int frames = 0;
    // The condition is evaluated again as the frames go on, so the counter tells how often the
    // game got its turn while the answer was out. A count above 1 means that the decision did not
    // fall on the first look.
    ASSERT_TRUE(RunUntil([&] {
      ++frames;
      return !ADUtils::ConsentDecisionPending();
    }, 10000));
    EXPECT_GT(frames, 1) << "the question holds no frame";
    // Asking stores nothing and starts nothing: until a button is pressed, the flag and the open
    // pop-up are the only results.
    if (c.ask) {
      EXPECT_TRUE(ADUtils::isGDPR);
      EXPECT_FALSE(NetworkStarted());
      EXPECT_FALSE(Stored());
      EXPECT_NE(GDPRController::Current(), nullptr) << "no loading screen: the pop-up opens at once";
      Frame();
      Press("YesButton");
      // The pop-up gets a frame to go away, so the next case begins without one and its check
      // cannot be met by this one.
      Frame();
      EXPECT_EQ(GDPRController::Current(), nullptr);
    } else {
      EXPECT_FALSE(ADUtils::isGDPR);
      EXPECT_EQ(GDPRController::Current(), nullptr);
      // Outside the region consent is stored without a question, so later starts take the path of
      // a stored consent.
      EXPECT_EQ(Stored(), std::optional<int>(1));
      EXPECT_TRUE(NetworkStarted());
      EXPECT_EQ(engine::AdNetwork::Consent(), std::optional<bool>(true));
    }
  }
}

TEST_F(ConsentDecisionTest, OfflineNothingIsStoredAndTheNextOnlineStartAsks) {
  Peer().On(EEAChecker::kPath, {.body = R"({"is_request_in_eea_or_unknown": true})"});
  SetOnline(false);
  // Offline the decision falls inside this call: nothing is pending afterwards, and the network
  // runs with a refusal that holds for this launch only.
  ADUtils::Instance().InitializeAds();
  EXPECT_FALSE(ADUtils::ConsentDecisionPending());
  EXPECT_TRUE(NetworkStarted());
  EXPECT_EQ(engine::AdNetwork::Consent(), std::optional<bool>(false)) << "no consent for this launch";
  // An empty store is what lets the next start ask; a stored 2 would silence the question for
  // good.
  EXPECT_FALSE(Stored());
  RunFor(50);
  EXPECT_EQ(Requests(), 0);
  EXPECT_EQ(GDPRController::Current(), nullptr);

  SetOnline(true);
  Fresh();
  ADUtils::Instance().InitializeAds();
  ASSERT_TRUE(RunUntil([] { return GDPRController::Current() != nullptr; }));
  // The sum of both starts: the offline one sent none and the online one sent a single request.
  EXPECT_EQ(Requests(), 1);
}

TEST_F(ConsentDecisionTest, EachButtonStoresItsAnswerAndTheNetworkGetsItAtOnce) {
  Peer().On(EEAChecker::kPath, {.body = R"({"is_request_in_eea_or_unknown": true})"});
  struct Case {
    const char* button;
    int stored;
    bool consent;
  };
  for (const Case& c : {Case{"YesButton", 1, true}, Case{"NoButton", 2, false}}) {
    SCOPED_TRACE(c.button);
    engine::Prefs().DeleteAll();
    Fresh();
    ADUtils::Instance().InitializeAds();
    ASSERT_TRUE(RunUntil([] { return GDPRController::Current() != nullptr; }));
    Frame();  // the pop-up binds its buttons when it starts
    Press(c.button);
    // Checked before any further frame, so the click itself has to store the answer, start the
    // network and pass the consent on.
    EXPECT_EQ(Stored(), std::optional<int>(c.stored));
    EXPECT_TRUE(NetworkStarted());
    EXPECT_EQ(engine::AdNetwork::Consent(), std::optional<bool>(c.consent));
    EXPECT_FALSE(ADUtils::isGDPR);
    Frame();
    EXPECT_EQ(GDPRController::Current(), nullptr) << "the pop-up closes";
    // The next start asks nothing.
    Fresh();
    ADUtils::Instance().InitializeAds();
    EXPECT_EQ(engine::AdNetwork::Consent(), std::optional<bool>(c.consent));
  }
  // Four starts but two requests: after each button the second start finds the stored answer and
  // does not ask the region again.
  EXPECT_EQ(Requests(), 2);
}

TEST_F(ConsentDecisionTest, AnAnswerOverTheLoadingScreenWaitsForItAndOneAfterItOpensThePopUp) {
  Peer().On(EEAChecker::kPath, {.body = R"({"is_request_in_eea_or_unknown": true})"});
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  // Opened before InitializeAds, so the answer is certain to arrive while the loading screen is
  // up. The decision then only raises the flag and opens no pop-up.
  views.OpenView(ViewsName::LoadingViewModule);
  ADUtils::Instance().InitializeAds();
  ASSERT_TRUE(RunUntil([] { return !ADUtils::ConsentDecisionPending(); }));
  EXPECT_TRUE(ADUtils::isGDPR) << "the loading controller shows it when loading ends";
  EXPECT_EQ(GDPRController::Current(), nullptr);
  views.CloseView(ViewsName::LoadingViewModule);

  // The answer comes after the loading screen closed: the pop-up opens over the home screen.
  Fresh();
  // The first answer stored nothing, so this start asks again; this time no loading screen is open
  // to wait for.
  ADUtils::Instance().InitializeAds();
  ASSERT_TRUE(RunUntil([] { return GDPRController::Current() != nullptr; }));
  EXPECT_TRUE(ADUtils::isGDPR);
}

TEST_F(ConsentDecisionTest, ThePopUpsSwitchTheirPanels) {
  GDPRController* consent = GDPRController::Open();
  ASSERT_NE(consent, nullptr);
  Frame();
  EXPECT_EQ(consent->parentPanel.Get()->Depth(), GDPRController::kParentDepth);
  EXPECT_EQ(consent->containerPanel.Get()->Depth(), GDPRController::kContainerDepth);
  // Writes the five panels as one digit each, 1 for active, in the order of the list. A panel that
  // is not bound counts as 0, so a broken binding shows up as a wrong string and not as a crash.
  auto shown = [consent] {
    std::string s;
    for (auto* p : {&consent->TermsPanel, &consent->PrivacyPolicyPanel1, &consent->PrivacyPolicyPanel2,
                    &consent->TOSPanel1, &consent->TOSPanel2}) {
      s += p->Get() && p->Get()->ActiveSelf() ? "1" : "0";
    }
    return s;
  };
  struct Step {
    const char* button;
    const char* shown;  // terms, privacy 1 and 2, terms of service 1 and 2
  };
  EXPECT_EQ(shown(), "10000");
  // The steps build on each other. PPButton turns 10000 into 01100, hiding the terms and showing
  // both privacy panels, and its close button must bring 10000 back before TOSButton is tried.
  for (const Step& s : {Step{"PPButton", "01100"}, Step{"ClosePPButton", "10000"}, Step{"TOSButton", "00011"},
                        Step{"CloseTOSButton", "10000"}}) {
    Press(s.button);
    EXPECT_EQ(shown(), s.shown) << s.button;
  }
  EXPECT_EQ(GDPRController::Open(), consent) << "one consent pop-up at a time";
  // Instantiating the template goes round Open and its check for an existing pop-up, so for a
  // moment there are two. The frame below lets the newcomer remove itself while Current stays with
  // the first.
  engine::GameObject* second = engine::InstantiatePath(GDPRController::kTemplatePath);  // as the loading screen opens it
  ASSERT_NE(second, nullptr);
  Frame();
  EXPECT_EQ(GDPRController::Current(), consent);
  EXPECT_EQ(S().FindObjectsOfType<GDPRController>(true).size(), 1u) << "the second gives way";
  // A pop-up of the menu: it stands aside while the run's objects are in, and comes back at the menu.
  engine::GameObject* container = consent->containerPanel.Get()->GetGameObject();
  // currentScene is static. The test sets it to Main and then back to Menu, which also keeps Main
  // from leaking into later tests.
  SceneSwitcher::currentScene = SceneSwitcher::SceneEnum::Main;
  Frame();
  EXPECT_FALSE(container->ActiveInHierarchy());
  SceneSwitcher::currentScene = SceneSwitcher::SceneEnum::Menu;
  Frame();
  EXPECT_TRUE(container->ActiveInHierarchy());

  PrivacyPopUpController* privacy = PrivacyPopUpController::Open();
  ASSERT_NE(privacy, nullptr);
  Frame();
  auto named = ViewTools::CollectAllGameObjects(privacy->GetGameObject());
  // Each topic has a background and a panel that switch together, so the digits come in pairs:
  // 110000 is the privacy policy, 001100 the terms of service and 000011 the ad choices.
  auto pairs = [privacy] {
    std::string s;
    for (auto* p : {&privacy->PrivacyPolicyBg, &privacy->PrivacyPolicyPanel, &privacy->TOSBg, &privacy->TOSPanel,
                    &privacy->ADChoicesBg, &privacy->ADChoicesPanel}) {
      s += p->Get() && p->Get()->ActiveSelf() ? "1" : "0";
    }
    return s;
  };
  EXPECT_EQ(pairs(), "110000");
  for (const Step& s : {Step{"TOSButton", "001100"}, Step{"ADChoicesButton", "000011"},
                        Step{"PrivacyPolicyButton", "110000"}}) {
    // The objects were collected once before the loop. That holds because the buttons only switch
    // panels; CloseButton comes last, as the pop-up is gone a frame later.
    named[s.button]->GetComponent<engine::UIButton>()->Click();
    EXPECT_EQ(pairs(), s.shown) << s.button;
  }
  named["CloseButton"]->GetComponent<engine::UIButton>()->Click();
  Frame();
  EXPECT_TRUE(engine::GameObject::Find("PrivacyPopUp") == nullptr);
}

}  // namespace
