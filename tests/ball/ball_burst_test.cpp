// The default ball breaking on its shipped template: its pieces fly up and off the track before they come
// back down to the floor's height, so none sinks through a tile, and its sparks rise above the tile where
// it broke, clear of the danger standing there. Every skin carries the same spark burst.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ball/ball.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "skin_fixture.h"

namespace {

using BallType = BallManager::BallType;
using DeathType = BallBase::DeathType;

constexpr float kDt = 1.0f / 60.0f;
constexpr float kTrackLeft = 0.0f, kTrackRight = 5.0f;

class BallBurstTest : public skin_test::SkinTest {
 protected:
  // The pieces of the skin's broken look: the meshes under its fragments group.
  std::vector<engine::Transform*> Pieces() const {
    std::vector<engine::Transform*> pieces;
    for (auto* r : ball->FragmentsGroup->GetComponentsInChildren<engine::Renderer>(true)) {
      if (!dynamic_cast<engine::ParticleSystem*>(r)) pieces.push_back(r->GetTransform());
    }
    return pieces;
  }
  engine::ParticleSystem* Sparks() const {
    return ball->FragmentsGroup->GetComponentInChildren<engine::ParticleSystem>(true);
  }
};

TEST_F(BallBurstTest, ThePiecesFlyUpAndOffTheTrackBeforeTheyComeDownToTheFloor) {
  // The ball in each edge column and the middle one: from an edge, the pieces thrown across the track
  // have the whole track to clear.
  for (float column : {0.5f, 2.5f, 4.5f}) {
    SCOPED_TRACE(column);
    Build(BallType::DefaultBall);
    ASSERT_NE(ball->FragmentsGroup.Get(), nullptr);
    const engine::Vector3 died(column, 10.5f, -0.5f);  // the ball's origin sits on the floor
    ballObject->GetTransform()->SetPosition(died);
    skin->OnDeathEnter(DeathType::COLLIDE);
    const std::vector<engine::Transform*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 8u);
    std::vector<float> start, highest, across;
    for (auto* p : pieces) {
      start.push_back(p->Position().z);
      highest.push_back(p->Position().z);
      across.push_back(0.0f);
    }
    // Two seconds of the death: the ball's remains drop under the death's gravity while the skin moves
    // its pieces, as the ball's death step does each frame.
    float fall = 0.0f;
    engine::Vector3 at = died;
    for (int frame = 0; frame < 120; ++frame) {
      engine::Time::BeginFrame(kDt);
      fall += Ball::ExplodeGravityForce * kDt;
      at.z += fall * kDt;
      ballObject->GetTransform()->SetPosition(at);
      skin->OnDeathUpdate(DeathType::COLLIDE);
      for (size_t i = 0; i < pieces.size(); ++i) {
        const engine::Vector3 p = pieces[i]->Position();
        highest[i] = std::min(highest[i], p.z);
        across[i] = std::max(across[i], std::abs(p.x - column));
        const bool overTrack = p.x > kTrackLeft - 0.1f && p.x < kTrackRight + 0.1f;
        if (overTrack) {
          ASSERT_LT(p.z, died.z) << "piece " << i << " sinks through the floor at x " << p.x << ", frame " << frame;
        }
      }
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_LT(highest[i], start[i] - 1.0f) << "piece " << i << " is thrown up";
      EXPECT_GT(across[i], 5.0f) << "piece " << i << " is thrown out";
    }
    skin.reset();
  }
}

TEST_F(BallBurstTest, TheSparksRiseAboveTheTileWhereTheBallBroke) {
  for (BallType type : {BallType::DefaultBall, BallType::ShieldBall, BallType::SnowBall}) {
    SCOPED_TRACE(static_cast<int>(type));
    Build(type);
    const engine::Vector3 died(2.5f, 10.5f, -0.5f);
    ballObject->GetTransform()->SetPosition(died);
    engine::ParticleSystem* sparks = Sparks();
    ASSERT_NE(sparks, nullptr);
    sparks->Play();
    sparks->Simulate(kDt);
    ASSERT_GT(sparks->ParticleCount(), 20);
    // A third of a second on, every spark is well above the tile and near the ball's cell.
    for (int frame = 0; frame < 20; ++frame) sparks->Simulate(kDt);
    for (const auto& spark : sparks->Particles()) {
      EXPECT_LT(spark.position.z, died.z - 1.25f) << "a spark is not above the tile";
      EXPECT_LT(std::abs(spark.position.y - died.y), 1.5f) << "a spark flies along the track";
    }
    skin.reset();
  }
}

}  // namespace
