/*
 * Sorts the found parts once into rings and icons, then only moves icons in and out of view and
 * turns the rings. Initialize must come first, because the spin and TakeBall do nothing without
 * it.
 */
#include "ball/ball_holder.h"

#include <algorithm>

#include "app/core/debuger.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "util/scene/transform_utils.h"

// Registered as a template component in ball.cpp (see there).

void BallHolder::Initialize(int ballsToShow) {
  if (!isInitialized) {
    if (auto parts = TransformUtils::FindAll("part", GetTransform(), false)) {
      for (std::size_t i = 0; i < parts->size(); ++i) {
        // Relies on the order FindAll returns: indices 0, 7 and 14 are rings, 1 to 6 and 8 to 13
        // icons.
        if (i % (ballsPerRing + 1) == 0) {
          rings.emplace_back((*parts)[i]);
        } else {
          balls.emplace_back((*parts)[i]);
        }
      }
    }
    // Set even when no part was found, so the search is not repeated.
    isInitialized = true;
  }
  ShowBalls(ballsToShow);
  ballsShown = ballsToShow;
  for (auto& ring : rings) {
    if (ring) ring->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 0.0f));
  }
}

void BallHolder::ShowBalls(int totalToShow) {
  for (int i = 0; i < static_cast<int>(balls.size()); ++i) {
    if (i < totalToShow) {
      TransformUtils::Show(balls[i].Get());
    } else {
      TransformUtils::Hide(balls[i].Get());
    }
  }
}

void BallHolder::UpdateHolder() {
  if (!isInitialized) return;
  const float dt = engine::Time::SmoothDeltaTime();
  for (std::size_t i = 0; i < rings.size(); ++i) {
    if (rings[i]) rings[i]->Rotate(engine::Vector3(0.0f, 1.0f, 0.0f), 30.0f * static_cast<float>(i + 1) * dt);
  }
}

void BallHolder::TakeBall() {
  if (!isInitialized) {
    Debuger::LogError("BLHD: ERROR: Attempt to TakeBall() from BallHolder BEFORE Initialize() was called");
    return;
  }
  const int count = std::min({ballsPerRing, ballsShown, static_cast<int>(balls.size())});
  engine::Transform* lowest = nullptr;
  for (int i = 0; i < count; ++i) {
    engine::Transform* icon = balls[i].Get();
    // The strict comparison keeps the earlier icon when two are equally low.
    if (icon && (!lowest || icon->Position().y < lowest->Position().y)) lowest = icon;
  }
  TransformUtils::Hide(lowest);
}
