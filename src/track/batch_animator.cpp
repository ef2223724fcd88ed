/*
 * Keeps riser heights in a map keyed by (board, row) that lives for one frame. A caller asks
 * RiserBatched first, stores with BatchRiser when the answer is false, and otherwise reads with
 * GetBatchedRiser; LateUpdate then empties the map.
 */
#include "track/batch_animator.h"

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "engine/scene/game_object.h"

BatchAnimator& BatchAnimator::Instance() {
  if (!instance) instance = engine::GameObject::Create("BatchController")->AddComponent<BatchAnimator>();
  return *instance;
}

bool BatchAnimator::RiserBatched(int boardNum, int rowNum) {
  if (!riserAnims) {
    riserAnims.emplace();
    return false;
  }
  return riserAnims->contains({boardNum, rowNum});
}

floatTriBool BatchAnimator::GetBatchedRiser(int boardNum, int rowNum) const {
  if (riserAnims) {
    const auto found = riserAnims->find({boardNum, rowNum});
    if (found != riserAnims->end()) return found->second;
  }
  // These zeros look the same as stored zeros, so only RiserBatched tells whether a pair is
  // present.
  return floatTriBool(0.0f, 0.0f, 0.0f, false);
}

void BatchAnimator::BatchRiser(int boardNum, int rowNum, float riserPart0Height, float riserPart1Height,
                               float riserPart2Height, bool allRisen) {
  BatchRiser(boardNum, rowNum, floatTriBool(riserPart0Height, riserPart1Height, riserPart2Height, allRisen));
}

void BatchAnimator::BatchRiser(int boardNum, int rowNum, floatTriBool animValues) {
  if (!riserAnims) riserAnims.emplace();
  // emplace leaves an existing entry untouched and reports false, which is what triggers the log.
  if (!riserAnims->emplace(std::pair{boardNum, rowNum}, animValues).second) {
    Debuger::LogError(fmt::format(
        "Error BRS_RAE - attempt to redundantly batch already existing riser anim values for tile index: {0}, {1}",
        boardNum, rowNum));
  }
}

void BatchAnimator::LateUpdate() {
  if (riserAnims && !riserAnims->empty()) riserAnims->clear();
}

void BatchAnimator::OnDestroy() {
  // Clearing the pointer lets Instance create a new component instead of returning a destroyed
  // one; another instance's pointer is left alone.
  if (instance == this) instance = nullptr;
}
