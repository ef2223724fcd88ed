/*
 * Starts role clips and remembers the last one by number, so that calls repeated every frame do
 * not restart it. The other half prepares a skin's ability: the row is read, the prop registered
 * and the decision made, in that order, since the later steps use the row's values.
 */
#include "ball/skins/skin_base.h"

#include "app/core/singleton.h"
#include "ball/prop_manager.h"
#include "util/math/parse_utils.h"

void RoleClips::Play(const char* clip, engine::WrapMode wrap, bool mainOnly) {
  if (!clip) return;
  skin_kit::PlayClip(main.Get(), clip, wrap);
  if (!mainOnly) skin_kit::PlayClip(clone.Get(), clip, wrap);
}

void RoleClips::StartLoop() {
  Play(m_loop, engine::WrapMode::Loop);
  number = 1;
}

void RoleClips::OnJump(bool isSuperJump) {
  if (isSuperJump) {
    Play(m_superJump, engine::WrapMode::Once);
    number = 3;
  } else if (number != 4) {
    Play(m_jump, engine::WrapMode::Once);
    number = 4;
  }
}

bool RoleClips::OnRolling(BallState state) {
  if (state != BallState::Rolling && state != BallState::SecondFloorRolling) return false;
  // A death clip is not replaced by the loop, whereas numbers 3, 4 and -1 fall through to it.
  if (number == 1 || number == 2) return false;
  StartLoop();
  return true;
}

void RoleClips::OnDeath() {
  Play(m_death, engine::WrapMode::Once);
  number = 2;
}

void SkinBase::ReadAbilityRow() {
  m_duration = m_data.m_ballData.duration;
  int probability = 0;
  // Text that does not parse as an integer counts as probability 0.
  m_probability = ParseUtils::CanParseToInt(m_data.m_ballData.probability, &probability) ? probability : 0;
  mTestKey = m_data.m_ballData.testkey;
}

template <class T>
void SkinBase::RegisterProp(float duration) {
  auto& props = Singleton<PropManager>::GetSingleton();
  props.RemoveProps();
  props.AddProp<T>(duration);
}
// The template's body is in this source file, so a skin registering another prop type needs its
// own line here to link.
template void SkinBase::RegisterProp<PropPassiveShield>(float);
template void SkinBase::RegisterProp<PropPassiveFloating>(float);

void SkinBase::DecideAbility(const std::string& trialCounterKey, EncodeConfig::Key decisionKey) {
  mIsUseSheild = false;
  mIsUseSheild = m_random.Decide(trialCounterKey, decisionKey, m_probability, m_rangeNumber);
}

void SkinBase::Pose(engine::GameObject* object, std::optional<engine::Vector3> euler, std::optional<float> scale) {
  if (!object) return;
  if (euler) object->GetTransform()->SetLocalEulerAngles(*euler);
  if (scale) object->GetTransform()->SetLocalScale(engine::Vector3(*scale));
}
