// The role gallery on its templates: what each opening shows, centres and sends, the carousel's marks and
// the role button over every role state, buying and equipping, the get-fragment button and its refresh,
// the icons' growth toward the centre, and what closes it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ball/ball_run_services.h"
#include "ball/display_ball.h"
#include "engine/render/bounds.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "role_fixture.h"
#include "ui/store/redeem_present_view_module.h"
#include "ui/store/role_frag_collect_mono.h"
#include "ui/store/role_frag_collect_view_module.h"

namespace role_test {
namespace {

using TestType = BallManager::BallTestType;

class GalleryTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    gallery = results_test::View<RoleFragCollectViewModule>(ViewsName::RoleFragCollectViewModule);
    results_test::View<RedeemPresentViewModule>(ViewsName::RedeemPresentViewModule);
    VideosReady(false);
    // The ball factory hears the switch of balls for the whole program, as in the game.
    static BallManager* const balls = [] {
      auto* manager = new BallManager();
      manager->SubscribeEvents(Singleton<EventSystem>::GetSingleton());
      return manager;
    }();
    (void)balls;
  }
  // Opens the gallery the way the other screens do, and runs its first frame (the first centring).
  void Open(EOpenType type, BallType first) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE,
                                                         RoleFragCollectDataModule::OpenRolePageData(type, first));
    Views().OpenView(ViewsName::RoleFragCollectViewModule);
    ASSERT_TRUE(IsOpen());
    Frame();
  }
  bool IsOpen() const { return Opened(ViewsName::RoleFragCollectViewModule); }
  const ScreenWidgets& W() const { return gallery->Widgets(); }
  // Centres a role as a drag ending there would.
  void Centre(BallType type) { gallery->OnScrollViewCenter(gallery->Items().at(type).ScrollItem()); }
  bool ButtonEnabled(const char* name) const { return W().Component<engine::UIButton>(name)->IsEnabled(); }
  static void Lock(BallType type) {  // trials used up
    const auto* row = Singleton<LocalModelManager>::GetSingleton().GetBalls_ballsTableModelInstance().GetElementById(
        static_cast<int>(type));
    EncodeConfig::SetConfigUnecode(row->testkey, std::to_string(row->testnum + 1));
  }
  static void TrialsUsed(BallType type, int used) {
    const auto* row = Singleton<LocalModelManager>::GetSingleton().GetBalls_ballsTableModelInstance().GetElementById(
        static_cast<int>(type));
    EncodeConfig::SetConfigUnecode(row->testkey, std::to_string(used));
  }
  std::string TitleOf(BallType type) { return Text(roles->Message(type)->mTitleID); }

  std::shared_ptr<RoleFragCollectViewModule> gallery;
};

TEST_F(GalleryTest, EachOpeningShowsCentresAndEquipsItsOwnWay) {
  struct Case {
    const char* what;
    EOpenType type;
    BallType payload;
    BallType shown;    // title and preview at the opening
    BallType centred;  // after the first frame
    bool snapshot;     // CC_LAST_MAX_ROLE_FRAG at the opening
    bool bySwitch;     // equipping goes through the ball factory's switch (CC_CHANGE_BALL)
  };
  const BallType equipped = BallType::Basketball;
  const Case cases[] = {
      {"in-run role button", EOpenType::MainUI, equipped, equipped, equipped, true, true},
      {"result role card", EOpenType::ResultUI, BallType::FootBall, BallType::FootBall, BallType::FootBall, true, false},
      {"trial over", EOpenType::OutOfTest, BallType::SnowBall, BallType::SnowBall, BallType::SnowBall, true, true},
      {"store", EOpenType::ShoppingUI, BallType::NanguaBall, BallType::NanguaBall, BallType::NanguaBall, false, true},
      {"result claim card", EOpenType::ResultReceiveRoleFrag, equipped, equipped, equipped, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Own(equipped);
    Own(BallType::EyeBall);
    Equip(equipped);
    roles->CenterType(static_cast<BallType>(0));
    EventRecorder snapshot(LocalMessageType::CC_LAST_MAX_ROLE_FRAG);
    Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE,
                                                         RoleFragCollectDataModule::OpenRolePageData(c.type, c.payload));
    Views().OpenView(ViewsName::RoleFragCollectViewModule);
    EXPECT_EQ(W().Text("label_title"), TitleOf(c.shown));
    EXPECT_EQ(snapshot.events.size(), c.snapshot ? 1u : 0u);
    Frame();
    EXPECT_EQ(roles->CenterType(), c.centred);
    ASSERT_NE(gallery->mDisplayMono.Get(), nullptr);
    ASSERT_NE(gallery->mDisplayMono->mDisplayBall, nullptr);

    Centre(BallType::EyeBall);  // owned, not equipped
    EXPECT_EQ(W().Text("label_unlock_text"), Text(258));
    EventRecorder change(LocalMessageType::CC_CHANGE_BALL);
    Click(W().Get("btn_unlock"));
    EXPECT_EQ(RoleFragCollectDataModule::UseType(), BallType::EyeBall);
    EXPECT_EQ(change.events.size(), c.bySwitch ? 1u : 0u);
    EXPECT_EQ(W().Text("label_unlock_text"), Text(259));
    EXPECT_FALSE(ButtonEnabled("btn_unlock"));
    CloseAll();
  }
}

// The marks of a carousel item and the role button, for the role centred in each state.
TEST_F(GalleryTest, TheItemsMarksAndTheRoleButtonFollowTheRolesState) {
  struct Case {
    const char* what;
    void (*prepare)();
    bool equip, unequip, free, lock;
    const char* freeText;
    int buttonText;  // 0: the role button is hidden behind "btn_locked"
    bool buttonEnabled;
  };
  const BallType role = BallType::ClownBall;  // priced 60
  const Case cases[] = {
      {"owned and equipped", [] { Own(BallType::ClownBall); Equip(BallType::ClownBall); },
       true, false, false, false, "", 259, false},
      {"owned", [] { Own(BallType::ClownBall); }, false, true, false, false, "", 258, true},
      {"on trial and equipped", [] { Equip(BallType::ClownBall); }, true, false, false, false, "", 259, false},
      {"on trial", [] { TrialsUsed(BallType::ClownBall, 1); }, false, false, true, false, "X2", 258, true},
      {"locked, affordable", [] { Lock(BallType::ClownBall); RoleFragCollectDataModule::FragNum(60); },
       false, false, false, true, "", 105, true},
      {"locked, one short", [] { Lock(BallType::ClownBall); RoleFragCollectDataModule::FragNum(59); },
       false, false, false, true, "", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::SetPrefs(engine::MakeMemoryPrefStore());
    PropUtil::SimulateRestart();
    Equip(BallType::DefaultBall);
    c.prepare();
    Open(EOpenType::ResultUI, role);
    const auto& item = gallery->Items().at(role);
    EXPECT_EQ(item.Equip()->GetGameObject()->ActiveSelf(), c.equip);
    EXPECT_EQ(item.Unequip()->GetGameObject()->ActiveSelf(), c.unequip);
    EXPECT_EQ(item.Free()->GetGameObject()->ActiveSelf(), c.free);
    EXPECT_EQ(item.Lock()->GetGameObject()->ActiveSelf(), c.lock);
    if (c.free) {
      EXPECT_EQ(item.Free()->Text(), c.freeText);
    }
    EXPECT_EQ(W().Shown("btn_unlock"), c.buttonText != 0);
    EXPECT_EQ(W().Shown("btn_locked"), c.buttonText == 0);
    if (c.buttonText != 0) {
      EXPECT_EQ(W().Text("label_unlock_text"), Text(c.buttonText));
      EXPECT_EQ(ButtonEnabled("btn_unlock"), c.buttonEnabled);
    }
    CloseAll();
  }
}

TEST_F(GalleryTest, TappingAnOwnedRolesButtonEquipsItAndSpendsNothing) {
  Own(BallType::FootBall);
  Equip(BallType::DefaultBall);
  RoleFragCollectDataModule::FragNum(100);
  roles->CenterType(BallType::FootBall);  // centred at an earlier opening, so the first centring changes nothing
  Open(EOpenType::ResultUI, BallType::FootBall);
  Click(W().Get("btn_unlock"));
  EXPECT_EQ(RoleFragCollectDataModule::UseType(), BallType::FootBall);
  EXPECT_EQ(RoleFragCollectDataModule::FragNum(), 100);
  EXPECT_FALSE(Opened(ViewsName::RedeemPresentViewModule));
  gallery->OnClickUnlock();  // even reached directly
  EXPECT_EQ(RoleFragCollectDataModule::FragNum(), 100);
}

// A tap on a role's icon brings the role to the middle under the mark and selects it: its title, its
// button and the next tap's equip are that role's.
TEST_F(GalleryTest, TappingARolesIconCentresAndSelectsIt) {
  Own(BallType::FootBall);
  Equip(BallType::DefaultBall);
  Open(EOpenType::MainUI, BallType::DefaultBall);
  Seconds(1.0f);
  ASSERT_EQ(roles->CenterType(), BallType::DefaultBall);
  engine::GameObject* icon = gallery->Items().at(BallType::FootBall).ScrollItem();
  engine::UICamera::Notify(icon, engine::UIEventKind::Press);
  engine::UICamera::Notify(icon, engine::UIEventKind::Release);
  engine::UICamera::Notify(icon, engine::UIEventKind::Click);
  Seconds(1.5f);
  EXPECT_EQ(roles->CenterType(), BallType::FootBall);
  EXPECT_EQ(W().Text("label_title"), TitleOf(BallType::FootBall));
  EXPECT_EQ(W().Text("label_unlock_text"), Text(258));
  // The icon has come to rest on the mark in the middle.
  const float iconX = icon->GetTransform()->Position().x;
  const float markX = W().Get("CarouselMark")->GetTransform()->Position().x;
  EXPECT_NEAR(iconX, markX, 2.0f);
  Click(W().Get("btn_unlock"));
  EXPECT_EQ(RoleFragCollectDataModule::UseType(), BallType::FootBall);
}

// A locked role is never equipped: not by the role button, not by a ball granted while it is centred.
TEST_F(GalleryTest, NothingEquipsALockedRole) {
  const BallType role = BallType::SongBall;
  Lock(role);
  Equip(BallType::DefaultBall);
  RoleFragCollectDataModule::FragNum(0);
  Open(EOpenType::ShoppingUI, role);
  Centre(role);
  ASSERT_EQ(roles->CenterType(), role);
  gallery->OnClickEquip();
  EXPECT_EQ(RoleFragCollectDataModule::UseType(), BallType::DefaultBall);
  // Another ball granted (a prop of the ball range) while the locked role is centred.
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_PROP_REFRESH, static_cast<int>(BallType::FootBall) + 99);
  EXPECT_EQ(RoleFragCollectDataModule::UseType(), BallType::DefaultBall);
  EXPECT_FALSE(gallery->Items().at(role).Equip()->GetGameObject()->ActiveSelf());
}

TEST_F(GalleryTest, ExactlyThePriceBuysTheRoleEquipsItAndCelebrates) {
  const BallType role = BallType::SongBall;
  const int price = roles->UnlockFragNum(role);
  Lock(role);
  Equip(BallType::DefaultBall);
  RoleFragCollectDataModule::FragNum(price);
  Open(EOpenType::ShoppingUI, role);
  Centre(role);
  ASSERT_EQ(roles->CenterType(), role);
  ASSERT_EQ(W().Text("label_unlock_text"), Text(105));
  Click(W().Get("btn_unlock"));
  EXPECT_EQ(RoleFragCollectDataModule::FragNum(), 0);
  EXPECT_TRUE(PropUtil::HasBall(static_cast<int>(role) + 99));
  EXPECT_EQ(RoleFragCollectDataModule::UseType(), role);
  EXPECT_TRUE(Opened(ViewsName::RedeemPresentViewModule));
  EXPECT_EQ(gallery->mRoleFragMono->mLabelNum->Text(), "0/" + std::to_string(price));
  EXPECT_EQ(W().Text("label_unlock_text"), Text(259));
  EXPECT_TRUE(gallery->Items().at(role).Equip()->GetGameObject()->ActiveSelf());
}

TEST_F(GalleryTest, TheGetFragmentButtonOffersTheFreeFragmentThenVideosAndIsReTestedEveryThreeSeconds) {
  Open(EOpenType::MainUI, BallType::DefaultBall);
  EXPECT_EQ(W().Text("label_free"), Text(262));
  EXPECT_EQ(W().Text("label_frag_num_1"), "x1");
  EXPECT_FALSE(W().Shown("sprite_ad"));
  Click(W().Get("btn_item_ad"));
  EXPECT_EQ(RoleFragCollectDataModule::FragNum(), 1);

  // No video ready: text 90, until one is, at the next test.
  EXPECT_EQ(W().Text("label_free"), Text(90));
  EXPECT_FALSE(ButtonEnabled("btn_item_ad"));
  VideosReady(true);
  Seconds(1.0f);
  EXPECT_FALSE(ButtonEnabled("btn_item_ad"));
  Seconds(2.1f);
  EXPECT_TRUE(ButtonEnabled("btn_item_ad"));
  EXPECT_TRUE(W().Shown("sprite_ad"));
  EXPECT_FALSE(W().Shown("label_free"));
  EXPECT_EQ(W().Text("label_frag_num_1"), "x5");
  EXPECT_EQ(W().Text("label_red_dot_num"), "2");

  for (int video = 1; video <= 2; ++video) {
    SCOPED_TRACE(video);
    Click(W().Get("btn_item_ad"));
    EXPECT_EQ(RoleFragCollectDataModule::FragNum(), 1 + 5 * video - 2) << "three at the tap";
    ASSERT_EQ(ADUtils::m_RewardType, ADUtils::AD_SENCE::SCENE_ROLE_FRAG);
    ADUtils::RewardedVideoCallBack(true);  // the network reports the video watched
    EXPECT_EQ(RoleFragCollectDataModule::FragNum(), 1 + 5 * video);
  }
  EXPECT_EQ(W().Text("label_free"), Text(89));
  EXPECT_FALSE(W().Shown("sprite_ad_red_dot"));
  EXPECT_FALSE(ButtonEnabled("btn_item_ad"));

  Hours(24);
  Seconds(3.1f);
  EXPECT_EQ(W().Text("label_free"), Text(262)) << "a new window, the free fragment first";
}

TEST_F(GalleryTest, AVideoCompletedAfterClosingStillGrants) {
  VideosReady(true);
  Open(EOpenType::MainUI, BallType::DefaultBall);
  RoleFragCollectDataModule::FragNum(0);
  gallery->OnClickAdFrag();
  EXPECT_EQ(RoleFragCollectDataModule::FragNum(), 3) << "three at the tap";
  CloseAll();
  ADUtils::RewardedVideoCallBack(true);
  EXPECT_EQ(RoleFragCollectDataModule::FragNum(), 5);
}

TEST_F(GalleryTest, IconsGrowTowardTheCentre) {
  Open(EOpenType::MainUI, BallType::DefaultBall);
  engine::Transform* grid = W().Get("grid")->GetTransform();
  const float centre = grid->InverseTransformPoint({0.0f, -490.0f, 0.0f}).x;
  struct Case {
    BallType role;
    float offset;
    float scale;
  };
  const Case cases[] = {{BallType::ShieldBall, 0.0f, 1.6f},
                        {BallType::Basketball, 70.0f, 1.3f},
                        {BallType::MummyBall, -105.0f, 1.15f},
                        {BallType::EyeBall, 140.0f, 1.0f},
                        {BallType::SnowBall, -400.0f, 1.0f}};
  for (const Case& c : cases) {
    gallery->Items().at(c.role).ScrollItem()->GetTransform()->SetLocalPosition({centre + c.offset, 0.0f, 0.0f});
  }
  gallery->OnDragMove();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    EXPECT_NEAR(gallery->Items().at(c.role).ScrollItem()->GetTransform()->LocalScale().x, c.scale, 1e-4f);
  }
}

// The skins' models differ in size and stand at different heights over their pivots; each preview is
// scaled and moved so that its meshes' box takes the same share of the window, in the window's middle.
TEST_F(GalleryTest, EveryRolesPreviewFillsThePreviewWindowsMiddle) {
  for (int t = 1; t <= RoleFragCollectDataModule::kRoleCount; ++t) {
    const auto role = static_cast<BallType>(t);
    SCOPED_TRACE(t);
    Open(EOpenType::ShoppingUI, role);
    Frame();
    const auto* window = W().Component<engine::UIWidget>("camera");
    engine::GameObject* group = W().Get("group");
    ASSERT_NE(window, nullptr);
    ASSERT_NE(group, nullptr);
    const float height = static_cast<float>(window->Height()) * window->GetTransform()->LossyScale().y;
    const engine::Vector3 middle = window->GetTransform()->Position();
    // The meshes in sight: a skin parks the parts it shows later far away.
    engine::Bounds box;
    int meshes = 0;
    for (engine::MeshRenderer* mesh : group->GetComponentsInChildren<engine::MeshRenderer>()) {
      const engine::Bounds b = mesh->WorldBounds();
      if (std::abs(b.center.x - middle.x) > 2.0f * height || std::abs(b.center.y - middle.y) > 2.0f * height) continue;
      box = meshes++ ? (box.Encapsulate(b), box) : b;
    }
    ASSERT_GT(meshes, 0) << "a model under the preview";
    // The model turns between the fitting and this frame, so its box may have shifted a little.
    EXPECT_NEAR(box.center.x, middle.x, 0.08f * height);
    EXPECT_NEAR(box.center.y, middle.y, 0.08f * height);
    EXPECT_NEAR(std::max(box.Size().x, box.Size().y), RolePreviewOrder::kFill * height, 0.12f * height);
    CloseAll();
  }
}

TEST_F(GalleryTest, AStartingRunClosesItAndATrialOverOpeningHappensOnce) {
  for (const EOpenType type : {EOpenType::OutOfTest, EOpenType::MainUI}) {
    Open(type, BallType::DefaultBall);
    Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_ON_GAMEPLAY_START);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(roles->mOpenType, type == EOpenType::OutOfTest ? EOpenType::None : type);
    Frame();
  }
  Open(EOpenType::MainUI, BallType::DefaultBall);
  Click(W().Get("close"));
  EXPECT_FALSE(IsOpen());
}

// The preview reaches the gallery through a side that stands for the whole program: it answers from the
// gallery while its tree stands and as nobody once the gallery is closed.
TEST_F(GalleryTest, ThePreviewReachesTheGalleryOnlyWhileItsTreeStands) {
  const BallGallery& side = BallGallery::Current();
  gallery->mIsScrollMove = true;
  EXPECT_FALSE(side.IsScrollMove()) << "before the first opening";
  Open(EOpenType::ShoppingUI, BallType::NanguaBall);
  gallery->mIsScrollMove = true;
  EXPECT_TRUE(side.IsScrollMove());
  CloseAll();
  gallery->mIsScrollMove = true;
  EXPECT_FALSE(side.IsScrollMove()) << "after the closing";
}

}  // namespace
}  // namespace role_test
