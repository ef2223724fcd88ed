// Floaters and the scenery dangers that rise out of the track as the ball comes: the floater flips and
// lands, the tower grows in four stages and turns its top to the ball, the building raises its blocks,
// trees and palm trees grow with an overshoot, the pyramid leaps and lands with a shake, and the pillar
// climbs out and sinks back; the pillar laser trembles first and then lays heat along its column.
#include <fmt/format.h>

#include <array>
#include <cmath>

#include "anim/routine_subject.h"
#include "anim/pass_quality.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/transform.h"
#include "runstate/run_state.h"
#include "track/level_constructor.h"
#include "track/smart_board.h"
#include "util/scene/float_anim.h"
#include "util/scene/transform_utils.h"

using anim_routine::Band;
using anim_routine::Subject;
using anim_routine::Window;
using V3 = engine::Vector3;

namespace {

// Accepts null, so the floater and the pyramid can pass a shadow without testing it.
void SetUniformScale(engine::Transform* t, float k) {
  if (t) t->SetLocalScale(V3(k, k, k));
}

}  // namespace

// Marks the tile's own cell and the ones at falling y, which the ball reaches first: 8 rows from y
// 20 cover 20 down to 13. Cells off the board are skipped, and without a tile or a board nothing
// is laid.
void TileAnimator::LayHeatLine(int animRowNum, int animTileNum, int rows, tile_types::DangerType danger) {
  AnimatedTile* tile = TileOf(animRowNum, animTileNum);
  SmartBoard* board = RunView::Board();
  if (!tile || !board) return;
  const MathUtils::IntTrio own = tile->index;
  for (int k = 0; k < rows; ++k) {
    const MathUtils::IntTrio cell(own.x, own.y - k, own.z);
    if (!board->IsValid(cell)) continue;
    Tile* target = board->Get(cell);
    if (!target) {
      // An empty cell needs a tile to carry the danger, so one is made and stored on the board
      // first; if none can be made, the cell is left out.
      target = LevelConstructor::CreateFakeGroundTile(own, cell);
      if (!target) continue;
      board->Set(cell, target);
    }
    target->SetAsDangerous(0.5f, std::nullopt, danger);
  }
}

// Works in three stretches: the flip from 10 to 3 rows, a held pose down to 2, and the unfolding
// from 2 to 1. Halfway through the flip, with e at 0.5, the body stands at z -1 and 360 degrees.
void TileAnimator::FloatFloater(int animRowNum, int animTileNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum) || s.d > 10.0f) return;
  engine::Transform* body = s.cell->AnimTransform;
  if (!s.Has(body, "its body (anim)")) return;
  if (s.d >= 3.0f) {
    const Band b(s.d, 10.0f, 3.0f);
    const float e = FloatAnim::Smooth(b.p, true, true, 2);
    TransformUtils::SetZ(body, -2.0f * e, true);
    body->SetEulerAngles(V3(270.0f + 180.0f * e, 0.0f, 0.0f));
    return;
  }
  // Fixes the end of the flip once, because the last frame above may stop short of 3 rows. The 90
  // degrees here is the same pose as the flip's 270 + 180 = 450.
  if (s.First()) {
    TransformUtils::SetZ(body, -2.0f, true);
    body->SetEulerAngles(V3(90.0f, 0.0f, 0.0f));
  }
  const Band q(s.d, 2.0f, 1.0f);
  const bool high = tile_anim::HighQuality();
  if (q.before) return;
  if (q.Inside()) {
    // The share runs backwards, so the flaps start folded and open as the ball nears. At 1.5 rows
    // q.p is 0.5 and the shadow scale is 0.46 + 0.27 = 0.73.
    const float fold = 70.45f * FloatAnim::ImpactLate(1.0f - q.p);
    for (engine::Transform* flap : s.cell->AnimPartTransforms) flap->SetLocalEulerAngles(V3(fold, 0.0f, 0.0f));
    body->SetEulerAngles(V3(90.0f + 7.5f * FloatAnim::Pulse01(q.p), 0.0f, 0.0f));
    if (high) SetUniformScale(s.cell->ShadowAltTransform, 0.46f + 0.54f * q.p);
    return;
  }
  s.Release();
  s.Sound();
  s.SwitchAddition();
  body->SetEulerAngles(V3(90.0f, 0.0f, 0.0f));
  if (high) SetUniformScale(s.cell->ShadowAltTransform, 1.0f);
}

// The four stages split the 6 rows between 8.65 and 2.65: three of 0.2 each, then one from 0.6 to
// 0.7, which is 5.05 to 4.45 rows. Missing parts are reported, but those present still move. There
// is no Release, so the top goes on following the ball.
void TileAnimator::RiseTower(int animRowNum, int animTileNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum) || s.d > 15.0f) return;
  const Band a(s.d, 8.65f, 2.65f);
  if (a.before) return;
  std::vector<engine::Transform*>& parts = s.cell->AnimPartTransforms;
  const int n = static_cast<int>(parts.size());
  if (n < 17) s.Has(static_cast<engine::Transform*>(nullptr), fmt::format("its 17 parts (has {0})", n));
  for (int b = 0; b < 4 && b < n; ++b) {
    const float lo = b < 3 ? 0.2f * static_cast<float>(b) : 0.6f;
    const float hi = b < 3 ? lo + 0.2f : 0.7f;
    if (a.p < lo) continue;
    const float t = Window(a.p, lo, hi);
    const float low = b < 3 ? 0.01f : 0.125f;
    const float high = b < 3 ? 0.5f : 0.25f;
    TransformUtils::SetY(parts[static_cast<size_t>(b)], MathUtils::FromPercent(FloatAnim::ImpactLate(t, 0.1f), low, high), true);
    if (b != 3) continue;
    if (s.First()) s.Sound();
    // Side parts fold in by group and straighten as the fourth stage completes: at t 0.5, parts 4
    // to 7 stand at -17.5 degrees. Part 16 is zeroed here too, so its yaw must be set after this
    // loop.
    for (int i = 4; i < n; ++i) {
      const float angle = i <= 7 ? 35.0f : (i <= 11 ? 20.0f : (i <= 15 ? 30.0f : 0.0f));
      parts[static_cast<size_t>(i)]->SetLocalEulerAngles(V3(0.0f, 0.0f, -(1.0f - t) * angle));
    }
  }
  if (n <= 16) return;
  engine::Transform* top = parts[16];
  const float dx = RunView::BallPosition().x - top->Position().x;
  // The second argument is the ball's position relative to the row, negative while it approaches.
  // The clamp keeps the top from turning its back once the ball has gone by.
  const float yaw = MathUtils::Clamp(TransformUtils::GetLookAtAngle(dx, -s.d), -90.0f, 90.0f);
  top->SetLocalEulerAngles(V3(0.0f, yaw, 0.0f));
}

// Each height belongs to the part at the same index, so the order of the parts matters. A sixth
// part would stay at y 0 and log a warning on each frame of the rise. The sound marks the end of
// the rise, together with Release.
void TileAnimator::RiseBuilding(int animRowNum, int animTileNum) {
  static constexpr std::array<float, 5> kHeights = {0.685f, 0.88f, 0.505f, 1.559f, 0.723f};
  Subject s;
  if (!s.Take(animRowNum, animTileNum) || s.d > 15.0f) return;
  const Band a(s.d, 12.0f, 6.0f);
  if (a.before) return;
  const float e = FloatAnim::ImpactLate(a.p, 0.1f);
  const std::vector<engine::Transform*>& parts = s.cell->AnimPartTransforms;
  for (size_t i = 0; i < parts.size(); ++i) {
    float y = 0.0f;
    if (i < kHeights.size()) {
      y = e * kHeights[i];
    } else if (a.Inside()) {
      Debuger::LogWarning(fmt::format("Tile Animator: Warning: Received unhandled case of {0} in RiseBuilding", i));
    }
    TransformUtils::SetY(parts[i], y, true);
  }
  if (a.past) {
    s.Sound();
    s.Release();
  }
}

void TileAnimator::RiseTree(int animRowNum, int animTileNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum) || s.d > 15.0f) return;
  const bool special = s.tile->altAnim.IsSpecialTrue();
  const float bodyHeight = special ? 0.85f : 0.4f;
  const float pieceHeight = special ? 0.075f : 0.3f;
  const float overshoot = special ? 1.6666666f : 1.1666666f;
  const Band c(s.d, 12.65f, 2.65f);
  if (c.before) return;
  engine::Transform* body = s.cell->AnimTransform;
  const std::vector<engine::Transform*>& parts = s.cell->AnimPartTransforms;
  const int n = static_cast<int>(parts.size());
  // The special tree raises its body first and then all pieces together, from 10.15 to 8.65 rows;
  // the plain one raises its pieces one by one and the body last.
  if (special) {
    TransformUtils::SetY(body, bodyHeight * FloatAnim::ImpactEarly(c.p, 0.125f), true);
    if (c.p >= 0.25f) {
      const float y = pieceHeight * FloatAnim::Overshoot(Window(c.p, 0.25f, 0.4f), overshoot, 0.5f);
      for (engine::Transform* part : parts) TransformUtils::SetY(part, y, true);
      if (s.First()) s.Sound();
    }
  } else {
    // Each piece gets one step and the body the last two. With 3 pieces the step is 0.2, so they
    // rise up to 0.6 and the body from there to 1. The + 2 also keeps the division valid with no
    // pieces.
    const float step = 1.0f / static_cast<float>(n + 2);
    for (int i = 0; i < n; ++i) {
      const float w = Window(c.p, step * static_cast<float>(i), step * static_cast<float>(i + 1));
      TransformUtils::SetY(parts[static_cast<size_t>(i)], pieceHeight * FloatAnim::Overshoot(w, overshoot, 0.5f), true);
    }
    const float bodyStart = step * static_cast<float>(n);
    if (c.p >= bodyStart) {
      TransformUtils::SetY(body, bodyHeight * FloatAnim::ImpactEarly(Window(c.p, bodyStart, 1.0f), 0.1f), true);
      if (s.First()) s.Sound();
    }
  }
  if (c.past) s.Release();
}

// The trunk is done at 4 rows while the parts from index 10 on swing until 2.25, so Release waits
// for the longer band. Each trunk part takes a tenth of 2 rows: part 3 rises between 5.4 and 5.2.
void TileAnimator::RisePalmTree(int animRowNum, int animTileNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum) || s.d > 15.0f) return;
  if (s.d > 6.0f) return;
  const std::vector<engine::Transform*>& parts = s.cell->AnimPartTransforms;
  const int n = static_cast<int>(parts.size());
  if (n < 10) s.Has(static_cast<engine::Transform*>(nullptr), fmt::format("its 10 trunk parts (has {0})", n));
  const Band a(s.d, 6.0f, 4.0f);
  if (s.First()) s.Sound();
  for (int i = 0; i < 10 && i < n; ++i) {
    const float w = Window(a.p, 0.1f * static_cast<float>(i), 0.1f * static_cast<float>(i + 1));
    TransformUtils::SetY(parts[static_cast<size_t>(i)], 0.2f * w, true);
  }
  const Band b(s.d, 6.0f, 2.25f);
  const float swing = 120.0f * FloatAnim::Impact(b.p, 0.1f);
  for (int i = 10; i < n; ++i) parts[static_cast<size_t>(i)]->SetLocalEulerAngles(V3(0.0f, 0.0f, swing));
  if (b.past) s.Release();
}

// The body follows a pulse while the layers above part 0 spread past their height and settle back.
// The alternative animation value picks the strength of the leap, the layer height and the landing
// shake.
void TileAnimator::RisePyramid(int animRowNum, int animTileNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum) || s.d > 15.0f) return;
  const MathUtils::Tri alt = s.tile->altAnim;
  const float shake = alt.IsSpecialTrue() ? 1.0f : (alt.IsTrue() ? 0.75f : 0.25f);
  const float layerHeight = alt.IsTrue() ? 0.25f : 0.1875f;
  const float leap = alt.IsSpecialTrue() ? 3.0f : (alt.IsTrue() ? 2.0f : 1.25f);
  const Band p(s.d, 10.0f, 1.0f);
  if (p.before) return;
  engine::Transform* body = s.cell->AnimTransform;
  const std::vector<engine::Transform*>& parts = s.cell->AnimPartTransforms;
  const int layers = static_cast<int>(parts.size());
  auto everyLayer = [&](float y) {
    for (int i = 1; i < layers; ++i) TransformUtils::SetY(parts[static_cast<size_t>(i)], y, true);
  };
  auto straighten = [&] {
    if (s.cell->AltAnimTransform) s.cell->AltAnimTransform->SetLocalEulerAngles(V3(0.0f, 0.0f, 0.0f));
  };
  if (p.Inside()) {
    const float w = FloatAnim::PulseWeighted(p.p, 0.85f);
    TransformUtils::SetY(body, leap * w, true);
    straighten();
    if (p.p < 0.4f) {
      const float q = p.p / 0.4f;
      // With a single part, layers - 1 would be zero and the division below invalid.
      if (layers >= 2) {
        const float h = 1.0f / static_cast<float>(layers - 1);
        for (int i = 1; i < layers; ++i) {
          const float y = 1.3f * layerHeight * Window(q, h * static_cast<float>(i), h * static_cast<float>(i + 1));
          TransformUtils::SetY(parts[static_cast<size_t>(i)], y, true);
        }
      }
    } else if (p.p < 0.8f) {
      // The spread shrinks from 1.3 times the layer height to the height itself: with 0.25, from
      // 0.325 to 0.25 between 6.4 and 2.8 rows.
      everyLayer(MathUtils::FromPercent(MathUtils::ToPercent(p.p, 0.4f, 0.8f), 1.3f * layerHeight, layerHeight));
    } else if (s.First()) {
      everyLayer(layerHeight);
    }
    // The shadow is smallest, 0.7, when w is 1 and back to full size when w is 0.
    if (tile_anim::HighQuality()) SetUniformScale(s.cell->ShadowTransform, 0.7f + 0.3f * (1.0f - w));
    return;
  }
  // Repeats the final pose in full, since a long frame can skip the settling stretch above.
  everyLayer(layerHeight);
  TransformUtils::SetY(body, 0.0f, true);
  straighten();
  s.Sound();
  ShakeCamera(shake, std::nullopt, false);
  s.Release();
}

void TileAnimator::RisePillar(int animRowNum, int animTileNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum) || s.d > 15.0f) return;
  if (s.cell->IsNeedRotation && !s.cell->IsAnimChild) GroundRotation(animRowNum, animTileNum);
  engine::Transform* column = s.cell->AnimTransform;
  // A pillar registered without an offset rises by the full height (GetOffset logs and answers 0).
  const float a = s.row->GetOffset(animTileNum);
  const Band rise(s.d, 13.0f, 3.0f);
  if (rise.Inside()) {
    // The column ends the rise at z -a. With an offset of 2, z runs from 2 to -2 and is written
    // only below 0, so the column starts to move once the eased share passes 0.5. Between 3 and
    // 0.5 rows it holds its last height.
    const float z = 4.0f - a - 4.0f * FloatAnim::ImpactLate(rise.p, 0.0125f);
    if (z < 0.0f) TransformUtils::SetZ(column, z, true);
  } else if (rise.past && s.d <= 0.5f) {
    const Band sink(s.d, 0.5f, -3.5f);
    // The same formula run backwards, from -a up to 0. The test on sink.past ends the move even
    // when z has not reached 0 by 3.5 rows behind the ball.
    const float z = 4.0f - a - 4.0f * (1.0f - FloatAnim::Smooth(sink.p, true, false));
    if (z >= 0.0f || sink.past) {
      TransformUtils::SetZ(column, 0.0f, true);
      s.Release();
    } else {
      TransformUtils::SetZ(column, z, true);
    }
  }
  // Plain pillars are finished here; the special one also acts as a laser, charging from 15 to 5
  // rows while it is still rising.
  if (!s.tile->altAnim.IsSpecialTrue()) return;
  const Band b(s.d, 15.0f, 5.0f);
  if (b.Inside()) {
    if (s.First()) s.Sound();
    // Fifteen swings over the 10 rows, one per two thirds of a row, widening toward 0.075 as the
    // shot nears.
    const float tremor = 0.075f * FloatAnim::Smooth(b.p, true, false) * std::sin(FloatAnim::TwoPi * 15.0f * b.p);
    TransformUtils::SetX(column, tremor, true);
  } else if (b.past && s.Second()) {
    s.SwitchAddition();
    s.AltSound();
    ShakeCamera(0.8f, std::nullopt, false);
    LayHeatLine(animRowNum, animTileNum, 8, tile_types::DangerType::Heat);
  }
  const float pan = GetPan(animRowNum, animTileNum, 3.0f);
  if (s.cell->AudioPlayer) s.cell->AudioPlayer->SetPanStereo(pan);
  if (s.cell->AltAudioPlayer) s.cell->AltAudioPlayer->SetPanStereo(pan);
}
