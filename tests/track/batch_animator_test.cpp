/*
 * Checks the per-frame store of riser values, which is reached through a singleton living on a
 * game object of the scene. Values are stored under a pair of tile indices, read back during the
 * same frame and gone once the late update has run. A second store under the same pair is refused
 * and logged.
 */
#include "track/batch_animator.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "track_fixture.h"

namespace track_test {
namespace {

class BatchAnimatorTest : public TrackTest {
 protected:
  // The end of a frame: every update has run.
  void EndFrame() {
    m_scene->RunStarts();
    m_scene->RunLateUpdate();
  }
};

TEST_F(BatchAnimatorTest, ValuesLiveForOneFrameAndKeepTheFirstStored) {
  testing_support::LogCapture log;
  BatchAnimator& batch = BatchAnimator::Instance();
  EXPECT_EQ(&BatchAnimator::Instance(), &batch);
  EXPECT_EQ(batch.GetGameObject()->Name(), "BatchController");
  EXPECT_FALSE(batch.RiserBatched(0, 5)) << "nothing stored yet";

  batch.BatchRiser(2, 7, 0.1f, 0.2f, 0.3f, false);
  // The 9.0 values must not show up below: the first store wins, and the repeat only adds one log
  // line.
  batch.BatchRiser(2, 7, floatTriBool(9.0f, 9.0f, 9.0f, true));
  EXPECT_EQ(log.Count("Error BRS_RAE - attempt to redundantly batch already existing riser anim values for tile "
                      "index: 2, 7"),
            1);
  ASSERT_TRUE(batch.RiserBatched(2, 7));
  // The order of the indices is part of the key.
  EXPECT_FALSE(batch.RiserBatched(7, 2));
  const floatTriBool v = batch.GetBatchedRiser(2, 7);
  EXPECT_FLOAT_EQ(v.i, 0.1f);
  EXPECT_FLOAT_EQ(v.j, 0.2f);
  EXPECT_FLOAT_EQ(v.k, 0.3f);
  EXPECT_FALSE(v.boolean);
  const floatTriBool absent = batch.GetBatchedRiser(3, 3);
  EXPECT_FLOAT_EQ(absent.i, 0.0f);
  EXPECT_FLOAT_EQ(absent.k, 0.0f);
  EXPECT_FALSE(absent.boolean);

  EndFrame();
  EXPECT_FALSE(batch.RiserBatched(2, 7)) << "the store is emptied after the frame";
  batch.BatchRiser(2, 7, floatTriBool(1.0f, 2.0f, 3.0f, true));
  EXPECT_EQ(log.Count("Error BRS_RAE"), 1) << "a new frame stores again";
  EXPECT_TRUE(batch.GetBatchedRiser(2, 7).boolean);
}

TEST_F(BatchAnimatorTest, ANewInstanceFollowsTheDestroyedOne) {
  BatchAnimator::Instance().BatchRiser(1, 1, floatTriBool(1.0f, 1.0f, 1.0f, true));
  // The old scene goes first, and the singleton's object with it; the next Instance() has to build
  // a new one with an empty store.
  m_scene.reset();
  m_scene = std::make_unique<engine::Scene>("Next");
  engine::Scene::SetActive(m_scene.get());
  EXPECT_FALSE(BatchAnimator::Instance().RiserBatched(1, 1));
}

}  // namespace
}  // namespace track_test
