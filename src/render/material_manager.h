#pragma once
// The world look's manager, as the menu drives it: set-up, the menu's recolouring between worlds and the
// background cross-fade. Without downloaded content and without drawn worlds the set-up has nothing to load,
// so it only records what was asked.

class MaterialManager {
 public:
  static inline bool isSetup = false;
  static inline bool bIgnoreApplyTexture = false;
  // The live instance; null until a world look exists.
  static inline MaterialManager* m_materialManager = nullptr;

  static inline int m_startingColor = 0;
  static inline float m_recolorPercent = 0.0f;
  static inline float m_lerpAmount = 0.0f;
  static inline int m_recolorFrom = 0, m_recolorTo = 0;

  // Downloaded-content mode.
  bool IsReadVxr() const { return false; }
  void TrySetup() { isSetup = true; }
  void SetinitialTextures(bool) {}

  static void Initialize(int startingColorNumber) { m_startingColor = startingColorNumber; }
  static void StartSmartRecolor(int fromWorldIndex, int toWorldIndex) {
    m_recolorFrom = fromWorldIndex;
    m_recolorTo = toWorldIndex;
  }
  static void Recolor(float percent) { m_recolorPercent = percent; }
  static void MenuEndRecolor() { m_recolorPercent = 1.0f; }
  static void StartSmartLerping(int fromWorldIndex, int toWorldIndex, bool) {}
  static void UpdateLerping(float amount) { m_lerpAmount = amount; }
};
