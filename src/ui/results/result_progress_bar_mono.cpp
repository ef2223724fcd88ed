/*
 * Fills a progress bar frame by frame up to a run's per cent and places a new-best marker above
 * it. Start fetches the per cent, and Update advances the clock, sets the fill and ends the
 * component; the static marker helpers need no instance.
 */
#include "ui/results/result_progress_bar_mono.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_play_tween.h"
#include "engine/ui/ui_sprite.h"
#include "save/records/progress_manager.h"

int ResultProgressBarMono::NewBestX(int percent) {
  constexpr float kHalfWidth = 312.5f;
  // The bar spans 625 units around x 0: 10 gives -250, 50 gives 0, and 0 gives -312 because -312.5
  // rounds to the even neighbour.
  return static_cast<int>(std::nearbyint(-kHalfWidth + 2.0f * kHalfWidth * static_cast<float>(percent) / 100.0f));
}

void ResultProgressBarMono::PlaceNewBest(engine::GameObject* marker, int percent) {
  if (!marker) return;
  const float x = static_cast<float>(NewBestX(percent));
  engine::Vector3 at = marker->GetTransform()->LocalPosition();
  at.x = x;
  marker->GetTransform()->SetLocalPosition(at);
  // A position tween writes the x between its two ends while it plays, so without this it would
  // pull the marker away again.
  if (auto* tween = marker->GetComponent<engine::TweenPosition>()) {
    tween->from.x = x;
    tween->to.x = x;
  }
}

void ResultProgressBarMono::Start() { mProgress = ProgressManager::GetLastProgress(); }

void ResultProgressBarMono::Update() {
  if (m_done) return;
  if (mProgress == 0) {
    m_done = true;
    engine::Object::Destroy(this);
  }
  mTime += engine::Time::DeltaTime();
  // Seconds serve directly as the fraction because the fill lasts 1 s: with 80 per cent, 0.5 s
  // gives a fill of 0.4.
  mTimeRate = mTime;
  if (mTime > kFillSeconds) {
    mTimeRate = 1.0f;
    // A run of 0 has set m_done above, so a long first frame neither plays the effect nor destroys
    // the component twice.
    if (mShowNew && !m_done) {
      if (engine::UIPlayTween* effect = mPTNewScore.Get()) {
        effect->SetResetOnPlay(true);
        effect->Play(true);
      }
    }
    if (!m_done) engine::Object::Destroy(this);
    m_done = true;
  }
  if (engine::UIBasicSprite* bar = mSpriteProgressBar.Get()) {
    bar->SetFillAmount(mTimeRate * static_cast<float>(mProgress) / 100.0f);
  }
}
