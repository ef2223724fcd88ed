#pragma once
// The geometry pools, as the loading and the object-set swap use them: filled at the loading stage
// Creating, merged in when a world is entered and split off when it is left.

class BufferManager {
 public:
  static inline int m_initializeCount = 0;
  static inline int m_mergeCount = 0;
  static inline int m_splitCount = 0;

  static void Initialize() { ++m_initializeCount; }
  static void mergeBuffers() { ++m_mergeCount; }
  static void splitBuffers() { ++m_splitCount; }
};
