// Gems and crowns turning on their tiles and taken pickups flying into the ball, on a fixed frame time of
// 1/60 s and a fixed frame count, driven through the frame update and the dispatcher.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "anim_fixture.h"
#include "support/log_capture.h"
#include "track/crown_lottery.h"
#include "support/fake_tile_acts.h"

namespace anim_test {
namespace {

// Checks the turning, showing and collecting of pickups by placing the ball, running frames and
// reading the pickup's transform, the addition's visibility and the score count. The pickup hangs
// under the addition: turning and flying act on the pickup, while showing and hiding act on the
// addition. Angles and positions build up from frame to frame, so the number of frames run matters
// as much as the distances. A test may install its own crown lottery, which the fixture removes
// afterwards.
constexpr float kDt = 1.0f / 60.0f;
using V3 = engine::Vector3;

// A crown lottery that draws its crowns (boxes and crowns are not turned).
class DrawingLottery : public CrownLottery {
 public:
  bool DrawsCrowns() const override { return true; }
  // Every request gets a crown in slot 0, so the result does not depend on how often it is asked.
  Draw TakeSlot(int& slot) const override {
    slot = 0;
    return Draw::Crown;
  }
};

class PickupsTest : public AnimTest {
 protected:
  static constexpr int kRow = 10;
  // The installed lottery is a local of its test and is gone by now, so the pointer to it is
  // dropped before the base teardown runs.
  void TearDown() override {
    CrownLottery::Install(nullptr);
    AnimTest::TearDown();
  }
  // Builds the pickup inside the addition and counts scoring calls instead of performing them. The
  // addition starts visible, so tests of showing hide it first.
  Tile* Registered(A kind, Direction dir = Direction::Null) {
    TileAnimator::Add(Trio(0, kRow, 2), kind, MathUtils::Tri(false), dir);
    Tile* t = Cell(kRow, 2);
    t->m_AdditionTransform = Child(t, "addition");
    t->PickupTransform = engine::GameObject::Create("pickup")->GetTransform();
    t->PickupTransform->SetParent(t->m_AdditionTransform, false);
    testing_support::FakeTileActs::Get().scorePickup = [this](Tile&) { ++scored; };
    return t;
  }
  void FrameAt(float d) {
    DistanceTo(kRow, d);
    Frame(kDt);
  }
  // Total yaw so far in degrees, not the turn of the last frame.
  float Turned(Tile* t) { return t->PickupTransform->LocalEulerAngles().y; }
  bool Registered() const { return TileAnimator::animatedRows[0].IsNotEmpty(); }
  bool Shown(Tile* t) { return t->m_AdditionTransform->GetGameObject()->ActiveSelf(); }
  int scored = 0;
};

// Two frames at 20 degrees a second give 20/60 and then 40/60 of a degree, at 30 rows ahead as
// well as 10 behind. A lost pickup does not release the tile, so the warning repeats on the next
// frame.
TEST_F(PickupsTest, AGemTurnsTwentyDegreesASecondAtAnyDistanceAndWarnsEveryFrameWithoutItsPickup) {
  Tile* t = Registered(A::Pickup);
  FrameAt(30.0f);
  EXPECT_NEAR(Turned(t), 20.0f * kDt, 1e-3f);
  FrameAt(-10.0f);
  EXPECT_NEAR(Turned(t), 40.0f * kDt, 1e-3f);
  t->PickupTransform = nullptr;
  testing_support::LogCapture log;
  FrameAt(3.0f);
  FrameAt(2.0f);
  int warnings = 0;
  const std::string text = "TLAN: DEBUG: Unable to find Pickup to spin on tile " + t->ToString() +
                           " (anim tile index 0, 10, 2 with animation Pickup, tile info ";
  // Matches only the start of the line, because the tile info that follows is not fixed here.
  for (const auto& line : log.Texts()) warnings += line.rfind(text, 0) == 0;
  EXPECT_EQ(warnings, 2);
  EXPECT_TRUE(Registered());
}

// Both ends are exclusive: turning needs a distance below 15 and above -5. One frame at 120
// degrees a second adds 2 degrees, and the reading stays at 2 at exactly -5, where the addition is
// neither turned nor hidden.
TEST_F(PickupsTest, ACrownShowsAndTurnsOnlyInsideItsWindow) {
  Tile* t = Registered(A::Star);
  t->m_AdditionTransform->GetGameObject()->SetActive(false);
  FrameAt(15.0f);
  EXPECT_FALSE(Shown(t)) << "not at exactly 15 rows";
  EXPECT_EQ(Turned(t), 0.0f);
  FrameAt(14.9f);
  EXPECT_TRUE(Shown(t));
  EXPECT_NEAR(Turned(t), 120.0f * kDt, 1e-3f);
  FrameAt(-5.0f);
  EXPECT_TRUE(Shown(t)) << "at exactly -5 the addition keeps its state";
  EXPECT_NEAR(Turned(t), 120.0f * kDt, 1e-3f);
  FrameAt(-5.1f);
  EXPECT_FALSE(Shown(t));
  // Shown again by hand to prove that hiding is repeated and not done once on leaving the window.
  t->m_AdditionTransform->GetGameObject()->SetActive(true);
  FrameAt(-6.0f);
  EXPECT_FALSE(Shown(t)) << "hidden on every frame below -5";
}

// Two frames inside the window would add up to 4 degrees at the plain crown's rate, so a yaw of
// exactly zero shows the turn is skipped.
TEST_F(PickupsTest, DrawnCrownsAreShownButNeverTurn) {
  DrawingLottery lottery;
  CrownLottery::Install(&lottery);
  Tile* t = Registered(A::StarFloater);
  t->m_AdditionTransform->GetGameObject()->SetActive(false);
  FrameAt(10.0f);
  FrameAt(9.0f);
  EXPECT_TRUE(Shown(t));
  EXPECT_EQ(Turned(t), 0.0f);
}

// A left tile swings to +1 and a right one to -1. The two samples fit a straight ramp from 16 rows
// to 12: at 15.5 it is (16 - 15.5) / 4 = 0.125. The ground must move there already, although the
// crown itself is not handled until below 15.
TEST_F(PickupsTest, ACrownOnASlidingJumpTileSwingsWithItAlsoOutsideTheCrownWindow) {
  for (Direction dir : {Direction::Left, Direction::Right}) {
    ProcessReset::Forget<TileAnimator>();
    Tile* t = Registered(A::Star, dir);
    t->direction = dir;
    t->IsStarJumpSlider = true;
    t->m_GeoTransform = Child(t, "ground");
    const float side = dir == Direction::Left ? 1.0f : -1.0f;
    FrameAt(12.0f);  // the swing's far end, 1 to the tile's side
    EXPECT_FLOAT_EQ(t->m_GeoTransform->LocalPosition().x, side);
    FrameAt(15.5f);
    EXPECT_FLOAT_EQ(t->m_GeoTransform->LocalPosition().x, 0.125f * side) << "moved at 15.5 rows, outside the crown window";
  }
}

TEST_F(PickupsTest, ATakenPickupIsPulledInAFractionPerFrameAndScoredOnceTheFrameAfterItArrives) {
  Tile* t = Registered(A::Pickup);
  // Turns the registered pickup into a taken one in place, as when the ball picks it up.
  TileAnimator::Alter(Trio(0, kRow, 2), A::PickupCollect);
  const float mid = TileAnimator::animatedRows[0].RowPosMid;
  BallAt(mid - 1.0f);
  // Read after the ball is placed, since the target is half a unit from the ball along z and moves
  // with it.
  const V3 target = TileAnimator::BallPos + V3(0.0f, 0.0f, 0.5f);
  t->PickupTransform->SetPosition(V3(2.5f, mid, 0.0f));
  // Behind its row's middle the pickup covers a tenth of the gap per frame.
  V3 expected = t->PickupTransform->Position();
  for (int frame = 0; frame < 3; ++frame) {
    Frame(kDt);
    // Each step takes a tenth of what is left, so after three frames 0.9 * 0.9 * 0.9 = 0.729 of
    // the gap remains.
    expected += (target - expected) * 0.1f;
    EXPECT_NEAR(glm::distance(t->PickupTransform->Position(), expected), 0.0f, 1e-4f) << "frame " << frame;
  }
  EXPECT_EQ(scored, 0);
  // Dragged 3 rows past its middle: the whole gap in one frame, scored in the next.
  BallAt(mid + 3.5f);
  t->PickupTransform->SetPosition(V3(1.0f, mid + 3.0f, 0.0f));
  // The move covers the whole gap, but arrival is noticed only at the next frame, so the score
  // must still be 0 and the tile registered here.
  Frame(kDt);
  EXPECT_NEAR(glm::distance(t->PickupTransform->Position(), TileAnimator::BallPos + V3(0.0f, 0.0f, 0.5f)), 0.0f, 1e-4f);
  EXPECT_EQ(scored, 0);
  EXPECT_TRUE(Registered());
  Frame(kDt);
  EXPECT_EQ(scored, 1);
  EXPECT_FALSE(Registered());
  // A further frame shows that the released tile cannot score twice.
  Frame(kDt);
  EXPECT_EQ(scored, 1);
}

// At 0.375 from the target the pickup already counts as arrived, so the first frame scores it and
// leaves its position exactly as it was.
TEST_F(PickupsTest, APickupAlreadyAtTheBallIsScoredWithoutMoving) {
  Tile* t = Registered(A::StarCollect);
  BallAt(5.0f);
  const V3 near = TileAnimator::BallPos + V3(0.375f, 0.0f, 0.5f);
  t->PickupTransform->SetPosition(near);
  Frame(kDt);
  EXPECT_EQ(scored, 1);
  EXPECT_EQ(t->PickupTransform->Position(), near);
  EXPECT_FALSE(Registered());
}

}  // namespace
}  // namespace anim_test
