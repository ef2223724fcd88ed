// The gift box on simulated time: the result gift's fixed first grants and its roll's shares, the tower
// phases, icon spacing and box colours, the shake on the frame clock, and an early close keeping the grant.

#include <cmath>

#include "app/core/event_system.h"
#include "app/framework/text_format.h"
#include "engine/ui/ui_sprite.h"
#include "results_fixture.h"
#include "save/encode_config.h"
#include "support/test_seeds.h"
#include "ui/results/level_reward_data_module.h"
#include "ui/results/level_reward_view_module.h"
#include "ui/shared/climbing_tower_data_module.h"

namespace {

using results_test::ResultsTest;
using Kind = LevelRewardDataModule::ERewardType;
using Phase = ClimbingTowerDataModule::EPhase;
using Type = LevelRewardViewModule::EOpenType;

// Opens the gift box with a known generator state, so that rolled gifts come out the same on every
// run. Grants are made during the opening, so tests take their counts before Open() and compare
// afterwards.
class GiftBoxTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    data = results_test::Data<LevelRewardDataModule>(DataNames::LevelRewardDataModule);
    tower = results_test::Data<ClimbingTowerDataModule>(DataNames::ClimbingTowerDataModule);
    screen = results_test::View<LevelRewardViewModule>(ViewsName::LevelRewardViewModule);
    TestSeeds::GiftRoll(11);
  }
  void Open(Type type, int floor = 0) {
    // OpenView() has no parameter for the kind of gift or the floor. The message carries them and
    // has to arrive first, or the screen would open without knowing what to show.
    Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_OPEN_LEVEL_REWARD_VIEW,
                                                         OpenLevelRewardMessage(type, floor));
    Views().OpenView(ViewsName::LevelRewardViewModule);
  }
  static void Gifts(int count) {
    // The number of the gift is read from the configuration as text; the first three numbers give
    // fixed rewards and later ones are rolled.
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_RECOMMEND_LEVEL_REWARD_NUM, std::to_string(count));
  }
  const ScreenWidgets& W() const { return screen->Widgets(); }
  float X(const std::string& name) const { return W().Get(name)->GetTransform()->LocalPosition().x; }

  LevelRewardDataModule* data = nullptr;
  ClimbingTowerDataModule* tower = nullptr;
  std::shared_ptr<LevelRewardViewModule> screen;
};

TEST_F(GiftBoxTest, TheFirstResultGiftsAreFixedAndTheIconShowsTheirKind) {
  struct Case {
    int gifts;
    Kind kind;
    int count;
    const char* icon;
  };
  // Gift 1 is 4 hearts, gift 2 is 2 shields and gift 3 is 1 super heart. Zero and negative numbers
  // give the super heart too, so an odd stored number still yields a valid gift.
  const Case cases[] = {{1, Kind::heart, 4, "sprite_shop"},  {2, Kind::shield, 2, "sprite_shop"},
                        {3, Kind::superheart, 1, "sprite_super_heart"}, {0, Kind::superheart, 1, "sprite_super_heart"},
                        {-2, Kind::superheart, 1, "sprite_super_heart"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gifts);
    Gifts(c.gifts);
    const int hearts = PropUtil::Get_Fuhuo(), shields = PropUtil::Get_Shield(), super = PropUtil::Super_Heart();
    Open(Type::Level);
    EXPECT_EQ(W().Text("label_num"), "x" + std::to_string(c.count));
    EXPECT_TRUE(W().Shown(c.icon));
    EXPECT_FALSE(W().Shown("climb_tower_reward"));
    EXPECT_EQ(W().Sprite("texture_gift_box")->SpriteName(), "Icon/red_box_close");
    // All three counts are checked in every row, with 0 for the kinds not due, so a grant of the
    // wrong kind cannot slip through.
    EXPECT_EQ(PropUtil::Get_Fuhuo() - hearts, c.kind == Kind::heart ? 4 : 0);
    EXPECT_EQ(PropUtil::Get_Shield() - shields, c.kind == Kind::shield ? 2 : 0);
    EXPECT_EQ(PropUtil::Super_Heart() - super, c.kind == Kind::superheart ? 1 : 0);
    CloseScreen(ViewsName::LevelRewardViewModule);
  }
}

TEST_F(GiftBoxTest, LaterGiftsFollowTheRollsShares) {
  struct Share {
    Kind kind;
    double expected;
  };
  // The shares add up to 1 and follow from a roll of 1 to 100: 30 numbers for the ball, 30 for the
  // fragment, 20 for the shield, 15 for the heart and 5 for the super heart.
  const Share shares[] = {{Kind::ball, 0.30}, {Kind::frag, 0.30}, {Kind::shield, 0.20}, {Kind::heart, 0.15},
                          {Kind::superheart, 0.05}};
  std::map<Kind, int> seen;
  constexpr int kDraws = 20000;
  std::uniform_int_distribution<int> roll(1, 100);
  for (int i = 0; i < kDraws; ++i) ++seen[LevelRewardDataModule::RewardFor(4, roll(LevelRewardDataModule::Random())).type];
  for (const Share& s : shares) {
    SCOPED_TRACE(static_cast<int>(s.kind));
    // For a share of 0.30 the tolerance means 6000 draws give or take 300, more than four standard
    // deviations, so ordinary scatter stays well inside it.
    EXPECT_NEAR(seen[s.kind] / static_cast<double>(kDraws), s.expected, 0.015);
  }
  // The bounds of the table.
  EXPECT_EQ(LevelRewardDataModule::RewardFor(9, 30).type, Kind::ball);
  EXPECT_EQ(LevelRewardDataModule::RewardFor(9, 31).type, Kind::frag);
  EXPECT_EQ(LevelRewardDataModule::RewardFor(9, 80).type, Kind::shield);
  EXPECT_EQ(LevelRewardDataModule::RewardFor(9, 95).type, Kind::heart);
  // The bounds belong to the lower kind: 30 is still a ball and 31 a fragment, 95 is still a heart
  // and 96 a super heart.
  EXPECT_EQ(LevelRewardDataModule::RewardFor(9, 96).type, Kind::superheart);
  EXPECT_EQ(LevelRewardDataModule::RewardFor(9, 31).propId, PropUtil::ID_ROLE_FRAG);
  // Through the screen, a fifth gift grants what the seeded roll chose.
  TestSeeds::GiftRoll(5);
  // Makes the same draw that the screen will make, from the same generator and distribution.
  // Seeding again afterwards rewinds the generator, so the screen's own roll gives the same
  // number.
  const auto expected = LevelRewardDataModule::RewardFor(5, std::uniform_int_distribution<int>(1, 100)(LevelRewardDataModule::Random()));
  TestSeeds::GiftRoll(5);
  Gifts(5);
  const int before = PropUtil::getPropCount(expected.propId);
  Open(Type::Level);
  EXPECT_EQ(W().Text("label_num"), "x" + std::to_string(expected.count));
  EXPECT_EQ(PropUtil::getPropCount(expected.propId), before + expected.count);
}

// The stored phase decides which of the floor's two rows are paid out: both, the full one alone or
// the half-way one alone.
TEST_F(GiftBoxTest, ATowerFloorGrantsTheRowsItsPhaseIsDue) {
  struct Case {
    Phase phase;
    bool half, full;
  };
  for (const Case& c : {Case{Phase::Reward_Double, true, true}, Case{Phase::Reward_100, false, true},
                        Case{Phase::Reward_50, true, false}}) {
    SCOPED_TRACE(static_cast<int>(c.phase));
    tower->CurrentLevelIndex(3);
    ClimbingTowerDataModule::StorePhase(c.phase);
    // rows[0] is the half-way reward and rows[1] the full one. The size is asserted because both
    // are indexed below.
    const auto rows = tower->Rewards();
    ASSERT_EQ(rows.size(), 2u);
    const int fragments = PropUtil::Role_Fragment();
    Open(Type::ClimbTower, 3);
    EXPECT_EQ(W().Shown("percent50"), c.half);
    EXPECT_EQ(W().Shown("percent100"), c.full);
    EXPECT_FALSE(W().Shown("light"));
    // Adds up the rows that are due. In Reward_100, for example, the fragments must rise by
    // rows[1].roleFrag alone.
    EXPECT_EQ(PropUtil::Role_Fragment() - fragments, (c.half ? rows[0].roleFrag : 0) + (c.full ? rows[1].roleFrag : 0));
    EXPECT_EQ(screen->mGranted.size(), static_cast<size_t>(c.half + c.full));
    if (c.phase == Phase::Reward_100) {
      EXPECT_EQ(W().Get("percent100")->GetTransform()->LocalPosition(), W().Get("percent50")->GetTransform()->LocalPosition())
          << "the full row takes the half-way row's place";
    }
    if (c.half) { EXPECT_EQ(W().Text("label_explain_50"), FormatText(Text(330), {"50"})); }
    EXPECT_EQ(W().Sprite("texture_gift_box")->SpriteName(), "Icon/blue_box_close");
    EXPECT_FALSE(W().Shown("btn_go")) << "the button waits for the reward block";
    Seconds(0.5f);
    EXPECT_TRUE(W().Shown("btn_go"));
    EXPECT_EQ(W().Text("label_go"), Text(262));
    CloseScreen(ViewsName::LevelRewardViewModule);
  }
}

TEST_F(GiftBoxTest, RewardIconsStand180ApartFromMinus180AndTheHalfPanelIgnoresANewRole) {
  ClimbingTowerDataModule::Reward onlyShields;
  onlyShields.shield = 2;
  onlyShields.newRole = true;
  Open(Type::ClimbTower, 1);
  // The second argument picks the panel: true fills the widgets ending in _50, false those ending
  // in _100.
  screen->SetReward(onlyShields, true);
  EXPECT_TRUE(W().Shown("sprite_shield_50"));
  EXPECT_EQ(X("sprite_shield_50"), -180.0f);
  EXPECT_EQ(W().Text("label_shield_num_50"), "x2");
  ClimbingTowerDataModule::Reward many;
  many.health = 1;
  many.heart = 2;
  many.roleFrag = 3;
  many.newRole = true;
  const int skins = PropUtil::getPropCount(LevelRewardViewModule::kNewRoleProp);
  screen->SetReward(many, false);
  // The icons shown take places in turn, starting at -180 and moving 180 each: health at -180,
  // hearts at 0, fragments at 180 and the new role at 360.
  EXPECT_EQ(X("sprite_health_100"), -180.0f);
  EXPECT_EQ(X("sprite_heart_100 "), 0.0f) << "the name with its trailing blank";
  EXPECT_EQ(X("sprite_role_frag_100"), 180.0f);
  EXPECT_EQ(X("sprite_new_role_100"), 360.0f);
  // A kind with a count of zero stays hidden.
  EXPECT_FALSE(W().Shown("sprite_level_frag_100"));
  EXPECT_EQ(W().Text("label_new_role_num_100"), "x1");
  EXPECT_GE(PropUtil::getPropCount(LevelRewardViewModule::kNewRoleProp), skins);
}

TEST_F(GiftBoxTest, TheBoxColourFollowsTheFloor) {
  struct Case {
    int floor;
    const char* closed;
    const char* open;
  };
  // Floors go in pairs: 1 and 2 are green, 3 and 4 blue, 5 and 6 red. Outside that range, as with
  // 0 and 7, both paths are empty.
  const Case cases[] = {{1, "Icon/green_box_close", "Icon/green_box_open"}, {2, "Icon/green_box_close", "Icon/green_box_open"},
                        {3, "Icon/blue_box_close", "Icon/blue_box_open"},   {4, "Icon/blue_box_close", "Icon/blue_box_open"},
                        {5, "Icon/red_box_close", "Icon/red_box_open"},     {6, "Icon/red_box_close", "Icon/red_box_open"},
                        {0, "", ""},                                         {7, "", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.floor);
    EXPECT_EQ(LevelRewardViewModule::BoxPath(c.floor, true), c.closed);
    EXPECT_EQ(LevelRewardViewModule::BoxPath(c.floor, false), c.open);
  }
  Open(Type::ClimbTower, 5);
  // The floor is changed behind the open screen to reach the case without a picture. The box keeps
  // the red sprite of floor 5, while the stored path for the open box becomes empty.
  screen->mlevelIndex = 9;
  screen->SetGiftBox(false);
  EXPECT_EQ(W().Sprite("texture_gift_box")->SpriteName(), "Icon/red_box_close") << "a floor outside 1..6 changes nothing";
  EXPECT_EQ(screen->mOpenPath, "");
}

TEST_F(GiftBoxTest, TheBoxShakesAfterOneAndAHalfSecondsThenOpensAndTheFrontFollows) {
  Gifts(1);
  Open(Type::Level);
  engine::Transform* box = W().Get("texture_gift_box")->GetTransform();
  Seconds(1.4f);
  EXPECT_EQ(box->LocalEulerAngles().z, 0.0f) << "still before the shake";
  float widest = 0.0f;
  for (int frame = 0; frame < 66; ++frame) {
    Frame();
    float z = box->LocalEulerAngles().z;
    // Euler angles are read back between 0 and 360, so a tilt of -5 appears as 355. Taking off 360
    // restores the sign before the widest swing is measured.
    if (z > 180.0f) z -= 360.0f;
    widest = std::max(widest, std::fabs(z));
  }
  EXPECT_NEAR(widest, 5.0f, 0.1f) << "five degrees each way";
  EXPECT_EQ(W().Sprite("texture_gift_box")->SpriteName(), "Icon/red_box_open");
  // The front must still be hidden once the box has opened and appear within the next 0.3 seconds.
  EXPECT_FALSE(W().Shown("bg_front"));
  Seconds(0.3f);
  EXPECT_TRUE(W().Shown("bg_front"));
}

TEST_F(GiftBoxTest, ClosingEarlyStopsTheShakeAndKeepsTheGrant) {
  Gifts(2);
  const int shields = PropUtil::Get_Shield();
  Open(Type::Level);
  // At 1.6 seconds the shake, due after 1.5, is under way, so the close has a running routine to
  // stop.
  Seconds(1.6f);
  CloseScreen(ViewsName::LevelRewardViewModule);
  EXPECT_EQ(PropUtil::Get_Shield(), shields + 2);
  // Either a missing host or a host with no routines counts as stopped. The null test comes first,
  // so RoutineCount() is not called on a missing host.
  EXPECT_EQ(CoroutineManager::HostOf(CoroutineManagerType::WAIT_FOR_RECOMMEND_LEVEL_REWARD_SHAKE) == nullptr ||
                CoroutineManager::HostOf(CoroutineManagerType::WAIT_FOR_RECOMMEND_LEVEL_REWARD_SHAKE)->RoutineCount() == 0,
            true);
  Seconds(1.0f);  // nothing is left to touch the destroyed tree
}

}  // namespace
