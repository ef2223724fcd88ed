#pragma once
// The skins without an ability: the default ball that shatters into fragments, the basket and foot balls
// kicked off the track when they die, the eye ball with its trail, the mechanical ball with its role
// clips and the snow ball that bursts into snow. Each but the default ball reports its death as a trial
// play (CC_RECORD_TEST_BALL).

#include <optional>
#include <vector>

#include "ball/skins/skin_base.h"
#include "util/scene/frame_anim.h"

class DefaultBall final : public SkinBase {
 public:
  void Initialize() override;
  void OnRollingEnter() override { BallBase::OnRollingEnter(); }
  void OnDeathEnter(DeathType deathType) override;
  void OnDeathUpdate(DeathType deathType) override;
  void OnRollingUpdate(const engine::Vector3& ballPostion, BallState ballState, Tile* tile) override;
  bool IsCanKillBall() override { return false; }
  // The ball itself hides its geometry at death.
  bool DeadToNotDrop() override { return false; }

  std::vector<Fragment> m_fragmentParts;
  FrameAnim::Frame m_ballFragments;
  // Where each piece came to rest on a tile, once it has (set by the explode step).
  std::vector<std::optional<engine::Vector3>> m_pieceRests;

 protected:
  const char* SkinName() const override { return "DefaultBall"; }
};

// Basketball and Football: the model flies up and off the track, toward +x when the ball dies at x 2.5 or
// more and toward -x otherwise, at 12 units per second.
class KickedBall : public SkinBase {
 public:
  void Initialize() override;
  void OnRollingEnter() override {}
  void OnRollingWating() override {}
  void OnRollingUpdate(const engine::Vector3&, BallState, Tile*) override {}
  void OnDeathEnter(DeathType deathType) override;
  void OnDeathUpdate(DeathType deathType) override;

  static constexpr float KickSpeed = 12.0f;
  engine::Handle<engine::Transform> mDeathObj;
  engine::Vector3 mBallVector3{0.0f, 0.0f, 0.0f};

 protected:
  virtual BallManager::BallType Type() const = 0;
};

class Basketball final : public KickedBall {
 protected:
  const char* SkinName() const override { return "Basketball"; }
  BallManager::BallType Type() const override { return BallManager::BallType::Basketball; }
};

class Football final : public KickedBall {
 protected:
  const char* SkinName() const override { return "Football"; }
  BallManager::BallType Type() const override { return BallManager::BallType::FootBall; }
};

class EyeBall final : public SkinBase {
 public:
  void Initialize() override;
  void OnRollingEnter() override {}
  void OnRollingWating() override {}
  // The trail hides during teleports and column changes, and while the ball is a snowman.
  void OnRollingUpdate(const engine::Vector3& ballPostion, BallState ballState, Tile* tile) override;
  void OnDeathEnter(DeathType deathType) override;
  void OnDeathUpdate(DeathType deathType) override;

  engine::Handle<engine::ParticleSystem> mDeadObj;
  engine::Handle<engine::GameObject> mTailing;
  bool mIsPlayAnimation = false;

 protected:
  const char* SkinName() const override { return "EyeBall"; }
};

class MechanicsBall final : public SkinBase {
 public:
  void Initialize() override;
  void OnRollingEnter() override {}
  void OnRollingWating() override {}
  void OnRollingUpdate(const engine::Vector3& ballPostion, BallState ballState, Tile* tile) override;
  void OnDeathEnter(DeathType deathType) override;
  void OnDeathUpdate(DeathType deathType) override;
  void OnJumpEnter(Tile* tile, bool isSuperJump) override;
  void ShowCloneBall(engine::GameObject* obj) override;
  void CloseCloneBall() override;

  RoleClips m_Animation{"MechanicsBall01", "MechanicsBall02", "MechanicsBall03", "MechanicsBall04"};
  engine::Handle<engine::ParticleSystem> m_weiqi;
  bool mIsPlayAnimation = false;

 protected:
  const char* SkinName() const override { return "MechanicsBall"; }
};

class SnowBall final : public SkinBase {
 public:
  void Initialize() override;
  void OnRollingEnter() override {}
  void OnRollingWating() override {}
  void OnRollingUpdate(const engine::Vector3&, BallState, Tile*) override {}
  void OnDeathEnter(DeathType deathType) override;
  void OnDeathUpdate(DeathType deathType) override;
  void ShowCloneBall(engine::GameObject* obj) override;

  engine::Handle<engine::ParticleSystem> mDeadObj;
  bool mIsPlayAnimation = false;

 protected:
  const char* SkinName() const override { return "SnowBall"; }
};
