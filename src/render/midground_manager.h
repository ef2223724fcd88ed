#pragma once
// The scenery beside the menu track: set up for a world, switched to another world's generation, and
// advanced with the menu camera's height.

class MidgroundManager {
 public:
  static inline int m_worldIndex = 0;
  static inline float m_lastY = 0.0f;

  static void Initialize(int worldIndex) { m_worldIndex = worldIndex; }
  static void StartGeneratingFor(int worldIndex) { m_worldIndex = worldIndex; }
  static void UpdateMidground(float y) { m_lastY = y; }
};
