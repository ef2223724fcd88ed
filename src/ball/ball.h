#pragma once
// Ball: the player's ball, one scene component per run, taken from the pools with its template and kept by
// the run as RunView::TheBall(). The run initialises it, starts it on the first touch, steps it once per
// frame and kills it; trigger tiles switch it into its special modes; its look and abilities come from the
// current skin (a BallBase). This header is the ball's record, its states and its class-wide position
// values; the step is in ball_movement.cpp, death, the run-out and the effect groups in ball_death.cpp,
// the trigger-tile modes in ball_modes.cpp.
//
// Space: x runs across the five columns (column c covers [c, c+1), the track's centre is 2.5), y along
// the track in rows, z points down: -0.5 rolling on the ground, -1.5 on a raised bridge, -6.5 on the
// second floor. The ball is put out of sight by subtracting 10000 from its z.

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "app/core/seam.h"
#include "app/device/device_quality_checker.h"
#include "ball/ball_base.h"
#include "ball/snow_mode.h"
#include "engine/audio/audio_source.h"
#include "engine/render/animation.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "track/ball_state.h"
#include "track/ball_tile_hooks.h"
#include "track/tile_types.h"
#include "util/math/int_pair.h"
#include "util/math/range.h"
#include "util/scene/frame_anim.h"

class Tile;
namespace engine {
class Material;
class ParticleSystem;
class Transform;
}  // namespace engine

class Ball;

// Makes the skin a ball wears from its Initialize: BallManager::CreateBall for the device's quality. Tests
// install their own skins here.
class BallSkins : public Seam<BallSkins> {
 public:
  static constexpr std::string_view kWhyBuiltIn = "the ball's own folder makes the skins; tests install simpler ones";
  virtual ~BallSkins() = default;
  virtual std::unique_ptr<BallBase> Make(DeviceQualityChecker::Quality quality, Ball& ball) const;
};

class Ball : public engine::Component, public BallTileHooks {
 public:
  using State = BallState;
  using DangerType = tile_types::DangerType;

  enum class HorizMoveDir : int { MoveLeft = 0, MoveRight = 1, Straight = 2 };
  // The squash-and-stretch of chained jumps.
  enum class JumperAnimtorState : int { NULL_ = 0, DOWN = 1, DOWNEND = 2, UP = 3, UPEND = 4 };
  enum class LandState : int { PreLand = 0, TouchDown = 1, Landing = 2, Landed = 3 };
  enum class PortalAnim : int { Waiting = 0, Appearing = 1, EnteringWorld = 2, ExitingWorld = 3 };

  static constexpr float GroundHeight = -0.5f;
  static constexpr float BridgeHeight = -1.5f;
  static constexpr float SecondHeight = -6.5f;
  static constexpr float HiddenDrop = 10000.0f;  // subtracted from z to put the ball out of sight
  static constexpr float TrackCentre = 2.5f;
  static constexpr float ExplodeTime = 5.0f;
  static constexpr float GravityForce = 9.8f;
  static constexpr float ExplodeGravityForce = 25.0f;
  static constexpr float heatTime = 5.0f;
  static float startingHeight() { return GroundHeight; }

  Ball();
  ~Ball() override;

  // ---- Class-wide values (one ball per program). Position, TilePosition, IsLv4OHiddenMode and breakEnable live in BallTileHooks ----
  static inline MathUtils::IntPair CloneTilePosition;
  static inline float RowPercent = 0.0f;
  static inline float Distance = 0.0f;
  static inline float Velocity = 0.0f;  // rows per second, set by the run from the world's speed curve
  static inline engine::Vector3 MoveVector{0.0f, 0.0f, 0.0f};
  static inline bool IsNotTrackable = false;
  static bool IsTrackable() { return !IsNotTrackable; }
  static inline int coefficientNum = -1;  // the row at which a speed change ends, -1 for none
  static inline int breakNum = -1;        // the row at which the collapsing force ends
  static inline int successiveJumpIndex = 0;
  static int TileNum() { return TilePosition.x; }
  static int RowNum() { return TilePosition.y; }

  // Position zero, cell (0, 0), RowPercent, Distance and Velocity 0: before a run is built and a revive.
  static void ResetStoredPosition();

  // ---- Lifecycle ----
  void Initialize(float startingPosX, float startingPosY, float startingPosZ);
  void StartRolling();
  // The player switched skins: the ball is built again with the stored skin, on its start, shown there
  // (in a run that starts from a portal too: the player sees the ball from the run's first frame).
  void ChangeBall();
  void ResetByQuality();
  void SetPositionTo(float x, float y, float z);
  void SetPositionTo(const engine::Vector3& p) { SetPositionTo(p.x, p.y, p.z); }
  static void SetVelocity(float velocity) { Velocity = velocity; }

  // ---- State queries ----
  // Jumping, StartFlyBall, FlyBalling, EndFlyBall or SecondJumping.
  bool IsJumping() const { return IsJumpingState(state); }
  bool IsNotJumping() const { return !IsJumping(); }
  bool IsRolling() const { return state == State::Rolling; }
  bool IsLanding() const { return state == State::Landing; }
  bool IsNotLanding() const { return !IsLanding(); }
  bool IsFalling() const { return state == State::Falling; }
  bool isMoving() const { return state == State::Rolling || state == State::Jumping || state == State::Landing; }
  bool IsDead() const { return m_isDead; }
  bool IsDestroyed() const { return m_isDestroyed; }

  // ---- Movement (ball_movement.cpp) ----
  void UpdateBall();
  void UpdateVelocity() { MoveVector.y = Velocity; }
  engine::Vector3 ChangeBallSpeed(engine::Vector3 normalSpeed);
  void SetTargetHorizontalWorldXPos(float worldPosXTarget);
  void StopMovingLeftRight();
  // Kept without a caller: one of the operations Ball offers; nothing in the game uses it yet.
  void SetMovingLeft();
  // Kept without a caller: one of the operations Ball offers; nothing in the game uses it yet.
  void SetMovingRight();
  void CalculateDestinationDistanceFactor();
  void Jump(Tile* currentTile, bool forceJump, bool smartJump) override;
  void EndJump() override;
  float CalculateJumpHeight();
  float GetJumpParabola() const;
  bool CanFall(Tile* tile);
  // The clone's tile, tested apart: it takes the clone's pickups and answers whether the ball falls there,
  // but never becomes the tile the ball jumps from or lands on.
  bool CloneCanFall(Tile* cloneTile);
  bool TryPreventFall();
  void RollOnTile(Tile* tile);
  void Land(Tile* tile);
  void TryPickupScore(Tile* tile);
  void FragmentTiles(Tile* tile);
  void MoveTiles(Tile* tile);
  bool AlreadyActivated(Tile* tile);
  void UpdateBallState(engine::Vector3 newBallPos, engine::Vector3 ballVelocity);
  void AnimateWorldMethon(engine::Vector3 newBallPos);
  static void AnimateWorld(const engine::Vector3& currentBallPosition);
  void JumerAnimtorUpdate();
  // The length in rows and arc height of the current jump kind.
  float JumpLength() const;
  float JumpArcHeight() const;

  // ---- Death, world end and effects (ball_death.cpp) ----
  void Destroy(DangerType killingDangerType);
  void Fall();
  void OnDeath();
  void UpdateDeath();
  void StartFakingWorldAnimations();
  void StartWorldEnd(int worldEndLength);
  engine::Vector3 UpdateEnding(engine::Vector3 ballVelocity, engine::Vector3 newBallPos);
  void ShowShield();
  void HideShield();
  void ShowReviveEffect(bool isShow);
  void ShowInvincibleEffect(bool isShow);
  void ShowInvincibleBreathe(float time);
  void ShowXunYunEffects(bool isShow) override;
  void ShowCollapsingForce() override;
  void HideCollapsingForce();
  void ShowShockWave();
  void initGift();
  void ShowGift(bool isShow) override;
  void updateGift(engine::Vector3 newBallPos);
  void ShowCloneBall() override;
  void DestroyCloneBall() override;

  // ---- Trigger-tile modes (ball_modes.cpp); each takes the new position and answers where to place the
  // ball ----
  engine::Vector3 UpdateBridge(engine::Vector3 p);
  engine::Vector3 UpdateTeleport(engine::Vector3 p);
  engine::Vector3 UpdateBackJump(engine::Vector3 p, const engine::Vector3& v);
  engine::Vector3 UpdateShootBall(engine::Vector3 p, const engine::Vector3& v);
  engine::Vector3 UpdateFlight(engine::Vector3 p, const engine::Vector3& v);
  engine::Vector3 UpdateSecondFloor(engine::Vector3 p, const engine::Vector3& v);
  engine::Vector3 UpdateColumnChange(engine::Vector3 p, const engine::Vector3& v);

  // The records' shield then shows, hides and sounds on this ball (the shell's listener of the records'
  // shield events, app/record_connection.cpp); null disconnects. A connected ball disconnects itself when it is destroyed.
  static void ConnectShield(Ball* ball);
  static Ball* ShieldBall() { return s_connected; }
  void OnDestroy() override;

  // The current skin; null before the first Initialize.
  BallBase* GetBallBase() const { return m_ballBase.get(); }

  // ---- State ----
  HorizMoveDir currentHorizMove = HorizMoveDir::Straight;
  JumperAnimtorState jumper_state = JumperAnimtorState::NULL_;
  LandState landState = LandState::Landed;
  bool isEnding = false;
  bool isJumperAnimtorStart = false;
  bool inSuccessiveJump = false;
  bool isFlyRever = false;
  bool isInitialized = false;
  bool m_IsCloneMode = false;
  bool animateWithFakeBallPos = false;

  engine::Handle<Tile> currentTile;  // the tile last handed to CanFall

  // ---- Jump (rows) ----
  float jumpStartPos = 0.0f;
  float jumpMidPos = 0.0f;
  float jumpEndPos = 0.0f;

  // ---- Steering ----
  float currentTargetXPos = TrackCentre;
  engine::Vector2 currentPosX{0.0f, 0.0f};
  engine::Vector2 destinationPosX{0.0f, 0.0f};
  float slideSpeed = 4.0f;
  float slideMargin = 0.2f;  // the stop margin; the step uses StopMargin

  static constexpr float StopMargin = 0.2f;

  // ---- Mode fields (the rest are in BallTileHooks) ----
  float mChangeBallZPostion = 0.0f;
  float mSecondJumpProcess = 0.0f;
  engine::Vector3 mSecondJumpVector3{0.0f, 0.0f, 0.0f};
  bool mIsNeedStopBall = false;

  // ---- Death and end ----
  float explodeTimer = 0.0f;
  float worldEndDistance = 0.0f;
  float worldDistanceLeft = 0.0f;
  MathUtils::Range worldEndX{0.0f, 0.0f};
  engine::Vector3 fakeBallPos{0.0f, 0.0f, 0.0f};
  float fakeBallSpeed = 0.0f;
  float fallDepth = 0.0f;
  bool heated = false;
  float heatTimer = 0.0f;
  float heatPercent = 0.0f;

  // ---- Start ----
  float m_startingPosx = TrackCentre;
  float m_startingPosY = 0.0f;

  // ---- Shape constants ----
  engine::Vector3 v_down{1.2f, 1.0f, 0.5f};
  engine::Vector3 v_up{0.8f, 1.0f, 1.2f};
  engine::Vector3 shunyi_up{0.1f, 0.1f, 0.1f};
  engine::Vector3 fly_ball_pos{0.0f, 0.0f, -2.0f};
  engine::Vector3 second_floor_pos{0.0f, 0.0f, -6.5f};

  // ---- Scene parts of the ball's template (any may be absent) ----
  engine::GameObject* DisplayGroup = nullptr;
  engine::GameObject* OffsetGroup = nullptr;
  engine::GameObject* PowerupsGroup = nullptr;
  engine::GameObject* SuperJumpPowerupGroup = nullptr;
  engine::GameObject* ShootBallJumpPowerupGroup = nullptr;
  engine::GameObject* BallFlyGroup = nullptr;
  engine::GameObject* CollapsingForceGroup = nullptr;
  engine::GameObject* SuccessiveJumpGroup = nullptr;
  engine::GameObject* XunYunGroup = nullptr;
  engine::GameObject* ReviveGroup = nullptr;
  engine::GameObject* InvincibleGroup = nullptr;
  engine::GameObject* ShieldQuad = nullptr;
  engine::AudioSource* ExplodeSound = nullptr;
  engine::AudioSource* PickupSound = nullptr;
  engine::AudioSource* ShieldSound = nullptr;
  engine::AudioSource* CrownSound = nullptr;
  engine::AudioSource* BoxSound = nullptr;
  engine::AudioSource* SuperJumpSound = nullptr;
  engine::ParticleSystem* ShockWave = nullptr;
  // (SuccessiveJumperSound, AccelerateSound, DecelerationSound, TeleportingSound: BallTileHooks.)

  // Finds the parts above among the ball's descendants by their names (the template names them so).
  void BindTemplateParts();
  // Shows or hides every child of DisplayGroup other than the skin's object: the template's own look.
  void ShowTemplateLook(bool show);

  // ---- Geometry slots, filled by the skin's Initialize ----
  engine::Handle<engine::GameObject> GeoQuad;
  engine::Handle<engine::GameObject> GeoLowPoly;
  engine::Handle<engine::GameObject> GeoHighPoly;
  engine::Handle<engine::GameObject> QuadGroup;
  engine::Handle<engine::GameObject> GeoGroup;
  engine::Handle<engine::GameObject> FragmentsGroup;

  // ---- Display parts ----
  std::optional<FrameAnim::Sequence> ballGeo;
  FrameAnim::Frame ballFragments;
  FrameAnim::Frame ballPowerups;
  FrameAnim::Frame ballPowerupSuperJump;
  FrameAnim::Frame ballPowerupShootBallJump;
  FrameAnim::Frame ballCollapsingForce;
  FrameAnim::Frame ballSuccessiveJump;
  FrameAnim::Frame ballFly;
  int ballGeoNumber = 2;
  bool usingGeo = true;
  bool usingGeoHigh = true;
  bool usingFragments = true;

  // ---- Gift carrier (themes 52 and 53) ----
  engine::Handle<engine::Transform> m_08Gift;
  engine::Handle<engine::Animation> m_GiftAnimation;  // the clips of "Offset/level_33_shengdanlaoren002"
  engine::Vector3 m_GiftPos{0.0f, 0.0f, 0.0f};
  engine::Vector3 m_GiftVector3{0.0f, 0.0f, 0.0f};
  engine::Vector3 m_GiftAngelVector3{0.0f, 0.0f, 0.0f};
  engine::Vector3 mGiftX{0.0f, 0.0f, 0.0f};
  int mGiftTileNum = -1;
  float mGiftTemp = 0.0f;
  bool mIsGiftRever = false;
  bool mIsGetOutGift = false;
  bool mCanShowGift = false;

  // ---- Invincibility look, looked up on first use ----
  AnimationCurveForBall* m_curveInvincible = nullptr;
  engine::Material* m_matInvincible = nullptr;

  // The ball's snowman form in the snow worlds (the snowman pickup turns it on).
  SnowMode m_SnowMode;

 private:
  void ShowGeometry(int number);
  void HideGeometry();
  void ApplyJumpLook(int tileCode, bool fromTile);
  bool SoundsOn() const;
  void PlaySound(engine::AudioSource* source) const;

  std::unique_ptr<BallBase> m_ballBase;
  bool m_isDead = false;
  bool m_isDestroyed = false;
  bool m_framesBuilt = false;
  static inline Ball* s_connected = nullptr;
};
