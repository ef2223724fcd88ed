/*
 * Steps a ball on small tile boards through the ways its life can end: kills by kind, a fall into
 * a gap, the break into pieces and the run-out at the end of a world, and checks the mirrored
 * clone's tile as well. Tests install a skin maker, which the ball calls when it is initialized,
 * so they can count its death hooks or dress it in the shipped default ball. Start() lays the
 * board and places the ball, then steps move it on. Up is negative z, and the tile surface lies at
 * z 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "ball/ball_base.h"
#include "ball/skins/plain_skins.h"
#include "ball_fixture.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_components.h"
#include "engine/render/renderer.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/template.h"

namespace ball_test {
namespace {

// Every row is solid across all five columns; tests punch their gaps into the result.
Rows Ground(int rows) { return Rows(static_cast<size_t>(rows), CodeRow{G, G, G, G, G}); }

// A skin that counts its death hooks and may keep its look where it died.
class CountingSkin : public BallBase {
 public:
  explicit CountingSkin(bool keepsLook) : m_keepsLook(keepsLook) {}
  void Initialize() override {}
  void HandleProp(const std::string&, PropState) override {}
  // Anything other than COLLIDE is counted as a fall.
  void OnDeathEnter(DeathType type) override { (type == DeathType::COLLIDE ? collides : fallings) += 1; }
  void OnDeathUpdate(DeathType) override { ++deathUpdates; }
  bool DeadToNotDrop() override { return m_keepsLook; }
  int collides = 0, fallings = 0, deathUpdates = 0;

 private:
  bool m_keepsLook;
};

// The skins a test puts on its ball, in place of the ball manager's.
struct TestSkins final : BallSkins {
  std::function<std::unique_ptr<BallBase>(Ball&)> make;
  std::unique_ptr<BallBase> Make(DeviceQualityChecker::Quality, Ball& ball) const override { return make(ball); }
};

class BallDeathTest : public BallTest {
 protected:
  // The installed maker is m_skins, a member of this fixture, so it is taken out before the
  // fixture goes away.
  void TearDown() override {
    BallSkins::Reset();
    BallTest::TearDown();
  }
  // Needs Start() first, since it reuses the ball and its current y. The returned pointer is
  // borrowed: the ball owns the skin, and initializing the ball again makes another one.
  CountingSkin* Wear(bool keepsLook) {
    m_skins.make = [this, keepsLook](Ball&) -> std::unique_ptr<BallBase> {
      auto made = std::make_unique<CountingSkin>(keepsLook);
      m_skin = made.get();
      return made;
    };
    BallSkins::Install(&m_skins);
    // Initialize() is what calls the maker, so the maker must be installed before it, and m_skin
    // is not set until it has run. Starting afresh also means rolling and speed have to be set
    // again.
    m_ball->Initialize(2.5f, Ball::Position.y, 0.0f);
    m_ball->StartRolling();
    Ball::SetVelocity(speed);
    return m_skin;
  }
  CountingSkin* m_skin = nullptr;
  TestSkins m_skins;
};

// Destroy() and Fall() share one guard: whichever comes first decides the death, and later calls
// change neither state nor counters.
TEST_F(BallDeathTest, ABallDiesOncePerLife) {
  Start(Ground(40), 2.5f, 3.5f);
  CountingSkin* skin = Wear(false);
  m_ball->Destroy(D::Danger);
  m_ball->Destroy(D::Heat);
  m_ball->Fall();
  EXPECT_EQ(m_ball->state, S::Exploding);
  EXPECT_EQ(skin->collides, 1);
  EXPECT_EQ(skin->fallings, 0);
  EXPECT_EQ(CameraControl::Shakes.size(), 1u) << "one shake";
  EXPECT_FLOAT_EQ(CameraControl::Shakes[0].force, 0.5f);
  EXPECT_TRUE(CameraControl::Shakes[0].postEffect);
  EXPECT_TRUE(Bursts().empty()) << "the second kill, a Heat one, came too late";
  EXPECT_TRUE(Ball::IsNotTrackable);

  // Starting a new life clears the guard. The skin pointer from above is not used from here on,
  // because this call makes a new skin.
  m_ball->Initialize(2.5f, 3.5f, 0.0f);
  m_ball->Destroy(D::Danger);
  EXPECT_EQ(m_ball->state, S::Exploding) << "a new life dies again";
}

TEST_F(BallDeathTest, KillsByKind) {
  struct Case {
    const char* name;
    D danger;
    S stateWhenKilled;
    float liftZ;  // MoveVector.z right after the kill
    bool heatBurst;
  };
  const Case cases[] = {
      {"a Danger kill", D::Danger, S::Rolling, 0.0f, false},
      {"a Heat kill bursts", D::Heat, S::Rolling, 0.0f, true},
      {"a Crusher lifts a rolling ball", D::Crusher, S::Rolling, -1.0f, false},
      {"a Crusher leaves a jumping ball", D::Crusher, S::Jumping, 0.0f, false},
      {"a Crusher leaves a landing ball", D::Crusher, S::Landing, 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearBursts();
    Start(Ground(40), 2.5f, 3.5f);
    // The state is forced by hand, so the jump and landing cases need no real jump. Zeroing the z
    // movement next makes the value read after the kill purely what Destroy() put there; -1 is
    // upward.
    m_ball->state = c.stateWhenKilled;
    Ball::MoveVector.z = 0.0f;
    m_ball->Destroy(c.danger);
    EXPECT_FLOAT_EQ(Ball::MoveVector.z, c.liftZ);
    // Counts Heat bursts alone, so other effects of a kill do not matter. ClearBursts() above
    // keeps the burst of one case out of the next.
    EXPECT_EQ(std::ranges::count(Bursts(), prefab_names::Name(PrefabName::Heat)), c.heatBurst ? 1 : 0);
    EXPECT_EQ(m_ball->heated, c.danger == D::Heat);
  }
}

TEST_F(BallDeathTest, AnExplodingBallDropsWithGrowingSpeedUnlessItsSkinKeepsItInPlace) {
  for (bool keeps : {false, true}) {
    SCOPED_TRACE(keeps);
    Start(Ground(40), 2.5f, 3.5f);
    CountingSkin* skin = Wear(keeps);
    gameOver = false;  // the run goes on while the ball explodes
    m_ball->Destroy(D::Danger);
    const engine::Vector3 died = Ball::Position;
    Steps(10);
    // One death update per step, whether or not the skin keeps the ball in place.
    EXPECT_EQ(skin->deathUpdates, 10);
    if (keeps) {
      EXPECT_EQ(Ball::Position, died);
    } else {
      // Growing z is downward. The ball also goes on along the track while it drops, so y grows
      // too.
      EXPECT_GT(Ball::Position.z, died.z + 0.1f) << "it falls";
      EXPECT_GT(Ball::Position.y, died.y);
    }
    // 400 steps is just the limit on waiting. The real length is checked below from the number of
    // death updates, the first ten included, which must come within two steps of five seconds.
    EXPECT_TRUE(StepUntil([&] { return m_ball->state == S::Exploded; }, 400));
    EXPECT_NEAR(static_cast<float>(skin->deathUpdates) * kDt, 5.0f, 2 * kDt) << "five seconds of explosion";
  }
}

// The default ball dressed in its shipped template, breaking on the fixture board.
class BrokenBallTest : public BallTest {
 protected:
  void TearDown() override {
    BallSkins::Reset();
    BallTest::TearDown();
  }
  // Unlike Wear(), this just installs the maker and must come before Start(), which dresses the
  // ball. The maker reads m_template each time it is called, so the template is kept as a member.
  void WearTheDefaultBall() {
    engine::RegisterRenderComponents();
    std::stringstream text;
    text << std::ifstream(std::string(TR_PACKAGE_DIR) + "/Prefabs/Balls/DefaultBall.json").rdbuf();
    m_template = engine::Template::FromText(text.str(), "DefaultBall");
    ASSERT_NE(m_template, nullptr);
    m_skins.make = [this](Ball& ball) -> std::unique_ptr<BallBase> {
      auto skin = std::make_unique<DefaultBall>();
      engine::InstantiateOptions options;
      options.parent = ball.GetTransform();
      // The skin gets its object before it is handed to the ball, hung under the ball so that it
      // moves along.
      skin->m_ballObject = engine::Instantiate(*m_template, options);
      return skin;
    };
    BallSkins::Install(&m_skins);
  }
  // The pieces: the meshes under the fragments group.
  std::vector<engine::Transform*> Pieces() const {
    std::vector<engine::Transform*> pieces;
    for (auto* r : m_ball->FragmentsGroup->GetComponentsInChildren<engine::Renderer>(true)) {
      // A particle system is a renderer as well, so the spark burst under the same group has to be
      // left out by type.
      if (!dynamic_cast<engine::ParticleSystem*>(r)) pieces.push_back(r->GetTransform());
    }
    return pieces;
  }
  std::shared_ptr<const engine::Template> m_template;
  TestSkins m_skins;
};

struct BreakCase {
  const char* name;
  float column;
  bool holeAhead;  // no tiles in rows 6 to 29
};

// Each case on a board of its own.
class BrokenBallCases : public BrokenBallTest, public ::testing::WithParamInterface<BreakCase> {};

// Follows each piece for 100 steps after the kill. It must rise, must not pass below z 0 while a
// tile is under it, and at the end must lie on a tile or, over the hole, must not.
TEST_P(BrokenBallCases, ThePiecesFlyUpAndComeToRestOnTheTilesNeverSinkingThroughThem) {
  const BreakCase& c = GetParam();
  Rows rows = Ground(60);
  if (c.holeAhead) {
    for (size_t r = 6; r < 30; ++r) rows[r] = {E, E, E, E, E};
  }
  WearTheDefaultBall();
  Start(rows, c.column, 3.5f);
  ASSERT_NE(m_ball->FragmentsGroup.Get(), nullptr);
  const std::vector<engine::Transform*> pieces = Pieces();
  ASSERT_EQ(pieces.size(), 8u);
  Steps(2);  // rolling
  Kill(D::Danger, false);
  ASSERT_TRUE(m_ball->IsDead());
  std::vector<float> start, highest;
  for (auto* p : pieces) start.push_back(p->Position().z), highest.push_back(p->Position().z);
  // The ball's remains drop away while the pieces fly, until the ball's step stops.
  for (int frame = 0; frame < 100; ++frame) {
    Step();
    for (size_t i = 0; i < pieces.size(); ++i) {
      const engine::Vector3 p = pieces[i]->Position();
      // The smallest z is the highest point, since up is negative.
      highest[i] = std::min(highest[i], p.z);
      const int row = static_cast<int>(std::floor(p.y));
      // The row is the whole part of y, so y 6.4 is row 6 and in the hole, while y 30.0 is row 30
      // and has tiles again. Beyond x 0 to 5 there is no board, and a piece may drop freely there.
      const bool overTile = p.x >= 0.0f && p.x < 5.0f && !(c.holeAhead && row >= 6 && row < 30);
      if (overTile) {
        ASSERT_LT(p.z, 0.0f) << "piece " << i << " sinks through a tile at frame " << frame;
      }
    }
  }
  int resting = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_LT(highest[i], start[i] - 0.5f) << "piece " << i << " is thrown up";
    // A piece counts as resting when its z lies between -0.09 and -0.07, just above the surface.
    if (std::abs(pieces[i]->Position().z + 0.08f) < 0.01f) ++resting;
  }
  if (c.holeAhead) {
    EXPECT_EQ(resting, 0) << "over the hole every piece falls on";
  } else {
    // Half of the eight is enough, as others may have left the board sideways or still be moving.
    EXPECT_GE(resting, 4) << "the pieces thrown ahead lie on the tiles";
  }
}

// The case name becomes part of the test's name, where GoogleTest allows no spaces, hence the
// underscores.
INSTANTIATE_TEST_SUITE_P(Columns, BrokenBallCases,
                         ::testing::Values(BreakCase{"middle", 2.5f, false}, BreakCase{"left_edge", 0.5f, false},
                                           BreakCase{"right_edge", 4.5f, false},
                                           BreakCase{"before_a_hole", 2.5f, true}),
                         [](const ::testing::TestParamInfo<BreakCase>& param) { return std::string(param.param.name); });

TEST_F(BallDeathTest, ABallKilledWhileHiddenIsSeenAgainWhereItDied) {
  Start(Ground(40), 2.5f, 3.5f);
  Wear(false);
  m_ball->SetPositionTo(2.5f, 5.5f, -0.5f - Ball::HiddenDrop);
  // CountingSkin fills no slots, so the group is supplied by hand. Its scale of 0.1 stands for a
  // ball shrunk while hidden; dying must bring back full size as well as the height of -0.5.
  m_ball->GeoGroup = engine::GameObject::Create("GeoGroup", m_ball->GetTransform());
  m_ball->GeoGroup->GetTransform()->SetLocalScale(engine::Vector3(0.1f));
  m_ball->Destroy(D::Danger);
  gameOver = true;
  Step();
  // The tolerance leaves room for the one step already taken, in which the drop may have begun.
  EXPECT_NEAR(Ball::Position.z, -0.5f, 0.05f);
  EXPECT_EQ(m_ball->GeoGroup->GetTransform()->LocalScale(), engine::Vector3(1.0f));
  Steps(10);
  EXPECT_GT(Ball::Position.z, -0.4f) << "then it drops";
}

TEST_F(BallDeathTest, TheBallFallsIntoAGapAndItsStepStopsOnceDeepEnough) {
  Rows rows = Ground(40);
  rows[6] = {E, E, E, E, E};
  Start(rows, 2.5f, 4.5f);
  CountingSkin* skin = Wear(false);
  // Nothing kills the ball here: it rolls from row 4 onto the empty row 6 and starts to fall by
  // itself.
  EXPECT_TRUE(StepUntil([&] { return m_ball->IsDead(); }, 200));
  EXPECT_EQ(falls, 1);
  EXPECT_EQ(m_ball->state, S::Falling);
  EXPECT_EQ(skin->fallings, 1);
  EXPECT_EQ(Ball::RowNum(), 6);
  // At a depth of 30 the falling ball's step goes idle, so the five further steps must leave the
  // position exactly equal.
  EXPECT_TRUE(StepUntil([&] { return m_ball->fallDepth >= 30.0f; }, 400));
  const engine::Vector3 deep = Ball::Position;
  Steps(5);
  EXPECT_EQ(Ball::Position, deep) << "the step does nothing more";
}

TEST_F(BallTest, TheRunOutEasesIntoTheCentreAndTheCameraLosesTheBallOnTheWay) {
  Start(Ground(140), 0.7f, 100.3f);
  m_ball->StartWorldEnd(10);
  EXPECT_EQ(centerings, 1);
  EXPECT_EQ(m_ball->state, S::Ending);
  // From y 100.3, a distance of 8.7 ends at y 109.0, nine rows past the start of row 100.
  EXPECT_FLOAT_EQ(m_ball->worldEndDistance, 8.7f);
  float lostAt = -1.0f;
  float lastX = Ball::Position.x;
  ASSERT_TRUE(StepUntil([&] {
    EXPECT_GE(Ball::Position.x, lastX - 1e-5f) << "always toward the centre";
    lastX = Ball::Position.x;
    // Keeps the first y at which tracking is lost; -1 means not lost yet. The check below expects
    // it a quarter of the way, 8.7 * 0.25 = 2.175, or about y 102.5.
    if (lostAt < 0.0f && Ball::IsNotTrackable) lostAt = Ball::Position.y;
    return m_ball->state == S::Ended;
  }));
  EXPECT_NEAR(lostAt - 100.3f, 8.7f * 0.25f, 0.11f);
  EXPECT_FLOAT_EQ(Ball::Position.x, 2.5f);
  EXPECT_EQ(worldEnds, 1);
  EXPECT_TRUE(m_ball->animateWithFakeBallPos);
  EXPECT_NEAR(m_ball->fakeBallPos.y, Ball::Position.y, 0.11f) << "the animations go on from the last tracked place";
  ASSERT_FALSE(Bursts().empty());
  EXPECT_EQ(Bursts().back(), prefab_names::Name(PrefabName::PortalEnd));
}

// A run-out asked for in mid-jump waits in EndingJumping and turns into Ending after the ball is
// back at z -0.5.
TEST_F(BallTest, AJumpingBallRunsOutAfterItLands) {
  Start(Ground(140), 2.5f, 100.3f);
  m_ball->Jump(nullptr, true, false);
  m_ball->StartWorldEnd(12);
  EXPECT_EQ(m_ball->state, S::EndingJumping);
  EXPECT_TRUE(StepUntil([&] { return m_ball->state == S::Ending; }));
  EXPECT_FLOAT_EQ(Ball::Position.z, -0.5f);
  // A null tile means a gap, which would normally drop the ball.
  EXPECT_EQ(m_ball->CanFall(nullptr), false) << "the run-out never falls through a gap";
}

TEST_F(BallTest, TheCloneMirrorsTheBallAcrossTheTrack) {
  Start(Ground(40), 1.2f, 3.5f);
  m_ball->ShowCloneBall();
  EXPECT_TRUE(m_ball->m_IsCloneMode);
  // The mirrored x is 5 - 1.2 = 3.8, which lies in column 3; the ball itself is in column 1.
  EXPECT_EQ(Ball::CloneTilePosition.x, 3);
  EXPECT_EQ(cloneTile, At(3, 3));
  m_ball->SetPositionTo(1.2f, 7.5f, -0.5f);
  EXPECT_EQ(Ball::CloneTilePosition, MathUtils::IntPair(3, 7));
  m_ball->DestroyCloneBall();
  // The tile is worked out when a position is set, so the same position is set again to see it
  // fall back to the ball's own column.
  m_ball->SetPositionTo(1.2f, 7.5f, -0.5f);
  EXPECT_EQ(Ball::CloneTilePosition, MathUtils::IntPair(1, 7));
}

TEST_F(BallTest, TheClonesTileNeverBecomesTheTileTheBallJumpsFrom) {
  Rows rows = Ground(40);
  // The jump tile lies in the clone's column 3, while the ball at x 1.2 stands on plain ground in
  // column 1.
  rows[3][3] = code(V::Jump);
  Start(rows, 1.2f, 3.5f);
  m_ball->ShowCloneBall();
  Tile* own = At(3, 1);
  ASSERT_FALSE(m_ball->CanFall(own));
  // Asking about the clone's tile must leave currentTile alone. If it were stored there, the ball
  // would take off from a tile it never touched.
  EXPECT_FALSE(m_ball->CloneCanFall(At(3, 3)));
  EXPECT_EQ(m_ball->currentTile.Get(), own);
  EXPECT_EQ(m_ball->state, S::Rolling) << "the clone's jump tile does not make the ball jump";
  EXPECT_TRUE(m_ball->CloneCanFall(nullptr)) << "a gap under the clone drops the ball";
}

}  // namespace
}  // namespace ball_test
