#pragma once
// ResultProgressBarMono: the animated progress bar of the result and revive screens, added to a screen's
// root at run time. At its start it reads the last run's per cent; then it fills the bar linearly from 0
// to that per cent over 1 s, plays the new-best effect once at the end when asked, and removes itself (at
// once for a run of 0 %).

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class GameObject;
class UIBasicSprite;
class UIPlayTween;
}  // namespace engine

class ResultProgressBarMono : public engine::Component {
 public:
  static constexpr float kFillSeconds = 1.0f;

  engine::Handle<engine::UIBasicSprite> mSpriteProgressBar;
  engine::Handle<engine::UIPlayTween> mPTNewScore;
  bool mShowNew = false;
  int32_t mProgress = 0;
  float mTime = 0.0f;
  float mTimeRate = 0.0f;

  // The new-best marker's x over the bar for a per cent: from -312.5 to 312.5, rounded half to even.
  static int NewBestX(int percent);
  // Moves the marker (and its position tween's both ends) to that x; y and z stay.
  static void PlaceNewBest(engine::GameObject* marker, int percent);

  void Start() override;
  void Update() override;

 private:
  bool m_done = false;
};
