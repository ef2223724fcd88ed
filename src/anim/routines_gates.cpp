// Pieces posed straight from their row's distance to the ball: blocks that fly off the track in a burst of
// particles, two-part gates that open or close in front of the ball, a floater that drops and a road piece
// that lifts itself.
#include <fmt/format.h>

#include <algorithm>

#include "anim/clip_steps.h"
#include "anim/tile_animator.h"
#include "app/core/debuger.h"
#include "engine/render/animation.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "runstate/run_state.h"
#include "track/tile.h"
#include "util/scene/transform_utils.h"

namespace {

using anim_routine::Subject;
using A = tile_types::AnimType;
using V3 = engine::Vector3;

struct BlockBands {
  float soundMin, soundMax;    // the sound once while soundMin < d < soundMax
  float activeMin, activeMax;  // the jump and, past 2 rows behind, the clean-up
};

void FlyBlock(int animRowNum, int animTileNum, const BlockBands& b) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  const float d = s.d;
  engine::Animation* clips = s.cell->newAnimTrasFromAnimation;
  engine::ParticleSystem* burst = s.cell->TileParticle;
  if (d > b.soundMin && d < b.soundMax) {
    if (s.row->FirstCheck(s.tileNum)) s.Sound();
  } else if (d > b.activeMin && d < b.activeMax) {
    if (s.row->SecondCheck(s.tileNum)) {
      // The block leaves at one moment, 50 units along local -z, without easing.
      if (clips) {
        clips->GetGameObject()->SetActive(true);
        clips->GetTransform()->SetLocalPosition(V3(0.0f, 0.0f, -50.0f));
      } else {
        anim_routine::ReportMissing(s, "a clip player");
      }
      if (burst) {
        burst->GetGameObject()->SetActive(true);
        burst->Play();
      } else {
        anim_routine::ReportMissing(s, "a particle system");
      }
    }
    if (d < -2.0f) {
      if (burst) {
        burst->Stop();
        burst->GetGameObject()->SetActive(false);
      }
      TileAnimator::ResetAnimation(clips, A::Riser);
      TileAnimator::completedTiles.push_back(animTileNum);
    }
  } else if (d > 12.0f) {
    TileAnimator::ResetAnimation(clips, A::Riser);
  }
}

float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// The bands of a gate, in the order they are tested.
int GateBand(float d) {
  if (d > 7.0f) return 4;
  if (d >= 5.0f && d < 7.0f) return 5;
  if (d >= 3.0f && d < 4.5f) return 6;
  if (d < 3.0f) return 7;
  return 0;  // at 7, and from 4.5 to 5: nothing
}

struct GateCall {
  bool firstCheck = false;
  bool secondCheck = false;
};

// A gate whose model lacks a part it must pose in this band: the message names the band reached and the
// parts missing, and the tile leaves the registry at the end of the row's pass, as any finished tile does.
void GiveUpGate(bool rise, const Subject& s, int animRowNum, int band, const GateCall& call, bool part1Missing,
                bool part2Missing) {
  auto yes = [](bool b) { return b ? "True" : "False"; };
  constexpr const char* kMissing = "the gate's model lacks a part to pose";
  const int world = RunView::WorldNum();
  if (rise) {
    Debuger::LogError(fmt::format(
        "===>RiseShinto==>{0}==> ifPart1Null:{1}==>ifPart2Null:{2}==>ifFirstCheck:{3}==>iSecondCheck:{4}==>param:({5},{6})==>worldNum:{7}==>{8}",
        band, yes(part1Missing), yes(part2Missing), yes(call.firstCheck), yes(call.secondCheck), animRowNum,
        s.tileNum, world, kMissing));
  } else {
    Debuger::LogError(fmt::format(
        "===>FallShinto==>{0}==> ifPart1Null:{1}==>ifPart2Null:{2}==>ifFirstCheck:{3}==>iSecondCheck:{4}==>param:({5},{6})==>worldNum:{7}==>{8}",
        band, yes(part1Missing), yes(part2Missing), yes(call.firstCheck), yes(call.secondCheck), animRowNum,
        s.tileNum, world, kMissing));
  }
  TileAnimator::completedTiles.push_back(s.tileNum);
}

// Rising (rise true) or falling gate: the first part A lifts along z, the second part B along y.
void PoseGate(int animRowNum, int animTileNum, bool rise) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  const float d = s.d;
  engine::Transform* a = s.cell->AnimTransform;
  engine::Transform* b = s.cell->AltAnimTransform;
  const int band = GateBand(d);
  GateCall call;
  bool needA = false;
  bool needB = false;
  V3 posA, posB;
  switch (band) {
    case 4:
      needA = needB = true;
      posA = rise ? V3(0.0f, 0.0f, 0.6f) : V3(0.0f, 0.0f, 0.0f);
      posB = rise ? V3(0.0f, -1.0f, 0.0f) : V3(0.0f, 0.0f, 0.0f);
      break;
    case 5:
      call.firstCheck = s.row->FirstCheck(s.tileNum);
      if (call.firstCheck) {
        if (rise) {
          s.Sound();
        } else {
          TileActs::Current().PlayAltSound(*s.cell);
        }
      }
      if (rise) {
        needA = true;
        posA = V3(0.0f, 0.0f, Lerp(0.0f, 0.6f, (d - 5.5f) / 1.5f));
      } else {
        needB = true;
        posB = V3(0.0f, Lerp(-1.0f, 0.0f, (d - 5.5f) / 1.5f), 0.0f);
      }
      break;
    case 6:
      call.secondCheck = s.row->SecondCheck(s.tileNum);
      if (call.secondCheck) {
        if (!rise) {
          s.Sound();
        } else {
          TileActs::Current().PlayAltSound(*s.cell);
        }
      }
      needA = needB = true;
      posA = rise ? V3(0.0f, 0.0f, 0.0f) : V3(0.0f, 0.0f, Lerp(0.6f, 0.0f, (d - 3.0f) / 1.5f));
      posB = rise ? V3(0.0f, Lerp(0.0f, -1.0f, (d - 3.0f) / 1.5f), 0.0f) : V3(0.0f, -1.0f, 0.0f);
      break;
    case 7:
      needA = needB = true;
      posA = rise ? V3(0.0f, 0.0f, 0.0f) : V3(0.0f, 0.0f, 0.6f);
      posB = rise ? V3(0.0f, 0.0f, 0.0f) : V3(0.0f, -1.0f, 0.0f);
      break;
    default: return;
  }
  if ((needA && !a) || (needB && !b)) {
    GiveUpGate(rise, s, animRowNum, band, call, !a, !b);
    return;
  }
  if (needA) a->SetLocalPosition(posA);
  if (needB) b->SetLocalPosition(posB);
}

}  // namespace

void TileAnimator::OneBlockInToOff(int animRowNum, int animTileNum) {
  FlyBlock(animRowNum, animTileNum, {8.0f, 10.0f, -7.0f, 8.0f});
}

void TileAnimator::OneBlockOffToInD(int animRowNum, int animTileNum) {
  FlyBlock(animRowNum, animTileNum, {10.0f, 12.0f, -9.0f, 10.0f});
}

void TileAnimator::RiseShinto(int animRowNum, int animTileNum) { PoseGate(animRowNum, animTileNum, true); }

void TileAnimator::FallShinto(int animRowNum, int animTileNum) { PoseGate(animRowNum, animTileNum, false); }

void TileAnimator::GroundFallFaller(int animRowNum, int animTileNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  const float d = s.d;
  if (d > 8.0f || d < 1.0f) return;
  engine::Transform* part = s.cell->AnimTransform;
  if (!part) {
    anim_routine::ReportMissing(s, "a falling part");
    return;
  }
  // Six units down along local z as the ball comes from 8 to 2 rows (up on the second floor).
  const float drop = d > 2.0f ? 8.0f - d : 6.0f;
  TransformUtils::SetZ(part, s.cell->IsSecondFloor ? -drop : drop, true);
}

void TileAnimator::RoadUp(int animRowNum, int animTileNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  const float d = s.d;
  if (d <= -2.0f || d >= 6.0f) return;
  engine::Transform* part = s.cell->AnimTransform;
  if (!part) {
    anim_routine::ReportMissing(s, "a road part");
    return;
  }
  // A step per frame, not per second; the lift ends at the first value below -3.
  const float z = part->LocalPosition().z;
  if (z >= -3.0f) TransformUtils::SetZ(part, z - 0.2f, true);
}
