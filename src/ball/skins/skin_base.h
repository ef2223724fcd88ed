#pragma once
// The base of the 13 skins: binding a skin's template (the ball's geometry slots, then the skin's own parts
// from the instance and from the shown model), the role-clip pattern most skins follow, and the set-up of
// a skin's passive prop with the ability decision.

#include <optional>
#include <string>

#include "ball/ball_base.h"
#include "ball/skins/ability_roll.h"
#include "ball/skins/skin_kit.h"
#include "save/encode_config.h"

// The role clips of a skin: 1 the rolling loop, 2 death, 3 super jump, 4 jump (-1 none yet). Every clip
// started on the main model is also started, with the same wrap mode, on the clone while it is shown.
class RoleClips {
 public:
  RoleClips(const char* loop, const char* death, const char* superJump, const char* jump)
      : m_loop(loop), m_death(death), m_superJump(superJump), m_jump(jump) {}

  // Clip 01 looping; number 1.
  void StartLoop();
  // Super jump: clip 03 once, number 3; other jumps: clip 04 once, number 4, unless it is 4 already.
  void OnJump(bool isSuperJump);
  // Back to the loop while rolling (Rolling, SecondFloorRolling) unless the number is 1 or 2; answers
  // whether it went back.
  bool OnRolling(BallState state);
  // Clip 02 once; number 2.
  void OnDeath();
  const char* LoopClip() const { return m_loop; }
  // A clip on the main model (and, unless mainOnly, on the clone).
  void Play(const char* clip, engine::WrapMode wrap, bool mainOnly = false);

  engine::Handle<engine::Animation> main;
  engine::Handle<engine::Animation> clone;
  int number = -1;

 private:
  const char* m_loop;
  const char* m_death;
  const char* m_superJump;
  const char* m_jump;
};

class SkinBase : public BallBase {
 public:
  bool DeadToNotDrop() override { return true; }
  void HandleProp(const std::string& /*name*/, PropState /*state*/) override {}

  // The ability is ready in this attempt (shielded skins and the floating skin).
  bool mIsUseSheild = false;
  int m_probability = 0;
  float m_duration = 0.0f;
  std::string mTestKey;
  int m_rangeNumber = -1;

 protected:
  // The skin's name in log lines.
  virtual const char* SkinName() const = 0;
  // Fills the ball's geometry slots from the instance.
  void BindGeometry() { FillGeometrySlots(); }
  skin_kit::Parts InstanceParts() { return skin_kit::Parts(m_ballObject.Get(), SkinName()); }
  skin_kit::Parts ModelParts() { return skin_kit::Parts(Poly(), SkinName()); }
  // Reads duration, probability and testkey from the row.
  void ReadAbilityRow();
  // Removes every prop and registers T with the window `duration`.
  template <class T>
  void RegisterProp(float duration);
  // The decision for this attempt (trial counter key, decision key), into mIsUseSheild.
  void DecideAbility(const std::string& trialCounterKey, EncodeConfig::Key decisionKey);
  // Shows or hides the shown model.
  void ShowModel(bool shown) { skin_kit::SetShown(Poly(), shown); }
  // A transform's local Euler angles and scale, for the clone's pose.
  static void Pose(engine::GameObject* object, std::optional<engine::Vector3> euler, std::optional<float> scale);

  AbilityRoll m_random;
};
