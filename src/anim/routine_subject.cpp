/*
 * Resolves a row and slot number into the subject a routine works on, and offers steps for clips,
 * models and sounds that do nothing when their target is null. Take comes first and must answer
 * true, because the reporting and clip steps read the tile and cell it fills in.
 */
#include "anim/routine_subject.h"

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "engine/render/animation.h"
#include "engine/scene/game_object.h"
#include "track/tile.h"

namespace anim_routine {

bool Take(int animRowNum, int animTileNum, Subject& s) {
  s.row = TileAnimator::Row(animRowNum);
  if (!s.row) return false;
  s.tile = s.row->Item(animTileNum);
  if (!s.tile) return false;
  s.tileNum = animTileNum;
  s.cell = TileAnimator::BoardTile(s.tile->index);
  // Set before the cell is tested, so these shared fields describe this tile even when Take
  // answers false for lack of a cell.
  TileAnimator::m_animatedRow = s.row;
  s.d = s.row->Distance();
  TileAnimator::m_distanceCycle = s.d;
  TileAnimator::m_animation = s.cell ? s.cell->newAnimTrasFromAnimation : nullptr;
  return s.cell != nullptr;
}

void ReportMissing(Subject& s, std::string_view routine, std::string_view part) {
  // One flag serves all parts, so after the first report a different missing part on this tile
  // stays silent.
  if (s.tile->missingPartReported) return;
  s.tile->missingPartReported = true;
  Debuger::LogWarning(fmt::format("TLAN: WARNING: {0} on tile {1} ({2}) has no {3}; that step is skipped",
                                  routine, s.tile->index.ToString(), anim_types::Name(s.tile->animType), part));
}

engine::Animation* Clips(Subject& s, std::string_view routine) {
  engine::Animation* clips = s.cell->newAnimTrasFromAnimation;
  if (!clips) ReportMissing(s, routine, "clip player");
  return clips;
}

void ShowModel(engine::Animation* clips, bool active) {
  if (clips) clips->GetGameObject()->SetActive(active);
}

void PlayClip(engine::Animation* clips, std::string_view name) {
  if (clips && !name.empty()) clips->Play(name);
}

void Sound(Tile* cell) {
  if (cell && TileAnimator::PlaySound) TileAnimator::PlaySound(*cell);
}

}  // namespace anim_routine
