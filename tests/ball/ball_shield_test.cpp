#include <gtest/gtest.h>

#include "ball/ball.h"
#include "engine/scene/game_object.h"
#include "save/records/record_services.h"
#include "util/scene/transform_utils.h"

namespace {

TEST(BallShieldTest, ConnectedBallShowsAndHidesItsShieldForTheRecords) {
  engine::GameObject* object = engine::GameObject::Create("ball");
  Ball* ball = object->AddComponent<Ball>();
  ball->Shield = engine::GameObject::Create("shield", object->GetTransform());
  ball->Shield->SetActive(false);
  TransformUtils::Hide(ball->Shield->GetTransform());

  Ball::ConnectShield(ball);
  RecordServices::Current().showShield();
  EXPECT_TRUE(ball->Shield->ActiveSelf());
  EXPECT_FALSE(TransformUtils::IsHidden(ball->Shield->GetTransform()));
  RecordServices::Current().playShieldSound();  // no sound source: nothing happens
  RecordServices::Current().hideShield();
  EXPECT_FALSE(ball->Shield->ActiveSelf());
  EXPECT_TRUE(TransformUtils::IsHidden(ball->Shield->GetTransform()));

  engine::Object::DestroyImmediate(object);
  EXPECT_FALSE(RecordServices::Current().showShield);  // a destroyed ball disconnects itself
}

}  // namespace
