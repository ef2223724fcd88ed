// Lasers, flood lasers, Tesla coils and spotlights, on a fixed frame time of 1/60 s, driven through the
// frame update and the dispatcher.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "anim_fixture.h"
#include "engine/math/rotation.h"
#include "engine/render/particle_system.h"
#include "support/log_capture.h"
#include "util/scene/float_anim.h"
#include "util/scene/frame_anim.h"
#include "support/fake_tile_acts.h"

namespace anim_test {
namespace {

constexpr float kDt = 1.0f / 60.0f;
using V3 = engine::Vector3;

// Keeps the row of the last registered tile, so FrameAt and the checks follow whichever row a test
// picked. The default row is 20, far enough from the start of the board for a laser's full heat
// line of 15 cells.
class LasersTest : public AnimTest {
 protected:
  static constexpr int kRow = 20;
  // Also installs both sound hooks, so the counters run from the first frame on. They add up over
  // a whole test unless it zeroes them.
  Tile* Registered(A kind, int row = kRow) {
    m_row = row;
    TileAnimator::Add(Trio(0, row, 2), kind);
    testing_support::FakeTileActs::Get().playSound = [this](Tile&) { ++sounds; };
    testing_support::FakeTileActs::Get().playAltSound = [this](Tile&) { ++altSounds; };
    return Cell(row, 2);
  }
  // A laser's head, two parts and an addition of two frames.
  Tile* Laser(A kind, int row = kRow) {
    Tile* t = Registered(kind, row);
    t->AnimTransform = Child(t, "anim");
    t->AnimPartTransforms = {Child(t, "part"), Child(t, "part")};
    Switchable(t);
    return t;
  }
  // Gives the tile an addition with two states, 0 at rest and 1 once switched. The children must
  // exist before the sequence is built, as it is made from the addition and the name prefix they
  // share.
  void Switchable(Tile* t) {
    t->m_AdditionTransform = Child(t, "addition");
    for (const char* name : {"state0", "state1"}) {
      engine::GameObject::Create(name)->GetTransform()->SetParent(t->m_AdditionTransform, false);
    }
    t->tileAdditionSwitch = FrameAnim::SequenceAuto(t->m_AdditionTransform, "state");
    t->IsAdditionSwitchable = true;
  }
  void FrameAt(float d) {
    DistanceTo(m_row, d);
    Frame(kDt);
  }
  // Needs a tile to have been registered first, since it reads the first animated row without
  // asking whether there is one.
  bool Registered() const { return TileAnimator::animatedRows[0].IsNotEmpty(); }
  // Collects the rows of column 2 that are both flagged dangerous and of the given type. They come
  // out in ascending order, so the result can be compared with Rows directly.
  std::vector<int> HeatRows(Tile::DangerType danger) {
    std::vector<int> rows;
    for (int row = 0; row < kRows; ++row) {
      if (Cell(row, 2) && Cell(row, 2)->IsDangerous && Cell(row, 2)->dangerType == danger) rows.push_back(row);
    }
    return rows;
  }
  // Both ends are included: Rows(6, 20) has 15 entries.
  static std::vector<int> Rows(int from, int to) {
    std::vector<int> rows;
    for (int r = from; r <= to; ++r) rows.push_back(r);
    return rows;
  }

  int m_row = kRow;
  int sounds = 0;
  int altSounds = 0;
};

TEST_F(LasersTest, ALaserChargesFiresOnceReturnsAndLeavesARowAfterTheBall) {
  Tile* t = Laser(A::Laser);
  engine::Transform* head = t->AnimTransform;
  engine::Transform* part = t->AnimPartTransforms[0];
  // Seen once before the band, so that the sound in the next frame belongs to reaching 15 rows.
  FrameAt(16.0f);
  EXPECT_EQ(sounds, 0);
  FrameAt(15.0f);
  EXPECT_EQ(sounds, 1) << "the charge sound, at the band's first bound";
  FrameAt(5.0f);
  EXPECT_NEAR(part->LocalPosition().x, 0.05f, 1e-6f) << "still charging at exactly 5 rows";
  // The sine is taken at 15 whole turns, so the head is back at about 0 when the charge ends.
  EXPECT_NEAR(head->LocalPosition().y, 0.075f * std::sin(FloatAnim::TwoPi * 15.0f), 1e-5f);
  EXPECT_EQ(altSounds, 0);
  // Crossing 5 rows fires everything in one frame: the second sound, the switch, the shake and the
  // heat line.
  FrameAt(4.99f);
  EXPECT_EQ(altSounds, 1);
  EXPECT_EQ(t->tileAdditionSwitch.GetCurrentIndex(), 1);
  ASSERT_EQ(CameraControl::Shakes.size(), 1u);
  EXPECT_FLOAT_EQ(CameraControl::Shakes[0].force, FloatAnim::Smooth(0.8f, true, false));
  EXPECT_TRUE(CameraControl::Shakes[0].postEffect);
  // The line runs from the laser's row 20 down to 20 - 14 = 6, towards the ball.
  EXPECT_EQ(HeatRows(Tile::DangerType::Heat), Rows(6, 20)) << "15 cells of its column, its own included";
  FrameAt(4.5f);
  EXPECT_NEAR(head->LocalPosition().z, 1.0f, 1e-5f);
  // Between 4.5 rows and the ball's arrival the head goes back from 1 to 0, while the part has
  // slid in and turned by -90 degrees. One row later the part is out and straight again.
  FrameAt(0.0f);
  EXPECT_NEAR(head->LocalPosition().z, 0.0f, 1e-5f);
  EXPECT_NEAR(part->LocalPosition().x, 0.0f, 1e-6f);
  EXPECT_LT(engine::Angle(part->LocalRotation(), engine::Euler(0.0f, -90.0f, 0.0f)), 0.05f);
  EXPECT_EQ(t->tileAdditionSwitch.GetCurrentIndex(), 1);
  FrameAt(-0.5f);
  EXPECT_EQ(t->tileAdditionSwitch.GetCurrentIndex(), 0) << "switched back once the ball has passed";
  FrameAt(-1.0f);
  EXPECT_NEAR(part->LocalPosition().x, 0.05f, 1e-6f);
  EXPECT_LT(engine::Angle(part->LocalRotation(), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f)), 0.05f);
  EXPECT_TRUE(Registered());
  EXPECT_EQ(t->tileAdditionSwitch.GetCurrentIndex(), 0);
  // At exactly -1 the laser is still registered; the bound has to be passed.
  FrameAt(-1.01f);
  EXPECT_FALSE(Registered());
  // Every frame since the shot was below 5 rows too, so this shows that firing happens once and
  // not per frame.
  EXPECT_EQ(altSounds, 1);
  EXPECT_EQ(CameraControl::Shakes.size(), 1u);
}

TEST_F(LasersTest, HeatLinesStayInTheirSegmentAndMarkTheSecondFloorOnlyForLasers) {
  const struct {
    A kind;
    int row;
    bool second;
    Tile::DangerType danger;
    // The first row of the expected line. From row 10 fifteen cells would reach row -4, so the
    // line is cut off at 0; from row 20 it ends at 6. A flood laser marks plain Heat even on the
    // second floor.
    int from;
  } cases[] = {
      {A::Laser, 10, false, Tile::DangerType::Heat, 0},
      {A::Laser, 20, false, Tile::DangerType::Heat, 6},
      {A::Laser, 20, true, Tile::DangerType::SecondHeat, 6},
      {A::FloodLaser, 20, true, Tile::DangerType::Heat, 6},
  };
  for (const auto& c : cases) {
    ProcessReset::Forget<TileAnimator>();
    // The heat marks sit on the board's cells and would carry over into the next case, so the
    // board is rebuilt before the new tile is registered.
    m_board.Reset();
    m_board.AddSegment(SegmentType::Level);
    Tile* t = Laser(c.kind, c.row);
    t->IsSecondFloor = c.second;
    // A frame beyond 5 rows has to come first, as a laser first met closer than that does not
    // fire.
    FrameAt(10.0f);
    FrameAt(4.9f);
    EXPECT_EQ(HeatRows(c.danger), Rows(c.from, c.row)) << anim_types::Name(c.kind) << " row " << c.row;
  }
}

TEST_F(LasersTest, LasersFirstSeenWithinFiveRowsFireNothing) {
  for (A kind : {A::Laser, A::FloodLaser}) {
    ProcessReset::Forget<TileAnimator>();
    altSounds = 0;
    Tile* t = Laser(kind);
    FrameAt(4.0f);
    // The second frame shows that the shot is not merely put off by a late meeting.
    FrameAt(3.0f);
    EXPECT_EQ(altSounds, 0) << anim_types::Name(kind);
    EXPECT_TRUE(CameraControl::Shakes.empty());
    EXPECT_EQ(t->tileAdditionSwitch.GetCurrentIndex(), 0);
    EXPECT_TRUE(HeatRows(Tile::DangerType::Heat).empty());
  }
}

TEST_F(LasersTest, AFloodLasersPartsStayTurnedAndItIsNeverReleased) {
  Tile* t = Laser(A::FloodLaser);
  FrameAt(10.0f);
  EXPECT_EQ(t->AnimPartTransforms[0]->LocalPosition(), V3(0.0f, 0.0f, 0.0f)) << "its parts do not slide";
  FrameAt(4.9f);
  // The last two distances are past -1, where a plain laser switches back and leaves.
  for (float d : {4.0f, 0.0f, -1.5f, -6.0f}) FrameAt(d);
  EXPECT_LT(engine::Angle(t->AnimPartTransforms[1]->LocalRotation(), engine::Euler(180.0f, 0.0f, 0.0f)), 0.05f);
  EXPECT_EQ(t->tileAdditionSwitch.GetCurrentIndex(), 1) << "not switched back";
  EXPECT_TRUE(Registered());
}

TEST_F(LasersTest, ALaserWithoutItsHeadReportsItOnceAndStillFiresAndLeaves) {
  Tile* t = Laser(A::Laser);
  t->AnimTransform = nullptr;
  // Capturing starts before the first frame, so a report made on any of the five frames is
  // counted.
  testing_support::LogCapture log;
  // One distance for each stage: two while charging, one just after the shot, one on the return
  // and one past the release. The missing head must not stop any of them.
  for (float d : {12.0f, 8.0f, 4.9f, 2.0f, -1.5f}) FrameAt(d);
  int reports = 0;
  for (const auto& line : log.Texts()) reports += line.find("lacks its head") != std::string::npos;
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(altSounds, 1);
  EXPECT_FALSE(Registered());
}

class TeslaTest : public LasersTest {
 protected:
  // Part 0 is the tower and parts 1 to 3 are the coils. The sparks start inactive, so seeing them
  // active means the routine switched them on.
  Tile* Coil() {
    Tile* t = Registered(A::Tesla);
    Switchable(t);
    for (int i = 0; i < 4; ++i) t->AnimPartTransforms.push_back(Child(t, "part"));
    engine::GameObject* sparks = engine::GameObject::Create("sparks");
    effect = sparks->AddComponent<engine::ParticleSystem>();
    sparks->SetActive(false);
    t->AnimParticleSystem = effect;
    return t;
  }
  std::vector<float> Heights(Tile* t) {
    std::vector<float> out;
    for (engine::Transform* p : t->AnimPartTransforms) out.push_back(p->LocalPosition().y);
    return out;
  }
  engine::ParticleSystem* effect = nullptr;
};

TEST_F(TeslaTest, ATeslaCoilRaisesItsTowerThenItsCoilsAndSparksUntilTheBallArrives) {
  Tile* t = Coil();
  FrameAt(14.0f);
  EXPECT_EQ(Heights(t), (std::vector<float>{-1.1f, -0.2f, -0.55f, -0.9f})) << "at rest at 14 rows";
  EXPECT_EQ(altSounds, 0);
  FrameAt(11.0f);
  EXPECT_EQ(altSounds, 1);
  // The tower rises from 14 to 8 rows. At 11 it is half way, and the sine of half of HalfPi leaves
  // it at about -0.778.
  EXPECT_NEAR(Heights(t)[0], -1.1f * std::sin(0.5f * FloatAnim::HalfPi), 1e-5f);
  FrameAt(8.0f);
  EXPECT_NEAR(Heights(t)[0], 0.0f, 1e-6f);
  EXPECT_FALSE(effect->GetGameObject()->ActiveSelf()) << "no sparks at exactly 8 rows";
  FrameAt(7.0f);
  EXPECT_TRUE(effect->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(effect->IsPlaying());
  // The second sound comes with the sparks, once the ball is closer than 8 rows.
  EXPECT_EQ(altSounds, 2);
  FrameAt(6.0f);
  for (float h : Heights(t)) EXPECT_NEAR(h, 0.0f, 1e-6f);
  FrameAt(0.0f);
  EXPECT_TRUE(effect->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(Registered());
  // The sparks last up to and including d = 0. The first frame past that stops them and releases
  // the coil together.
  FrameAt(-0.01f);
  EXPECT_FALSE(effect->IsPlaying());
  EXPECT_FALSE(Registered());
  EXPECT_EQ(altSounds, 2);
}

TEST_F(TeslaTest, ATeslaCoilFirstSeenWithinEightRowsIsSilentButStillSparks) {
  Tile* t = Coil();
  // At 7 rows the tower's rise is already over, so it has to stand at 0 without having been moved
  // there step by step.
  FrameAt(7.0f);
  FrameAt(6.5f);
  EXPECT_EQ(altSounds, 0);
  EXPECT_TRUE(effect->GetGameObject()->ActiveSelf());
  EXPECT_NEAR(Heights(t)[0], 0.0f, 1e-6f);
}

TEST_F(TeslaTest, ATeslaCoilOnATrackTurnedOverFacesSideways) {
  for (float turn : {180.0f, 90.0f}) {
    ProcessReset::Forget<TileAnimator>();
    Tile* t = Coil();
    engine::Transform* grandparent = Child(t, "grandparent");
    engine::Transform* parent = engine::GameObject::Create("parent")->GetTransform();
    parent->SetParent(grandparent, false);
    // The turn is put on the grandparent, two levels above the addition, so a routine that looked
    // at the parent's own local rotation would not see it.
    t->m_AdditionTransform->SetParent(parent, false);
    grandparent->SetEulerAngles(V3(0.0f, 0.0f, turn));
    FrameAt(12.0f);
    // These are world rotations. A turn of 180 degrees gives a facing of 270 about y; with 90 the
    // addition is upright in the world, although its grandparent is not.
    const engine::Quaternion expected = turn == 180.0f ? engine::Euler(0.0f, 270.0f, 0.0f) : engine::Quaternion(1, 0, 0, 0);
    EXPECT_LT(engine::Angle(t->m_AdditionTransform->Rotation(), expected), 0.05f) << turn;
  }
}

TEST_F(LasersTest, ASpotlightSwingsOncePerFourBeatsAndSwitchesItsAdditionOnce) {
  // Four beats of 2 rows make one full swing every 8 rows.
  LevelDesigner::CurrentWorldData().BeatLength = 2.0f;
  Tile* t = Registered(A::Spotlight);
  t->AnimTransform = Child(t, "lamp");
  Switchable(t);
  auto swing = [&] {
    const float z = t->AnimTransform->LocalEulerAngles().z;
    // Folds 0..360 to -180..180, so that a swing to the other side reads as negative: 338.8
    // becomes -21.2.
    return z > 180.0f ? z - 360.0f : z;
  };
  FrameAt(17.0f);
  const float at17 = swing();
  EXPECT_EQ(t->tileAdditionSwitch.GetCurrentIndex(), 0);
  FrameAt(15.0f);
  EXPECT_EQ(t->tileAdditionSwitch.GetCurrentIndex(), 1);
  FrameAt(9.0f);  // 8 rows on: one full swing
  EXPECT_NEAR(swing(), at17, 1e-2f);
  // The phase is the fraction of -d/8: 17 rows give 0.875 and an angle of about -21.2 degrees, 13
  // rows give 0.375 and the opposite angle, and 10 rows give 0.75, the end at -30.
  EXPECT_NEAR(at17, 30.0f * std::sin(FloatAnim::TwoPi * 0.875f), 1e-2f);
  // The distance jumps back here. The angle depends on the distance alone, so the order of the
  // frames does not matter to it.
  FrameAt(13.0f);  // half a swing from there
  EXPECT_NEAR(swing(), -at17, 1e-2f);
  FrameAt(10.0f);  // the far end of the swing
  EXPECT_NEAR(swing(), -30.0f, 1e-2f);
  EXPECT_EQ(t->tileAdditionSwitch.GetCurrentIndex(), 1) << "switched once";
  // Takes the lamp away in mid-run. Unlike a laser without its head, which reports once, this is
  // reported again in both of the frames that follow.
  t->AnimTransform = nullptr;
  testing_support::LogCapture log;
  FrameAt(8.0f);
  FrameAt(7.0f);
  int reports = 0;
  for (const auto& line : log.Texts()) reports += line.find("has no lamp to swing") != std::string::npos;
  EXPECT_EQ(reports, 2) << "every frame, and the spotlight stays registered";
  EXPECT_TRUE(Registered());
}

}  // namespace
}  // namespace anim_test
