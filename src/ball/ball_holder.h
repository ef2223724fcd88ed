#pragma once
// BallHolder: the stand of icons on the pooled holder object (PrefabName Holder) that shows how many balls
// the player has left, with decorative rings. Its "part" descendants come in groups of seven: a ring, then
// six ball icons. Initialize shows that many icons; a portal start takes one away (TakeBall); UpdateHolder
// spins the rings, each 30 degrees per second faster than the one before it.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

class BallHolder : public engine::Component {
 public:
  static constexpr int ballsPerRing = 6;

  // The first call splits the "part" descendants into rings and icons (kept for the component's life);
  // every call shows the first ballsToShow icons and sets the rings upright.
  void Initialize(int ballsToShow);
  // Icon i is shown when i < totalToShow, hidden (moved away) otherwise.
  void ShowBalls(int totalToShow);
  // One frame of the ring spin.
  void UpdateHolder();
  // Hides the lowest (least world y) of the first min(6, shown) icons; logged and ignored before
  // Initialize.
  void TakeBall();

  bool IsInitialized() const { return isInitialized; }
  int RingCount() const { return static_cast<int>(rings.size()); }
  int BallCount() const { return static_cast<int>(balls.size()); }
  engine::Transform* Ring(int i) const { return rings.at(i).Get(); }
  engine::Transform* BallIcon(int i) const { return balls.at(i).Get(); }

 private:
  std::vector<engine::Handle<engine::Transform>> rings;
  std::vector<engine::Handle<engine::Transform>> balls;
  int ballsShown = 0;
  bool isInitialized = false;
};
