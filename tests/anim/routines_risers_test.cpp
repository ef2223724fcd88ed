// Floaters, towers, buildings, trees, palm trees, pyramids and pillars, on a fixed frame time of 1/60 s,
// driven through the frame update and the dispatcher.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "anim_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/math/rotation.h"
#include "support/log_capture.h"
#include "util/scene/float_anim.h"
#include "support/fake_tile_acts.h"

namespace anim_test {
namespace {

// Checks tiles that rise, unfold or flip as the ball approaches, by sampling part heights and
// angles at chosen distances and at the edges of each movement. Parts are addressed by their index
// in the tile's list, so the order in which a test creates them decides their role. Frames run
// from far to near, because sounds, shakes and some poses happen once and depend on what earlier
// frames saw. Most tests also check when the tile is released, and some show that a late first
// frame changes the behaviour.
constexpr float kDt = 1.0f / 60.0f;
using V3 = engine::Vector3;

// Like a single-tile stage: one registered tile, counters for its two sounds and a distance helper
// tied to the row in use.
class RisersTest : public AnimTest {
 protected:
  static constexpr int kRow = 10;
  // Remembers the row so that FrameAt measures from the tile just added. The alt flag selects
  // variants of trees, pyramids and pillars, and the offset is used by the pillars.
  Tile* Registered(A kind, MathUtils::Tri alt = MathUtils::Tri(false), int row = kRow, std::optional<float> offset = {}) {
    m_row = row;
    TileAnimator::Add(Trio(0, row, 2), kind, alt, Direction::Null, offset);
    Tile* t = Cell(row, 2);
    testing_support::FakeTileActs::Get().playSound = [this](Tile&) { ++sounds; };
    testing_support::FakeTileActs::Get().playAltSound = [this](Tile&) { ++altSounds; };
    return t;
  }
  void FrameAt(float d) {
    DistanceTo(m_row, d);
    Frame(kDt);
  }
  // Replaces the tile's parts with n new children at rest and returns a copy of the list. The
  // children share one name, so only their index tells them apart.
  std::vector<engine::Transform*> Parts(Tile* t, int n) {
    t->AnimPartTransforms.clear();
    for (int i = 0; i < n; ++i) t->AnimPartTransforms.push_back(Child(t, "part"));
    return t->AnimPartTransforms;
  }
  bool Registered() const { return TileAnimator::animatedRows[0].IsNotEmpty(); }
  // Angle between two rotations. It treats 360 and 0 as equal, which a comparison of Euler angles
  // would not.
  static float Degrees(const engine::Quaternion& a, const V3& euler) { return engine::Angle(a, engine::Euler(euler)); }

  int m_row = kRow;
  int sounds = 0;
  int altSounds = 0;
};

// Between 10 and 3 rows the tile turns by 180 degrees, from 270 through 360 to 450, which is 90,
// while z goes from 0 to -2. It then tips over by 7.5 degrees at 1.5 rows and comes to rest at 90
// on landing. Landing needs a distance below 1.
TEST_F(RisersTest, AFloaterFlipsOverInsideItsBandFoldsItsFlapsAndLandsWithOneSound) {
  Tile* t = Registered(A::Floater);
  t->AnimTransform = Child(t, "anim");
  t->ShadowAltTransform = Child(t, "shadowAlt");
  const auto flaps = Parts(t, 2);
  for (engine::Transform* f : flaps) f->SetLocalEulerAngles(V3(70.45f, 0.0f, 0.0f));
  FrameAt(10.5f);
  EXPECT_EQ(t->AnimTransform->LocalPosition().z, 0.0f) << "nothing before its band";
  const struct {
    float d, z, turn;
  } band[] = {{10.0f, 0.0f, 270.0f}, {6.5f, -1.0f, 360.0f}, {3.0f, -2.0f, 90.0f}};
  for (const auto& b : band) {
    FrameAt(b.d);
    EXPECT_NEAR(t->AnimTransform->LocalPosition().z, b.z, 1e-4f) << "d " << b.d;
    EXPECT_LT(Degrees(t->AnimTransform->Rotation(), V3(b.turn, 0.0f, 0.0f)), 0.05f) << "d " << b.d;
  }
  FrameAt(1.5f);
  EXPECT_NEAR(flaps[0]->LocalEulerAngles().x, 70.45f * FloatAnim::ImpactLate(0.5f), 1e-2f);
  EXPECT_LT(Degrees(t->AnimTransform->Rotation(), V3(97.5f, 0.0f, 0.0f)), 0.05f);
  EXPECT_NEAR(t->ShadowAltTransform->LocalScale().x, 0.73f, 1e-5f);
  EXPECT_EQ(sounds, 0);
  FrameAt(1.0f);
  EXPECT_TRUE(Registered()) << "d = 1 is still inside the band";
  FrameAt(0.9f);
  EXPECT_EQ(sounds, 1);
  EXPECT_FALSE(Registered());
  EXPECT_LT(Degrees(t->AnimTransform->Rotation(), V3(90.0f, 0.0f, 0.0f)), 0.05f);
  EXPECT_EQ(t->ShadowAltTransform->LocalScale(), V3(1.0f, 1.0f, 1.0f));
}

// A first frame at 2.5 rows skips the flip and puts the tile straight into its final pose.
TEST_F(RisersTest, AFloaterFirstSeenCloseSnapsDownAndWaits) {
  Tile* t = Registered(A::Floater);
  t->AnimTransform = Child(t, "anim");
  FrameAt(2.5f);
  EXPECT_FLOAT_EQ(t->AnimTransform->LocalPosition().z, -2.0f);
  EXPECT_LT(Degrees(t->AnimTransform->Rotation(), V3(90.0f, 0.0f, 0.0f)), 0.05f);
  // Moved away by hand so that a second snap would be visible.
  t->AnimTransform->SetLocalPosition(V3(0.0f, 0.0f, 5.0f));
  FrameAt(2.2f);
  EXPECT_FLOAT_EQ(t->AnimTransform->LocalPosition().z, 5.0f) << "snapped once only";
}

// Parts 0 to 3 are the stages, 4 to 15 the flaps and 16 the top. The rise starts at 8.65 rows and
// its progress is a = (8.65 - d) / 6, so 4.45 rows gives 4.2 / 6 = 0.7. The first stage is already
// at 0.01 when a = 0.
TEST_F(RisersTest, ATowerRaisesItsStagesOpensItsFlapsAndTurnsItsTopToTheBall) {
  Tile* t = Registered(A::Tower);
  const auto parts = Parts(t, 17);
  for (size_t i = 4; i < 16; ++i) parts[i]->SetLocalEulerAngles(V3(0.0f, 0.0f, -35.0f));
  FrameAt(9.0f);
  EXPECT_EQ(parts[0]->LocalPosition().y, 0.0f) << "nothing before 8.65 rows";
  FrameAt(8.65f);
  EXPECT_NEAR(parts[0]->LocalPosition().y, 0.01f, 1e-5f);
  EXPECT_EQ(parts[1]->LocalPosition().y, 0.0f) << "stage 1 waits for its window";
  // a = 0.7: every stage stands, the flaps are open.
  FrameAt(4.45f);
  for (int b = 0; b < 3; ++b) EXPECT_NEAR(parts[static_cast<size_t>(b)]->LocalPosition().y, 0.5f, 1e-4f) << "stage " << b;
  EXPECT_NEAR(parts[3]->LocalPosition().y, 0.25f, 1e-4f);
  for (size_t i = 4; i < 16; ++i) EXPECT_NEAR(std::fmod(parts[i]->LocalEulerAngles().z + 360.0f, 360.0f), 0.0f, 1e-3f) << i;
  EXPECT_EQ(sounds, 1);
  // The ball is 2 to the side of the top and 2 rows short of it, which makes an angle of 45
  // degrees. The yaw of -45 reads back as 315.
  GameManager::Record().ballPosition = V3(parts[16]->Position().x + 2.0f, 0.0f, 0.0f);
  FrameAt(2.0f);
  EXPECT_NEAR(parts[16]->LocalEulerAngles().y, 360.0f - 45.0f, 1e-2f) << "yaw -45";
  FrameAt(-1.0f);
  EXPECT_NEAR(parts[16]->LocalEulerAngles().y, 90.0f, 1e-2f);
  EXPECT_EQ(sounds, 1);
  EXPECT_TRUE(Registered()) << "a tower is never released";
}

// Three parts instead of 17 must not stop the animation: the parts present still rise, and two
// frames leave a single report.
TEST_F(RisersTest, ATowerShortOfPartsReportsItOnceAndMovesWhatItHas) {
  Tile* t = Registered(A::Tower);
  const auto parts = Parts(t, 3);
  testing_support::LogCapture log;
  FrameAt(6.0f);
  FrameAt(5.0f);
  int reports = 0;
  for (const auto& line : log.Texts()) reports += line.find("lacks its 17 parts (has 3)") != std::string::npos;
  EXPECT_EQ(reports, 1);
  EXPECT_GT(parts[0]->LocalPosition().y, 0.01f);
}

// The band runs from 12 to 6 rows, both ends included. Only five heights exist, so the part with
// index 5 is set to 0 with a warning on each frame inside the band; two such frames give two
// warnings. The sound belongs to the first frame below 6, which also releases the tile.
TEST_F(RisersTest, ABuildingRaisesFiveBlocksWarnsOfASixthAndSoundsOnceAsItLeaves) {
  Tile* t = Registered(A::Building);
  const auto parts = Parts(t, 6);
  // Raised by hand so that its reset to 0 can be seen, and so that the frame at 12.5 rows shows
  // nothing is touched before the band.
  parts[5]->SetLocalPosition(V3(0.0f, 3.0f, 0.0f));
  testing_support::LogCapture log;
  FrameAt(12.5f);
  EXPECT_EQ(parts[5]->LocalPosition().y, 3.0f);
  FrameAt(12.0f);
  FrameAt(6.0f);
  const float heights[5] = {0.685f, 0.88f, 0.505f, 1.559f, 0.723f};
  for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(parts[i]->LocalPosition().y, heights[i], 1e-4f) << i;
  EXPECT_EQ(parts[5]->LocalPosition().y, 0.0f);
  int warnings = 0;
  for (const auto& line : log.Texts()) warnings += line == "Tile Animator: Warning: Received unhandled case of 5 in RiseBuilding";
  EXPECT_EQ(warnings, 2) << "every frame inside the band";
  EXPECT_EQ(sounds, 0);
  FrameAt(5.9f);
  EXPECT_EQ(sounds, 1);
  EXPECT_FALSE(Registered());
}

TEST_F(RisersTest, ATreesPiecesPopUpOneAfterAnotherThenItsBodyRisesWithOneSound) {
  Tile* t = Registered(A::Tree);
  t->AnimTransform = Child(t, "anim");
  const auto pieces = Parts(t, 4);
  // c = (12.65 - d) / 10; with 4 pieces the windows are sixths.
  auto at = [&](float c) { FrameAt(12.65f - 10.0f * c); };
  // The end of the first window: piece 0 is fully up and piece 1 is just starting. Four windows of
  // a sixth end at 4/6, about 0.667, which is why the body and its sound are checked at 0.66 and
  // 0.67.
  at(1.0f / 6.0f);
  EXPECT_NEAR(pieces[0]->LocalPosition().y, 0.3f, 1e-3f);
  EXPECT_NEAR(pieces[1]->LocalPosition().y, 0.0f, 1e-3f);
  EXPECT_EQ(t->AnimTransform->LocalPosition().y, 0.0f);
  at(0.66f);
  EXPECT_EQ(sounds, 0);
  EXPECT_EQ(t->AnimTransform->LocalPosition().y, 0.0f);
  at(0.67f);
  EXPECT_EQ(sounds, 1);
  EXPECT_GT(t->AnimTransform->LocalPosition().y, 0.0f);
  FrameAt(2.65f);  // c = 1
  for (engine::Transform* p : pieces) EXPECT_NEAR(p->LocalPosition().y, 0.3f, 1e-4f);
  EXPECT_NEAR(t->AnimTransform->LocalPosition().y, 0.4f, 1e-4f);
  EXPECT_TRUE(Registered());
  // c = 1.005, just past the end of the rise, where the tile is released; at c = 1 it was still
  // registered.
  FrameAt(2.6f);
  EXPECT_FALSE(Registered());
  EXPECT_EQ(sounds, 1);
}

// The order is reversed against a plain tree: the body is moving at c = 0.2 while the pieces still
// wait, and the pieces then rise together. The sound comes after c = 0.2 and no later than 0.4.
TEST_F(RisersTest, ASpecialTreeRaisesItsBodyFirstAndItsPiecesTogether) {
  Tile* t = Registered(A::Tree, MathUtils::Tri(true, true));
  t->AnimTransform = Child(t, "anim");
  const auto pieces = Parts(t, 3);
  FrameAt(12.65f - 2.0f);  // c = 0.2
  EXPECT_NEAR(t->AnimTransform->LocalPosition().y, 0.85f * FloatAnim::ImpactEarly(0.2f, 0.125f), 1e-4f);
  EXPECT_EQ(pieces[0]->LocalPosition().y, 0.0f);
  EXPECT_EQ(sounds, 0);
  FrameAt(12.65f - 4.0f);  // c = 0.4: the pieces' window is done
  for (engine::Transform* p : pieces) EXPECT_NEAR(p->LocalPosition().y, 0.075f, 1e-4f);
  EXPECT_EQ(sounds, 1);
}

// Parts 0 to 9 are trunk segments, raised in order to 0.2 each, and parts 10 and 11 swing to 120
// degrees.
TEST_F(RisersTest, APalmTreeGrowsItsTrunkThenSwingsItsFrondsAndLeaves) {
  Tile* t = Registered(A::PalmTree);
  const auto parts = Parts(t, 12);
  FrameAt(6.5f);
  EXPECT_EQ(sounds, 0);
  FrameAt(5.0f);  // a = 0.5: half the trunk segments are up
  EXPECT_EQ(sounds, 1);
  for (size_t i = 0; i < 10; ++i) EXPECT_NEAR(parts[i]->LocalPosition().y, i < 5 ? 0.2f : 0.0f, 1e-4f) << i;
  // The swing runs from 6 rows to 2.25, a length of 3.75, so at 5 rows it has covered 1 / 3.75,
  // about 0.27.
  const float b = 1.0f / 3.75f;
  EXPECT_NEAR(parts[10]->LocalEulerAngles().z, 120.0f * FloatAnim::Impact(b, 0.1f), 1e-2f);
  FrameAt(2.25f);
  EXPECT_NEAR(std::fmod(parts[11]->LocalEulerAngles().z, 360.0f), 120.0f, 1e-2f);
  EXPECT_TRUE(Registered());
  FrameAt(2.2f);
  EXPECT_FALSE(Registered());
  EXPECT_EQ(sounds, 1);
}

// The flag picks one of three strengths for the landing shake, the layer height and the leap.
// Progress is p = (10 - d) / 9, so the pyramid leaves the ground at 10 rows and lands at 1.
TEST_F(RisersTest, APyramidLeapsStretchesItsLayersAndLandsWithAShakeByItsFlag) {
  const struct {
    MathUtils::Tri alt;
    float shake, layer, leap;
  } cases[] = {{MathUtils::Tri(true, true), 1.0f, 0.25f, 3.0f},
               {MathUtils::Tri(true), 0.75f, 0.25f, 2.0f},
               {MathUtils::Tri(false), 0.25f, 0.1875f, 1.25f}};
  for (const auto& c : cases) {
    ProcessReset::Forget<TileAnimator>();
    // The shakes are collected in a static list, so it is emptied per case for the count of one to
    // hold.
    CameraControl::Shakes.clear();
    sounds = 0;
    Tile* t = Registered(A::Pyramid, c.alt);
    t->AnimTransform = Child(t, "anim");
    t->AltAnimTransform = Child(t, "altAnim");
    t->ShadowTransform = Child(t, "shadow");
    const auto parts = Parts(t, 3);
    const std::string flag = c.alt.ToString();
    FrameAt(10.0f - 9.0f * 0.3f);  // p = 0.3, q = 0.75: layer 1 half up, layer 2 waits for q = 1
    EXPECT_NEAR(parts[1]->LocalPosition().y, 1.3f * c.layer * 0.5f, 1e-4f) << flag;
    EXPECT_EQ(parts[2]->LocalPosition().y, 0.0f) << flag;
    EXPECT_EQ(parts[0]->LocalPosition().y, 0.0f) << "part 0 never moves";
    // w is the height of the leap as a fraction. The shadow shrinks as the body rises, from full
    // size at w = 0 to 0.7 at w = 1.
    const float w = FloatAnim::PulseWeighted(0.3f, 0.85f);
    EXPECT_NEAR(t->AnimTransform->LocalPosition().y, c.leap * w, 1e-3f) << flag;
    EXPECT_NEAR(t->ShadowTransform->LocalScale().x, 0.7f + 0.3f * (1.0f - w), 1e-3f) << flag;
    FrameAt(10.0f - 9.0f * 0.6f);
    // The upper layer overshoots by 15 percent here, 0.2875 for a layer of 0.25, and is only
    // brought to its exact height by the landing frame.
    EXPECT_NEAR(parts[2]->LocalPosition().y, 1.15f * c.layer, 1e-4f) << flag;
    FrameAt(0.9f);
    for (size_t i = 1; i < 3; ++i) EXPECT_FLOAT_EQ(parts[i]->LocalPosition().y, c.layer) << flag;
    EXPECT_EQ(t->AnimTransform->LocalPosition().y, 0.0f);
    EXPECT_EQ(sounds, 1);
    ASSERT_EQ(CameraControl::Shakes.size(), 1u) << flag;
    EXPECT_FLOAT_EQ(CameraControl::Shakes[0].force, FloatAnim::Smooth(c.shake, true, false)) << flag;
    EXPECT_FALSE(CameraControl::Shakes[0].postEffect);
    EXPECT_FALSE(Registered());
  }
}

// Up is negative z, so offset 1 means z = -1 at the top. The climb is complete at 3 rows and the
// sinking starts at 0.5.
TEST_F(RisersTest, APillarClimbsToItsOffsetAndSinksBackAfterTheBall) {
  Tile* t = Registered(A::Pillar, MathUtils::Tri(false), kRow, 1.0f);
  t->AnimTransform = Child(t, "anim");
  t->AudioPlayer = Child(t, "sound")->GetGameObject()->AddComponent<engine::AudioSource>();
  auto z = [&] { return t->AnimTransform->LocalPosition().z; };
  FrameAt(13.0f);
  EXPECT_EQ(z(), 0.0f) << "stays down while the computed height is not above the track";
  FrameAt(3.0f);
  EXPECT_NEAR(z(), -1.0f, 1e-5f);
  FrameAt(1.0f);
  EXPECT_NEAR(z(), -1.0f, 1e-5f) << "holds between 3 and 0.5 rows";
  FrameAt(0.0f);
  // Half a row into the sinking, 0.5 / 4 = 0.125 of a quarter turn, or 11.25 degrees, gives 3 - 4
  // * 0.981, about -0.92. At -1.5 rows the same curve would give about 0.17, beyond the ground, so
  // z ends at 0 and the tile is released.
  EXPECT_NEAR(z(), 3.0f - 4.0f * std::cos(0.125f * FloatAnim::HalfPi), 1e-4f);
  EXPECT_TRUE(Registered());
  FrameAt(-1.5f);
  EXPECT_EQ(z(), 0.0f);
  EXPECT_FALSE(Registered());
  EXPECT_EQ(t->AudioPlayer->PanStereo(), 0.0f) << "a plain pillar sets no pan";
  EXPECT_EQ(sounds, 0);
}

// Row 5 keeps the heated line short: it runs from the pillar's own row down to row 0 of the
// segment. The first sound comes with the trembling and the second with the shot, which also
// shakes the camera.
TEST_F(RisersTest, APillarLaserTremblesThenHeatsItsColumnWithinItsSegmentAndPans) {
  Tile* t = Registered(A::Pillar, MathUtils::Tri(true, true), 5, 0.0f);
  t->AnimTransform = Child(t, "anim");
  // The sine is taken at 7.5 full turns, where it is zero, so the expected x is about 0. Starting
  // at x = 1 makes sure the routine really sets it.
  t->AnimTransform->SetLocalPosition(V3(1.0f, 0.0f, 0.0f));
  t->AudioPlayer = Child(t, "sound")->GetGameObject()->AddComponent<engine::AudioSource>();
  t->AltAudioPlayer = Child(t, "altSound")->GetGameObject()->AddComponent<engine::AudioSource>();
  // Leaves a hole in the column at row 3, which the laser has to fill before it can heat it.
  m_board.Set(0, 3, 2, nullptr);
  FrameAt(10.0f);  // b = 0.5
  EXPECT_EQ(sounds, 1);
  EXPECT_NEAR(t->AnimTransform->LocalPosition().x,
              0.075f * FloatAnim::Smooth(0.5f, true, false) * std::sin(FloatAnim::TwoPi * 7.5f), 1e-4f);
  // A sideways distance of 3 is full pan, so 1.5 to one side gives 0.5; beyond 3 it is clamped to
  // 1 or -1.
  const float pan = MathUtils::Clamp((t->AnimTransform->Position().x - TileAnimator::BallPos.x) / 3.0f, -1.0f, 1.0f);
  EXPECT_FLOAT_EQ(t->AudioPlayer->PanStereo(), pan);
  EXPECT_FLOAT_EQ(t->AltAudioPlayer->PanStereo(), pan);
  EXPECT_FALSE(Cell(4, 2)->IsDangerous);
  FrameAt(4.9f);
  EXPECT_EQ(altSounds, 1);
  ASSERT_EQ(CameraControl::Shakes.size(), 1u);
  EXPECT_FLOAT_EQ(CameraControl::Shakes[0].force, FloatAnim::Smooth(0.8f, true, false));
  ASSERT_NE(Cell(3, 2), nullptr) << "an empty cell on the line gets a ground tile";
  for (int row = 0; row <= 5; ++row) {
    EXPECT_EQ(Cell(row, 2)->dangerType, Tile::DangerType::Heat) << row;
    EXPECT_EQ(Cell(row, 2)->hitMarginX, std::optional<float>(0.5f)) << row;
  }
  // The line ends at the pillar and stays one column wide: the row beyond it and the neighbouring
  // column keep their state.
  EXPECT_FALSE(Cell(6, 2)->IsDangerous);
  EXPECT_FALSE(Cell(4, 1)->IsDangerous);
  FrameAt(4.5f);
  EXPECT_EQ(altSounds, 1) << "fires once";
}

// A first frame at 4 rows is inside the firing range but does not fire, so a column the ball is
// already close to is not made deadly. Two frames are run to show that the shot is not merely
// delayed.
TEST_F(RisersTest, APillarLaserFirstSeenWithinFiveRowsNeverLaysHeat) {
  Tile* t = Registered(A::Pillar, MathUtils::Tri(true, true), kRow, 0.0f);
  t->AnimTransform = Child(t, "anim");
  FrameAt(4.0f);
  FrameAt(3.0f);
  EXPECT_EQ(altSounds, 0);
  EXPECT_TRUE(CameraControl::Shakes.empty());
  for (int row = 3; row <= kRow; ++row) EXPECT_FALSE(Cell(row, 2)->IsDangerous) << row;
}

}  // namespace
}  // namespace anim_test
