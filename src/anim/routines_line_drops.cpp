// The block line drops: blocks that come down onto the track in two clip stages as the ball approaches,
// "DownPartOne" between 13 and 11 rows and "DownPartTwo" from 6 rows, cleaned up once the row is more
// than 2 rows behind the ball. The eight kinds share this one behaviour; the eighth shows its block
// again before the second stage.
#include "anim/routine_subject.h"
#include "engine/render/animation.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"

using anim_routine::Subject;

void TileAnimator::DropBlockLine(int animRowNum, int animTileNum, bool showBlockAgain) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  engine::Animation* clip = s.cell->newAnimTrasFromAnimation;
  engine::ParticleSystem* dust = s.cell->TileParticle;
  const float d = s.d;
  if (d > 11.0f && d < 13.0f) {
    if (s.First()) {
      if (clip) {
        clip->GetGameObject()->SetActive(true);
        clip->Play("DownPartOne");
      }
      s.Sound();
    }
  } else if (d > -5.0f && d < 6.0f) {
    if (s.Second()) {
      if (clip) {
        if (showBlockAgain) clip->GetGameObject()->SetActive(true);
        clip->Play("DownPartTwo");
      }
      if (dust) {
        dust->GetGameObject()->SetActive(true);
        dust->Play();
      }
      s.AltSound();
    }
    if (d < -2.0f) {
      if (dust) {
        dust->Stop();
        dust->GetGameObject()->SetActive(false);
      }
      ResetAnimation(clip, AnimType::Riser);
      s.Release();
    }
  } else if (d > 14.0f) {
    ResetAnimation(clip, AnimType::Riser);
  }
}
