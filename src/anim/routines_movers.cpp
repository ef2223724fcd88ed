// Movers, fallers, turbines, radio towers, turrets and switchers. Movers and fallers run on the ball's
// progress past the track position stored with their registration (the tile's offset); the others on
// their row's distance to the ball.
#include <fmt/format.h>

#include <glm/geometric.hpp>

#include <cmath>

#include "anim/routine_subject.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "track/tile_val.h"
#include "track/track_run_services.h"
#include "util/math/randomizer.h"
#include "util/scene/float_anim.h"
#include "util/scene/transform_utils.h"

using anim_routine::Subject;
using V3 = engine::Vector3;

// The position is rebuilt each frame from the root's position plus the eased progress, so uneven
// frames leave no drift. With a stored offset of 20, a ball at y 20.4 gives p 0.4. The frame that
// finds the ball past 21 still places the piece before FinishMove and Release.
void TileAnimator::MoveMover(int animRowNum, int animTileNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  const float e = BallPos.y - s.row->GetOffset(animTileNum);
  bool below = false, above = false;
  const float p = MathUtils::ToPercent01(e, 0.0f, 1.0f, &below, &above);
  if (below) return;
  if (s.First()) s.Sound();
  const float i = FloatAnim::Impact(p);
  if (s.cell->RootTransform && s.cell->m_GeoTransform) {
    V3 at = s.cell->RootTransform->Position();
    switch (s.tile->animDir) {
      case Direction::Top: at.y += i; break;
      case Direction::Right: at.x += i; break;
      case Direction::Bottom: at.y -= i; break;
      case Direction::Left: at.x -= i; break;
      default: break;
    }
    if (s.cell->IsSecondFloor) at.z = -6.0f;
    s.cell->m_GeoTransform->SetPosition(at);
  }
  if (above) {
    s.cell->FinishMove();
    s.Release();
  }
}

// Rocks the tile, then tips and drops it, with each pose computed afresh from e. The index is
// checked against the row's length before Take, and a bad one is logged and left.
void TileAnimator::FallFaller(int animRowNum, int animTileNum) {
  AnimatedRow* row = Row(animRowNum);
  if (!row) return;
  if (animTileNum < 0 || animTileNum >= row->Length()) {
    Debuger::LogWarning(fmt::format(
        "TLAN: Attempt to access invalid faller tile {0} in animated Row {1}, which only has {2} animated tiles currently",
        animTileNum, animRowNum, row->Length()));
    return;
  }
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  const float e = BallPos.y - s.row->GetOffset(animTileNum);
  // Tested ahead of the pose, so a long frame that takes e from 0.4 to 5 still lets the section
  // fall before the tile is released below.
  if (e >= 1.0f && s.cell->IsNotFallen()) s.cell->FallSection();
  if (e < 0.0f) return;
  float tilt = 0.0f;
  float drop = 0.0f;
  if (e <= 0.5f) {
    // Two quick swings over the first half row.
    const float b = MathUtils::ToPercent01(e, 0.0f, 0.5f);
    const float w = FloatAnim::Wave11(2.0f * b);
    tilt = -0.5f * b * w;
    drop = -0.05f * b * w;
  } else {
    const float fall = FloatAnim::Smooth(MathUtils::ToPercent01(e, 0.5f, 4.5f), true, false);
    drop = 10.0f * fall;
    // At e 2.5 the share handed to Smooth is 0.5. With fall at 1 this sum would end at 90.5
    // degrees, hence the exact 90 once e passes 4.5.
    tilt = 0.5f + 90.0f * fall;
    if (e > 4.5f) {
      tilt = 90.0f;
      s.Release();
    }
  }
  if (s.cell->RootTransform) s.cell->RootTransform->SetLocalEulerAngles(V3(tilt, 0.0f, 0.0f));
  TransformUtils::SetZ(s.cell->m_GeoTransform, s.cell->IsSecondFloor ? drop - 6.0f : drop, true);
}

// The rotor turns at 55 degrees per second until the row is 10 away, then at an eased share of
// 1100; at 6.5 rows the share going into Smooth is 0.5. Nothing here releases the tile, so the
// rotor keeps its full rate while the routine is called.
void TileAnimator::SpinTurbine(int animRowNum, int animTileNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  bool before = false, past = false;
  const float p = MathUtils::ToPercent01(s.d, 10.0f, 3.0f, &before, &past);
  float rate = 55.0f;
  if (past) {
    if (s.First()) {
      // Set once to the exact end value, since the last frame inside the range can stop short of 3
      // rows.
      for (engine::Transform* blade : s.cell->AnimPartTransforms) TransformUtils::SetZ(blade, -0.5f, true);
    }
    rate = 1100.0f;
  } else if (!before) {
    const float e = FloatAnim::Smooth(p, true, false);
    for (engine::Transform* blade : s.cell->AnimPartTransforms) TransformUtils::SetZ(blade, -0.5f * e, true);
    rate = 1100.0f * e;
  }
  if (s.cell->AnimTransform) {
    s.cell->AnimTransform->Rotate(V3(0.0f, 1.0f, 0.0f), rate * engine::Time::DeltaTime(), engine::Space::Self);
  }
}

// Exactly 10 rows still belongs to the branch that starts the pulse, and from 0 down to just above
// -2 nothing happens.
void TileAnimator::RadioPulse(int animRowNum, int animTileNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  engine::ParticleSystem* pulse = s.cell->TileParticle;
  if (s.d > 0.0f && s.d < 10.0f) {
    s.Sound();
    s.Release();
  } else if (s.d >= 10.0f) {
    if (s.First() && pulse) {
      pulse->GetGameObject()->SetActive(true);
      pulse->Play();
    }
  } else if (s.d <= -2.0f) {
    if (pulse) {
      pulse->Clear();
      pulse->Stop();
      pulse->GetGameObject()->SetActive(false);
    }
    s.Release();
  }
}

namespace {

// A value outside these six counts as facing left, so a new right-hand turret type must be added
// here or Aim will mirror its laser.
bool FacesRight(int typeVal) {
  switch (static_cast<TileVal>(typeVal)) {
    case TileVal::EnemyTurretRight:
    case TileVal::EnemyTurretFragileRight:
    case TileVal::EnemyTurretRightOffsetLeft:
    case TileVal::EnemyTurretRightOffsetRight:
    case TileVal::EnemyTurretFragileRightOffsetLeft:
    case TileVal::EnemyTurretFragileRightOffsetRight: return true;
    default: return false;
  }
}

// A sound's pitch a little off 1, from the run's random sequence: 1 + r - 0.05 with r in 0..0.1.
void RandomPitch(engine::AudioSource* source) {
  // Drawn before the null test, so a turret without a player still uses up one number and later
  // draws do not shift.
  const float r = Randomizer::GetRandom(0.0f, 0.1f);
  if (source) source->SetPitch(1.0f + r - 0.05f);
}

// The turret's laser turns about its local y toward the camera rig.
void Aim(Tile& cell, engine::Transform* laser) {
  engine::Transform* camera = TrackRunServices::Current().CameraGroup();
  if (!camera) return;
  const V3 v = camera->Position() - laser->Position();
  // Only y and z count, and the angle runs from +z toward +y: a camera at y +1, z -1 from the
  // laser gives 135 degrees, so -45 for a right-hand turret and -135 for a left-hand one. If both
  // are zero, n stays zero and no division happens.
  const engine::Vector2 flat(v.y, v.z);
  const float length = glm::length(flat);
  const engine::Vector2 n = length > 0.0f ? flat / length : engine::Vector2(0.0f, 0.0f);
  const float a = std::atan2(n.x, n.y);
  V3 euler = laser->LocalEulerAngles();
  if (FacesRight(cell.TypeVal)) {
    euler.y = a * 57.29578f - 180.0f;
  } else {
    euler.y = -a * 57.29578f;
    const V3 scale = laser->LocalScale();
    // Written as -1 rather than multiplied in, so repeating it each frame does not flip the laser
    // back.
    laser->SetLocalScale(V3(scale.x, -1.0f, scale.z));
  }
  laser->SetLocalEulerAngles(euler);
}

}  // namespace

void TileAnimator::FireTurret(int animRowNum, int animTileNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  engine::Transform* laser = s.cell->AltAnimTransform;
  if (s.Has(laser, "its laser")) Aim(*s.cell, laser);
  engine::Transform* barrel = s.cell->AnimPartTransforms.empty() ? nullptr : s.cell->AnimPartTransforms[0];
  // Visits the barrel's direct children with exactly this name; without a barrel it does nothing,
  // so the calls below need no check.
  auto children = [barrel](const char* name, auto&& each) {
    if (!barrel) return;
    for (int i = 0; i < barrel->ChildCount(); ++i) {
      engine::Transform* child = barrel->GetChild(i);
      if (child->GetGameObject()->Name() == name) each(child);
    }
  };
  if (s.d >= 7.0f && s.d < 9.0f) {
    if (s.First()) {
      RandomPitch(s.cell->AudioPlayer);
      s.Sound();
    }
    bool first = true;
    children("turret_body", [&](engine::Transform* body) {
      // The helper has no early exit, so this flag limits the move to the first turret_body. The
      // Lerp's share before easing is 1 at 9 rows, 0.5 at 8 and 0 at 7.
      if (!first) return;
      first = false;
      const float z = MathUtils::Lerp(0.0f, 0.3f, FloatAnim::Impact((s.d - 7.0f) * 0.5f, 0.01f));
      body->SetLocalPosition(V3(0.0f, -0.03f, z));
    });
  } else if (s.d > 4.0f && s.d < 5.0f) {
    if (s.Second()) {
      RandomPitch(s.cell->AltAudioPlayer);
      s.AltSound();
    }
    // The object's active state serves as the latch: sparks that are already on are not restarted.
    if (engine::ParticleSystem* sparks = s.cell->AnimParticleSystem; sparks && !sparks->GetGameObject()->ActiveSelf()) {
      sparks->GetGameObject()->SetActive(true);
      sparks->Play();
    }
    children("laser", [](engine::Transform* beam) {
      if (auto* r = beam->GetGameObject()->GetComponent<engine::Renderer>()) r->SetEnabled(true);
    });
    children("turret_body", [](engine::Transform* body) { body->SetLocalPosition(V3(0.0f, -0.03f, 0.0f)); });
  } else if (s.d < -2.0f) {
    if (s.cell->AnimParticleSystem) s.cell->AnimParticleSystem->GetGameObject()->SetActive(false);
  }
}

// At 4.25 rows (4.25 - 3.5) / 1.5 is 0.5, so the piece stands at x 0.5 for Right and -0.5 for
// Left; from 3.5 rows on it stays one full unit aside.
void TileAnimator::MoveSwitcher(int animRowNum, int animTileNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  engine::Transform* piece = s.cell->AnimTransform;
  if (!piece || s.d == 5.0f) return;
  if (s.d > 5.0f) {
    piece->SetLocalPosition(V3(0.0f, 0.0f, -1.0f));
    return;
  }
  const Direction dir = s.cell->direction;
  if (dir != Direction::Right && dir != Direction::Left) return;
  const float side = dir == Direction::Right ? 1.0f : -1.0f;
  const float x = s.d >= 3.5f ? MathUtils::Lerp(side, 0.0f, (s.d - 3.5f) / 1.5f) : side;
  // Undoes the root's local rotation, so the sideways step keeps its direction on a turned tile.
  const engine::Quaternion q =
      s.cell->RootTransform ? glm::inverse(s.cell->RootTransform->LocalRotation()) : engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
  piece->SetLocalPosition(q * V3(x, 0.0f, -1.0f));
}
