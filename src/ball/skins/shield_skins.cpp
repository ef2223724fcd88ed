/*
 * Gives the skins with a shield or floating ability their looks and sounds, on the ball and on its
 * clone. A build binds the parts, registers the prop and settles mIsUseSheild, which later hooks
 * read to choose between the ready and the spent look. The waiting hooks play an intro, the start
 * of rolling clears the stored decision, and HandleProp shows the ability being used. NanguaBall
 * alone makes no roll and is ready at every build. ShowCloneBall fills the clone handles and
 * CloseCloneBall empties them, so that HandleProp can change both copies.
 */
#include "ball/skins/shield_skins.h"

#include "app/core/singleton.h"
#include "ball/ball.h"
#include "ball/ball_run_services.h"
#include "ball/prop_manager.h"
#include "bridges/native_utils.h"
#include "bridges/resources_manager.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "save/records/debug_config.h"
#include "save/records/lives_manager.h"
#include "track/level_designer.h"
#include "util/math/parse_utils.h"

using skin_kit::PlayLoop;
using skin_kit::PlayOnce;
using skin_kit::PlayParticles;
using skin_kit::SetShown;
using skin_kit::StopParticles;

namespace {

using Key = EncodeConfig::Key;

// Picks out the one report that means the shield has just been struck. Using, TriggerStay and
// TriggerExit give false, as does any other prop's name, so the skins spend the shield once and
// not on each report of its window.
bool IsShieldTrigger(const std::string& name, PropState state) {
  return name == PropNames::PropPassiveShield && state == PropState::TriggerEnter;
}

engine::GameObject* ObjectOf(const engine::Handle<engine::ParticleSystem>& particles) {
  return particles ? particles->GetGameObject() : nullptr;
}

void HideParticles(const engine::Handle<engine::ParticleSystem>& particles) {
  StopParticles(particles.Get());
  SetShown(ObjectOf(particles), false);
}

// The first material of the object's renderer (shared, so the skin's look follows it).
std::shared_ptr<engine::Material> FirstMaterial(engine::GameObject* object) {
  // Null when the object or its renderer is missing, so callers test the material before they use
  // it.
  engine::Renderer* renderer = object ? object->GetComponent<engine::Renderer>() : nullptr;
  return renderer ? renderer->GetSharedMaterial() : nullptr;
}

// A packaged texture through the resource cache; null (logged by the cache's reader) when missing.
std::shared_ptr<engine::Texture> LoadTexture(const std::string& path) {
  auto asset = ResourcesManager::Load<engine::TextureAsset>(path);
  return asset ? engine::Texture::FromEncoded(asset->Bytes(), path) : nullptr;
}

// Scales channels from 0..255 to 0..1 without clamping: an alpha of 170 becomes about 0.667.
engine::Color Color8(int r, int g, int b, int a) {
  return engine::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                       static_cast<float>(a) / 255.0f);
}

}  // namespace

// ---- MummyBall ----

void MummyBall::Initialize() {
  BindGeometry();
  m_rotationSpeed = m_data.m_ballData.rotationspeed;
  skin_kit::Parts root = InstanceParts();
  m_dead = root.Get<engine::ParticleSystem>("tx_dead");
  skin_kit::Parts model = ModelParts();
  m_run = model.Get<engine::ParticleSystem>("tx_run");
  m_hit = model.Get<engine::ParticleSystem>("tx_hit");
  m_startSuccess = model.Get<engine::ParticleSystem>("tx_start_success");
  m_startFail = model.Get<engine::ParticleSystem>("tx_start_fail");
  m_offsetCurve = model.Get<AnimationCurveForBall>("AnimationCurveForOffset");
  m_bandage = FirstMaterial(model.Object("tx_bengdai"));
  m_bandageFail = FirstMaterial(model.Object("tx_bengdai_fail"));
  m_roleLife = model.Object("RoleLife");
  m_roleDie = model.Object("RoleDie");
  // The build starts on the spent look whatever the roll says. The ready look comes when the intro
  // ends or the ball starts to roll.
  SetShown(m_roleDie, true);
  SetShown(m_roleLife, false);
  HideParticles(m_run);
  HideParticles(m_dead);
  HideParticles(m_hit);
  mStartTime = 0.0f;
  mIsShow = false;
  mIsPlayDeadAnimation = false;

  // The row comes before the next two calls, which use its values: m_duration for the prop's
  // window and mTestKey for the decision.
  ReadAbilityRow();
  RegisterProp<PropPassiveShield>(m_duration);
  DecideAbility(mTestKey, Key::KEY_MUMMYBALL_PROBABILITY);
}

void MummyBall::OnRollingWating() {
  // Returning before the clock moves holds the intro where it is while there are no lives left.
  if (LivesManager::OutOfLives()) return;
  // The intro runs on mStartTime: at exactly 0 the start effect plays, up to 1 second the bandage
  // texture slides along the curve, and after that the role is swapped once. With frames of 0.4 s
  // the calls see 0, 0.4, 0.8 and 1.2, so the fourth one swaps.
  if (mStartTime == 0.0f) {
    PlayParticles(mIsUseSheild ? m_startSuccess.Get() : m_startFail.Get());
  } else if (mStartTime <= 1.0f) {
    const std::shared_ptr<engine::Material>& bandage = mIsUseSheild ? m_bandage : m_bandageFail;
    if (bandage) bandage->SetTextureOffset("_MainTex", engine::Vector2(skin_kit::CurveAt(m_offsetCurve.Get(), mStartTime), 0.0f));
  } else if (!mIsShow) {
    mIsShow = true;
    SetShown(m_roleLife, mIsUseSheild);
    SetShown(m_roleDie, !mIsUseSheild);
  }
  // Added last, so that the first call still sees 0 and starts the effect.
  mStartTime += engine::Time::DeltaTime();
}

void MummyBall::OnRollingEnter() {
  // Set here as well as in the intro, because the ball can start rolling before the intro's second
  // is over.
  SetShown(m_roleLife, mIsUseSheild);
  SetShown(m_roleDie, !mIsUseSheild);
  // The running effect needs both the shield and High quality. Otherwise it is hidden.
  if (mIsUseSheild && m_quality == DeviceQualityChecker::Quality::High) {
    PlayParticles(m_run.Get());
  } else {
    HideParticles(m_run);
  }
  HideParticles(m_startSuccess);
  HideParticles(m_startFail);
  // Clears only the stored decision. mIsUseSheild keeps the outcome for the rest of this attempt.
  AbilityRoll::ClearDecision(Key::KEY_MUMMYBALL_PROBABILITY);
}

void MummyBall::HandleProp(const std::string& name, PropState state) {
  if (!IsShieldTrigger(name, state)) return;
  NativeUtils::ShakePhone();
  PlayParticles(m_hit.Get());
  HideParticles(m_run);
  SetShown(m_roleLife, false);
  SetShown(m_roleDie, true);
  // From here a collision can play the death burst, which OnDeathUpdate holds back while the
  // shield is unspent, and a clone shown later starts with the spent role.
  mIsUseSheild = false;
  SetShown(m_cloneLife, false);
  SetShown(m_cloneDie, true);
  SetShown(m_cloneRun, false);
}

void MummyBall::OnDeathEnter(DeathType) { skin_kit::ReportDeath(BallManager::BallType::MummyBall); }

void MummyBall::OnDeathUpdate(DeathType deathType) {
  // The burst needs a collision with no shield left, and the flag lets it start once per build.
  if (deathType != DeathType::COLLIDE || mIsUseSheild || mIsPlayDeadAnimation) return;
  mIsPlayDeadAnimation = true;
  ShowModel(false);
  PlayParticles(m_dead.Get());
}

void MummyBall::ShowCloneBall(engine::GameObject* obj) {
  BallBase::ShowCloneBall(obj);
  skin_kit::Parts clone(obj, "MummyBall clone");
  m_cloneLife = clone.Path("GameObject/RoleLife");
  m_cloneDie = clone.Path("GameObject/RoleDie");
  m_cloneRun = clone.Path("GameObject/tx_run");
  // A clone can appear at any point of the run, so it takes the look that matches the shield now
  // and not the one from the build.
  SetShown(m_cloneLife, mIsUseSheild);
  SetShown(m_cloneDie, !mIsUseSheild);
}

void MummyBall::CloseCloneBall() {
  BallBase::CloseCloneBall();
  m_cloneLife = m_cloneDie = m_cloneRun = nullptr;
}

// ---- SoundBall ----

namespace {
struct SoundTheme {
  int theme;
  const char* texture;
  int r, g, b, a;
};
// The order of the rows matters: row 0 goes with mTheme1Texture, row 1 with mTheme2Texture and row
// 2 with mTheme3Texture. Initialize, ApplyTheme and DestroyLocal pair them by index, so a new row
// needs a texture member and a change in all three.
constexpr SoundTheme kSoundThemes[] = {
    {55, "Base/Role/jueseqiu_yinxiang", 167, 255, 0, 170},
    {56, "Base/Role/jueseqiu_yinxiang1", 255, 32, 230, 170},
    {57, "Base/Role/jueseqiu_yinxiang2", 248, 86, 165, 170},
};
}  // namespace

void SoundBall::Initialize() {
  BindGeometry();
  m_isCanRotation = false;
  m_rotationSpeed = 1.0f;
  skin_kit::Parts root = InstanceParts();
  m_successSound = root.Get<engine::AudioSource>("Success_Sound");
  m_failureSound = root.Get<engine::AudioSource>("Failer_Sound");
  m_brokenSound = root.Get<engine::AudioSource>("Broken_Sound");
  skin_kit::Parts model = ModelParts();
  m_shieldAnimation = model.Get<engine::Animation>("dun_1");
  mAnimaionNumber.main = model.Get<engine::Animation>("level_37_juseqiu");
  mMaterial = FirstMaterial(model.Object("jueseqiu3702"));
  mLeftParticleSystem = model.Get<engine::ParticleSystem>("L");
  mRightParticleSystem = model.Get<engine::ParticleSystem>("R");
  for (auto* particles : {mLeftParticleSystem.Get(), mRightParticleSystem.Get()}) {
    // The same colour as the third row, whose texture is set below: the ball wears theme 57 until
    // ApplyTheme meets a theme from the table.
    if (particles) particles->startColor = Color8(248, 86, 165, 170);
  }
  mTheme1Texture = LoadTexture(kSoundThemes[0].texture);
  mTheme2Texture = LoadTexture(kSoundThemes[1].texture);
  mTheme3Texture = LoadTexture(kSoundThemes[2].texture);
  if (mMaterial && mTheme3Texture) mMaterial->SetMainTexture(mTheme3Texture);
  // Tells which shield clip was started last: -1 none, 1 the intro with a shield, 2 the intro
  // without one, 3 the idle loop, 4 the break.
  mShieldAnimationNumber = -1;
  // Matches no row, so the first theme found in the table is applied even when it is 57.
  mChangeTheme = -1;

  // The window is the class constant here, while the probability and the trial key come from the
  // ball's row.
  m_duration = ShieldWindow;
  int probability = 0;
  // A probability text that is not a whole number counts as 0.
  m_probability = ParseUtils::CanParseToInt(m_data.m_ballData.probability, &probability) ? probability : 0;
  mTestKey = m_data.m_ballData.testkey;
  RegisterProp<PropPassiveShield>(m_duration);
  DecideAbility(mTestKey, Key::KEY_SOUNDBALL_PROBABILITY);
}

void SoundBall::ApplyTheme(int themeNumber) {
  // Called on each rolling update, so an unchanged theme leaves at once.
  if (themeNumber == mChangeTheme) return;
  const std::shared_ptr<engine::Texture>* textures[] = {&mTheme1Texture, &mTheme2Texture, &mTheme3Texture};
  for (int i = 0; i < 3; ++i) {
    const SoundTheme& t = kSoundThemes[i];
    if (t.theme != themeNumber) continue;
    // With a missing texture the old one stays on, but the particle colour and mChangeTheme still
    // move to the new theme. A theme outside the table changes nothing, so the last look is kept.
    if (mMaterial && *textures[i]) mMaterial->SetMainTexture(*textures[i]);
    for (auto* particles : {mLeftParticleSystem.Get(), mRightParticleSystem.Get()}) {
      if (particles) particles->startColor = Color8(t.r, t.g, t.b, t.a);
    }
    mChangeTheme = themeNumber;
  }
}

void SoundBall::OnRollingEnter() {
  mAnimaionNumber.StartLoop();
  if (mIsUseSheild) {
    PlayLoop(m_shieldAnimation.Get(), "hudun_idle");
    mShieldAnimationNumber = 3;
  }
  AbilityRoll::ClearDecision(Key::KEY_SOUNDBALL_PROBABILITY);
}

void SoundBall::OnRollingWating() {
  // 1 and 2 mean that the intro has been played, so further waiting frames do not restart its clip
  // and sound.
  if (mShieldAnimationNumber == 1 || mShieldAnimationNumber == 2) return;
  if (mIsUseSheild) {
    PlayOnce(m_shieldAnimation.Get(), "hudun_in");
    mShieldAnimationNumber = 1;
    skin_kit::PlaySkinSound(m_successSound.Get());
  } else {
    PlayOnce(m_shieldAnimation.Get(), "hudun_out");
    mShieldAnimationNumber = 2;
    skin_kit::PlaySkinSound(m_failureSound.Get());
  }
}

void SoundBall::OnRollingUpdate(const engine::Vector3&, BallState ballState, Tile*) {
  ApplyTheme(LevelDesigner::CurrentWorldThemeNumber());
  mAnimaionNumber.OnRolling(ballState);
}

void SoundBall::OnJumpEnter(Tile* tile, bool isSuperJump) {
  BallBase::OnJumpEnter(tile, isSuperJump);
  mAnimaionNumber.OnJump(isSuperJump);
}

void SoundBall::OnDeathEnter(DeathType deathType) {
  // The death clip is for collisions only, while the report below is made for any death.
  if (deathType == DeathType::COLLIDE) mAnimaionNumber.OnDeath();
  skin_kit::ReportDeath(BallManager::BallType::SoundBall);
}

void SoundBall::PauseGame() {
  if (mAnimaionNumber.main) mAnimaionNumber.main->Stop();
  // Forgets the clip that was stopped. UnPauseGame does not resume it but starts the running loop
  // again and sets the number to 1.
  mAnimaionNumber.number = -1;
}

void SoundBall::UnPauseGame() {
  mAnimaionNumber.Play("SoundBall01", engine::WrapMode::Loop, true);
  mAnimaionNumber.number = 1;
}

void SoundBall::HandleProp(const std::string& name, PropState state) {
  if (!IsShieldTrigger(name, state)) return;
  skin_kit::PlaySkinSound(m_brokenSound.Get());
  NativeUtils::ShakePhone();
  PlayOnce(m_shieldAnimation.Get(), "hudun_dead");
  mShieldAnimationNumber = 4;
  // Cleared together with the look, so a clone opened after the break comes without its shield.
  mIsUseSheild = false;
  SetShown(m_cloneShield, false);
}

void SoundBall::DestroyLocal() {
  // The ball lets go of its own textures before the cache is asked to unload them and unused
  // resources are collected. The base teardown comes last.
  mTheme1Texture.reset();
  mTheme2Texture.reset();
  mTheme3Texture.reset();
  ResourcesManager::Unload({kSoundThemes[0].texture, kSoundThemes[1].texture, kSoundThemes[2].texture});
  engine::Resources::Instance().UnloadUnused();
  BallBase::DestroyLocal();
}

void SoundBall::ShowCloneBall(engine::GameObject* obj) {
  BallBase::ShowCloneBall(obj);
  if (obj) {
    obj->GetTransform()->SetLocalScale(engine::Vector3(0.75f));
    obj->GetTransform()->SetLocalEulerAngles(engine::Vector3(40.0f, 180.0f, 0.0f));
  }
  skin_kit::Parts clone(obj, "SoundBall clone");
  engine::GameObject* role = clone.Path("level_37_juseqiu");
  mAnimaionNumber.clone = role ? role->GetComponent<engine::Animation>() : nullptr;
  if (engine::Animation* cloneRole = mAnimaionNumber.clone.Get()) {
    PlayLoop(cloneRole, "SoundBall01");
    // The clone's loop is moved to the main role's time, so that the two run in step. If either
    // lacks the clip, the clone just plays from where PlayLoop started it.
    engine::AnimationState* mainState = mAnimaionNumber.main ? mAnimaionNumber.main->GetState("SoundBall01") : nullptr;
    if (engine::AnimationState* state = cloneRole->GetState("SoundBall01"); state && mainState) {
      state->SetTime(mainState->Time());
    }
  }
  m_cloneShield = clone.Path("level_37_juseqiu/jueseqiu37010/hudun");
  SetShown(m_cloneShield, mIsUseSheild);
  // The clone has a shield animation of its own, and it needs the idle loop only while the shield
  // is shown.
  if (mIsUseSheild && m_cloneShield) {
    if (engine::Transform* dun = m_cloneShield->GetTransform()->Find("dun_1")) {
      PlayLoop(dun->GetGameObject()->GetComponent<engine::Animation>(), "hudun_idle");
    }
  }
}

void SoundBall::CloseCloneBall() {
  BallBase::CloseCloneBall();
  mAnimaionNumber.clone = nullptr;
  m_cloneShield = nullptr;
}

// ---- FloatingBall ----

void FloatingBall::Initialize() {
  BindGeometry();
  m_isCanRotation = false;
  m_rotationSpeed = m_data.m_ballData.rotationspeed;
  skin_kit::Parts root = InstanceParts();
  m_death = root.Get<engine::ParticleSystem>("lv40_glow_02_1");
  skin_kit::Parts model = ModelParts();
  mAnimationNumber.main = model.Get<engine::Animation>("level40_shengjiachong");
  m_smoke = model.Get<engine::ParticleSystem>("lv40_smoke_04");
  m_readyGlow = model.Get<engine::ParticleSystem>("lv40_glow_05");
  m_spentGlow = model.Get<engine::ParticleSystem>("lv40_glow_14");
  m_successSound = model.Get<engine::AudioSource>("xing_Sound");
  m_failureSound = model.Get<engine::AudioSource>("Fail_Sound");
  m_brokenSound = model.Get<engine::AudioSource>("Broken_Sound");
  mMaterial = FirstMaterial(model.Object("shengjiaqiu08"));
  mTheme1Texture = LoadTexture("Base/Role/shengjiachong01");
  mTheme2Texture = LoadTexture("Base/Role/shengjiachong02");
  // Neither 58 nor 59, so the first of these themes to come up is applied.
  mChangeTheme = 0;
  mIsShow = false;

  ReadAbilityRow();
  RegisterProp<PropPassiveFloating>(m_duration);
  DecideAbility(mTestKey, Key::KEY_FLOATBALL_PROBABILITY);
  // Comes after the decision in order to override it: under RoleDebug the ball has both props and
  // is ready whatever was rolled.
  if (DebugConfig::RoleDebug) {
    Singleton<PropManager>::GetSingleton().AddProp<PropPassiveShield>(m_duration);
    mIsUseSheild = true;
  }
  // Applied at build time too, so the ball has the right texture while it waits, before the first
  // rolling update.
  ApplyTheme(LevelDesigner::CurrentWorldThemeNumber());
}

void FloatingBall::ApplyTheme(int themeNumber) {
  // Only 58 and 59 have a texture. Under any other theme the ball keeps what it wears, and the
  // comparison with mChangeTheme avoids setting the same texture on each update.
  if (themeNumber == 58 && mChangeTheme != 58) {
    if (mMaterial && mTheme1Texture) mMaterial->SetMainTexture(mTheme1Texture);
    mChangeTheme = 58;
  } else if (themeNumber == 59 && mChangeTheme != 59) {
    if (mMaterial && mTheme2Texture) mMaterial->SetMainTexture(mTheme2Texture);
    mChangeTheme = 59;
  }
}

bool FloatingBall::IsCanKillBall() { return DebugConfig::RoleDebug && mIsUseSheild; }

void FloatingBall::OnRollingEnter() {
  mAnimationNumber.StartLoop();
  PlayParticles(m_smoke.Get());
  AbilityRoll::ClearDecision(Key::KEY_FLOATBALL_PROBABILITY);
}

void FloatingBall::OnRollingWating() {
  // The intro plays once per build, since only Initialize clears the flag.
  if (mIsShow) return;
  mIsShow = true;
  if (mIsUseSheild) {
    mAnimationNumber.Play("FloatBall02", engine::WrapMode::Once, true);
    mAnimationNumber.number = 2;
    PlayParticles(m_readyGlow.Get());
    skin_kit::PlaySkinSound(m_successSound.Get());
  } else {
    PlayParticles(m_spentGlow.Get());
    skin_kit::PlaySkinSound(m_failureSound.Get());
  }
}

void FloatingBall::OnRollingUpdate(const engine::Vector3&, BallState ballState, Tile*) {
  // A jump stops the smoke, and it starts again when OnRolling returns true.
  if (mAnimationNumber.OnRolling(ballState)) PlayParticles(m_smoke.Get());
  ApplyTheme(LevelDesigner::CurrentWorldThemeNumber());
}

void FloatingBall::OnJumpEnter(Tile* tile, bool isSuperJump) {
  BallBase::OnJumpEnter(tile, isSuperJump);
  StopParticles(m_smoke.Get());
  // 3 marks a jump clip. A plain jump does not restart it, but a super jump cuts in with its own
  // clip.
  if (mAnimationNumber.number == 3 && !isSuperJump) return;
  mAnimationNumber.Play(isSuperJump ? "FloatBall06" : "FloatBall03", engine::WrapMode::Once);
  mAnimationNumber.number = 3;
}

void FloatingBall::OnDeathEnter(DeathType deathType) {
  if (deathType == DeathType::COLLIDE) {
    ShowModel(false);
    PlayParticles(m_death.Get());
  }
  skin_kit::ReportDeath(BallManager::BallType::FloatBall);
}

void FloatingBall::HandleProp(const std::string& name, PropState state) {
  const bool floating = name == PropNames::PropPassiveFloating;
  const bool shield = name == PropNames::PropPassiveShield;
  if (!floating && !shield) return;
  // In a normal run only the floating prop gets past this branch's tests. Under RoleDebug both
  // props show their number, 2 for floating and 1 for the shield, and the shield then stops there,
  // without clip or sound.
  if (state == PropState::TriggerEnter) {
    if (DebugConfig::RoleDebug) {
      BallRunServices::Current().SetGUIShowText(floating ? 2 : 1);
      if (shield) return;
    } else if (!floating) {
      return;
    }
    mAnimationNumber.Play("FloatBall02", engine::WrapMode::Once, true);
    mAnimationNumber.number = 2;
    skin_kit::PlaySkinSound(m_brokenSound.Get());
    // Under RoleDebug the ability is not used up, so IsCanKillBall goes on returning true after a
    // trigger.
    if (!DebugConfig::RoleDebug) mIsUseSheild = false;
    // The main role plays this clip once, while the clone loops it.
    skin_kit::PlayLoop(mAnimationNumber.clone.Get(), "FloatBall02");
  } else if (state == PropState::TriggerExit) {
    if (DebugConfig::RoleDebug) BallRunServices::Current().SetGUIShowText(0);
    // Only the end of floating resets the clip number. The end of the shield just clears the debug
    // text.
    if (floating) mAnimationNumber.number = -1;
  }
}

void FloatingBall::ShowCloneBall(engine::GameObject* obj) {
  BallBase::ShowCloneBall(obj);
  skin_kit::Parts clone(obj, "FloatingBall clone");
  engine::GameObject* role = clone.Path("role/level40_shengjiachong");
  mAnimationNumber.clone = role ? role->GetComponent<engine::Animation>() : nullptr;
}

void FloatingBall::CloseCloneBall() {
  BallBase::CloseCloneBall();
  mAnimationNumber.clone = nullptr;
}

// ---- ClownBall ----

void ClownBall::Initialize() {
  BindGeometry();
  m_rotationSpeed = m_data.m_ballData.rotationspeed;
  skin_kit::Parts root = InstanceParts();
  m_death = root.Get<engine::ParticleSystem>("death");
  m_successSound = root.Get<engine::AudioSource>("Success_Sound");
  m_failureSound = root.Get<engine::AudioSource>("Failer_Sound");
  m_brokenSound = root.Get<engine::AudioSource>("Broken_Sound");
  skin_kit::Parts model = ModelParts();
  m_readySkull = model.Object("level_42_kulouqiu");
  // The animation sits on the ready skull itself, so without that object there is no role to
  // animate.
  m_role = m_readySkull ? m_readySkull->GetComponent<engine::Animation>() : nullptr;
  m_spentSkull = model.Object("level_42_kulou02");
  m_startSuccess = model.Get<engine::ParticleSystem>("kulou_start_success");
  m_startFail = model.Get<engine::ParticleSystem>("kulou_start_fail");
  // Both skulls stay hidden until the intro ends or the ball starts to roll.
  SetShown(m_readySkull, false);
  SetShown(m_spentSkull, false);
  mAnimationNumber = -1;
  mOnRollingWatingTime = 0.0f;
  mIsPlayWaiting = false;

  ReadAbilityRow();
  RegisterProp<PropPassiveShield>(m_duration);
  DecideAbility(mTestKey, Key::KEY_CLOWNBALL_PROBABILITY);
}

void ClownBall::OnRollingWating() {
  if (mIsPlayWaiting) return;
  // The start effect belongs to time 0, and the skull with its sound to the first call at 1 second
  // or later. With frames of 0.3 s the calls see 0, 0.3, 0.6, 0.9 and 1.2, so the fifth one shows
  // the skull and ends the intro.
  if (mOnRollingWatingTime == 0.0f) PlayParticles(mIsUseSheild ? m_startSuccess.Get() : m_startFail.Get());
  if (mOnRollingWatingTime >= 1.0f) {
    skin_kit::PlaySkinSound(mIsUseSheild ? m_successSound.Get() : m_failureSound.Get());
    SetShown(m_readySkull, mIsUseSheild);
    SetShown(m_spentSkull, !mIsUseSheild);
    mIsPlayWaiting = true;
    return;
  }
  mOnRollingWatingTime += engine::Time::DeltaTime();
}

void ClownBall::OnRollingEnter() {
  // Rolling can begin during the intro, so its effect is stopped and the right skull is shown
  // without waiting for the full second.
  StopParticles(mIsUseSheild ? m_startSuccess.Get() : m_startFail.Get());
  SetShown(m_readySkull, mIsUseSheild);
  SetShown(m_spentSkull, !mIsUseSheild);
  AbilityRoll::ClearDecision(Key::KEY_CLOWNBALL_PROBABILITY);
}

void ClownBall::OnRollingUpdate(const engine::Vector3&, BallState ballState, Tile*) {
  if (ballState != BallState::Rolling && ballState != BallState::SecondFloorRolling) return;
  // Gives back the rotation that a big jump took away.
  m_isCanRotation = true;
  // Back on the ground the next jump animates again, as the role clips of the other skins do.
  if (mAnimationNumber == 3) mAnimationNumber = 1;
}

void ClownBall::OnJumpEnter(Tile* tile, bool isSuperJump) {
  BallBase::OnJumpEnter(tile, isSuperJump);
  // The big jump clip needs the shield. Without it a super jump falls through to the plain jump
  // clip below.
  if (isSuperJump && mIsUseSheild) {
    // The clip is made for a fixed pose, so rotation stops and the model is set to these angles.
    // OnRollingUpdate allows rotation again once the ball is rolling.
    m_isCanRotation = false;
    if (engine::GameObject* model = Poly()) model->GetTransform()->SetLocalEulerAngles(engine::Vector3(60.0f, 180.0f, 0.0f));
    PlayOnce(m_role.Get(), "ClownBall_BigJump");
    if (mIsCloneModle && mClone) {
      mClone->GetTransform()->SetLocalEulerAngles(engine::Vector3(60.0f, 180.0f, 0.0f));
      PlayOnce(m_cloneRole.Get(), "ClownBall_BigJump");
    }
    mAnimationNumber = 2;
    mIsForwardRotation = true;
    return;
  }
  // 3 means that a plain jump clip was started and the ball has not rolled since, so a second jump
  // in the air does not restart it. After a big jump the number is 2, which lets the next plain
  // jump through.
  if (mAnimationNumber == 3) return;
  PlayOnce(m_role.Get(), "ClownBall_Jump");
  PlayOnce(m_cloneRole.Get(), "ClownBall_Jump");
  mAnimationNumber = 3;
}

void ClownBall::HandleProp(const std::string& name, PropState state) {
  if (!IsShieldTrigger(name, state)) return;
  NativeUtils::ShakePhone();
  // The same effect serves for the breaking shield here and for a collision in OnDeathEnter.
  PlayParticles(m_death.Get());
  skin_kit::PlaySkinSound(m_brokenSound.Get());
  SetShown(m_readySkull, false);
  SetShown(m_spentSkull, true);
  mIsUseSheild = false;
  SetShown(m_cloneReady, false);
  SetShown(m_cloneSpent, true);
}

void ClownBall::OnDeathEnter(DeathType deathType) {
  if (deathType == DeathType::COLLIDE) {
    PlayParticles(m_death.Get());
    SetShown(m_spentSkull, false);
  }
  skin_kit::ReportDeath(BallManager::BallType::ClownBall);
}

void ClownBall::ShowCloneBall(engine::GameObject* obj) {
  BallBase::ShowCloneBall(obj);
  // Kept so that a big jump can turn the clone to the same angles as the ball.
  mClone = obj;
  Pose(obj, std::nullopt, 0.75f);
  skin_kit::Parts clone(obj, "ClownBall clone");
  m_cloneReady = clone.Object("level_42_kulouqiu");
  m_cloneSpent = clone.Object("level_42_kulou02");
  m_cloneRole = m_cloneReady ? m_cloneReady->GetComponent<engine::Animation>() : nullptr;
  // The clone starts with the skull that matches the shield at this moment, which may already be
  // spent.
  SetShown(m_cloneReady, mIsUseSheild);
  SetShown(m_cloneSpent, !mIsUseSheild);
}

void ClownBall::CloseCloneBall() {
  BallBase::CloseCloneBall();
  mClone = nullptr;
  m_cloneReady = m_cloneSpent = nullptr;
  m_cloneRole = nullptr;
}

// ---- NanguaBall ----

void NanguaBall::Initialize() {
  BindGeometry();
  m_rotationSpeed = 1.5f;
  skin_kit::Parts root = InstanceParts();
  m_dead = root.Get<engine::ParticleSystem>("tx_dead");
  skin_kit::Parts model = ModelParts();
  m_role = model.Get<engine::Animation>("level_52_juesegua01");
  m_run = model.Get<engine::ParticleSystem>("tx_run");
  m_hit = model.Get<engine::ParticleSystem>("tx_hit");
  if (m_quality == DeviceQualityChecker::Quality::High) PlayParticles(m_run.Get());
  mAnimationNum = -1;
  m_duration = m_data.m_ballData.duration;
  RegisterProp<PropPassiveShield>(m_duration);
  // Set without a roll, so this skin has no stored decision to clear when rolling starts.
  mIsUseSheild = true;
}

void NanguaBall::HandleProp(const std::string& name, PropState state) {
  if (!IsShieldTrigger(name, state)) return;
  PlayParticles(m_hit.Get());
  HideParticles(m_run);
  PlayParticles(m_cloneHit.Get());
  HideParticles(m_cloneRun);
  // The broken look is the end of this clip, so the ball and its clone both play it when the
  // shield goes.
  PlayOnce(m_cloneRole.Get(), "NanguaBall_Death");
  PlayOnce(m_role.Get(), "NanguaBall_Death");
  mAnimationNum = 2;
  NativeUtils::ShakePhone();
  mIsUseSheild = false;
}

void NanguaBall::OnDeathEnter(DeathType deathType) {
  if (deathType == DeathType::COLLIDE) {
    ShowModel(false);
    PlayParticles(m_dead.Get());
  }
  // A death of any type ends the shield, even one that never triggered it.
  mIsUseSheild = false;
  skin_kit::ReportDeath(BallManager::BallType::NanguaBall);
}

void NanguaBall::ShowCloneBall(engine::GameObject* obj) {
  BallBase::ShowCloneBall(obj);
  Pose(obj, engine::Vector3(40.0f, 180.0f, 0.0f), std::nullopt);
  skin_kit::Parts clone(obj, "NanguaBall clone");
  m_cloneRole = clone.Get<engine::Animation>("level_52_juesegua01");
  m_cloneRun = clone.Get<engine::ParticleSystem>("tx_run");
  m_cloneHit = clone.Get<engine::ParticleSystem>("tx_hit");
  // A new clone has not seen the break, so it plays the clip now to match a ball whose shield is
  // gone.
  if (!mIsUseSheild) PlayOnce(m_cloneRole.Get(), "NanguaBall_Death");
}

void NanguaBall::CloseCloneBall() {
  BallBase::CloseCloneBall();
  m_cloneRole = nullptr;
  m_cloneRun = m_cloneHit = nullptr;
}
