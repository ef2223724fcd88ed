// Pieces of single worlds, each a small phase machine counted in the tile's record count (every phase runs
// once, in order, and a new registration starts over): a piece that sinks back into the track, a monocycle
// rider crossing the track, a clown lowered from above, a door that opens with a burst of particles and a
// goal net whose glow grows as the ball comes.
#include "anim/clip_steps.h"
#include "anim/tile_animator.h"
#include "engine/render/animation.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/tweens.h"
#include "runstate/run_state.h"
#include "track/tile.h"
#include "util/scene/transform_utils.h"

namespace {

using anim_routine::Subject;

void ShowAddition(Tile* cell, bool active) {
  if (cell->m_AdditionTransform) cell->m_AdditionTransform->GetGameObject()->SetActive(active);
}

}  // namespace

void TileAnimator::EnemyLv9TakeBack(int animRowNum, int animTileNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum) || s.d >= 4.0f) return;
  engine::Transform* piece = s.cell->m_AdditionTransform;
  if (!piece) {
    anim_routine::ReportMissing(s, "a addition model");
    return;
  }
  // A step per frame: from its bound height -1 it takes nine frames and ends near 0.35.
  const float z = piece->LocalPosition().z;
  if (z < 0.2f) TransformUtils::SetZ(piece, z + 0.15f, true);
}

void TileAnimator::MoveLv42Monocycle(int animRowNum, int animTileNum, bool, int moveNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  const float d = s.d;
  const float a = RunView::WorldNum() == 42 ? 15.0f : 12.0f;
  engine::Animation* clips = anim_routine::Clips(s);
  engine::Transform* rider = clips ? clips->GetTransform() : nullptr;
  const int phase = s.tile->GetRecordCount();
  if (d > 0.0f && d <= a) {
    const float p = d / a;
    float offset = 0.0f;
    if (p >= 0.5f && p < 1.0f) {
      if (phase == 0) {
        ShowAddition(s.cell, true);
        TransformUtils::SetX(rider, 0.0f, true);
        anim_routine::PlayClip(clips, "anim1");
        s.tile->RecordCount();
      }
      offset = (1.0f - p) * static_cast<float>(moveNum);
    } else if (p < 0.5f) {
      if (phase == 1) {
        anim_routine::PlayClip(clips, "anim2");
        s.tile->RecordCount();
      }
      offset = (1.0f - p) * static_cast<float>(moveNum);
    }
    // The rider slides from local x 0 at the range's edge to -moveNum as the row reaches the ball.
    TransformUtils::SetX(rider, -offset, true);
    return;
  }
  if (d <= -5.0f && phase == 2) {
    TransformUtils::SetX(rider, 0.0f, true);
    ShowAddition(s.cell, false);
    completedTiles.push_back(animTileNum);
    s.tile->RecordCount();
  }
}

void TileAnimator::DownLv42Clown(int animRowNum, int animTileNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  const float d = s.d;
  engine::Transform* clown = s.cell->AnimTransform;
  if (!clown) anim_routine::ReportMissing(s, "a clown part");
  if (d > 12.0f || d <= 2.0f) {
    // Tested in this order in the same frame.
    if (s.tile->GetRecordCount() == 0) {
      ShowAddition(s.cell, true);
      if (clown) {
        clown->SetEulerAngles(engine::Vector3(90.0f, 180.0f, 0.0f));
        TransformUtils::SetZ(clown, -3.5f, true);
      }
      s.tile->RecordCount();
    }
    if (d <= 2.0f && s.tile->GetRecordCount() == 2) {
      engine::Transform* figure = clown ? clown->Find("level_42_xiaochou02") : nullptr;
      engine::Animation* clips = figure ? figure->GetGameObject()->GetComponent<engine::Animation>() : nullptr;
      if (!clips) anim_routine::ReportMissing(s, "a clip player of level_42_xiaochou02");
      anim_routine::PlayClip(clips, "anim1");
      s.tile->RecordCount();
    }
    if (d <= -5.0f && s.tile->GetRecordCount() == 3) {
      ShowAddition(s.cell, false);
      completedTiles.push_back(animTileNum);
      s.tile->RecordCount();
    }
    return;
  }
  if (d <= 6.0f && s.tile->GetRecordCount() == 1) {
    s.Sound();
    s.tile->RecordCount();
  }
  // Lowered from -3.5 at 12 rows to -0.5 at 2 rows.
  if (clown) TransformUtils::SetZ(clown, -0.5f - 0.3f * (d - 2.0f), true);
}

void TileAnimator::PlayLv42DoorAnimation(int animRowNum, int animTileNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  const float d = s.d;
  if (d > 15.0f || d < -15.0f) return;
  engine::Animation* clips = anim_routine::Clips(s);
  engine::ParticleSystem* burst = s.cell->AnimParticleSystem;
  const int phase = s.tile->GetRecordCount();
  if (phase == 0) {
    anim_routine::ShowModel(clips, true);
    if (burst) {
      burst->GetGameObject()->SetActive(true);
      burst->Stop();
      burst->Play();
    } else {
      anim_routine::ReportMissing(s, "a particle system");
    }
    s.tile->RecordCount();
  } else if (d > 8.0f && phase == 1) {
    // Normally the frame after the door came within 15 rows.
    anim_routine::PlayClip(clips, "anim1");
    if (burst) {
      if (auto* grow = burst->GetGameObject()->GetComponent<engine::UITweener>()) grow->PlayForward();
    }
    s.tile->RecordCount();
  } else if (phase <= 2 && d < -10.0f) {
    anim_routine::ShowModel(clips, false);
  }
}

void TileAnimator::AnimationLv44_Net(int animRowNum, int animTileNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  const float d = s.d;
  if (d < -5.0f) return;
  if (d > 10.0f && s.tile->GetRecordCount() != 0) return;
  engine::Transform* net =
      s.cell->m_AdditionTransform ? s.cell->m_AdditionTransform->Find("nani/part1/qiumen002") : nullptr;
  auto* renderer = net ? net->GetGameObject()->GetComponent<engine::Renderer>() : nullptr;
  // The net's own copy of its material, so the glow touches this net only.
  engine::Material* material = renderer ? renderer->GetMaterial() : nullptr;
  if (!material) anim_routine::ReportMissing(s, "the net material at nani/part1/qiumen002");
  if (d > 10.0f) {
    if (material) material->SetFloat("_InnerColorPower", 0.0f);
    s.tile->RecordCount();
    return;
  }
  // 0 at 10 rows, 1 on the row, 1.5 five rows behind; it keeps its last value after that.
  if (material) material->SetFloat("_InnerColorPower", 1.0f - d / 10.0f);
}
