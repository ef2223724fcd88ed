// The pose routines that move tile parts straight from the row's distance to the ball, without clips:
// forward movers, gliding models, bobbing ground, turning parts, the big air pickup, blades, sliders and
// turned tiles.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "anim/tile_animator.h"
#include "app/core/debuger.h"
#include "engine/render/animation.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "runstate/run_state.h"
#include "track/smart_board.h"
#include "track/tile.h"
#include "util/math/math_utils.h"
#include "util/scene/float_anim.h"
#include "util/scene/transform_utils.h"

namespace {

using V3 = engine::Vector3;

// The routine's row, tile and cell, with the row's distance in the scratch statics.
struct Subject {
  TileAnimator::AnimatedRow* row = nullptr;
  TileAnimator::AnimatedTile* tile = nullptr;
  Tile* cell = nullptr;
  float d = 0.0f;
};

// Fills the subject as far as the lookups get. A false result can still come with row and tile
// set, when only the board cell is missing, and PacePacer relies on that.
bool Take(int animRowNum, int animTileNum, Subject& s) {
  s.row = TileAnimator::Row(animRowNum);
  if (!s.row) return false;
  s.tile = s.row->Item(animTileNum);
  if (!s.tile) return false;
  s.cell = TileAnimator::BoardTile(s.tile->index);
  TileAnimator::m_animatedRow = s.row;
  s.d = s.row->Distance();
  // The raw distance goes in here, not a wrapped cycle, and the next routine to call Take
  // overwrites it.
  TileAnimator::m_distanceCycle = s.d;
  return s.cell != nullptr;
}

// One critically damped step of a local position toward zero, with the smoothing velocity starting at 0:
// with smoothed frame time T and frame time t, about 44 per cent remains when T is close to t.
V3 SmoothTowardZero(const V3& current) {
  // The floor keeps the division below finite when the smoothed frame time is 0.
  const float smoothTime = std::max(0.0001f, engine::Time::SmoothDeltaTime());
  const float dt = engine::Time::DeltaTime();
  const float omega = 2.0f / smoothTime;
  const float k = omega * dt;
  const float e = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);
  auto step = [&](float c) {
    const float next = (c + omega * c * dt) * e;
    return ((-c > 0.0f) == (next > 0.0f)) ? 0.0f : next;  // never past the target
  };
  return V3(step(current.x), step(current.y), step(current.z));
}

void SpinAboutUp(engine::Transform* part, float degrees) {
  if (part) part->Rotate(V3(0.0f, 1.0f, 0.0f), degrees, engine::Space::Self);
}

}  // namespace

void TileAnimator::MoveTile(int MoveTileNum, int animRowNum, int animTileNum, bool isLeftOrRight) {
  Subject s;
  if (!Take(animRowNum, animTileNum, s)) return;
  if (s.d > 5.0f || s.d < -5.0f) return;
  // The shift starts at 0 five rows ahead and grows by one unit per row up to MoveTileNum. With 3,
  // distance 4 gives 1, distance 2 gives 3, and it stays 3 from there.
  const float v = std::min(5.0f - s.d, static_cast<float>(MoveTileNum));
  if (isLeftOrRight) {
    TransformUtils::SetX(s.cell->m_AdditionTransform, v, true);
  } else {
    TransformUtils::SetY(s.cell->m_AdditionTransform, v, true);
  }
}

void TileAnimator::MoveTile2(float x, float y, float z, int animRowNum, int animTileNum, int startPlayNum) {
  Subject s;
  if (!Take(animRowNum, animTileNum, s)) return;
  engine::Animation* clips = s.cell->newAnimTrasFromAnimation;
  m_animation = clips;
  // The record count works as a latch: the start pose is taken once, while the row is more than 10
  // rows away. Without it the model would be thrown back to the start on every frame out there.
  if (s.d > 10.0f && s.tile->GetRecordCount() == 0) {
    if (clips) {
      clips->GetGameObject()->SetActive(true);
      clips->GetTransform()->SetLocalPosition(V3(x, y, z));
      clips->Play("anim1");
    }
    // Counted even when there is no clip model, so the start step is not tried again.
    s.tile->RecordCount();
  }
  if (s.d > static_cast<float>(startPlayNum) || !clips) return;
  engine::Transform* model = clips->GetTransform();
  // Distance only decides when the glide starts. After that each call takes one step from wherever
  // the model stands, so the glide follows time and not rows.
  model->SetLocalPosition(SmoothTowardZero(model->LocalPosition()));
}

// The same latch and glide as MoveTile2, but on the tile's addition, with no model switched on and
// no clip played.
void TileAnimator::MoveTile3(float x, float y, float z, int animRowNum, int animTileNum, int startPlayNum) {
  Subject s;
  if (!Take(animRowNum, animTileNum, s)) return;
  engine::Transform* model = s.cell->m_AdditionTransform;
  if (s.d > 10.0f && s.tile->GetRecordCount() == 0) {
    if (model) model->SetLocalPosition(V3(x, y, z));
    s.tile->RecordCount();
  }
  if (s.d > static_cast<float>(startPlayNum) || !model) return;
  model->SetLocalPosition(SmoothTowardZero(model->LocalPosition()));
}

namespace {

// The triangle wave of the bobbing ground: 0 at multiples of 8 × offset rows, offset × 1 halfway between.
float JumpTileSwing(float d, int offset) {
  const float x = d / (8.0f * static_cast<float>(offset));
  // Using floor keeps f in 0 to 1 behind the ball too. With offset 1, distance 2 gives f = 0.25
  // and 0.5, and distance -2 gives f = 0.75 and again 0.5. With offset 2 the peak is 2, at
  // distance 8.
  const float f = x - std::floor(x);
  return 2.0f * static_cast<float>(offset) * (f > 0.5f ? 1.0f - f : f);
}

}  // namespace

void TileAnimator::BaseMoveJumpTile(int animRowNum, int animTileNum, int offset, int, bool ifLeft) {
  Subject s;
  // The swing divides by the offset, so 0 has to leave here.
  if (!Take(animRowNum, animTileNum, s) || s.d > 16.0f || offset == 0) return;
  const float v = JumpTileSwing(s.d, offset);
  TransformUtils::SetX(s.cell->m_GeoTransform, ifLeft ? v : -v, true);
}

void TileAnimator::BaseMoveJumpTileTop(int animRowNum, int animTileNum, int offset, int, bool ifTop) {
  Subject s;
  if (!Take(animRowNum, animTileNum, s) || s.d > 16.0f || offset == 0) return;
  const float v = JumpTileSwing(s.d, offset);
  TransformUtils::SetY(s.cell->m_GeoTransform, ifTop ? v : -v, true);
}

void TileAnimator::RotateTile(int animRowNum, int animTileNum, float RotateEulerAngles) {
  Subject s;
  if (!Take(animRowNum, animTileNum, s)) return;
  engine::Transform* part = s.cell->AltAnimTransform;
  auto turn = [part](float angle) {
    if (part) part->SetEulerAngles(V3(0.0f, 0.0f, angle));
  };
  // Three stages: the full angle is set once beyond 7 rows, unwinds linearly between 7 and 2, and
  // is set to exactly 0 once below 2. With 90 degrees, distance 4.5 gives 45.
  if (s.d > 7.0f) {
    if (s.tile->GetRecordCount() == 0) {
      turn(RotateEulerAngles);
      s.tile->RecordCount();
    }
  } else if (s.d >= 2.0f) {
    // This stage leaves the count alone, so the closing step still finds it at 1.
    turn((s.d - 2.0f) / 5.0f * RotateEulerAngles);
  } else if (s.tile->GetRecordCount() == 1) {
    turn(0.0f);
    s.tile->RecordCount();
  }
}

void TileAnimator::SpinPickupAirBig(int animRowNum, int animTileNum) {
  Subject s;
  if (!Take(animRowNum, animTileNum, s)) return;
  engine::Transform* pickup = s.cell->PickupTransform;
  const float dt = engine::Time::DeltaTime();
  if (s.d > 5.0f) {
    // Once per registration the addition is shown and the pickup lowered to 0, ready for the rise
    // that starts at 5 rows.
    if (s.tile->GetRecordCount() == 0) {
      if (s.cell->m_AdditionTransform) s.cell->m_AdditionTransform->GetGameObject()->SetActive(true);
      TransformUtils::SetY(pickup, 0.0f, true);
      s.tile->RecordCount();
    }
    if (!pickup) {
      Debuger::LogWarning(fmt::format(
          "TLAN: DEBUG: Unable to find Pickup to spin on tile {0} (anim tile index {1} with animation {2}, tile info {3})",
          s.cell->ToString(), s.tile->index.ToString(), anim_types::Name(s.tile->animType), tile_types::Name(s.cell->type)));
      return;
    }
    SpinAboutUp(pickup, 20.0f * dt);
    return;
  }
  if (s.d < -5.0f || !pickup) return;
  // The rise goes from 0 at distance 5 through 0.75 at 2.5 to 1.5 at the ball, and the minimum
  // holds it there until 5 rows behind.
  const float y = std::min(1.5f * (1.0f - s.d / 5.0f), 1.5f);
  if (s.cell->HasStar) {
    TransformUtils::SetZ(pickup, -y, true);
  } else {
    TransformUtils::SetY(pickup, y, true);
  }
  // 300 degrees a second, 15 times the idle spin. The frame time keeps both speeds independent of
  // the frame rate.
  SpinAboutUp(pickup, 20.0f * 15.0f * dt);
}

void TileAnimator::SpinSpinner(int animRowNum, int animTileNum, float animPeriod, float animOffset, float) {
  Subject s;
  if (!Take(animRowNum, animTileNum, s)) return;
  const bool alt = s.tile->altAnim.IsTrue();
  // Adding 1 to the offset shifts the phase by one period, which is half a cycle, so alternate
  // spinners run opposite to the others. They also turn the other way below.
  const float c = GetDistanceCycle(animRowNum, animPeriod, alt ? animOffset + 1.0f : animOffset);
  // Twice per cycle: as the phase crosses 0.25 and 0.75.
  if (s.row->JustSwitchedCycle(animTileNum, c < 0.25f || c > 0.75f)) TileActs::Current().PlaySound(*s.cell);
  const float w = FloatAnim::SteppedWave01(c, 2);
  if (s.cell->AnimTransform) s.cell->AnimTransform->SetLocalEulerAngles(V3(0.0f, (alt ? w : -w) * 360.0f, 0.0f));
}

void TileAnimator::PacePacer(int animRowNum, int animTileNum, bool roll, float animOffset) {
  Subject s;
  // The result is ignored on purpose: a tile without a cell must still reach the board check that
  // queues it for removal.
  Take(animRowNum, animTileNum, s);
  if (!s.tile) return;
  const bool left = s.tile->animDir == Direction::Left;
  // The column's offset is worked out on the first pass and kept with the row. Left movers count
  // columns from the other side, so column 1 reads entry 3.
  if (s.row->HasNotOffset(animTileNum)) {
    int col = s.tile->index.z;
    if (left) col = 4 - col;
    float offset = 0.0f;
    if (col >= 0 && col <= 4) {
      offset = SliderColumnOffsets[col];
    } else {
      Debuger::LogError(fmt::format("TLAN: ERROR: Received unexpected tileIndex of {0} for animated row number {1} {2}",
                                    col, s.tile->index.x, s.tile->index.y));
    }
    s.row->SetOffset(animTileNum, offset);
  }
  // The phase advances by 1 over 20 rows, and left movers run it backwards.
  float x = s.d / 20.0f - s.row->GetOffset(animTileNum) + animOffset;
  if (left) x = 1.0f - x;
  const float w = FloatAnim::Wave11(x);
  SmartBoard* board = RunView::Board();
  if (!board || board->IsInvalid(s.tile->index)) {
    Debuger::LogWarning(fmt::format("TLAN: ERROR: Invalid slider tile {0} ({1}, {2})", s.tile->index.ToString(),
                                    animRowNum, animTileNum));
    // Only queued, because UpdateAnimation is still walking this row's tiles and removes the
    // queued ones afterwards.
    completedTiles.push_back(animTileNum);
    return;
  }
  if (!s.cell) return;
  // The slide is centred on 2.5: w = 1 puts the part at 0.5 and w = -1 at 4.5. The roll uses the
  // same w, so turn and slide stay in step.
  TransformUtils::SetX(s.cell->SliderTransform, 2.5f - 2.0f * w);
  if (roll && s.cell->AltAnimTransform) s.cell->AltAnimTransform->SetLocalEulerAngles(V3(0.0f, 0.0f, 180.0f * w));
}

void TileAnimator::GroundRotation(int animRowNum, int animTileNum) {
  Subject s;
  if (!Take(animRowNum, animTileNum, s) || s.cell->IsHidden || s.d > 17.0f) return;
  engine::Transform* root = s.cell->GetTransform();
  if (!s.cell->yAngleIsInit) {
    // The angle may arrive later than the tile, so the start turn waits for it and is tried again
    // on the next call.
    if (!s.cell->yAngle) return;
    root->SetEulerAngles(V3(0.0f, *s.cell->yAngle, 0.0f));
    s.cell->yAngleIsInit = true;
  }
  const float yAngle = s.cell->yAngle.value_or(0.0f);
  // The turn unwinds between 8 and 4 rows. With 90 degrees, distance 6 gives p = 0.5 and 45
  // degrees.
  const float p = MathUtils::Clamp01((8.0f - s.d) / 4.0f);
  if (s.d <= 8.0f) TransformUtils::SetAngleY(root, (1.0f - p) * yAngle);
  if (s.d < 4.0f) TransformUtils::SetAngleY(root, 0.0f);
}
