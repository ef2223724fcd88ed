#pragma once
// BatchAnimator: a per-frame store for the heights of rising pieces. The value computed for one (board,
// row) pair during a frame is stored once and read back by every other tile of that row in the same frame;
// the store is emptied after every frame's updates. One component on its own scene object
// ("BatchController"), created on first use. Main thread only.

#include <map>
#include <optional>
#include <utility>

#include "engine/scene/component.h"
#include "track/small_values.h"

class BatchAnimator : public engine::Component {
 public:
  // The single instance; created with its object when there is none.
  static BatchAnimator& Instance();

  // Whether the pair was stored this frame.
  bool RiserBatched(int boardNum, int rowNum);
  // The values stored this frame; zero heights and not risen for a pair not stored.
  floatTriBool GetBatchedRiser(int boardNum, int rowNum) const;
  void BatchRiser(int boardNum, int rowNum, float riserPart0Height, float riserPart1Height, float riserPart2Height,
                  bool allRisen);
  // Stores the values; a pair already stored this frame is logged and keeps its first values.
  void BatchRiser(int boardNum, int rowNum, floatTriBool animValues);

  // Empties the store after the frame's updates.
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  static inline BatchAnimator* instance = nullptr;
  std::optional<std::map<std::pair<int, int>, floatTriBool>> riserAnims;
};
