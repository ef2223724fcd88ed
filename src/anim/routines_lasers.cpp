// The track's beam and light pieces: lasers and flood lasers charge as the ball comes, fire once within 5
// rows (their addition switches, the camera shakes and 15 cells of their column turn deadly); the laser
// turns back after the ball has passed. Tesla coils raise their tower and coils and spark by distance;
// spotlights swing with the world's beat.
#include <fmt/format.h>

#include <cmath>

#include "anim/routine_subject.h"
#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "track/level_designer.h"
#include "util/scene/float_anim.h"
#include "util/scene/transform_utils.h"

using anim_routine::Band;
using anim_routine::Subject;
using V3 = engine::Vector3;

namespace {

void Pan(const Subject& s) {
  const float pan = TileAnimator::GetPan(s.rowNum, s.tileNum, 3.0f);
  if (s.cell->AudioPlayer) s.cell->AudioPlayer->SetPanStereo(pan);
  if (s.cell->AltAudioPlayer) s.cell->AltAudioPlayer->SetPanStereo(pan);
}

// The growing tremor of a charging head.
float Tremor(float p) { return 0.075f * FloatAnim::Smooth(p, true, false) * std::sin(FloatAnim::TwoPi * 15.0f * p); }

// The shot of both lasers: once (and only after the charge), the addition switches, the second sound
// plays, the camera shakes and the heat line is laid. Then the head's push out and back; answers k, the
// share of the shot the parts show (1 at the end of the push).
float Shoot(Subject& s, engine::Transform* head, tile_types::DangerType heat) {
  if (s.Second()) {
    s.SwitchAddition();
    s.AltSound();
    TileAnimator::ShakeCamera(0.8f, std::nullopt, true);
    TileAnimator::LayHeatLine(s.rowNum, s.tileNum, 15, heat);
  }
  const Band push(s.d, 5.0f, 4.5f);
  if (push.Inside()) {
    const float k = FloatAnim::Smooth(push.p, false, true);
    TransformUtils::SetZ(head, k, true);
    return k;
  }
  const Band back(s.d, 4.5f, 0.0f);
  TransformUtils::SetZ(head, FloatAnim::Smooth(1.0f - back.p, true, true), true);
  return 1.0f;
}

bool IsHidden(const Subject& s) { return s.cell->IsHidden; }

}  // namespace

void TileAnimator::FireLaser(int animRowNum, int animTileNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum) || IsHidden(s)) return;
  engine::Transform* head = s.cell->AnimTransform;
  const std::vector<engine::Transform*>& parts = s.cell->AnimPartTransforms;
  if (s.d <= 15.0f) {
    s.Has(head, "its head (anim)");
    if (parts.empty()) s.Has(static_cast<engine::Transform*>(nullptr), "its parts");
  }
  const Band charge(s.d, 15.0f, 5.0f);
  if (charge.Inside()) {
    if (s.First()) s.Sound();
    const float e = FloatAnim::Smooth(charge.p, true, false);
    for (engine::Transform* part : parts) TransformUtils::SetX(part, 0.05f * e, true);
    TransformUtils::SetY(head, Tremor(charge.p), true);
  } else if (charge.past) {
    const tile_types::DangerType heat =
        s.cell->IsSecondFloor ? tile_types::DangerType::SecondHeat : tile_types::DangerType::Heat;
    float k = Shoot(s, head, heat);
    if (s.d < 0.0f) {
      // The ball has passed: the addition goes back to its first frame and the parts turn back.
      if (s.cell->IsAdditionSwitched()) s.SwitchAddition();
      k = FloatAnim::Smooth(1.0f - Band(s.d, 0.0f, -1.0f).p, true, false);
      if (s.d < -1.0f) s.Release();
    }
    for (engine::Transform* part : parts) {
      TransformUtils::SetX(part, 0.05f * (1.0f - k), true);
      part->SetLocalEulerAngles(V3(0.0f, -90.0f * k, 0.0f));
    }
  }
  Pan(s);
}

void TileAnimator::FireFloodLaser(int animRowNum, int animTileNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  engine::Transform* head = s.cell->AnimTransform;
  if (s.d <= 15.0f) s.Has(head, "its head (anim)");
  const Band charge(s.d, 15.0f, 5.0f);
  if (charge.Inside()) {
    if (s.First()) s.Sound();
    TransformUtils::SetY(head, Tremor(charge.p), true);
  } else if (charge.past) {
    const float k = Shoot(s, head, tile_types::DangerType::Heat);
    for (engine::Transform* part : s.cell->AnimPartTransforms) part->SetLocalEulerAngles(V3(180.0f * k, 0.0f, 0.0f));
  }
  Pan(s);
}

namespace {

float Lerp01(float a, float b, float t) { return a + (b - a) * MathUtils::Clamp01(t); }

void SetParticlesActive(engine::ParticleSystem* effect, bool on) {
  engine::GameObject* object = effect->GetGameObject();
  if (object->ActiveSelf() != on) object->SetActive(on);
}

}  // namespace

void TileAnimator::MoveTesla(int animRowNum, int animTileNum) {
  static constexpr float kRest[4] = {-1.1f, -0.2f, -0.55f, -0.9f};
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  if (engine::Transform* addition = s.cell->m_AdditionTransform) {
    addition->SetRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    engine::Transform* parent = addition->Parent();
    engine::Transform* grandparent = parent ? parent->Parent() : nullptr;
    if (grandparent && MathUtils::ApproximatelyEqual(std::floor(grandparent->EulerAngles().z), 180.0f)) {
      addition->SetEulerAngles(V3(0.0f, 270.0f, 0.0f));
    }
  }
  engine::ParticleSystem* effect = s.cell->AnimParticleSystem;
  std::vector<engine::Transform*>& parts = s.cell->AnimPartTransforms;
  const bool hasParts = parts.size() >= 4;
  if (!hasParts) s.Has(static_cast<engine::Transform*>(nullptr), fmt::format("its tower and three coils (has {0} parts)", parts.size()));
  if (!effect) s.Has(effect, "its spark effect (radio_pulse)");
  auto place = [&](int i, float y) {
    if (hasParts) parts[static_cast<size_t>(i)]->SetLocalPosition(V3(0.0f, y, 0.0f));
  };
  const float d = s.d;
  if (d < 0.0f) {
    if (effect) effect->Stop();
    s.Release();
    return;
  }
  if (d >= m_moveTeslaStartDistance) {
    if (effect) SetParticlesActive(effect, false);
    for (int i = 0; i < 4; ++i) place(i, kRest[i]);
  } else if (d >= m_moveTeslaMiddleDistance) {
    if (effect) SetParticlesActive(effect, false);
    if (s.First()) s.AltSound();
    const float l = FloatAnim::Smooth((d - m_moveTeslaMiddleDistance) / (m_moveTeslaStartDistance - m_moveTeslaMiddleDistance),
                                      false, true);
    place(0, Lerp01(0.0f, kRest[0], l));
    for (int i = 1; i < 4; ++i) place(i, kRest[i]);
  } else if (d >= m_moveTeslaEndDistance) {
    if (effect && !effect->GetGameObject()->ActiveSelf()) {
      effect->GetGameObject()->SetActive(true);
      effect->Play();
    }
    if (s.Second()) {
      if (s.cell->AltAudioPlayer) s.cell->AltAudioPlayer->Stop();
      s.AltSound();
    }
    place(0, 0.0f);
    const float l = FloatAnim::ImpactLate((d - m_moveTeslaEndDistance) / (m_moveTeslaMiddleDistance - m_moveTeslaEndDistance));
    for (int i = 1; i < 4; ++i) place(i, Lerp01(0.0f, kRest[i], l));
  } else {
    if (effect) SetParticlesActive(effect, true);
    for (int i = 0; i < 4; ++i) place(i, 0.0f);
  }
}

void TileAnimator::WaveSpotlight(int animRowNum, int animTileNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  const float t = GetDistanceCycle(animRowNum, 2.0f * LevelDesigner::BeatLength(), 0.0f);
  engine::Transform* lamp = s.cell->AnimTransform;
  if (lamp) {
    lamp->SetLocalEulerAngles(V3(0.0f, 0.0f, 30.0f * FloatAnim::Wave11(t)));
  } else {
    engine::LogError(fmt::format("TLAN: ERROR: The spotlight on tile {0} has no lamp to swing", s.cell->ToString()));
  }
  if (s.d <= 15.0f && s.First()) s.SwitchAddition();
}
