// Reminders when the player leaves, the rating flag, the video-sharing front that never records, and the
// native-ad card's click area.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "app/app_components.h"
#include "app/core/singleton.h"
#include "app/device/video_sharing_manager.h"
#include "app/framework/plain_modules.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "bridge_fixture.h"
#include "engine/platform/local_notifications.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/localization.h"
#include "engine/ui/ui_box_collider.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_template.h"
#include "net/local_notification.h"
#include "net/native_ad.h"
#include "net/rate_game.h"

namespace {

// Pending reminders are reached through static calls and do not belong to a test's objects. They
// are cancelled before and after each test, because a reminder left by one test would spoil the
// counts in the next.
class DeviceServicesTest : public bridge_test::BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    engine::LocalNotifications::CancelAll();
  }
  void TearDown() override {
    engine::LocalNotifications::CancelAll();
    BridgeTest::TearDown();
  }
};

// Pausing schedules the pair of reminders and resuming cancels it. Two pauses in a row, without a
// resume between them, must still leave two reminders and not four.
TEST_F(DeviceServicesTest, LeavingTwiceLeavesTheTwoRemindersOnceAndComingBackCancelsThem) {
  engine::GameObject* launcher = engine::GameObject::Create("GameLaunger");
  LocalNotification* reminders = launcher->AddComponent<LocalNotification>();
  reminders->OnApplicationPause(true);
  reminders->OnApplicationPause(false);
  reminders->OnApplicationPause(true);
  reminders->OnApplicationPause(true);
  const auto pending = engine::LocalNotifications::Pending();
  // This check is fatal because the lines below index both entries. They stand in the order of
  // scheduling, two days before four.
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].delay, std::chrono::days(2));
  EXPECT_EQ(pending[1].delay, std::chrono::days(4));
  for (const auto& n : pending) {
    EXPECT_EQ(n.title, engine::Device::ProductName());
    EXPECT_EQ(n.body, engine::Localization::Get(LocalNotification::kBodyKey));
    EXPECT_TRUE(n.sound && n.vibrate && n.lights);
    EXPECT_EQ(n.smallIcon, LocalNotification::kSmallIcon);
    EXPECT_TRUE(n.largeIcon.empty());
    EXPECT_TRUE(n.ticker.empty());
    EXPECT_GE(n.id, 0);
  }
  reminders->OnApplicationPause(false);
  EXPECT_TRUE(engine::LocalNotifications::Pending().empty());
  // A reminder whose time came is no longer pending.
  reminders->OnApplicationPause(true);
  // The clock moves on three days, past the two-day reminder but short of the four-day one, so one
  // of the two is left.
  Clock().ShiftWallClock(std::chrono::hours(24 * 3));
  EXPECT_EQ(engine::LocalNotifications::Pending().size(), 1u);
}

TEST_F(DeviceServicesTest, TheRatingFlagIsKept) {
  EXPECT_FALSE(RateGame::HasRatedGame());
  EXPECT_TRUE(RateGame::HasNotRatedGame());
  // The flag is written straight to the preferences and read after a simulated restart, so the
  // answer has to come from what was stored, not from a value RateGame held in memory.
  engine::Prefs().SetInt(RateGame::kRatedKey, 1);
  Persistant::SimulateRestart();
  EXPECT_TRUE(RateGame::HasRatedGame());
  EXPECT_FALSE(RateGame::HasNotRatedGame());
  RateGame::SetUrl("https://store.example/app");
  EXPECT_EQ(RateGame::Url(), "https://store.example/app");
}

TEST_F(DeviceServicesTest, VideoSharingNeverRecordsAndCommandsChangeNothing) {
  using V = VideoSharingManager;
  // The state is static and shared by all tests in the process. The test starts from a known
  // Waiting and resets again at its end, because it forces another state on the way.
  V::Reset();
  ASSERT_EQ(V::state, V::State::Waiting);
  for (auto command : {V::StartRecording, V::StopRecording, V::PauseRecording, V::ResumeRecording, V::PlayRecording,
                       V::ShareRecording, V::Initialize}) {
    command();
    EXPECT_EQ(V::state, V::State::Waiting);
    EXPECT_FALSE(V::IsEnabled());
    EXPECT_TRUE(V::IsDisabled() && V::videoSharing_isCurrentlyDisabled());
    EXPECT_FALSE(V::IsRecording() || V::IsRecordingPaused() || V::HasRecorded() || V::DeviceCanSupportRecording());
    EXPECT_TRUE(V::IsNotRecording() && V::HasNotRecorded() && V::DeviceCannotSupportRecording());
  }
  // The state is set by hand here, as no command leads to it. HasRecorded still answers false
  // because it does not go by the state alone, while CurrentStateAsString reports the bare state.
  V::state = V::State::HasRecorded;
  EXPECT_FALSE(V::HasRecorded()) << "nothing is recorded while recording is not live";
  EXPECT_EQ(V::CurrentStateAsString(), "HasRecorded");
  V::ConfigureQuality();
  EXPECT_FALSE(V::IsEnabled());
  // Without a stored choice the quality is 2; once the preference holds 1, that value is returned.
  EXPECT_EQ(V::GetUserChosenQuality(), 2);
  engine::Prefs().SetInt(V::userChosenQualityTag, 1);
  EXPECT_EQ(V::GetUserChosenQuality(), 1);
  V::Reset();
}

// The card's vertical span is cut to the panel's, while its x range passes through unchanged. A
// card from 300 to 700 in a panel from -500 to 500 keeps 300 to 500. A card from 500 to 800 would
// keep a strip of zero height, and that counts as no area, not as an empty one.
TEST_F(DeviceServicesTest, TheNativeAdCardIsClickableOnlyWhereItShows) {
  using A = NativeAdMono::Area;
  struct Case {
    const char* what;
    float y0, y1;            // the card, bottom and top
    std::optional<A> area;   // in a panel from -500 to 500, card x from -100 to 100
  };
  const Case cases[] = {
      {"inside", -200, 200, A{-100, 100, -200, 200}},
      {"over the top edge", 300, 700, A{-100, 100, 300, 500}},
      {"over the bottom edge", -700, -300, A{-100, 100, -500, -300}},
      {"above", 600, 900, std::nullopt},
      {"touching the top", 500, 800, std::nullopt},
      {"below", -900, -600, std::nullopt},
      {"touching the bottom", -800, -500, std::nullopt},
      {"taller than the panel", -700, 700, A{-100, 100, -500, 500}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(NativeAdMono::ClickArea(-100, 100, c.y0, c.y1, -500, 500), c.area);
  }
}

}  // namespace

namespace {

// Builds a real panel, grid and prefab card, so the button is tested through the frame updates
// that resize it and not through ClickArea alone.
class NativeAdCardTest : public bridge_test::BridgeTest {
 protected:
  void SetUp() override {
    BridgeTest::SetUp();
    // Both registrations stand before InstantiatePath, which builds the card together with its
    // components.
    engine::RegisterUIComponents();
    RegisterAppComponents();
    // A scroll panel whose window spans y -500..500, a grid inside it, and the card in the grid.
    engine::GameObject* scroll = engine::GameObject::Create("Scroll");
    panel = scroll->AddComponent<engine::UIPanel>();
    panel->SetClipping(engine::UIClipping::SoftClip);
    // The region is given as centre and size, so a height of 1000 around 0 reaches from -500 to
    // 500.
    panel->SetBaseClipRegion({0, 0, 1000, 1000});
    grid = engine::GameObject::Create("Grid");
    grid->GetTransform()->SetParent(scroll->GetTransform(), false);
    card = engine::InstantiatePath("Prefab/UI/NativeAdCard");
    // A fatal failure in SetUp skips the test body but not TearDown, which is why TearDown relies
    // on nothing but the covering flag.
    ASSERT_NE(card, nullptr);
    card->GetTransform()->SetParent(grid->GetTransform(), false);
    // The card's loader does its work in this first frame and then removes itself, so the collider
    // is looked up afterwards.
    Frame();
    auto named = ViewTools::CollectAllGameObjects(card);
    collider = named.at(LoadNativeAssets::kButton)->GetComponent<engine::UIBoxCollider>();
  }
  void TearDown() override {
    auto& views = Singleton<ViewModuleManager>::GetSingleton();
    // The view manager is a singleton that outlives the test, so a screen opened here has to be
    // closed again or it would cover the cards of later tests.
    if (covering) views.CloseView(ViewsName::LevelInformationFlowViewModule);
    BridgeTest::TearDown();
  }
  engine::UIPanel* panel = nullptr;
  engine::GameObject* grid = nullptr;
  engine::GameObject* card = nullptr;
  engine::UIBoxCollider* collider = nullptr;
  bool covering = false;
};

// A screen with nothing but its view name, which is enough to stand for the real one when the card
// looks for what covers it.
class LevelInformationScreen : public PlainViewModule {
 public:
  LevelInformationScreen() : PlainViewModule(ViewsName::LevelInformationFlowViewModule) {}
};

TEST_F(NativeAdCardTest, TheButtonFollowsTheCardsVisiblePartAndTakesNoTapsUnderTheFourScreens) {
  EXPECT_EQ(card->GetComponent<LoadNativeAssets>(), nullptr) << "it removes itself after its first frame";
  ASSERT_NE(collider, nullptr);
  // The card is 350 high: in the middle it is clickable whole, half out at the top only on its lower half.
  EXPECT_TRUE(collider->Enabled());
  EXPECT_FLOAT_EQ(collider->Size().y, 350.0f);
  // At y 500 the card spans 325 to 675. The panel ends at 500, so 175 of its 350 stay clickable.
  card->GetTransform()->SetLocalPosition({0, 500, 0});
  Frame();
  EXPECT_TRUE(collider->Enabled());
  EXPECT_NEAR(collider->Size().y, 175.0f, 0.01f);
  // At y 900 the card spans 725 to 1075, wholly above the panel, so the collider is switched off.
  // Moving it back must switch it on again.
  card->GetTransform()->SetLocalPosition({0, 900, 0});
  Frame();
  EXPECT_FALSE(collider->Enabled());
  card->GetTransform()->SetLocalPosition({0, 0, 0});
  Frame();
  EXPECT_TRUE(collider->Enabled());

  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  // The module may already be registered in the shared manager, so it is added when the lookup
  // finds none.
  if (!views.GetViewModule(ViewsName::LevelInformationFlowViewModule)) {
    views.RegisterViewModule(std::make_shared<LevelInformationScreen>(), ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
  }
  views.OpenView(ViewsName::LevelInformationFlowViewModule);
  covering = true;
  // The collider is brought up to date once a frame, so opening the screen shows no effect before
  // this. The card is back in the middle, which leaves the open screen as the one reason for the
  // button to be off.
  Frame();
  EXPECT_FALSE(collider->Enabled());
}

}  // namespace
