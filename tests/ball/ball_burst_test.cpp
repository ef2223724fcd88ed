// The spark burst every skin's template carries for its break: the sparks rise above the tile where the
// ball broke, clear of the danger standing there.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/particle_system.h"
#include "engine/scene/transform.h"
#include "skin_fixture.h"

namespace {

using BallType = BallManager::BallType;

constexpr float kDt = 1.0f / 60.0f;

class BallBurstTest : public skin_test::SkinTest {
 protected:
  engine::ParticleSystem* Sparks() const {
    return ball->FragmentsGroup->GetComponentInChildren<engine::ParticleSystem>(true);
  }
};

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
