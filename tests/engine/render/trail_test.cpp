// Trails record where their object went, forget points older than their time, and start clean when reused.
#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "engine/render/trail_renderer.h"
#include "support/engine_fixture.h"

namespace {

class TrailTest : public engine_test::EngineTest {};

TEST_F(TrailTest, PointsFollowTheObjectAndAgeOut) {
  auto* o = engine::GameObject::Create("ball");
  auto* trail = o->AddComponent<engine::TrailRenderer>();
  trail->time = 0.25f;
  trail->minVertexDistance = 0.1f;
  for (int i = 0; i < 10; ++i) {
    o->GetTransform()->SetPosition({0, 0, i * 0.5f});
    Frame(0.1f);
    trail->PrepareDraw();
  }
  // Points of the last 0.25 s: this frame and the two before.
  EXPECT_EQ(trail->PositionCount(), 3);
  EXPECT_FLOAT_EQ(trail->GetPosition(trail->PositionCount() - 1).z, 4.5f);
  ASSERT_NE(trail->DrawMesh(), nullptr);
  EXPECT_EQ(trail->DrawMesh()->positions.size(), 6u) << "two ribbon corners per point";
  EXPECT_EQ(trail->DrawMesh()->indices.size(), 12u);
  trail->PrepareDraw();
  EXPECT_EQ(trail->PositionCount(), 3) << "standing still adds no point";

  o->SetActive(false);
  EXPECT_EQ(trail->PositionCount(), 0) << "a parked, reused object starts without a trail";
}

}  // namespace
