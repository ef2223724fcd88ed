#pragma once
// The frame-drop watch of a run.

class GameStopRunManager {
 public:
  static inline float m_dropFrameCountdown = 0.0f;
  static inline float m_stopTimer = 0.0f;
  static void SetDrapFrameFlag() {
    m_dropFrameCountdown = 0.0f;
    m_stopTimer = 0.0f;
  }
};
