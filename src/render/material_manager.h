#pragma once
// The world look's manager, as the menu drives it: set-up, the menu's recolouring between worlds and the
// background cross-fade. Without downloaded content and without drawn worlds the set-up has nothing to load,
// so it only records what was asked.

#include "engine/math/types.h"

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

  // The ball's regular look: the world texture set of its textured material and the colour "_ColorD" of its
  // material; the shield blink changes the look and puts these back.
  static inline int currentBallIndex = 0;
  static inline engine::Color currentBallColor{1.0f, 1.0f, 1.0f, 1.0f};
  // The look the ball shows now.
  static inline int m_ballIndex = 0;
  static inline engine::Color m_ballColor{1.0f, 1.0f, 1.0f, 1.0f};
  static void SetBallIndex(int i) { m_ballIndex = i; }
  static void setBallColor(float r, float g, float b, float a) { m_ballColor = engine::Color(r, g, b, a); }
};
