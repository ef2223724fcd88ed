#pragma once
// The level collectibles: their per-level data, prepared at start-up, and the run's spawned collectibles.

class CollectDataManager {
 public:
  static CollectDataManager& GetInstance() {
    static CollectDataManager instance;
    return instance;
  }
  int m_initCount = 0;
  void Init() { ++m_initCount; }
};

class CollectViewManager {
 public:
  static CollectViewManager& GetInstance() {
    static CollectViewManager instance;
    return instance;
  }
  int m_unloadCount = 0;
  // Destroys the run's collectibles and releases their resources.
  void UnloadResource() { ++m_unloadCount; }
};
