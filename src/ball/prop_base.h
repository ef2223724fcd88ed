#pragma once
// The passive props of a run's ball: timed protections (the shielded skins' shield, the floating skin's
// float, the snowman form) that the run's kill and fall paths move from rest into a trigger window of fixed
// length. While the window is open a kill or a fall is absorbed. Every state change, and every frame of
// the window, is reported to the current skin (PropManager::RefreshViewForProp), which shows the break.

#include <string>

#include "ball/prop_state.h"

enum class PropType : int { Active = 0, Passive = 1 };

struct PropNames {
  static constexpr const char* PropPassiveShield = "PropPassiveShield";
  static constexpr const char* PropSnowManShield = "PropSnowManShield";
  static constexpr const char* PropPassiveFloating = "PropPassiveFloating";
};

class PropBase {
 public:
  virtual ~PropBase() = default;

  virtual PropType GetPropType() const = 0;
  virtual std::string GetName() const = 0;
  virtual void OnRest() {}
  virtual void OnUsing() {}
  virtual void OnTriggerEnter() {}
  virtual void OnTriggerStay() {}
  virtual void OnTriggerExit() {}

  // Enters the state and reports it. Entering the window (TriggerEnter) reports TriggerEnter and then, at
  // once, TriggerStay: the prop waits in TriggerStay, and the next OnUpdate is the first to add time.
  void SwitchPropState(PropState state);
  // Once per frame: inside the window, adds the frame time and reports TriggerStay; the frame whose
  // accumulated time reaches the duration closes the window (TriggerExit). Nothing in other states.
  void OnUpdate();

  PropState State() const { return m_state; }

  float m_time = 1.0f;  // seconds spent in the window; every way into the window starts it at 0
  PropState m_state = PropState::Reste;
  float m_duration = 1.0f;  // seconds the window stays open
};

// The three passive props: names and timing only; the skins and the snowman form show their effects.
class PropPassiveShield final : public PropBase {
 public:
  PropType GetPropType() const override { return PropType::Passive; }
  std::string GetName() const override { return PropNames::PropPassiveShield; }
};

class PropPassiveFloating final : public PropBase {
 public:
  PropType GetPropType() const override { return PropType::Passive; }
  std::string GetName() const override { return PropNames::PropPassiveFloating; }
};

class PropSnowManShield final : public PropBase {
 public:
  PropType GetPropType() const override { return PropType::Passive; }
  std::string GetName() const override { return PropNames::PropSnowManShield; }
};
