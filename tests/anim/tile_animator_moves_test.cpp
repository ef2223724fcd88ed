// The pose routines on a fixed frame time of 1/60 s, driven through the frame update and the dispatcher
// (or called straight, for the routines that other routines call).
#include <gtest/gtest.h>

#include <cmath>

#include "anim_fixture.h"
#include "support/log_capture.h"
#include "util/scene/float_anim.h"
#include "support/fake_tile_acts.h"

namespace anim_test {
namespace {

// Each frame advances by this step, and the expected glides and spins below are worked out from
// it.
constexpr float kDt = 1.0f / 60.0f;
// The share of a gliding model's offset left after one frame when the smoothed frame time equals the
// frame time: (1 + 2) / (1 + 2 + 0.48 × 4 + 0.235 × 8).
constexpr float kGlideLeft = 3.0f / 6.8f;

// A test registers a tile, hangs on it the child transforms that the routine moves, and then runs
// frames at chosen distances and reads the pose back. Order matters: several routines do a step
// only if an earlier frame saw the row far enough ahead. Tests that call a routine directly end
// the row's pass themselves between calls.
class MovesTest : public AnimTest {
 protected:
  static constexpr int kRow = 10;
  // Registers the tile at (kRow, column) and runs one frame with the row at distance d.
  Tile* Registered(A kind, int column = 2) {
    TileAnimator::Add(Trio(0, kRow, column), kind);
    return Cell(kRow, column);
  }
  void FrameAt(float d) {
    DistanceTo(kRow, d);
    Frame(kDt);
  }
  engine::Transform* Addition(Tile* t) { return t->m_AdditionTransform = Child(t, "addition"); }
};

TEST_F(MovesTest, AForwardMoverSlidesUpToItsRowsAndHolds) {
  Tile* t = Registered(A::EnemyLv37Forward2Tile);
  engine::Transform* model = Addition(t);
  // The height is 5 - d held between 0 and 2: nothing at 5 rows, 1 at 4, and the full 2 from 3
  // rows on, also after the row has passed the ball.
  const struct {
    float d;
    float y;
  } steps[] = {{6.0f, 0.0f}, {5.0f, 0.0f}, {4.0f, 1.0f}, {3.0f, 2.0f}, {1.0f, 2.0f}, {-5.0f, 2.0f}};
  for (const auto& s : steps) {
    FrameAt(s.d);
    EXPECT_FLOAT_EQ(model->LocalPosition().y, s.y) << "d " << s.d;
  }
  // 7 lies outside the 0 to 2 that the steps produce, so finding it unchanged shows that the frame
  // wrote nothing.
  model->SetLocalPosition(engine::Vector3(0.0f, 7.0f, 0.0f));
  FrameAt(-5.1f);
  EXPECT_FLOAT_EQ(model->LocalPosition().y, 7.0f) << "no longer updated past 5 rows behind";
}

TEST_F(MovesTest, AClubIsPlacedAtItsOffsetAndGlidesBackFromFiveRows) {
  Tile* t = Registered(A::EnemyLv46ClubMoveLeft);
  engine::GameObject* model = engine::GameObject::Create("part1");
  auto* clips = model->AddComponent<engine::Animation>();
  clips->AddClip(std::make_shared<engine::AnimationClip>(), "anim1");
  // The model starts hidden, so the first far frame must both show it and start its clip.
  model->SetActive(false);
  t->newAnimTrasFromAnimation = clips;
  FrameAt(12.0f);
  EXPECT_TRUE(model->ActiveSelf());
  EXPECT_TRUE(clips->IsPlaying("anim1"));
  EXPECT_EQ(model->GetTransform()->LocalPosition(), engine::Vector3(-1.0f, 0.0f, 0.0f));
  FrameAt(6.0f);
  EXPECT_FLOAT_EQ(model->GetTransform()->LocalPosition().x, -1.0f) << "nothing moves between 10 and 5 rows";
  FrameAt(5.0f);
  // One frame of gliding leaves 0.441 of the offset of -1. The next frame takes the same share of
  // what remains, hence the square below.
  EXPECT_NEAR(model->GetTransform()->LocalPosition().x, -kGlideLeft, 1e-5f);
  FrameAt(4.9f);
  EXPECT_NEAR(model->GetTransform()->LocalPosition().x, -kGlideLeft * kGlideLeft, 1e-5f);
  // Four frames have run but one record was made, so the count marks a single step and isn't a
  // frame counter.
  EXPECT_EQ(TileAnimator::animatedRows[0].Item(0)->GetRecordCount(), 1);
}

TEST_F(MovesTest, AClubFirstSeenWithinTenRowsIsNeverPlacedOrPlayed) {
  Tile* t = Registered(A::EnemyLv46ClubMoveRight);
  engine::GameObject* model = engine::GameObject::Create("part1");
  auto* clips = model->AddComponent<engine::Animation>();
  clips->AddClip(std::make_shared<engine::AnimationClip>(), "anim1");
  t->newAnimTrasFromAnimation = clips;
  // The first frame comes at 8 rows, already inside the 10-row mark, so the placing step has been
  // missed. The later frames must not make up for it by starting the clip or shifting the model.
  for (float d : {8.0f, 5.0f, 3.0f}) FrameAt(d);
  EXPECT_FALSE(clips->IsPlaying("anim1"));
  EXPECT_EQ(model->GetTransform()->LocalPosition(), engine::Vector3(0.0f, 0.0f, 0.0f));
}

TEST_F(MovesTest, AMovingTileOffsetsItsAdditionAndGlidesItBack) {
  Tile* t = Registered(A::EnemyLv46TileMoveForword);
  engine::Transform* model = Addition(t);
  FrameAt(11.0f);
  EXPECT_EQ(model->LocalPosition(), engine::Vector3(0.0f, 1.0f, 0.0f));
  // The jump from 11 to 4 rows skips the 5-row mark itself, yet the glide still begins and has run
  // for exactly one frame here.
  FrameAt(4.0f);
  EXPECT_NEAR(model->LocalPosition().y, kGlideLeft, 1e-5f);
}

TEST_F(MovesTest, GroundTilesBobAlongTheTrackInATriangleWave) {
  struct Case {
    A kind;
    float d;
    float y;
  };
  // The height is the distance to the nearest multiple of 8 divided by 4: d 2 gives 0.5, and d 12
  // is 4 from 8 and gives 1. The Before kind is the same wave with its sign turned, so d 6 gives
  // -0.5. At 16.5 rows the ground part isn't touched and keeps its starting height.
  const Case cases[] = {
      {A::GroundTileAfter, 4.0f, 1.0f},  {A::GroundTileAfter, 2.0f, 0.5f},   {A::GroundTileAfter, 0.0f, 0.0f},
      {A::GroundTileAfter, -4.0f, 1.0f}, {A::GroundTileAfter, 12.0f, 1.0f},  {A::GroundTileAfter, 16.5f, 9.0f},
      {A::GroundTileBefore, 4.0f, -1.0f}, {A::GroundTileBefore, 6.0f, -0.5f},
  };
  for (const Case& c : cases) {
    // Each case uses the same cell, so the registry is forgotten first; otherwise the combination
    // rules would decide which kind stays.
    ProcessReset::Forget<TileAnimator>();
    Tile* t = Registered(c.kind);
    t->m_GeoTransform = Child(t, "ground");
    // 9 is outside the wave's range of -1 to 1, which makes an untouched part recognisable.
    t->m_GeoTransform->SetLocalPosition(engine::Vector3(0.0f, 9.0f, 0.0f));
    FrameAt(c.d);
    EXPECT_FLOAT_EQ(t->m_GeoTransform->LocalPosition().y, c.y) << anim_types::Name(c.kind) << " at " << c.d;
  }
}

TEST_F(MovesTest, SidewaysJumpTilesBobAcrossTheTrack) {
  Tile* t = Registered(A::Riser);
  t->m_GeoTransform = Child(t, "ground");
  DistanceTo(kRow, 4.0f);
  // Same wave as above, but applied to x: 4 rows give the full 1, and the last argument set to
  // false turns the sign. The Riser registration only supplies the row and item for the direct
  // call.
  TileAnimator::BaseMoveJumpTile(0, 0, 1, 0, true);
  EXPECT_FLOAT_EQ(t->m_GeoTransform->LocalPosition().x, 1.0f);
  TileAnimator::animatedRows[0].OnRowEnd();
  TileAnimator::BaseMoveJumpTile(0, 0, 1, 0, false);
  EXPECT_FLOAT_EQ(t->m_GeoTransform->LocalPosition().x, -1.0f);
}

TEST_F(MovesTest, APartTurnsBackFromSevenRowsAndIsZeroedOnce) {
  Tile* t = Registered(A::EnemyLv44_LeftBottom);
  t->AltAnimTransform = Child(t, "part");
  auto angle = [&] { return t->AltAnimTransform->EulerAngles().z; };
  FrameAt(7.5f);
  // The angle is (d - 2) / 5 of 180 degrees, held at its ends: 7.5 rows give the full 180, 4.5
  // rows give 2.5 / 5, which is 90, and 1 row gives 0.
  EXPECT_NEAR(angle(), 180.0f, 1e-3f);
  FrameAt(4.5f);
  EXPECT_NEAR(angle(), 90.0f, 1e-3f);
  FrameAt(1.0f);
  EXPECT_NEAR(angle(), 0.0f, 1e-3f);
  // An angle set from outside after the zeroing must survive the next near frame, because the
  // zeroing isn't repeated.
  t->AltAnimTransform->SetEulerAngles(engine::Vector3(0.0f, 0.0f, 50.0f));
  FrameAt(0.5f);
  EXPECT_NEAR(angle(), 50.0f, 1e-3f) << "zeroed once only";
}

TEST_F(MovesTest, APartFirstSeenWithinSevenRowsIsNotZeroed) {
  Tile* t = Registered(A::EnemyLv44_LeftTop);
  t->AltAnimTransform = Child(t, "part");
  FrameAt(5.0f);
  // (5 - 2) / 5 of 180 is 108. Without an earlier frame beyond 7 rows the part isn't zeroed at 1
  // row either, and it stays at the last angle it was given.
  EXPECT_NEAR(t->AltAnimTransform->EulerAngles().z, 108.0f, 1e-3f);
  FrameAt(1.0f);
  EXPECT_NEAR(t->AltAnimTransform->EulerAngles().z, 108.0f, 1e-3f);
}

TEST_F(MovesTest, TheBigAirPickupSinksTowardTheBallAndSpinsFaster) {
  struct Case {
    bool star;
    float d;
    float height;
  };
  // The offset grows from 0 at 5 rows to 1.5 at the ball and is held there: 2.5 rows give 1.5 ×
  // 2.5 / 5 = 0.75. Without a star it's applied to y, with a star to z with the opposite sign.
  const Case cases[] = {{false, 2.5f, 0.75f}, {false, 0.0f, 1.5f}, {false, -4.0f, 1.5f},
                        {true, 2.5f, -0.75f}, {true, 0.0f, -1.5f}};
  for (const Case& c : cases) {
    ProcessReset::Forget<TileAnimator>();
    Tile* t = Registered(A::PickupAirBig);
    t->HasStar = c.star;
    t->PickupTransform = Child(t, "pickup");
    t->PickupTransform->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    // The rotation is reset so that the angle read below is one frame's spin alone: 300 degrees
    // per second over 1/60 s is 5 degrees.
    t->PickupTransform->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    FrameAt(c.d);
    const engine::Vector3 p = t->PickupTransform->LocalPosition();
    EXPECT_FLOAT_EQ(c.star ? p.z : p.y, c.height) << "star " << c.star << " at " << c.d;
    EXPECT_NEAR(t->PickupTransform->LocalEulerAngles().y, 300.0f * kDt, 1e-3f);
  }
}

TEST_F(MovesTest, TheBigAirPickupIsShownAtRestFarAheadAndWarnsWithoutItsPickup) {
  Tile* t = Registered(A::PickupAirBig);
  Addition(t)->GetGameObject()->SetActive(false);
  t->PickupTransform = Child(t, "pickup");
  // Starting at 1.5, the near end of its travel, shows that the far frame actively puts the pickup
  // back to 0.
  t->PickupTransform->SetLocalPosition(engine::Vector3(0.0f, 1.5f, 0.0f));
  FrameAt(9.0f);
  EXPECT_TRUE(t->m_AdditionTransform->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(t->PickupTransform->LocalPosition().y, 0.0f);
  // Far ahead the spin is 20 degrees per second, a third of a degree in one frame.
  EXPECT_NEAR(t->PickupTransform->LocalEulerAngles().y, 20.0f * kDt, 1e-3f);
  t->PickupTransform = nullptr;
  // The capture starts after the good frame. The message is matched only up to the tile info,
  // whose text is left open.
  testing_support::LogCapture log;
  FrameAt(8.0f);
  EXPECT_TRUE(log.Contains("TLAN: DEBUG: Unable to find Pickup to spin on tile " + t->ToString() +
                           " (anim tile index 0, 10, 2 with animation PickupAirBig, tile info "));
}

TEST_F(MovesTest, BladesSoundTwiceACycleAndNeverInTheirFirstFrame) {
  Tile* t = Registered(A::Riser);
  t->AnimTransform = Child(t, "anim");
  int sounds = 0;
  testing_support::FakeTileActs::Get().playSound = [&](Tile&) { ++sounds; };
  DistanceTo(kRow, 20.0f);
  // The first call makes no sound, whatever point of the cycle the tile is registered at.
  TileAnimator::SpinSpinner(0, 0, 4.0f, 0.0f, 0.0f);
  EXPECT_EQ(sounds, 0);
  // 16 rows of the ball's advance are two cycles of 8 rows.
  for (int step = 1; step <= 160; ++step) {
    // Each step stands for a frame of its own, so the row's pass is ended before the distance
    // changes.
    TileAnimator::animatedRows[0].OnRowEnd();
    DistanceTo(kRow, 20.0f - 0.1f * static_cast<float>(step));
    TileAnimator::SpinSpinner(0, 0, 4.0f, 0.0f, 0.0f);
  }
  // Two cycles with two sounds each. The steps of 0.1 row give 80 calls to a cycle.
  EXPECT_EQ(sounds, 4);
}

TEST_F(MovesTest, SlidersTakeTheirColumnsOffsetAndRunMirroredToTheLeft) {
  struct Case {
    Direction dir;
    float offset;
  };
  // Column 3 takes the offset 0.1, and the Left direction negates it. No offset is passed when the
  // tile is added, so the value read back from the row was stored by the routine itself.
  for (const Case& c : {Case{Direction::Null, 0.1f}, Case{Direction::Left, -0.1f}}) {
    ProcessReset::Forget<TileAnimator>();
    TileAnimator::Add(Trio(0, kRow, 3), A::Roller, MathUtils::Tri(false), c.dir);
    Tile* t = Cell(kRow, 3);
    t->SliderTransform = Child(t, "slider");
    t->AltAnimTransform = Child(t, "roll");
    DistanceTo(kRow, 3.0f);
    TileAnimator::PacePacer(0, 0, true, 0.0f);
    EXPECT_EQ(TileAnimator::animatedRows[0].GetOffsetPure(0), std::optional<float>(c.offset));
    // At 3 rows the plain slider gets 0.15 - 0.1 = 0.05. The left one gets 0.15 + 0.1 = 0.25 and
    // is then mirrored to 0.75.
    float x = 3.0f / 20.0f - c.offset;
    if (c.dir == Direction::Left) x = 1.0f - x;
    const float w = FloatAnim::Wave11(x);
    EXPECT_NEAR(t->SliderTransform->Position().x, 2.5f - 2.0f * w, 1e-4f);
    const engine::Vector3 roll = t->AltAnimTransform->LocalEulerAngles();
    // The wave can be negative while Euler angles may read back as 0 to 360, so both sides are
    // folded into one turn before they are compared.
    EXPECT_NEAR(std::fmod(roll.z + 360.0f, 360.0f), std::fmod(180.0f * w + 360.0f, 360.0f), 1e-2f);
  }
}

TEST_F(MovesTest, ASliderOffTheBoardIsRemovedAndAColumnOutsideTheTrackTakesOffsetZero) {
  TileAnimator::Add(Trio(0, kRow, 7), A::Slider);
  TileAnimator::Add(Trio(0, kRow + 100, 2), A::Slider);
  testing_support::LogCapture log;
  // Column 7 fails twice: it has no offset of its own, which is logged and replaced by 0, and then
  // no tile is found, which is logged and queues item 0 for removal.
  TileAnimator::PacePacer(0, 0, false, 0.0125f);
  EXPECT_TRUE(log.Contains("TLAN: ERROR: Received unexpected tileIndex of 7 for animated row number 0 10"));
  EXPECT_EQ(TileAnimator::animatedRows[0].GetOffsetPure(0), std::optional<float>(0.0f));
  EXPECT_TRUE(log.Contains("TLAN: ERROR: Invalid slider tile 0, 10, 7 (0, 0)"));
  ASSERT_EQ(TileAnimator::completedTiles, std::vector<int>{0});
  // No frame runs here to empty the queue, so it's cleared by hand before the second slider is
  // tried.
  TileAnimator::completedTiles.clear();
  // Column 2 is valid, so this slider fails only because its track row lies off the board.
  TileAnimator::PacePacer(1, 0, false, 0.0125f);
  EXPECT_TRUE(log.Contains("TLAN: ERROR: Invalid slider tile 0, 110, 2 (1, 0)"));
}

TEST_F(MovesTest, ATurnedTileStandsAtItsAngleAndSwingsBackStraight) {
  Tile* t = Registered(A::Rotation);
  t->yAngle = 90.0f;
  auto angle = [&] { return t->GetTransform()->EulerAngles().y; };
  FrameAt(17.5f);
  EXPECT_FALSE(t->yAngleIsInit) << "nothing beyond 17 rows";
  // 12 rows is near enough to set the tile to its angle and mark that as done. The swing back is
  // half finished at 6 rows and complete at 3.
  FrameAt(12.0f);
  EXPECT_TRUE(t->yAngleIsInit);
  EXPECT_NEAR(angle(), 90.0f, 1e-3f);
  FrameAt(6.0f);
  EXPECT_NEAR(angle(), 45.0f, 1e-3f);
  FrameAt(3.0f);
  // A straight tile may read as 360 degrees, which the remainder turns into 0.
  EXPECT_NEAR(std::fmod(angle(), 360.0f), 0.0f, 1e-3f);
}

TEST_F(MovesTest, ATurnedTileWithoutAnAngleOrHiddenIsLeftAlone) {
  Tile* t = Registered(A::Rotation);
  // 30 degrees is neither straight nor a stored angle, so any write by the routine would show.
  t->GetTransform()->SetEulerAngles(engine::Vector3(0.0f, 30.0f, 0.0f));
  for (float d : {12.0f, 6.0f, 3.0f}) FrameAt(d);
  EXPECT_FALSE(t->yAngleIsInit);
  EXPECT_NEAR(t->GetTransform()->EulerAngles().y, 30.0f, 1e-3f);
  // Now the tile has an angle but is hidden, and it must still not be marked as set.
  t->yAngle = 90.0f;
  t->IsHidden = true;
  FrameAt(6.0f);
  EXPECT_FALSE(t->yAngleIsInit);
}

}  // namespace
}  // namespace anim_test
