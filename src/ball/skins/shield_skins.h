#pragma once
// The skins with an ability: six carry a shield that absorbs one fatal hit (ShieldBall, SongBall,
// MummyBall, SoundBall, ClownBall, NanguaBall) and FloatingBall a float that absorbs one fall. While the
// ball waits for the first touch each shows whether its ability came up; the kill or fall path opens the
// skin's prop window, and the skin shows the break when its prop reports TriggerEnter.

#include <memory>

#include "ball/skins/skin_base.h"

class AnimationCurveForBall;
namespace engine {
class Material;
class Renderer;
class Texture;
}  // namespace engine

// ShieldBall and SongBall: a glowing shield ("HuDunBall") that fades and grows in while the ball waits,
// bursts with a star when ready or crumbles when not, and blows up when it absorbs a hit.
class ShieldTwin : public SkinBase {
 public:
  void Initialize() override;
  void OnRollingEnter() override;
  void OnRollingWating() override;
  void OnRollingUpdate(const engine::Vector3& ballPostion, BallState ballState, Tile* tile) override;
  void OnDeathEnter(DeathType deathType) override;
  void OnJumpEnter(Tile* tile, bool isSuperJump) override;
  void DestroyLocal() override { BallBase::DestroyLocal(); }
  bool IsCanKillBall() override { return mIsUseSheild; }
  void HandleProp(const std::string& name, PropState state) override;
  void ShowCloneBall(engine::GameObject* obj) override;
  void CloseCloneBall() override;

  float mStartTime = 0.0f;
  float mBrokenTime = 0.0f;
  bool mIsShow = false;
  bool m_IsPlayBrokenAnimation = false;

 protected:
  ShieldTwin(const char* roleObject, const char* loop, const char* death, const char* superJump, const char* jump)
      : m_roleObject(roleObject), mCarAnimation(loop, death, superJump, jump) {}
  virtual EncodeConfig::Key DecisionKey() const = 0;
  virtual std::string TrialCounterKey() const = 0;
  // The death's bookkeeping (the shield ball's own counter, or the song ball's death report).
  virtual void CountDeath() = 0;
  virtual bool VibrateFirst() const = 0;
  virtual std::optional<engine::Vector3> CloneEuler() const = 0;
  virtual const char* CloneShieldPath() const = 0;
  virtual const char* CloneRolePath() const = 0;
  void SetShieldLook(float power, float scale);

  const char* m_roleObject;

 public:
  RoleClips mCarAnimation;
  engine::Handle<engine::GameObject> m_shield;
  engine::Handle<engine::Renderer> m_shieldRenderer;
  engine::Handle<engine::AudioSource> m_failureSound;
  engine::Handle<engine::ParticleSystem> m_star;
  engine::Handle<engine::AudioSource> m_successSound;
  engine::Handle<engine::AudioSource> m_brokenSound;
  engine::Handle<AnimationCurveForBall> m_alphaCurve;
  engine::Handle<AnimationCurveForBall> m_scaleCurve;
  engine::Handle<AnimationCurveForBall> m_brokenCurve;
  engine::Handle<AnimationCurveForBall> m_collisionCurve;
  engine::Handle<engine::GameObject> m_cloneShield;
};

class ShieldBall final : public ShieldTwin {
 public:
  ShieldBall() : ShieldTwin("juese001_qiche", "Shieldball01", "Shieldball02", "Shieldball03", "Shieldball04") {}
  // After this many counted deaths a not-owned shield ball gives the player's ball back to the default.
  static constexpr int OwnTrials = 3;

 protected:
  const char* SkinName() const override { return "ShieldBall"; }
  EncodeConfig::Key DecisionKey() const override { return EncodeConfig::Key::KEY_SHIELDBALL_PROBABILITY; }
  std::string TrialCounterKey() const override;
  void CountDeath() override;
  bool VibrateFirst() const override { return false; }
  std::optional<engine::Vector3> CloneEuler() const override { return std::nullopt; }
  const char* CloneShieldPath() const override { return "GameObject/HuDunBall"; }
  const char* CloneRolePath() const override { return "GameObject/juese001_qiche"; }
};

class SongBall final : public ShieldTwin {
 public:
  SongBall() : ShieldTwin("level_47_juese", "Songballd1", "Songballd2", "Songballd3", "Songballd4") {}
  void OnRollingUpdate(const engine::Vector3& ballPostion, BallState ballState, Tile* tile) override;

 protected:
  const char* SkinName() const override { return "SongBall"; }
  EncodeConfig::Key DecisionKey() const override { return EncodeConfig::Key::KEY_SONGBALL_PROBABILITY; }
  std::string TrialCounterKey() const override { return mTestKey; }
  void CountDeath() override;
  bool VibrateFirst() const override { return true; }
  std::optional<engine::Vector3> CloneEuler() const override { return engine::Vector3(40.0f, 180.0f, 0.0f); }
  const char* CloneShieldPath() const override { return "HuDunBall"; }
  const char* CloneRolePath() const override { return "level_47_juese"; }
};

// The mummy: wrapped in bandages while its shield is ready, unwrapped once it is spent.
class MummyBall final : public SkinBase {
 public:
  void Initialize() override;
  void OnRollingEnter() override;
  void OnRollingWating() override;
  void OnRollingUpdate(const engine::Vector3&, BallState, Tile*) override {}
  void OnDeathEnter(DeathType deathType) override;
  void OnDeathUpdate(DeathType deathType) override;
  bool IsCanKillBall() override { return mIsUseSheild; }
  void HandleProp(const std::string& name, PropState state) override;
  void ShowCloneBall(engine::GameObject* obj) override;
  void CloseCloneBall() override;

  float mStartTime = 0.0f;
  bool mIsShow = false;
  bool mIsPlayDeadAnimation = false;
  engine::Handle<engine::ParticleSystem> m_dead, m_run, m_hit, m_startSuccess, m_startFail;
  engine::Handle<AnimationCurveForBall> m_offsetCurve;
  std::shared_ptr<engine::Material> m_bandage, m_bandageFail;
  engine::Handle<engine::GameObject> m_roleLife, m_roleDie;
  engine::Handle<engine::GameObject> m_cloneLife, m_cloneDie, m_cloneRun;

 protected:
  const char* SkinName() const override { return "MummyBall"; }
};

// The sound ball: a drum shield (clips on "dun_1"), and a texture and particle colours by world theme.
class SoundBall final : public SkinBase {
 public:
  static constexpr const char* PATH_Texture = "Base/Role/jueseqiu_yinxiang";
  static constexpr float ShieldWindow = 0.7f;

  void Initialize() override;
  void OnRollingEnter() override;
  void OnRollingWating() override;
  void OnRollingUpdate(const engine::Vector3& ballPostion, BallState ballState, Tile* tile) override;
  void OnDeathEnter(DeathType deathType) override;
  void OnDeathUpdate(DeathType) override {}
  void OnJumpEnter(Tile* tile, bool isSuperJump) override;
  void DestroyLocal() override;
  bool IsCanKillBall() override { return mIsUseSheild; }
  void PauseGame() override;
  void UnPauseGame() override;
  void HandleProp(const std::string& name, PropState state) override;
  void ShowCloneBall(engine::GameObject* obj) override;
  void CloseCloneBall() override;

  // Applies the theme's texture and particle colour when the theme number changed.
  void ApplyTheme(int themeNumber);

  RoleClips mAnimaionNumber{"SoundBall01", "SoundBall02", "SoundBall03", "SoundBall04"};
  int mShieldAnimationNumber = -1;
  int mChangeTheme = -1;
  engine::Handle<engine::Animation> m_shieldAnimation;
  engine::Handle<engine::AudioSource> m_successSound, m_failureSound, m_brokenSound;
  std::shared_ptr<engine::Material> mMaterial;
  std::shared_ptr<engine::Texture> mTheme1Texture, mTheme2Texture, mTheme3Texture;
  engine::Handle<engine::ParticleSystem> mLeftParticleSystem, mRightParticleSystem;
  engine::Handle<engine::GameObject> m_cloneShield;

 protected:
  const char* SkinName() const override { return "SoundBall"; }
};

// The floating ball: floats over one fall; its texture follows themes 58 and 59.
class FloatingBall final : public SkinBase {
 public:
  void Initialize() override;
  void OnRollingEnter() override;
  void OnRollingWating() override;
  void OnRollingUpdate(const engine::Vector3& ballPostion, BallState ballState, Tile* tile) override;
  void OnDeathEnter(DeathType deathType) override;
  void OnJumpEnter(Tile* tile, bool isSuperJump) override;
  // Only with the role-debug switch on, which also registers a shield.
  bool IsCanKillBall() override;
  bool IsCanFallBall() override { return mIsUseSheild; }
  void HandleProp(const std::string& name, PropState state) override;
  void ShowCloneBall(engine::GameObject* obj) override;
  void CloseCloneBall() override;

  void ApplyTheme(int themeNumber);

  RoleClips mAnimationNumber{"FloatBall01", nullptr, "FloatBall06", "FloatBall03"};
  bool mIsShow = false;
  int mChangeTheme = 0;
  engine::Handle<engine::ParticleSystem> m_death, m_smoke, m_readyGlow, m_spentGlow;
  engine::Handle<engine::AudioSource> m_successSound, m_failureSound, m_brokenSound;
  std::shared_ptr<engine::Material> mMaterial;
  std::shared_ptr<engine::Texture> mTheme1Texture, mTheme2Texture;

 protected:
  const char* SkinName() const override { return "FloatingBall"; }
};

// The clown: a skull that is whole while the shield is ready, and a big jump of its own.
class ClownBall final : public SkinBase {
 public:
  void Initialize() override;
  void OnRollingEnter() override;
  void OnRollingWating() override;
  void OnRollingUpdate(const engine::Vector3& ballPostion, BallState ballState, Tile* tile) override;
  void OnDeathEnter(DeathType deathType) override;
  void OnJumpEnter(Tile* tile, bool isSuperJump) override;
  bool IsCanKillBall() override { return mIsUseSheild; }
  void HandleProp(const std::string& name, PropState state) override;
  void ShowCloneBall(engine::GameObject* obj) override;
  void CloseCloneBall() override;

  int mAnimationNumber = -1;
  float mOnRollingWatingTime = 0.0f;
  bool mIsPlayWaiting = false;  // the waiting display is done
  engine::Handle<engine::GameObject> mClone;
  engine::Handle<engine::ParticleSystem> m_death, m_startSuccess, m_startFail;
  engine::Handle<engine::AudioSource> m_successSound, m_failureSound, m_brokenSound;
  engine::Handle<engine::GameObject> m_readySkull, m_spentSkull;
  engine::Handle<engine::Animation> m_role, m_cloneRole;
  engine::Handle<engine::GameObject> m_cloneReady, m_cloneSpent;

 protected:
  const char* SkinName() const override { return "ClownBall"; }
};

// The pumpkin: its shield is always ready.
class NanguaBall final : public SkinBase {
 public:
  void Initialize() override;
  void OnRollingEnter() override {}
  void OnRollingUpdate(const engine::Vector3&, BallState, Tile*) override {}
  void OnDeathEnter(DeathType deathType) override;
  void DestroyLocal() override { BallBase::DestroyLocal(); }
  bool IsCanKillBall() override { return mIsUseSheild; }
  void HandleProp(const std::string& name, PropState state) override;
  void ShowCloneBall(engine::GameObject* obj) override;
  void CloseCloneBall() override;

  int mAnimationNum = -1;
  engine::Handle<engine::ParticleSystem> m_dead, m_run, m_hit;
  engine::Handle<engine::Animation> m_role;
  engine::Handle<engine::Animation> m_cloneRole;
  engine::Handle<engine::ParticleSystem> m_cloneRun, m_cloneHit;

 protected:
  const char* SkinName() const override { return "NanguaBall"; }
};
