/*
 * Runs the shield shared by ShieldBall and SongBall through one attempt. Initialize binds the
 * model's parts and settles mIsUseSheild, which the waiting display and OnRollingEnter then
 * follow. A prop trigger or a death clears that flag, and the trigger also starts the burst that
 * OnRollingUpdate plays out. mBrokenTime is the clock of two displays: the crumble of a failed
 * shield during the wait, and the burst after a hit.
 */
#include "ball/skins/shield_skins.h"

#include "app/core/singleton.h"
#include "ball/ball.h"
#include "ball/prop_manager.h"
#include "bridges/native_utils.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"
#include "render/look/material_tool.h"
#include "save/records/lives_manager.h"
#include "save/records/prop_util.h"

using skin_kit::SetShown;

void ShieldTwin::Initialize() {
  BindGeometry();
  m_isCanRotation = false;
  m_rotationSpeed = m_data.m_ballData.rotationspeed;
  skin_kit::Parts parts = ModelParts();
  mCarAnimation.main = parts.Get<engine::Animation>(m_roleObject);
  m_shield = parts.Object("HuDunBall");
  m_shieldRenderer = m_shield ? m_shield->GetComponent<engine::Renderer>() : nullptr;
  m_failureSound = m_shield ? m_shield->GetComponent<engine::AudioSource>() : nullptr;
  m_star = parts.Get<engine::ParticleSystem>("tx_xing");
  m_successSound = m_star ? m_star->GetGameObject()->GetComponent<engine::AudioSource>() : nullptr;
  m_brokenSound = parts.Get<engine::AudioSource>("Broken_Sound");
  m_alphaCurve = parts.Get<AnimationCurveForBall>("AnimationCurveForAlpha");
  m_scaleCurve = parts.Get<AnimationCurveForBall>("AnimationCurveForScale");
  m_brokenCurve = parts.Get<AnimationCurveForBall>("AnimationCurveForBroken");
  m_collisionCurve = parts.Get<AnimationCurveForBall>("AnimationCurveForCollision");
  mStartTime = 0.0f;
  mBrokenTime = 0.0f;
  mIsShow = false;
  m_IsPlayBrokenAnimation = false;

  // The row comes first: RegisterProp takes m_duration from it, DecideAbility takes m_probability,
  // and SongBall's trial key is the mTestKey it fills.
  ReadAbilityRow();
  RegisterProp<PropPassiveShield>(m_duration);
  DecideAbility(TrialCounterKey(), DecisionKey());
  if (mCarAnimation.main) mCarAnimation.StartLoop();
}

void ShieldTwin::SetShieldLook(float power, float scale) {
  if (engine::Renderer* renderer = m_shieldRenderer.Get()) MaterialTool::SetMaterialFloat(*renderer, "_AllPower", power);
  if (m_shield) m_shield->GetTransform()->SetLocalScale(engine::Vector3(scale));
}

void ShieldTwin::OnRollingEnter() {
  if (mIsUseSheild) {
    SetShown(m_shield, true);
    if (m_star) SetShown(m_star->GetGameObject(), false);
    // The first touch can come before the grow-in has finished, so a ready shield is set to full
    // size here.
    if (m_shield) m_shield->GetTransform()->SetLocalScale(engine::Vector3(1.0f));
  } else {
    SetShown(m_shield, false);
  }
  // The stored decision is dropped, while mIsUseSheild keeps this attempt's answer.
  AbilityRoll::ClearDecision(DecisionKey());
}

void ShieldTwin::OnRollingWating() {
  // Without a renderer the whole waiting display is skipped, star and sounds included.
  if (!m_shieldRenderer) return;
  if (LivesManager::OutOfLives()) {
    SetShown(m_shield, false);
    return;
  }
  const float dt = engine::Time::DeltaTime();
  float a = 0.0f;
  float s = 0.0f;
  // The time is advanced before the curves are read, so the last step can pass the limit: 0.99
  // plus a frame of 0.02 draws at 1.01, and the next frame takes the other branch.
  if (mStartTime <= 1.0f) {
    mStartTime += dt;
    a = skin_kit::CurveAt(m_alphaCurve.Get(), mStartTime);
    s = skin_kit::CurveAt(m_scaleCurve.Get(), mStartTime);
  } else {
    // mIsShow lets the star and the result sound start once, not on every waiting frame.
    if (!mIsShow) {
      mIsShow = true;
      if (mIsUseSheild) skin_kit::PlayParticles(m_star.Get());
      skin_kit::PlaySkinSound(mIsUseSheild ? m_successSound.Get() : m_failureSound.Get());
    }
    // A ready shield keeps the look of its last grow-in step; a failed one follows the broken
    // curve for about a second, then stays as it is.
    if (mIsUseSheild || mBrokenTime > 1.0f) return;
    mBrokenTime += dt;
    a = s = skin_kit::CurveAt(m_brokenCurve.Get(), mBrokenTime);
  }
  SetShieldLook(2.0f * a, s);
}

void ShieldTwin::OnRollingUpdate(const engine::Vector3&, BallState ballState, Tile*) {
  mCarAnimation.OnRolling(ballState);
  // HandleProp raises this flag. For about half a second the collision curve then fades and swells
  // the shield: a value of 0.25 gives power 1.5 and scale 2, a value of 1 gives power 0 and scale
  // 5. After that the shield is hidden.
  if (!m_IsPlayBrokenAnimation) return;
  if (mBrokenTime <= 0.5f) {
    mBrokenTime += engine::Time::DeltaTime();
    const float c = skin_kit::CurveAt(m_collisionCurve.Get(), mBrokenTime);
    SetShieldLook(2.0f - 2.0f * c, 1.0f + 4.0f * c);
  } else {
    SetShown(m_shield, false);
    m_IsPlayBrokenAnimation = false;
  }
}

void ShieldTwin::OnDeathEnter(DeathType deathType) {
  if (deathType == DeathType::COLLIDE) mCarAnimation.OnDeath();
  // Every type of death is counted, though the death clip plays for a collision alone.
  CountDeath();
  mIsUseSheild = false;
}

void ShieldTwin::OnJumpEnter(Tile* tile, bool isSuperJump) {
  BallBase::OnJumpEnter(tile, isSuperJump);
  mCarAnimation.OnJump(isSuperJump);
}

void ShieldTwin::HandleProp(const std::string& name, PropState state) {
  if (name != PropNames::PropPassiveShield || state != PropState::TriggerEnter) return;
  if (VibrateFirst()) NativeUtils::ShakePhone();
  mBrokenTime = 0.0f;
  // Cleared at once, so IsCanKillBall answers false while the burst is still playing.
  mIsUseSheild = false;
  m_IsPlayBrokenAnimation = true;
  skin_kit::PlayIfSoundOn(m_brokenSound.Get());
  // The clone has no burst, so its shield disappears immediately.
  SetShown(m_cloneShield, false);
  if (!VibrateFirst()) NativeUtils::ShakePhone();
}

void ShieldTwin::ShowCloneBall(engine::GameObject* obj) {
  BallBase::ShowCloneBall(obj);
  Pose(obj, CloneEuler(), std::nullopt);
  skin_kit::Parts clone(obj, std::string(SkinName()) + " clone");
  m_cloneShield = clone.Path(CloneShieldPath());
  // The clone shows the shield in its present state, so one already spent stays hidden.
  SetShown(m_cloneShield, mIsUseSheild);
  engine::GameObject* role = clone.Path(CloneRolePath());
  // From here RoleClips also starts its clips on the clone, until CloseCloneBall clears the
  // handle.
  mCarAnimation.clone = role ? role->GetComponent<engine::Animation>() : nullptr;
  skin_kit::PlayLoop(mCarAnimation.clone.Get(), mCarAnimation.LoopClip());
}

void ShieldTwin::CloseCloneBall() {
  BallBase::CloseCloneBall();
  m_cloneShield = nullptr;
  mCarAnimation.clone = nullptr;
}

// ---- ShieldBall: its own trial counter ----

std::string ShieldBall::TrialCounterKey() const {
  return std::string(EncodeConfig::KeyName(EncodeConfig::Key::KEY_SHEILD_BALL_TEST_THREE));
}

void ShieldBall::CountDeath() {
  // From a stored 0, two deaths store 1 and 2. The third makes n 3, stores 4 and, if the ball is
  // not owned, selects the default ball. Later deaths store 4 again and repeat the ownership
  // check.
  const int n = BallManager::ReadStoredInt(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_SHEILD_BALL_TEST_THREE, "0")) + 1;
  if (n < OwnTrials) {
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SHEILD_BALL_TEST_THREE, std::to_string(n));
    return;
  }
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SHEILD_BALL_TEST_THREE, std::to_string(OwnTrials + 1));
  if (!PropUtil::HasBall(BallManager::PropIdOf(BallManager::BallType::ShieldBall))) {
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_CURRENT_USER_BALL,
                                   std::to_string(static_cast<int>(BallManager::BallType::DefaultBall)));
  }
}

// ---- SongBall ----

void SongBall::OnRollingUpdate(const engine::Vector3& ballPostion, BallState ballState, Tile* tile) {
  ShieldTwin::OnRollingUpdate(ballPostion, ballState, tile);
  // Number 3 keeps the flight clip from restarting each frame, and lets OnRolling return to the
  // loop once the ball rolls again.
  if (ballState == BallState::StartFlyBall && mCarAnimation.number != 3) {
    mCarAnimation.Play("Songballd3", engine::WrapMode::Once, true);
    mCarAnimation.number = 3;
  }
}

void SongBall::CountDeath() { skin_kit::ReportDeath(BallManager::BallType::SongBall); }
