// Jump tiles, risers, crushers and hammers: the routines that spring a used jump tile, raise a riser's
// parts one after another, pound a crusher once per 24 rows and swing a hammer with the world's beat.
#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "anim/routine_subject.h"
#include "anim/pass_quality.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "runstate/run_state.h"
#include "track/level_designer.h"
#include "util/scene/float_anim.h"
#include "util/scene/transform_utils.h"

using anim_routine::Subject;

// The pose depends only on the distance, from the ball's row to two rows past it, so nothing
// builds up between frames. At d = -1 the tile is halfway, p = 0.5.
void TileAnimator::JumpTile(int animRowNum, int animTileNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  bool before = false, past = false;
  const float p = MathUtils::ToPercent01(-s.d, 0.0f, 2.0f, &before, &past);
  float z = -0.5f * FloatAnim::Pulse01(p);
  // SetZ below writes the whole value rather than adding to it, so the second floor's offset has
  // to go in every frame.
  if (s.cell->IsSecondFloor) z -= 6.0f;
  TransformUtils::SetZ(s.cell->m_GeoTransform, z, true);
  if (past) s.Release();
}

namespace {

// Where part j of n starts rising, as a share of the riser's percent. The first part starts last; with
// four parts its start is exactly 1.
float RiserPartStart(int j, int n) {
  // With four parts the starts are 1, 0.45, 0.225 and 0 for j = 0 to 3, so the last part leads.
  if (j == 0) return 0.225f * (static_cast<float>(n - 1) + 1.4444447f);
  return 0.225f * static_cast<float>(n - 1 - j);
}

}  // namespace

void TileAnimator::RiseRiser(int animRowNum, int animTileNum) {
  // These three live outside the try so that the catch can tell how far the pass got: step 1 after
  // the tile is taken, 2 once the percent is known, 3 when the parts are posed.
  int step = 0;
  int part = 0;
  std::string index;
  try {
    Subject s;
    if (!s.Take(animRowNum, animTileNum)) return;
    step = 1;
    if (s.d > 15.0f) return;
    bool before = false, past = false;
    // The range runs downwards because d shrinks as the ball nears: 5.65 gives 0, 4.15 gives 0.5
    // and 2.65 gives 1.
    const float p = MathUtils::ToPercent01(s.d, 5.65f, 2.65f, &before, &past);
    step = 2;
    index = s.tile->index.ToString();
    const int n = static_cast<int>(s.cell->AnimPartTransforms.size());
    const bool fullHeight = [] {
      const int theme = LevelDesigner::CurrentWorldThemeNumber();
      return theme == 52 || theme == 53;
    }();
    for (part = 0; part < n; ++part) {
      const float start = RiserPartStart(part, n);
      float h = 0.0f;
      if (n == 4 && part == 0) {
        // An empty range: the part waits down until the riser's percent reaches 1.
        h = p >= 1.0f ? 1.0f : 0.0f;
      } else {
        // Each part squeezes its rise into what is left of the percent after its start, so all
        // finish together at 1. With four parts and p = 0.5, part 3 is at 0.5, part 2 at about
        // 0.35 and part 1 at about 0.09.
        h = MathUtils::Clamp01(MathUtils::ToPercent01(p, start, 1.0f));
      }
      if (!fullHeight) h *= 0.625f;
      TransformUtils::SetY(s.cell->AnimPartTransforms[static_cast<size_t>(part)], h, true);
    }
    step = 3;
    // This comes after the loop, so the closing frame still writes the parts' last heights.
    if (past) {
      s.Release();
      s.Sound();
      s.SwitchAddition();
    }
  } catch (const std::exception& e) {
    throw std::runtime_error(fmt::format("===>RiseRiser==>{0}==>cycleIndex:{1}==>IntTrio:{2}=>param({3},{4})==>worldNum:{5}==>{6}",
                                         step, part, index, animRowNum, animTileNum, RunView::WorldNum(), e.what()));
  }
}

void TileAnimator::RiseCrusher(int animRowNum, int animTileNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum) || s.d > 15.0f) return;
  const float offset = s.tile->altAnim.IsTrue() ? -0.6f : -0.1725f;
  const float c = GetDistanceCycle(animRowNum, 12.0f, offset);
  const float w = FloatAnim::PulseWeighted(c, 0.85f);
  // Only the upper half of the pulse lifts the crusher: w = 0.75 gives h = 0.5 and a height of 1,
  // while w = 0.5 or less leaves it on the ground.
  const float h = 2.0f * w - 1.0f;
  bool below = false, above = false;
  const float hc = MathUtils::Clamp01(h, &below, &above);
  TransformUtils::SetY(s.cell->AnimTransform, 2.0f * hc, true);
  float spin = 0.05f;
  // The window opens a little below ground level, at h = -0.25, so the spin can change while the
  // crusher is still down. Outside it the spin idles at 0.05, or 50 degrees a second.
  if (h >= -0.25f && h <= 1.0f) {
    spin = FloatAnim::Pulse01((h + 0.25f) / 1.25f);
    // The hc test keeps a switch seen while the crusher is off the ground from counting as a
    // landing.
    if (s.row->JustSwitchedCycle(animTileNum, below) && hc <= 0.0f) {
      // Just landed.
      s.Sound();
      ShakeCamera(0.5f, animRowNum, false);
    } else {
      for (engine::Transform* part : s.cell->AnimPartTransforms) TransformUtils::SetZ(part, 0.2f * hc, true);
    }
  }
  if (s.cell->AltAnimTransform) {
    s.cell->AltAnimTransform->Rotate(engine::Vector3(0.0f, 1.0f, 0.0f), 1000.0f * spin * engine::Time::DeltaTime(),
                                     engine::Space::Self);
  }
  if (tile_anim::HighQuality() && s.cell->ShadowTransform) {
    // The shadow is full size on the ground and shrinks to 0.7 at the top, where hc is 1.
    const float k = 0.7f + 0.3f * (1.0f - hc);
    s.cell->ShadowTransform->SetLocalScale(engine::Vector3(k, k, k));
  }
}

void TileAnimator::PoundHammer(int animRowNum, int animTileNum) {
  Subject s;
  if (!s.Take(animRowNum, animTileNum)) return;
  const float offset = s.tile->altAnim.IsTrue() ? 6.0f : 7.0f;
  const float c = GetDistanceCycle(animRowNum, LevelDesigner::BeatLength(), offset);
  // Both halves of the cycle reuse 0 to 0.5: the first feeds the easing 0 up to 1, the second 1
  // back down to 0. So c = 0.25 and c = 0.75 both feed it 0.5, and the two meet at c = 0.5.
  const float half = std::fmod(c, 0.5f);
  const float eased = c < 0.5f ? FloatAnim::Smooth(2.0f * half, true, false, 3)
                               : FloatAnim::Smooth(1.0f - 2.0f * half, false, true, 3);
  if (s.cell->AnimTransform) s.cell->AnimTransform->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 146.0f * eased));
  // The switch is checked even when there is no part to swing, so sound and shake don't depend on
  // the model.
  if (s.row->JustSwitchedCycle(animTileNum, c >= 0.5f)) {
    s.Sound();
    ShakeCamera(0.5f, animRowNum, false);
  }
}
