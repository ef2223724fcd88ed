// The clip routines: models that carry their own clips (doors that swing, figures that jump out, pendulums,
// folding cubes). From the row's distance to the ball they decide when to show the model, when to start
// its clip (once, at most one start per row per frame), when to add a shake or a break, and when to put
// the model back and hide it behind the ball.
#include <cmath>

#include "anim/clip_steps.h"
#include "anim/tile_animator.h"
#include "engine/render/animation.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "track/course_services.h"
#include "track/tile.h"

namespace {

using anim_routine::Clips;
using anim_routine::PlayClip;
using anim_routine::ShowModel;
using anim_routine::Subject;
using A = tile_types::AnimType;

// The one-start-per-row rule: the row's flag first, the tile's edge asked last, so a start held back by
// another tile of the row keeps its edge and happens in a later frame.
bool MayStart(Subject& s) { return !s.row->IsPlayed && s.row->FirstCheck(s.tileNum); }

// The row's start: the tile's sound when it has one, its clip played, and the row marked as started.
void StartClip(Subject& s, engine::Animation* clips, std::string_view name, bool sound) {
  if (sound) s.Sound();
  PlayClip(clips, name);
  s.row->IsPlayed = true;
}

// A clip model put back at its first pose: the default clip played, the named clip at time 0, sampled.
void Rewind(engine::Animation* clips, std::string_view name) {
  if (!clips) return;
  if (clips->GetClip()) clips->Play();
  if (engine::AnimationState* state = clips->GetState(name)) state->SetNormalizedTime(0.0f);
  clips->Sample();
}

void SetClipSpeed(engine::Animation* clips, std::string_view name, float speed) {
  if (!clips) return;
  if (engine::AnimationState* state = clips->GetState(name)) state->SetSpeed(speed);
}

void ShowObject(engine::Component* part, bool active) {
  if (part) part->GetGameObject()->SetActive(active);
}
void ShowObject(engine::Transform* part, bool active) {
  if (part) part->GetGameObject()->SetActive(active);
}

}  // namespace

void TileAnimator::AnimatorPlay(int animRowNum, int animTileNum, float dis1, float dis2, float dis3, float dis4,
                                std::string_view animName, bool sound, AnimType animType) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum) || s.cell->IsHidden) return;
  const float d = s.d;
  if (d >= dis1) return;
  engine::Animation* clips = Clips(s);
  if (d > dis2) {
    ShowModel(clips, true);
    if (d < dis3 && MayStart(s)) {
      StartClip(s, clips, animName, sound);
    }
    // In the first frame after a revive in place, models whose clips were under way start them over.
    if (TileAnimator::restoreAnimInSitu && static_cast<float>(course_services::RestoreAnimDistance()) <= d &&
        d < dis3 && !animName.empty() && clips) {
      clips->Stop();
      clips->Play(animName);
    }
    return;
  }
  if (d < dis4) ResetAnimation(clips, animType);
}

void TileAnimator::AnimatorPlay2(int animRowNum, int animTileNum, float dis1, float dis2, float dis3, float dis4,
                                 std::string_view animName, bool sound, AnimType) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum) || s.cell->IsHidden) return;
  const float d = s.d;
  if (d >= dis1) return;
  engine::Animation* clips = Clips(s);
  if (d > dis2) {
    if (d < dis3 && MayStart(s)) {
      ShowModel(clips, true);
      StartClip(s, clips, animName, sound);
    }
    return;
  }
  // Hidden where it stands: the model keeps its pose.
  if (d < dis4) ShowModel(clips, false);
}

void TileAnimator::AnimatorPlayShakeCamerastatic(int animRowNum, int animTileNum, float dis1, float dis2, float dis3,
                                                 float dis4, std::string_view animName, bool sound,
                                                 AnimType animType) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum) || s.cell->IsHidden) return;
  const float d = s.d;
  if (d >= dis1) return;
  engine::Animation* clips = Clips(s);
  if (d > dis2) {
    ShowModel(clips, true);
    if (dis3 - 3.0f < d && d < dis3 && MayStart(s)) {
      StartClip(s, clips, animName, sound);
    } else if (d < dis3 - 3.0f && s.row->SecondCheck(s.tileNum)) {
      ShakeCamera(0.8f, std::nullopt, true);
    }
    return;
  }
  if (d < dis4) ResetAnimation(clips, animType);
}

void TileAnimator::AnimatorPlayCreatReset(int animRowNum, int animTileNum, float dis1, float dis2, float dis3,
                                          float dis4, std::string_view animName, bool sound) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  const float d = s.d;
  engine::Animation* clips = s.cell->newAnimTrasFromAnimation;
  if (d >= dis1) {
    // A pooled model reused for a new registration may still stand where its last clip left it.
    if (!clips) return;
    engine::AnimationState* state = clips->GetState(animName);
    if (state && std::fabs(state->NormalizedTime()) > 1e-4f) {
      Rewind(clips, animName);
      clips->Stop();
    }
    return;
  }
  if (!clips) anim_routine::ReportMissing(s, "a clip player");
  if (d > dis2) {
    ShowModel(clips, true);
    if (d < dis3 && MayStart(s)) {
      if (sound) s.Sound();
      if (!animName.empty() && clips) {
        Rewind(clips, animName);
        clips->Stop();
        SetClipSpeed(clips, animName, 1.0f);
        clips->Play(animName);
      }
      s.row->IsPlayed = true;
    } else if (d <= 0.0f && s.row->SecondCheck(s.tileNum)) {
      // The model freezes where the ball meets it.
      SetClipSpeed(clips, animName, 0.0f);
    }
    return;
  }
  if (d < dis4) {
    Rewind(clips, animName);
    if (clips) clips->Stop();
    ResetAnimation(clips, A::Riser);
  }
}

void TileAnimator::AnimatorDestroy(int animRowNum, int animTileNum, float dis1, std::string_view name) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  const float d = s.d;
  if (d >= 13.0f) return;
  engine::Animation* clips = Clips(s);
  if (d > -5.0f) {
    if (d < dis1 && MayStart(s)) {
      ShowModel(clips, true);
      StartClip(s, clips, name, false);
    }
    CheckBreak(animRowNum, animTileNum, true, true);
    return;
  }
  if (d < -5.0f) ResetAnimation(clips, A::Riser);
}

void TileAnimator::AnimatorPanda(int animRowNum, int animTileNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  const float d = s.d;
  if (d >= 17.0f) return;
  engine::Animation* clips = Clips(s);
  if (d > -5.0f) {
    ShowModel(clips, true);
    if (d > 3.0f && MayStart(s)) {
      StartClip(s, clips, "Take 001", true);
    }
    return;
  }
  if (d < -6.0f) ResetAnimation(clips, A::Riser);
}

void TileAnimator::AnimatorPendulum(int animRowNum, int animTileNum, bool) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  const float d = s.d;
  if (d >= 15.0f) return;
  engine::Animation* clips = Clips(s);
  if (d > -5.0f) {
    if (d > 3.0f && d < 12.5f && MayStart(s)) {
      ShowModel(clips, true);
      StartClip(s, clips, "Take 001", true);
    } else if (d < 3.0f && s.row->SecondCheck(s.tileNum)) {
      s.Sound();
      ShakeCamera(0.4f, std::nullopt, false);
    }
    return;
  }
  ResetAnimation(clips, A::Riser);
}

void TileAnimator::AnimatorStakes(int animRowNum, int animTileNum, bool) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  const float d = s.d;
  if (d >= 15.0f) return;
  engine::Animation* clips = Clips(s);
  if (d > -5.0f) {
    ShowModel(clips, true);
    if (d > 3.0f && d < 6.5f && MayStart(s)) {
      StartClip(s, clips, "Take 001", true);
    }
    return;
  }
  if (d < -8.0f) ResetAnimation(clips, A::Riser);
}

void TileAnimator::AnimatorExtendTile(int animRowNum, int animTileNum, float dis1) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  const float d = s.d;
  if (d >= 5.0f) return;
  if (d > 1.0f) {
    if (d < dis1 && MayStart(s)) {
      s.Sound();
      PlayClip(Clips(s), "Take 001");
      s.row->IsPlayed = true;
    }
  } else if (d > 0.0f && d < 1.0f) {
    if (s.row->SecondCheck(s.tileNum)) {
      for (engine::Transform* part : s.cell->extendPartices) ShowObject(part, true);
    }
  } else if (d < -8.0f) {
    for (engine::Transform* part : s.cell->extendPartices) ShowObject(part, false);
  }
}

void TileAnimator::NoAnimation(int animRowNum, int animTileNum, float showAnimMaxDist, float showAnimMinDis,
                               float resetAnimDis) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  const float d = s.d;
  if (d >= showAnimMaxDist) return;
  engine::Transform* addition = s.cell->m_AdditionTransform;
  if (d > showAnimMinDis) {
    if (s.row->FirstCheck(s.tileNum)) {
      if (!addition) anim_routine::ReportMissing(s, "a addition model");
      ShowObject(addition, true);
    }
    return;
  }
  if (d < resetAnimDis && s.cell->GetGameObject()->ActiveSelf()) ShowObject(addition, false);
}

void TileAnimator::NotPlayAnimation(int animRowNum, int animTileNum, float showAnimMaxDist, float showAnimMinDis,
                                    float resetAnimDis) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  const float d = s.d;
  if (d >= showAnimMaxDist) return;
  engine::Animation* clips = Clips(s);
  if (d > showAnimMinDis) {
    ShowModel(clips, true);
    return;
  }
  if (d < resetAnimDis) ResetAnimation(clips, A::Riser);
}

void TileAnimator::AnimatorPlayParticle(int animRowNum, int animTileNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  const float d = s.d;
  engine::ParticleSystem* effect = s.cell->AnimParticleSystem;
  const int phase = s.tile->GetRecordCount();
  // Each phase acts once, in order; a tile first seen within 15 rows never shows its particles.
  bool acted = false;
  if (d > 15.0f && phase == 0) {
    ShowObject(effect, true);
    acted = true;
  } else if (d >= -15.0f && d <= 15.0f && phase == 1) {
    if (effect) effect->Play();
    acted = true;
  } else if (d < -15.0f && phase == 2) {
    ShowObject(effect, false);
    acted = true;
  }
  if (!acted) return;
  if (!effect) anim_routine::ReportMissing(s, "a particle system");
  s.tile->RecordCount();
}

void TileAnimator::AnimatorPlayParticle2(int animRowNum, int animTileNum, float dis1, float, float, float dis4,
                                         std::string_view animName) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  const float d = s.d;
  engine::ParticleSystem* effect = s.cell->AnimParticleSystem;
  engine::Animation* clips = s.cell->newAnimTrasFromAnimation;
  const int phase = s.tile->GetRecordCount();
  bool acted = false;
  if (d > dis1 && phase == 0) {
    ShowModel(clips, true);
    ShowObject(effect, true);
    acted = true;
  } else if (d >= dis4 && d <= dis1 && phase <= 1) {
    // A tile first seen inside the window runs this phase in two frames running.
    ShowModel(clips, true);
    ShowObject(effect, true);
    if (effect) effect->Play();
    PlayClip(clips, animName);
    acted = true;
  } else if (d < dis4 && phase == 2) {
    ShowModel(clips, false);
    ShowObject(effect, false);
    acted = true;
  }
  if (!acted) return;
  if (!clips) anim_routine::ReportMissing(s, "a clip player");
  if (!effect) anim_routine::ReportMissing(s, "a particle system");
  s.tile->RecordCount();
}

void TileAnimator::SpinGyroscope(int animRowNum, int animTileNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  const float d = s.d;
  engine::Transform* part = s.cell->AnimTransform;
  if (d >= 18.2f || d <= -5.0f || !part) return;
  const float speed = d <= 0.0f ? 720.0f : 180.0f;
  const float sense = s.cell->direction == Direction::Left ? 1.0f : -1.0f;
  part->Rotate(engine::Vector3(0.0f, 1.0f, 0.0f), sense * speed * engine::Time::DeltaTime(), engine::Space::Self);
}
