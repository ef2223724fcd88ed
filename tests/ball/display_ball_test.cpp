// The menu previews: each skin's preview on each device quality shows that quality's model variant (the
// default ball its fragment model), spins and bobs as its skin does, and swaps cleanly in the holder.

#include "ball/display_ball.h"

#include <gtest/gtest.h>

#include <cmath>

#include "skin_fixture.h"
#include "support/log_capture.h"
#include "support/fake_ball_run.h"

namespace {

using BallType = BallManager::BallType;
using Q = DeviceQualityChecker::Quality;

// Shown: active and not moved away (local x below -50000) anywhere up to the preview's root.
bool Shown(const engine::Transform* t, const engine::Transform* root) {
  // The walk tests each object before comparing it with the root, so a hidden root hides its
  // variants, while anything above the root is ignored. A variant whose parent sits at local x
  // -60000 counts as hidden even if it is active itself.
  for (; t; t = t->Parent()) {
    if (!t->GetGameObject()->ActiveSelf() || t->LocalPosition().x < -50000.0f) return false;
    if (t == root) return true;
  }
  return true;
}

// The motion expected of one skin's preview: spinning is read from the rotation of its poly,
// bobbing from the height of its model root.
struct PreviewRow {
  BallType type;
  bool spins;
  bool bobs;
};

// Two skins spin and bob, two only bob, and the other nine must stay still, so motion leaking from
// one skin into another is caught as well.
const PreviewRow kPreviews[] = {
    {BallType::DefaultBall, false, true},  {BallType::ShieldBall, false, false}, {BallType::Basketball, true, true},
    {BallType::MummyBall, false, false},   {BallType::EyeBall, false, false},    {BallType::MechanicsBall, false, false},
    {BallType::SnowBall, false, false},    {BallType::SoundBall, false, false},  {BallType::FloatBall, false, false},
    {BallType::ClownBall, false, false},   {BallType::FootBall, true, true},     {BallType::SongBall, false, true},
    {BallType::NanguaBall, false, false},
};

class DisplayBallTest : public skin_test::SkinTest {
 protected:
  void SetUp() override {
    SkinTest::SetUp();
    engine::GameObject* camera = engine::GameObject::Create("camera");
    mono = camera->AddComponent<DisplayBallMono>();
    // Previews are parented under this group, so it is set before the first one is made.
    mono->mGroup = engine::GameObject::Create("group", camera->GetTransform())->GetTransform();
  }
  DisplayBallMono* mono = nullptr;
};

TEST_F(DisplayBallTest, EveryPreviewShowsTheModelOfItsQuality) {
  for (const PreviewRow& row : kPreviews) {
    for (Q quality : {Q::Pour, Q::Low, Q::High}) {
      SCOPED_TRACE(testing::Message() << "ball type " << static_cast<int>(row.type) << ", quality "
                                      << static_cast<int>(quality));
      // CreateBall is called directly here instead of through the holder's ChangeBall, so the
      // previous round's model is destroyed by hand. The first round has none.
      if (mono->mDisplayBall) mono->mDisplayBall->DestroyBallObj();
      DisplayBall* preview = BallManager::CreateBall(row.type, quality, *mono);
      ASSERT_NE(preview, nullptr);
      ASSERT_EQ(preview, mono->mDisplayBall.get());
      preview->OnStart();
      const engine::Transform* root = preview->mBallGameObj->GetTransform();
      EXPECT_EQ(root->Parent(), mono->mGroup.Get());
      // The order must follow the numeric values of the quality enum, because both checks below
      // use the quality as an index.
      const engine::Transform* variants[] = {preview->mGeoQuad.Get(), preview->mGeoLowPoly.Get(),
                                             preview->mGeoHighPoly.Get()};
      for (int v = 0; v < 3; ++v) {
        ASSERT_NE(variants[v], nullptr);
        // The default ball keeps all three variants hidden, yet Poly() must still return the one
        // for its quality.
        const bool expected = row.type != BallType::DefaultBall && v == static_cast<int>(quality);
        EXPECT_EQ(Shown(variants[v], root), expected) << "variant " << v;
      }
      ASSERT_NE(preview->Poly(), nullptr);
      EXPECT_EQ(preview->Poly()->GetTransform(), variants[static_cast<int>(quality)]);
    }
  }
}

TEST_F(DisplayBallTest, PreviewsSpinAndBobAsTheirSkinsDo) {
  for (const PreviewRow& row : kPreviews) {
    SCOPED_TRACE(static_cast<int>(row.type));
    if (mono->mDisplayBall) mono->mDisplayBall->DestroyBallObj();
    DisplayBall* preview = BallManager::CreateBall(row.type, Q::High, *mono);
    preview->OnStart();
    engine::Transform* model = preview->mBallGameObj->GetTransform();
    engine::Transform* poly = preview->Poly()->GetTransform();
    // Rotation and height are copied before the frames run, since the transforms themselves
    // change.
    const engine::Quaternion turn = poly->LocalRotation();
    const float y = model->LocalPosition().y;
    Frames(10, 0.05f);  // the holder drives its preview every frame
    // A quaternion and its negative are the same rotation, hence the absolute value. Below 0.9999
    // means a turn of more than about 1.6 degrees.
    const bool turned = std::abs(glm::dot(turn, poly->LocalRotation())) < 0.9999f;
    EXPECT_EQ(turned, row.spins);
    EXPECT_EQ(std::abs(model->LocalPosition().y - y) > 1e-3f, row.bobs);
    if (row.bobs) {
      // The bob stays within 0.1 of local height zero; the extra 1e-4 only absorbs rounding.
      EXPECT_LE(std::abs(model->LocalPosition().y), 0.1f + 1e-4f);
    }
  }
}

TEST_F(DisplayBallTest, TheHolderSwapsPreviewsAndDrivesTheGallery) {
  int centred = 0;
  int dragged = 0;
  bool dragging = false;
  testing_support::FakeBallRun::Get().galleryCenterOn = [&] { ++centred; };
  testing_support::FakeBallRun::Get().galleryOnDragMove = [&] { ++dragged; };
  testing_support::FakeBallRun::Get().galleryIsScrollMove = [&] { return dragging; };
  // Capturing starts before the first change, so an error from either swap or from the frames is
  // counted.
  testing_support::LogCapture log;
  mono->ChangeBall(BallType::SoundBall);
  // A handle turns false once its object is destroyed, where a raw pointer would dangle.
  engine::Handle<engine::GameObject> first = mono->mDisplayBall->mBallGameObj;
  ASSERT_TRUE(first);
  mono->ChangeBall(BallType::NanguaBall);
  EXPECT_FALSE(first) << "the old model is destroyed";
  // Exactly one child proves both that the old model left the group and that the new one joined
  // it.
  EXPECT_EQ(mono->mGroup->ChildCount(), 1);
  EXPECT_EQ(mono->mDisplayBall->mBallGameObj->GetTransform()->LocalScale(), engine::Vector3(1.0f));
  Frame();
  Frame();
  // The first two frames run without a drag, so only the third may report a move. That gives one
  // centring and one drag over three frames.
  dragging = true;
  Frame();
  EXPECT_EQ(centred, 1) << "the list is centred on the first frame only";
  EXPECT_EQ(dragged, 1);
  EXPECT_EQ(log.Count("ERROR"), 0u) << testing::PrintToString(log.Texts());
}

}  // namespace
