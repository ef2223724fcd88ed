#pragma once
// The run's checkpoint controller, as the tutorial screen reads it: whether a checkpoint snapshot or an
// in-place revive snapshot is kept.

#include <memory>

class ArchivingController {
 public:
  struct Snapshot {
    int row = 0;  // the ball's row when the snapshot was taken
  };
  std::shared_ptr<Snapshot> m_currentArchivingData;
  std::shared_ptr<Snapshot> m_archivingInSituData;
};
