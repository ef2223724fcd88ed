#pragma once
// ArchivingCushion: the short protection after a revive. For its duration (3 seconds when a revived run
// starts) the run ignores kills, and falls too after a revive, and the ball's look steps through seven
// colours every fourth frame, whatever the frame rate (texture sets on devices of the lowest tier); when
// it ends the ball's own look comes back. The colour and frame counters are never reset, so a later revive
// continues the cycle where the previous one stopped.

#include <array>

#include "engine/math/types.h"

class ArchivingCushion {
 public:
  static constexpr int framesPerColour = 4;

  ArchivingCushion();
  // Closed (at run set-up and at the start of a revive).
  void Refresh();
  void OnStart(float duration);
  // Once per frame while the run is live.
  void OnUpdate();

  bool IsOpen = false;
  float m_time = 0.0f;
  float m_duration = 0.0f;
  bool m_isRun = false;
  int m_colorIndex = 0;
  int m_interval = 0;
  std::array<engine::Color, 7> m_colors;
};
