#pragma once
// PropsShield: the shield prop in a run. A shield is armed from the stock (UseShield) or for free from a box
// in the run (UseShieldFree); the first danger the ball meets while it is armed fires it once (TriggerShield):
// the ball is saved, an armed stock shield is taken from the stock, the shield sound plays, the phone
// vibrates and the world's use counter ("SHIELDKEY_" + world number, an integer entry of the store) counts
// up. The ball then blinks for half a second: every fourth frame it takes the next colour of colorSet (or,
// on the lowest device quality, the next texture index), and its own look comes back when the time is up.
// The shield announces each of these on the event bus (record_events.h: shown, sounded, each blink index,
// the blink's end, hidden); the ball and its look are the listeners'.

#include <array>

#include "engine/math/types.h"

class PropsShield {
 public:
  enum class ShieldState { None = 0, Useing = 1, Trigger = 2, Over = 3 };

  static constexpr int StartingShield = 3;
  static constexpr int MaximumShield = 99999999;
  static constexpr const char* ShieldKey = "SHIELDKEY_";
  static constexpr float kBlinkSeconds = 0.5f;  // seconds of blinking after the shield fires
  static constexpr int kFramesPerColour = 4;    // frames each blink colour is held

  // Blue, yellow, black, green, grey, grey, white.
  static constexpr std::array<engine::Color, 7> colorSet = {
      engine::Color(0.0f, 0.0f, 1.0f, 1.0f), engine::Color(1.0f, 0.921569f, 0.015686f, 1.0f),
      engine::Color(0.0f, 0.0f, 0.0f, 1.0f), engine::Color(0.0f, 1.0f, 0.0f, 1.0f),
      engine::Color(0.5f, 0.5f, 0.5f, 1.0f), engine::Color(0.5f, 0.5f, 0.5f, 1.0f),
      engine::Color(1.0f, 1.0f, 1.0f, 1.0f)};

  static inline float shieldDuration = kBlinkSeconds;
  static inline bool trigger = false;
  static inline bool IsFreeShield = false;
  static inline ShieldState State = ShieldState::None;
  static inline int color_index = 0;
  static inline int interval = 0;

  static bool IsUseingShield() { return State == ShieldState::Useing || State == ShieldState::Trigger; }
  static bool IsTrigger() { return State == ShieldState::Trigger; }
  static int ShieldLeft();
  static bool OutOfShield() { return ShieldLeft() == 0; }

  // Arms a stock shield; it shows on the ball now in the first world of the world list, otherwise when the
  // run starts. The stock is lowered only when the shield fires.
  static void UseShield();
  static void UseShieldFree();
  static void TriggerShield();
  // Once per frame of a live run: the blink, by the engine's frame time.
  static void UpdateProps();
  static void resetShield();

  // Adds to the stock, then announces CC_SHIELD_ADD.
  static void AddShield(int numToAdd);
  // A rewarded video for a shield: one shield, and one shield video fewer left today.
  static void ShieldVideoCallback(bool rewardEarned);
  static void TakeShield();
  static void SaveShieldUse();
  static int GetShieldUse(int num);
};
