#pragma once
// BallBase: the base of every ball skin. A skin is a plain object (not a scene component) that owns the
// skin's template object under the ball's DisplayGroup, dresses the Ball with that object's geometry and
// reacts to the ball's life through the hooks below: rolling, death, jumps, pause, props and clone mode.
// The base carries what all skins share: the shown geometry, its rolling and lean, the see-through
// mirrored clone ball of clone mode, and the explosion fragments of the default skin.
//
// The ball factory creates the skin of the current ball type and fills m_data; the ball keeps it and
// replaces it at every Ball::Initialize, calling DestroyLocal on the old one first.

#include <string>
#include <string_view>

#include "app/device/device_quality_checker.h"
#include "ball/ball_manager.h"
#include "ball/prop_state.h"
#include "data/tables/ball_tables.h"
#include "engine/math/types.h"
#include "engine/render/animation_curve.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"
#include "track/ball_state.h"
#include "track/ball_tile_hooks.h"
#include "track/material_name.h"

class Ball;
class Tile;
namespace engine {
class PropertyIO;
class Renderer;
}  // namespace engine

// A created skin's type and its row of the ball table.
struct BallData {
  BallManager::BallType m_type = BallManager::BallType::DefaultBall;
  Balls_ballsTable m_ballData;
};

// A scene component holding one animation curve whose keys are set on the template; skins find such
// holders by object name and read their curves, and the ball's invincibility look uses one.
class AnimationCurveForBall : public engine::Component {
 public:
  engine::AnimationCurve mAnimationCurve;
  // The template property "mAnimationCurve" holds the curve's keys.
  void Properties(engine::PropertyIO& io);
};

class BallBase {
 public:
  enum class DeathType : int { COLLIDE = 0, FALLING = 1 };

  // The shaders whose materials the clone ball turns see-through and pulsing.
  static constexpr std::string_view RoleShader = "Quillmarch/Role/Other_Role";
  static constexpr std::string_view LitShader =
      "Quillmarch/Lit/Diffuse (with Ambient) Specular (with Gloss and Ambient), Custom Fog";

  // One explosion fragment: a renderer's object flying off along its local z while the ball explodes.
  class Fragment {
   public:
    static constexpr float ExplodeSpeed = 12.5f;

    // Takes the renderer's transform to local position zero and gives it the master material materialBall.
    Fragment(engine::Renderer* fragmentRenderer, MaterialName materialBall, MaterialName materialInner);
    // Local position += moveVector x the engine's smoothed frame time.
    void UpdateExploding();
    void SetPos(float newPosZ);
    // The inner master material.
    void Energize();
    // Local z 0 and the ball's master material again.
    void Reset();

    engine::Handle<engine::Transform> transform;
    engine::Vector3 moveVector{0.0f, 0.0f, ExplodeSpeed};
    MaterialName m_materialBall;
    MaterialName m_materialInner;

   private:
    engine::Handle<engine::Renderer> m_renderer;
  };

  BallBase() = default;
  virtual ~BallBase() = default;
  BallBase(const BallBase&) = delete;
  BallBase& operator=(const BallBase&) = delete;

  // ---- Hooks, in the order the ball's life calls them ----
  // Fills the ball's geometry slots from the skin object's descendants by name ("QuadGroup", "GeoGroup",
  // "FragmentsGroup", "BallQuad", "BallGeo_LowPoly", "BallGeo_HighPoly"; FillGeometrySlots does it) and sets
  // up the skin's own parts. Called by Ball::Initialize right after the factory made the skin.
  virtual void Initialize() = 0;
  // Ball::StartRolling.
  virtual void OnRollingEnter() {}
  // Every frame in Waiting and SecondFloorWaiting.
  virtual void OnRollingWating() {}
  // Every frame after the ball was placed: its new position, its state and its current tile.
  virtual void OnRollingUpdate(const engine::Vector3& /*ballPostion*/, BallState /*ballState*/, Tile* /*tile*/) {}
  // Once per death: COLLIDE as the last step of Ball::Destroy, FALLING from Ball::Fall.
  virtual void OnDeathEnter(DeathType /*deathType*/) {}
  // Every frame while Exploding (COLLIDE) or Falling (FALLING).
  virtual void OnDeathUpdate(DeathType /*deathType*/) {}
  // At every jump start with the jump tile (none at a portal start); also on the first frame of the flight
  // and of the climb to the second floor, with the current tile and true.
  virtual void OnJumpEnter(Tile* /*tile*/, bool /*isSuperJump*/) {}
  // Never called by the ball.
  virtual void OnJumpUpdate(Tile* /*tile*/) {}
  // At every jump end with the current tile.
  virtual void OnJumpExit(Tile* /*tile*/) {}
  // Before the ball makes its next skin: destroys the skin object and the clone ball.
  virtual void DestroyLocal();
  // Asked by the run's kill routine when no other shield applies: true arms the skin's passive shield.
  virtual bool IsCanKillBall() { return false; }
  // True keeps the geometry visible and the ball in place while it explodes.
  virtual bool DeadToNotDrop() { return false; }
  // Asked by the run's fall routine: true arms the skin's floating prop.
  virtual bool IsCanFallBall() { return false; }
  virtual void PauseGame() {}
  virtual void UnPauseGame() {}
  // Each state change of a passive prop, forwarded by the run.
  virtual void HandleProp(const std::string& name, PropState state) = 0;
  // The clone ball was built (or asked for again).
  virtual void ShowCloneBall(engine::GameObject* /*obj*/) { mIsCloneModle = true; }
  // The clone ball is about to go.
  virtual void CloseCloneBall() { mIsCloneModle = false; }

  // ---- Shared machinery ----
  // The shown ball geometry of the skin's quality (GeoHighPoly, GeoLowPoly or GeoQuad of the ball) and its
  // parent; looked up once, on first use; null while the ball has no such slot.
  engine::GameObject* Poly();
  engine::GameObject* PolyParent();
  // A rolling skin starts upright: PolyParent's world rotation becomes the identity.
  void SwitchQuality();
  // Rolls the geometry by the distance travelled this frame and leans it toward the point just ahead.
  void OnBallRotationUpdate(const engine::Vector3& ballPostion, const engine::Vector3& ballVelocity);
  // The lean toward targetPosition: objTransform's own x and y Euler angles with the z angle of the look
  // rotation (forward +z) whose up axis points from the object to the target mirrored ahead of it.
  static engine::Quaternion MathRotation(const engine::Transform& objTransform, engine::Vector3 targetPosition);
  // Holds the z Euler angle within (min, max) degrees either side of 0/360.
  static engine::Quaternion ClampRotation(const engine::Quaternion& roation, float min, float max);
  // Builds the mirrored clone from Poly and copies of the two effect objects (once), then ShowCloneBall.
  void CloneBall(engine::GameObject* superJumpObj, engine::GameObject* flyObj);
  // Mirrors the clone across the track every frame; its effect copies follow the jump kind and state.
  void UpdateCloneBall(const engine::Vector3& ballPostion, BallJumpState jumpState, BallState state);
  // CloseCloneBall, then the clone and its copies are destroyed.
  void DestoryCloneBall();

  // Fills the ball's geometry slots from m_ballObject's (or root's) descendants by their names.
  void FillGeometrySlots() { FillGeometrySlotsFrom(m_ballObject.Get()); }
  void FillGeometrySlotsFrom(engine::GameObject* root);

  BallData m_data;
  Ball* m_ball = nullptr;
  DeviceQualityChecker::Quality m_quality = DeviceQualityChecker::Quality::High;
  engine::Handle<engine::GameObject> m_ballObject;
  engine::Handle<engine::GameObject> m_poly;
  engine::Handle<engine::GameObject> m_polyParent;
  bool m_isCanRotation = true;
  bool mIsForwardRotation = false;
  float m_rotationSpeed = 1.0f;
  engine::Handle<engine::GameObject> m_CloneBall;
  engine::Handle<engine::GameObject> m_CloneBallSuperJump;
  engine::Handle<engine::GameObject> m_CloneBallFly;
  bool mIsCloneModle = false;

 private:
  bool m_polyLookedUp = false;
};
