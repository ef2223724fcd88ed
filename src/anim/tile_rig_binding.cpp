// The binding of a displayed tile's animation rig (Tile::CreateAnimator).
#include "anim/tile_animator.h"
#include "engine/scene/transform.h"
#include "track/tile.h"
#include "util/scene/transform_utils.h"

namespace {

using A = tile_types::AnimType;

// What every binding ends with: sliders move their ground, the main part takes its rest pose (a pyramid
// keeps its own), an airborne tile's shadow is hidden, and the tile is registered.
void CommonTail(Tile& tile) {
  if (tile.IsSlider) tile.SliderTransform = tile.m_GeoTransform;
  if (tile.animType != A::Pyramid && tile.animType != A::PyramidSlider && tile.AnimTransform) {
    tile.AnimTransform->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    tile.AnimTransform->SetEulerAngles(engine::Vector3(270.0f, 0.0f, 0.0f));
  }
  if (tile.ShadowTransform && tile.IsAirbourne) TransformUtils::Hide(tile.ShadowTransform);
  TileAnimator::Add(tile.Index, tile.animType, tile.alternateAnim, tile.direction, tile.animValue);
  tile.IsAnimated = true;
}

}  // namespace

void BindTileRig(Tile& tile) { CommonTail(tile); }
