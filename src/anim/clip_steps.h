#pragma once
// The steps the clip, enemy, gate, beam and level routines share on top of the routine subject: the cell's
// clip player (reported once when the tile's model lacks one), showing its model and starting a clip.

#include <string_view>

#include "anim/routine_subject.h"
#include "engine/render/animation.h"
#include "engine/scene/game_object.h"

namespace anim_routine {

// Reports once per registration that the tile's model lacks a part; the caller skips that step.
inline void ReportMissing(Subject& s, std::string_view what) { s.Has(static_cast<void*>(nullptr), what); }

// The cell's clip player, reported once when missing.
inline engine::Animation* Clips(Subject& s) {
  engine::Animation* clips = s.cell->newAnimTrasFromAnimation;
  s.Has(clips, "a clip player");
  return clips;
}

// Activates or deactivates a clip player's model; nothing for a missing player.
inline void ShowModel(engine::Animation* clips, bool active) {
  if (clips) clips->GetGameObject()->SetActive(active);
}

// Starts a clip by name; an empty name plays nothing.
inline void PlayClip(engine::Animation* clips, std::string_view name) {
  if (clips && !name.empty()) clips->Play(name);
}

}  // namespace anim_routine
