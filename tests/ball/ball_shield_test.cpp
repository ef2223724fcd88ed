/*
 * Checks that the shield calls of the save records reach the connected ball and do nothing without
 * one. RecordShield holds the installed ball side, and that side acts on the ball given to
 * Ball::ConnectShield. Both are shared beyond the test, so the ball is destroyed and the record
 * side reset at the end.
 */
#include <gtest/gtest.h>

#include "ball/ball.h"
#include "ball/ball_sides.h"
#include "engine/scene/game_object.h"
#include "save/records/record_services.h"
#include "util/scene/transform_utils.h"

namespace {

TEST(BallShieldTest, ConnectedBallShowsAndHidesItsShieldForTheRecords) {
  engine::GameObject* object = engine::GameObject::Create("ball");
  Ball* ball = object->AddComponent<Ball>();
  ball->ShieldQuad = engine::GameObject::Create("shield", object->GetTransform());
  ball->ShieldQuad->SetActive(false);
  TransformUtils::Hide(ball->ShieldQuad->GetTransform());

  // The side is installed before a ball is connected, so the first ShowShield runs with no ball
  // behind it and must leave the quad inactive.
  RecordShield::Install(&BallSideForShield());
  RecordShield::Current().ShowShield();  // no ball connected yet: nothing happens
  EXPECT_FALSE(ball->ShieldQuad->ActiveSelf());

  Ball::ConnectShield(ball);
  RecordShield::Current().ShowShield();
  EXPECT_TRUE(ball->ShieldQuad->ActiveSelf());
  EXPECT_FALSE(TransformUtils::IsHidden(ball->ShieldQuad->GetTransform()));
  RecordShield::Current().PlayShieldSound();  // no sound source: nothing happens
  RecordShield::Current().HideShield();
  EXPECT_FALSE(ball->ShieldQuad->ActiveSelf());
  EXPECT_TRUE(TransformUtils::IsHidden(ball->ShieldQuad->GetTransform()));

  // The immediate destroy removes the ball at once, so the next line already finds no connected
  // ball.
  engine::Object::DestroyImmediate(object);
  EXPECT_EQ(Ball::ShieldBall(), nullptr);  // a destroyed ball disconnects itself
  RecordShield::Current().ShowShield();    // and the shield then shows on nothing
  RecordShield::Reset();
}

}  // namespace
